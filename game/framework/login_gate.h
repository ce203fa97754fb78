#pragma once
// The login through the platform between the title and the game. RealName sits on the object the platform
// answers to ("RealName"); GameEnter loads the game through the scene changer, GameTip leaves the player on
// the title.
#include <string>

#include "engine/core/component.h"

namespace stagor {

class RealName : public Behaviour {
 public:
  static void Describe(Type<RealName>& type);
  static inline Ref<RealName> instance;

  void OnCreate() override;
  /// Asks the platform for the login; the answer comes later as one of the callbacks below.
  void RealNameInit();
  void GameEnter();
  void GameTip();
  void CallGameComing(const std::string& str);
};

}  // namespace stagor
