#pragma once
// The phone vendor's account service on the platform side: initialise, log in, report the privacy consent
// and open the exit dialog. It stays for the whole run; the platform reports nothing back to it.
#include <optional>

#include "engine/core/component.h"
#include "engine/platform/bridge.h"

namespace stagor {

class XiaoMiLoginMgr : public Behaviour {
 public:
  static void Describe(Type<XiaoMiLoginMgr>& type);
  static inline Ref<XiaoMiLoginMgr> ins;

  void OnCreate() override;
  void InitSDK();
  void Login();
  void XiaoMiQuit();
  void XiaoMiAgreenPrivacy();

 private:
  bool Reachable() const;
  std::optional<BridgeHandle> _plugin;
};

}  // namespace stagor
