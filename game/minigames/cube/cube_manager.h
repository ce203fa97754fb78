#pragma once
// The animal cube puzzle: a 2 x 2 x 2 cube whose halves three rotators turn, 180 degrees a turn in Deer
// mode and 90 in Dog mode. A shuffle scrambles it, a timer runs from the shuffle's end, and the solve's
// time is kept as the mode's best.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace stagor {

class Animator;
class AudioSource;
class MeshRenderer;
namespace ui {
class Text;
class TweenAnimation;
}  // namespace ui

/// One eighth of the cube: which halves it is in (true: the positive half of each rotator's axis).
class CubeCell : public Behaviour {
 public:
  static void Describe(Type<CubeCell>& type);
  // One flag per axis (0 x, 1 y, 2 z), 0 or 1; the list stores flags as chars.
  std::vector<char> XYZ{0, 0, 0};
  std::vector<char> Temp{0, 0, 0};

  /// Where a half-turn of rotator `index` takes the cell: the two other flags flip.
  void Rotate180(int index);
  /// Where a positive quarter-turn about rotator `index`'s local z takes the cell.
  void Rotate90(int index);
  /// Its rotation is home (within a tenth of a degree of none, however the angles read).
  bool IsHome() const;
  void OnCreate() override;
};

/// Hands a cell's orientation to its two skins' cutting planes, so that each skin shows only the cell's
/// eighth of the animal.
class RotaionToShader : public Behaviour {
 public:
  static void Describe(Type<RotaionToShader>& type);
  int plane1Reverse = 0, plane2Reverse = 0, plane3Reverse = 0;
  Ref<SceneObject> skinDeer, skinDog;  // the skins' models: every renderer under each

  void SetupSkin(bool isDeer);
  void OnStart() override;
  void OnLateFrame() override;

 private:
  void Pass(SceneObject* skin);
};

class CubeManager : public Behaviour {
 public:
  enum class CubeMode { Deer = 0, Dog = 1 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<CubeMode> kCubeModeNames[] = {{CubeMode::Deer, "Deer"}, {CubeMode::Dog, "Dog"}};
  static_assert(EnumRowsDense(kCubeModeNames));
  static void Describe(Type<CubeManager>& type);

  Ref<AudioSource> se;
  std::vector<Ref<CubeCell>> Cells;
  std::vector<Ref<RotaionToShader>> RotaionToShaders;
  std::vector<Ref<Transform>> Rotators;
  std::vector<Ref<SceneObject>> Antlers;
  float duration = 0.5f;
  float shuffleDuration = 1;
  float maxShuffleDuration = 0.01f;
  Ease ease = Ease::OutBack;
  Ease shuffleEase = Ease::OutQuad;
  int shuffleCount = 30;
  bool isRotating = false, isShuffling = false, isCompleted = false;
  Ref<ui::Text> timer, recordEasy, recordImpossible;
  float startedTime = 0;
  bool hasStarted = false;
  /// RotateButtons holds the three on-screen turn buttons, for rotators 0, 1 and 2 in that order.
  Ref<SceneObject> TextShuffling, TextStart, TextRestart, RotateButtons, CompletedParticle, NewRecordText;
  Ref<ui::TweenAnimation> completedAnim;
  std::vector<Ref<SceneObject>> CowSkins;  // every renderer under each lights up on a solve
  std::vector<Ref<Animator>> CowAnimators;
  std::string BGM_Normal, BGM_Completed;
  CubeMode cubeMode = CubeMode::Deer;
  std::string lastRecord;

  void Shuffle();
  void Shuffle180();
  void Shuffle90();
  void ShuffleStart(int count, bool is180, float d);
  void ShuffleLoop(int count, bool is180, float d);
  void ShuffleEnd(int count, bool is180, float d);
  void Rotate(int index);
  void Rotate180(int index);
  void Rotate90(int index);
  void RotateWithCheck(int index, bool is180, float d, Ease e);
  void SetParent(int index, bool is180);
  void ResetParent();
  void CompletedCheck();
  bool IsCompleted();
  void Completed();
  void Completed(bool active);
  void RecordUpdateCheck();
  void StartedTimeUpdate();
  void SetupRecords();
  void SetupMode();
  void ChangeMode(int index);
  void ChangeMode();
  /// "mm:ss:fff" below an hour, else "hh:mm:ss".
  static std::string TimeSpanToString(int64_t milliseconds);

  void OnStart() override;
  void OnFrame() override;

 private:
  /// Turns rotator `index` by +180 or +90 degrees about its local z, then calls `done`.
  void Turn(int index, bool is180, float d, Ease e, std::function<void()> done);
  void PlayTurnSound();
  /// Which of the on-screen turn buttons a finger holds (none while they are hidden).
  std::array<bool, 3> HeldTurnButtons() const;
  void ShowTimer(const std::string& text);
  Tween turn_;
};

}  // namespace stagor
