/*
 * Forwards account requests to a platform class that is looked up once, when the component is
 * created. Each request first checks that handle, so without the class it logs an error and does
 * nothing else.
 */
#include "game/framework/vendor_login.h"

#include <exception>

#include "engine/core/log.h"
#include "game/framework/platform_calls.h"
#include "game/framework/startup.h"

namespace stagor {

void XiaoMiLoginMgr::Describe(Type<XiaoMiLoginMgr>& type) {
  type.Method("InitSDK", &XiaoMiLoginMgr::InitSDK)
      .Method("Login", &XiaoMiLoginMgr::Login)
      .Method("XiaoMiQuit", &XiaoMiLoginMgr::XiaoMiQuit)
      .Method("XiaoMiAgreenPrivacy", &XiaoMiLoginMgr::XiaoMiAgreenPrivacy);
}

void XiaoMiLoginMgr::OnCreate() {
  // A component that is not the kept one stops here, and its handle stays empty.
  if (!StartUp::KeepFirst(ins, this)) return;
  _plugin = Bridge::FindClass(PlatformClasses::kVendorAccount);
}

// The lookup is not repeated, so after a failed one each request logs again.
bool XiaoMiLoginMgr::Reachable() const {
  if (_plugin) return true;
  Log::Error("Can't find XiaoMiBridge");
  return false;
}

void XiaoMiLoginMgr::InitSDK() {
  if (!Reachable()) return;
  try {
    // The platform side receives the activity's name as a string.
    _plugin->Call("Init", {std::string(PlatformClasses::kActivity)});
  } catch (const std::exception& error) {
    Log::Error("{} init error: {}", Owner().name, error.what());
  }
}

void XiaoMiLoginMgr::Login() {
  if (!Reachable()) return;
  try {
    _plugin->Call("Login");
  } catch (const std::exception& error) {
    Log::Error("{} init error: {}", Owner().name, error.what());
  }
}

void XiaoMiLoginMgr::XiaoMiQuit() {
  if (Reachable()) _plugin->Call("setExitClickListener");
}

void XiaoMiLoginMgr::XiaoMiAgreenPrivacy() {
  if (Reachable()) _plugin->Call("AgreenPrivacy");
}

}  // namespace stagor
