#pragma once
// The makers' test and debug behaviours: a mouse-orbit camera, position nudgers, a respawn key, a hidden
// key sequence that reveals a weapons object, a timeline tester, a frame counter, a gamepad logger and
// three editor helpers that do nothing at run time.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class ChainSaw_Controller;
class PlayableDirector;
class SceneObject;
class Transform;
namespace ui {
class Text;
}

class TPVCamera : public Behaviour {
 public:
  static void Describe(Type<TPVCamera>& type);
  static constexpr float kPoleLimit = 0.9f;  // forward's height beyond which the pitch stops
  Ref<Transform> Target;
  float DistanceToPlayerM = 2, SlideDistanceM = 0, HeightM = 1.2f, RotationSensitivity = 100;

  void OnStart() override;
  void OnFixedStep() override;
};

class TestAni : public Behaviour {
 public:
  static void Describe(Type<TestAni>& type);
  static constexpr float kStep = 0.1f;  // metres per frame
  float speed = 0;
  void OnStart() override { speed = 1; }
  void OnFrame() override;
};

class Testes : public UpdateFromEx {
 public:
  static void Describe(Type<Testes>& type);
  void OnStart() override;
};

class DRespawn : public UpdateFromEx {
 public:
  static void Describe(Type<DRespawn>& type);
  Vec3 initialPosition{0};
  void OnStart() override;
  void UpdateMe() override;
};

class Demo_Controller : public Behaviour {
 public:
  static void Describe(Type<Demo_Controller>& type);
  Ref<ChainSaw_Controller> chainSawController;
  void OnFrame() override;
};

class DebugObject : public UpdateFromEx {
 public:
  static void Describe(Type<DebugObject>& type);
  Ref<SceneObject> Weapons;
  int cmdSeq = 0;
  std::vector<int> keyCodes;
  static constexpr const char* kDefaultCommand = "104,106,104,106,108,107,108,107";  // h j h j l k l k
  std::vector<int> cheatCommand = Codes(kDefaultCommand);
  int kcnt = 0;

  void OnStart() override;
  void UpdateMe() override;
  /// One released key against the sequence.
  void Released(int code);
  /// Key codes from a comma-separated text.
  static std::vector<int> Codes(const std::string& text);
};

class TimelineTester : public Behaviour {
 public:
  static void Describe(Type<TimelineTester>& type);
  Ref<PlayableDirector> director;
  void OnStart() override;
  void OnFrame() override;
};

class FPSCounter_H : public Behaviour {
 public:
  static void Describe(Type<FPSCounter_H>& type);
  float UpdateInterval = 0.5f;
  float _framesAccumulated = 0, _framesDrawnInTheInterval = 0, _timeLeft = 0;
  Ref<ui::Text> _text;
  void OnStart() override;
  void OnFrame() override;
};

class PadlinkExample : public UpdateFromEx {
 public:
  static void Describe(Type<PadlinkExample>& type);
  void UpdateMe() override;
};

class LockObjects : public Behaviour {
 public:
  static void Describe(Type<LockObjects>& type);
  bool 編集可能 = true;  // read by the scene editor only: whether the descendants are listed
};

class GizmoVisualizer : public Behaviour {
 public:
  static void Describe(Type<GizmoVisualizer>& type);
};

class Memo : public Behaviour {
 public:
  static void Describe(Type<Memo>& type);
  std::string test;
};

}  // namespace stagor
