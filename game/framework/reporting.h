#pragma once
// Outside reporting: the analytics service, started once per run, and numbered tracking points sent to
// the platform side. Both stay for the whole run.
#include <string>

#include "engine/core/component.h"

namespace stagor {

class TalkingDateMangger : public Behaviour {
 public:
  static void Describe(Type<TalkingDateMangger>& type);
  static inline Ref<TalkingDateMangger> ins;
  /// The build's analytics id; a setting so that each build can carry its own.
  static inline std::string AppId = "5F1C8A3E70B24D96AE13C4072B9D6F85";
  static constexpr const char* kChannel = "XiaoMi";
  static constexpr const char* kTag = "Init";

  void OnCreate() override;
  void OnStart() override;
  /// Sample profile reports; nothing in the game calls them.
  void ZhuChe();
  void Login();

 private:
  void Report(const std::string& method, bool withInvitation);
};

class MaiDian : public Behaviour {
 public:
  static void Describe(Type<MaiDian>& type);
  static inline Ref<MaiDian> instance;

  void OnCreate() override;
  void MaiDianInit(int Num);
};

}  // namespace stagor
