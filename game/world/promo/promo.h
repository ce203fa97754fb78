#pragma once
// The promo reel: after a stretch without input the city gives way to the reel's scene, and the menu
// button there goes back to the present-day city.
#include "engine/core/component.h"
#include "game/framework/update_manager.h"

namespace stagor {

namespace ui {
class Text;
}
class VideoPlayer;

class PVTimeChecker : public UpdateFromEx {
 public:
  static void Describe(Type<PVTimeChecker>& type);
  static constexpr const char* kReelScene = "PV Scene";

  float loadPVTime = 60;  // real seconds without input
  float lastInputTime = 0;
  float sceneStartedTime = 0;
  Ref<ui::Text> pvRemainingTimeText;
  bool isSceneChanging = false;

  /// True when this call asked for the reel's scene.
  bool Check_PVTime();
  void OnStart() override;
  void UpdateMe() override { Check_PVTime(); }

 private:
  static bool AnyInput();
};

class PVScript : public Behaviour {
 public:
  static void Describe(Type<PVScript>& type);
  Ref<VideoPlayer> videoPlayer;
  void OnFrame() override;
};

}  // namespace stagor
