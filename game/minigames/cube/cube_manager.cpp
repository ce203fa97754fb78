/*
 * Runs a cube of cells that is turned in layers, shuffled, timed and checked for completion. A
 * turn updates the layer flags of the cells it takes, hangs them under a rotator and tweens that
 * rotator; the tween's end either starts the next shuffle turn or checks for completion.
 * isRotating and isShuffling keep turns from overlapping, and hasStarted refuses player turns
 * until a first shuffle has ended. Completion stops the timer display, stores a better time and
 * switches lights, animation and music. A separate component cuts the skins with three planes that
 * follow its own transform.
 */
#include "game/minigames/cube/cube_manager.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/save_file.h"
#include "engine/render/material.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_animation.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/save_keys.h"
#include "game/screens/menus.h"

namespace stagor {

namespace {
constexpr float kHomeDegrees = 0.1f;                 // a cell within this of no rotation is home
constexpr float kShuffleShrink = 0.9f;               // each shuffle turn takes this much of the one before
constexpr float kPitchMin = 0.9f, kPitchMax = 1.1f;  // the turn sound's random pitch
constexpr const char* kNoTime = "00:00:000";

void Show(const Ref<SceneObject>& object, bool shown) {
  if (SceneObject* o = object.Get()) o->SetActive(shown);
}

std::vector<MeshRenderer*> RenderersOf(SceneObject* root) {
  if (!root) return {};
  return root->GetComponentsInChildren<MeshRenderer>(true);
}
}  // namespace

// ---- CubeCell ----------------------------------------------------------------------------------------

void CubeCell::Describe(Type<CubeCell>& type) {
  type.Extends<Behaviour>().Field("XYZ", &CubeCell::XYZ).Field("Temp", &CubeCell::Temp);
}

// Both lists need three entries, one per axis, before any turn indexes them. XYZ tells for each
// axis whether the cell is in the layer that axis's rotator turns.
void CubeCell::OnCreate() {
  XYZ.resize(3, 0);
  Temp.resize(3, 0);
}

// A half-turn carries the cell to the opposite side on both other axes, so (1, 0, 1) turned about
// axis 2 becomes (0, 1, 1). The flag of the turn axis stays, since the cell does not leave that
// layer.
void CubeCell::Rotate180(int index) {
  for (int axis = 0; axis < 3; ++axis)
    if (axis != index) XYZ[size_t(axis)] = !XYZ[size_t(axis)];
}

void CubeCell::Rotate90(int index) {
  // The copy is needed because the first write below replaces a flag that the second still has to
  // read. Two calls about the same axis flip both flags, just as one Rotate180 does.
  Temp = XYZ;
  // The two other axes in index order: a positive quarter-turn takes b to a and a to minus b.
  int a = index == 0 ? 1 : 0;
  int b = index == 2 ? 1 : 2;
  XYZ[size_t(a)] = !Temp[size_t(b)];
  XYZ[size_t(b)] = Temp[size_t(a)];
}

bool CubeCell::IsHome() const {
  // The angle of the rotation itself: Euler angles read back in 0..360 and drift near a pitch of 90.
  Quat q = GetTransform().LocalRotation();
  // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps rounding from
  // pushing acos out of its domain. A quarter-turn has w of about 0.707, whose acos is 45 degrees,
  // doubled to 90.
  float w = std::min(1.0f, std::abs(q.w));
  float degrees = 2 * std::acos(w) * 180 / math::kPi;
  return degrees <= kHomeDegrees;
}

// ---- RotaionToShader ---------------------------------------------------------------------------------

void RotaionToShader::Describe(Type<RotaionToShader>& type) {
  type.Extends<Behaviour>()
      .Field("plane1Reverse", &RotaionToShader::plane1Reverse)
      .Field("plane2Reverse", &RotaionToShader::plane2Reverse)
      .Field("plane3Reverse", &RotaionToShader::plane3Reverse)
      .Field("skinDeer", &RotaionToShader::skinDeer)
      .Field("skinDog", &RotaionToShader::skinDog)
      .Method("SetupSkin", &RotaionToShader::SetupSkin);
}

void RotaionToShader::OnStart() {
  // Each renderer cuts its own copy of the skin's materials.
  for (SceneObject* skin : {skinDeer.Get(), skinDog.Get()})
    for (MeshRenderer* renderer : RenderersOf(skin)) {
      // A renderer without a mesh, or whose mesh lists no materials, still counts as one part, so
      // its material 0 is handled too.
      size_t parts = renderer->mesh ? std::max<size_t>(1, renderer->mesh->materials.size()) : 1;
      for (size_t part = 0; part < parts; ++part) {
        Material* material = renderer->OwnMaterial(part);
        if (!material || material->HasDefine("CLIP_PLANES")) continue;
        std::vector<std::string> defines = material->Defines();
        defines.push_back("CLIP_PLANES");
        material->SetDefines(defines);
      }
    }
  // Passes the planes on at once, so the materials have their values as soon as they are set to
  // clip.
  OnLateFrame();
}

// Switches the renderers and leaves the objects active. OnLateFrame updates both skins whichever
// is shown, so a newly shown one already has current planes.
void RotaionToShader::SetupSkin(bool isDeer) {
  for (MeshRenderer* renderer : RenderersOf(skinDeer.Get())) renderer->SetEnabled(isDeer);
  for (MeshRenderer* renderer : RenderersOf(skinDog.Get())) renderer->SetEnabled(!isDeer);
}

void RotaionToShader::OnLateFrame() {
  Pass(skinDeer.Get());
  Pass(skinDog.Get());
}

void RotaionToShader::Pass(SceneObject* skin) {
  Transform& transform = GetTransform();
  Quat rotation = transform.Rotation();
  for (MeshRenderer* renderer : RenderersOf(skin)) {
    size_t parts = renderer->mesh ? std::max<size_t>(1, renderer->mesh->materials.size()) : 1;
    for (size_t part = 0; part < parts; ++part) {
      Material* material = renderer->OwnMaterial(part);
      if (!material) continue;
      material->SetFloat("_Plane1Reverse", float(plane1Reverse));
      material->SetFloat("_Plane2Reverse", float(plane2Reverse));
      material->SetFloat("_Plane3Reverse", float(plane3Reverse));
      // The normals are this object's own axes in world space, with w = 0 as directions; the
      // origin is a point and has w = 1. All three planes pass through the object's position.
      material->SetVector("_Normal1", Vec4(rotation * Vec3(1, 0, 0), 0));
      material->SetVector("_Normal2", Vec4(rotation * Vec3(0, 1, 0), 0));
      material->SetVector("_Normal3", Vec4(rotation * Vec3(0, 0, 1), 0));
      material->SetVector("_PlaneOrigin", Vec4(transform.Position(), 1));
    }
  }
}

// ---- CubeManager -------------------------------------------------------------------------------------

void CubeManager::Describe(Type<CubeManager>& type) {
  // ChangeMode is overloaded, so the casts choose which one is bound; the version without an
  // argument is registered as ToggleMode.
  type.Extends<Behaviour>()
      .Field("se", &CubeManager::se)
      .Field("Cells", &CubeManager::Cells)
      .Field("RotaionToShaders", &CubeManager::RotaionToShaders)
      .Field("Rotators", &CubeManager::Rotators)
      .Field("Antlers", &CubeManager::Antlers)
      .Field("duration", &CubeManager::duration)
      .Field("shuffleDuration", &CubeManager::shuffleDuration)
      .Field("maxShuffleDuration", &CubeManager::maxShuffleDuration)
      .Field("ease", &CubeManager::ease)
      .Field("shuffleEase", &CubeManager::shuffleEase)
      .Field("shuffleCount", &CubeManager::shuffleCount)
      .Field("isRotating", &CubeManager::isRotating)
      .Field("isShuffling", &CubeManager::isShuffling)
      .Field("isCompleted", &CubeManager::isCompleted)
      .Field("timer", &CubeManager::timer)
      .Field("recordEasy", &CubeManager::recordEasy)
      .Field("recordImpossible", &CubeManager::recordImpossible)
      .Field("startedTime", &CubeManager::startedTime)
      .Field("hasStarted", &CubeManager::hasStarted)
      .Field("TextShuffling", &CubeManager::TextShuffling)
      .Field("TextStart", &CubeManager::TextStart)
      .Field("TextRestart", &CubeManager::TextRestart)
      .Field("RotateButtons", &CubeManager::RotateButtons)
      .Field("CompletedParticle", &CubeManager::CompletedParticle)
      .Field("NewRecordText", &CubeManager::NewRecordText)
      .Field("completedAnim", &CubeManager::completedAnim)
      .Field("CowSkins", &CubeManager::CowSkins)
      .Field("CowAnimators", &CubeManager::CowAnimators)
      .Field("BGM_Normal", &CubeManager::BGM_Normal)
      .Field("BGM_Completed", &CubeManager::BGM_Completed)
      .Field("cubeMode", &CubeManager::cubeMode)
      .Field("lastRecord", &CubeManager::lastRecord)
      .Method("Shuffle", &CubeManager::Shuffle)
      .Method("Shuffle180", &CubeManager::Shuffle180)
      .Method("Shuffle90", &CubeManager::Shuffle90)
      .Method("Rotate", &CubeManager::Rotate)
      .Method("Rotate180", &CubeManager::Rotate180)
      .Method("Rotate90", &CubeManager::Rotate90)
      .Method("ChangeMode", static_cast<void (CubeManager::*)(int)>(&CubeManager::ChangeMode))
      .Method("ToggleMode", static_cast<void (CubeManager::*)()>(&CubeManager::ChangeMode))
      .Method("SetupMode", &CubeManager::SetupMode);
}

void CubeManager::OnStart() {
  Show(TextStart, true);
  Show(TextRestart, false);
  Show(TextShuffling, false);
  Show(RotateButtons, false);
  if (ui::TweenAnimation* anim = completedAnim.Get()) Show(&anim->Owner(), false);
  Completed(false);
  SetupMode();
  SetupRecords();
}

// The first three buttons found stand for rotators 0, 1 and 2, so their order under RotateButtons
// matters; further ones are ignored. While the group is hidden, as during a shuffle and after
// completion, nothing counts as held.
std::array<bool, 3> CubeManager::HeldTurnButtons() const {
  std::array<bool, 3> held{};
  SceneObject* buttons = RotateButtons.Get();
  if (!buttons || !buttons->ActiveInHierarchy()) return held;
  std::vector<ui::Button*> found = buttons->GetComponentsInChildren<ui::Button>();
  for (size_t i = 0; i < std::min(found.size(), held.size()); ++i) held[i] = found[i]->IsPressed();
  return held;
}

void CubeManager::OnFrame() {
  if (MenuManagerWithoutUIManager::IsOpen()) return;
  using Panel = ButtonPanelManngers;
  // The on-screen turn buttons count like the control panel's flags, on every frame they are held: a
  // held button turns again as soon as the turn before has ended.
  std::array<bool, 3> held = HeldTurnButtons();
  if (InputUtility::GetKeyDown("Left") || Input::GetKeyDown("A") || Panel::Flag(&Panel::IsA) || held[0])
    Rotate(0);
  else if (InputUtility::GetKeyDown("Up") || Input::GetKeyDown("W") || Panel::Flag(&Panel::IsW) || held[1])
    Rotate(1);
  else if (InputUtility::GetKeyDown("Right") || Input::GetKeyDown("D") || Panel::Flag(&Panel::IsD) || held[2])
    Rotate(2);
  // After completion the display stays on the time stored by RecordUpdateCheck instead of running
  // on.
  if (isCompleted)
    ShowTimer(lastRecord);
  else
    StartedTimeUpdate();
}

void CubeManager::ShowTimer(const std::string& text) {
  if (ui::Text* label = timer.Get()) label->text = text;
}

void CubeManager::PlayTurnSound() {
  AudioSource* source = se.Get();
  if (!source) return;
  source->pitch = Random::Range(kPitchMin, kPitchMax);
  source->Play();
}

void CubeManager::Shuffle() {
  Completed(false);
  ShuffleStart(shuffleCount, cubeMode == CubeMode::Deer, shuffleDuration);
}
void CubeManager::Shuffle180() {
  Completed(false);
  ShuffleStart(shuffleCount, true, shuffleDuration);
}
void CubeManager::Shuffle90() {
  Completed(false);
  ShuffleStart(shuffleCount, false, shuffleDuration);
}

// The count and duration arguments are ignored in favour of the fields. A shuffle is refused while
// a turn runs, because it would move cells to another rotator in the middle of their tween.
void CubeManager::ShuffleStart(int, bool is180, float) {
  if (isRotating || isShuffling) {
    Log::Info("回転中");
    return;
  }
  isShuffling = true;
  ShuffleLoop(shuffleCount, is180, shuffleDuration);
  startedTime = 0;
  Show(TextStart, false);
  Show(TextRestart, true);
  Show(TextShuffling, true);
  Show(RotateButtons, false);
  if (ui::TweenAnimation* anim = completedAnim.Get()) Show(&anim->Owner(), false);
}

// Plays one random turn and calls itself again when its tween ends. The count drops before the
// test, so a shuffleCount of 10 gives 9 turns. Cells need no ResetParent in between: a cell leaves
// a rotator's layer only through another rotator's turn, which also takes it over as a child.
void CubeManager::ShuffleLoop(int count, bool is180, float d) {
  --count;
  if (count <= 0) {
    ShuffleEnd(count, is180, d);
    return;
  }
  PlayTurnSound();
  // Despite its name, maxShuffleDuration is the lower limit. Starting from 0.5 the turns take
  // 0.45, then 0.405 and so on, until that limit is reached.
  d = std::max(maxShuffleDuration, d * kShuffleShrink);
  int index = Random::Range(0, 3);
  SetParent(index, is180);
  Turn(index, is180, d, shuffleEase, [this, count, is180, d] { ShuffleLoop(count, is180, d); });
}

void CubeManager::ShuffleEnd(int, bool is180, float d) {
  // Random turns can cancel out and leave the cube solved. Then another full round follows at the
  // speed already reached, with isShuffling still set, so the player cannot turn in between.
  if (IsCompleted()) {
    Log::Info("完成してたのでもう一回");
    ShuffleLoop(shuffleCount, is180, d);
    return;
  }
  Log::Info("シャッフル終了");
  isShuffling = false;
  hasStarted = true;
  // The clock starts here, when the player gets control, so the shuffle itself is not part of the
  // time.
  startedTime = Time::Now();
  Show(TextShuffling, false);
  Show(RotateButtons, true);
  ResetParent();
}

void CubeManager::Rotate(int index) { RotateWithCheck(index, cubeMode == CubeMode::Deer, duration, ease); }
void CubeManager::Rotate180(int index) { RotateWithCheck(index, true, duration, ease); }
void CubeManager::Rotate90(int index) { RotateWithCheck(index, false, duration, ease); }

void CubeManager::RotateWithCheck(int index, bool is180, float d, Ease e) {
  if (isRotating || isShuffling || !hasStarted || isCompleted || index < 0 || index >= int(Rotators.size())) {
    Log::Info("回転中または開始前または完成後");
    return;
  }
  PlayTurnSound();
  // Must be set before Turn: with a missing rotator Turn calls the callback at once, and that
  // clears the flag again. Set afterwards, it would stay on and block later turns.
  isRotating = true;
  SetParent(index, is180);
  Turn(index, is180, d, e, [this] { CompletedCheck(); });
}

void CubeManager::Turn(int index, bool is180, float d, Ease e, std::function<void()> done) {
  Transform* rotator = index >= 0 && index < int(Rotators.size()) ? Rotators[size_t(index)].Get() : nullptr;
  // Without a rotator there is nothing to animate, but the callback still has to run, or the
  // shuffle or turn waiting for it would never end.
  if (!rotator) {
    done();
    return;
  }
  // Exactly +180 or +90 degrees about the rotator's own z, from where it stands; reading the Euler angles
  // back would lose a little at every turn of a rotator that stands upright.
  Ref<Transform> target = rotator;
  Quat from = rotator->LocalRotation();
  float angle = is180 ? 180.0f : 90.0f;
  // Each step is computed from the starting rotation and not from the previous step, so rounding
  // does not add up during the tween. Multiplying on the right turns about the rotator's own z.
  // Tweening the angle also fixes the direction of a half-turn, which two end rotations alone
  // leave open.
  turn_ = Tween::Float(this, 0, angle, d,
                       [target, from](float degrees) {
                         if (Transform* t = target.Get())
                           t->SetLocalRotation(from * glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
                       })
              .SetEase(e)
              .OnComplete(this, std::move(done));
}

// Changes the flags before the tween has moved anything, so they already describe the position
// after the turn. Testing the flag of `index` first is sound because neither Rotate180 nor
// Rotate90 changes that one.
void CubeManager::SetParent(int index, bool is180) {
  Transform* rotator = index >= 0 && index < int(Rotators.size()) ? Rotators[size_t(index)].Get() : nullptr;
  for (const Ref<CubeCell>& ref : Cells) {
    CubeCell* cell = ref.Get();
    if (!cell || !cell->XYZ[size_t(index)]) continue;
    if (is180)
      cell->Rotate180(index);
    else
      cell->Rotate90(index);
    if (rotator) cell->GetTransform().SetParent(rotator);
  }
}

// Brings the cells back under the cube and ends the turn by clearing isRotating, which lets the
// next one start.
void CubeManager::ResetParent() {
  for (const Ref<CubeCell>& ref : Cells)
    if (CubeCell* cell = ref.Get()) cell->GetTransform().SetParent(&GetTransform());
  isRotating = false;
}

void CubeManager::CompletedCheck() {
  if (IsCompleted()) Completed();
}

// Has a side effect that its callers rely on: it reparents the cells first, because IsHome reads
// the local rotation, which is relative to the cube only while the cell is its direct child. This
// also releases isRotating after a turn that does not complete the cube.
bool CubeManager::IsCompleted() {
  ResetParent();
  for (const Ref<CubeCell>& ref : Cells)
    if (CubeCell* cell = ref.Get(); cell && !cell->IsHome()) return false;
  return true;
}

void CubeManager::Completed() {
  Log::Info("完成！！");
  Completed(true);
  Show(RotateButtons, false);
  RecordUpdateCheck();
  if (ui::TweenAnimation* anim = completedAnim.Get()) {
    Show(&anim->Owner(), true);
    anim->Restart();
  }
}

void CubeManager::Completed(bool active) {
  isCompleted = active;
  Show(CompletedParticle, active);
  for (const Ref<SceneObject>& skin : CowSkins)
    for (MeshRenderer* renderer : RenderersOf(skin.Get())) {
      Material* material = renderer->OwnMaterial(0);
      if (!material) continue;
      // The define is added once and then kept; switching the glow off only sets the emission
      // colour to black.
      if (!material->HasDefine("_EMISSION")) {
        std::vector<std::string> defines = material->Defines();
        defines.push_back("_EMISSION");
        material->SetDefines(defines);
      }
      material->SetColor("_EmissionColor", active ? Color(1) : Color(0, 0, 0, 1));
    }
  for (const Ref<Animator>& animator : CowAnimators)
    if (Animator* a = animator.Get()) a->SetBool("Completed", active);
  const std::string& music = active ? BGM_Completed : BGM_Normal;
  // A mode without a music name leaves the current music playing.
  if (!music.empty()) BGMManager::PlayBGM(music);
}

void CubeManager::RecordUpdateCheck() {
  int ms = int((Time::Now() - startedTime) * 1000);
  const char* key =
      cubeMode == CubeMode::Deer ? SaveKeyUtility::RecordEasy : SaveKeyUtility::RecordImpossible;
  int best = SaveFile::Main().Get<int>(key, 0);
  // A stored 0 means that there is no record yet. With a best of 65000 ms, 64999 is a new record,
  // while an equal time is not.
  bool isNew = best == 0 || ms < best;
  if (isNew) SaveFile::Main().Set<int>(key, ms);
  Log::Info("new record ; {}  {}", isNew ? "True" : "False", ms);
  Show(NewRecordText, isNew);
  // Has to follow the write above, since it reads the records back from the save file.
  SetupRecords();
  lastRecord = TimeSpanToString(ms);
}

void CubeManager::StartedTimeUpdate() {
  if (!hasStarted || isShuffling) {
    ShowTimer(kNoTime);
    return;
  }
  ShowTimer(TimeSpanToString(int64_t((Time::Now() - startedTime) * 1000)));
}

// A mode without a record reads as 0 and shows as 00:00:000.
void CubeManager::SetupRecords() {
  if (ui::Text* easy = recordEasy.Get())
    easy->text = TimeSpanToString(SaveFile::Main().Get<int>(SaveKeyUtility::RecordEasy, 0));
  if (ui::Text* hard = recordImpossible.Get())
    hard->text = TimeSpanToString(SaveFile::Main().Get<int>(SaveKeyUtility::RecordImpossible, 0));
}

// Below one hour the text is minutes, seconds and milliseconds: 83456 gives 01:23:456. From one
// hour on it is hours, minutes and seconds, so 3723004 gives 01:02:03 and the 4 ms are dropped.
// Negative input counts as 0.
std::string CubeManager::TimeSpanToString(int64_t milliseconds) {
  int64_t total = std::max<int64_t>(0, milliseconds);
  int64_t hours = (total / 3600000) % 24;  // the span's hours component: whole days do not count
  int64_t minutes = (total / 60000) % 60;
  int64_t seconds = (total / 1000) % 60;
  int64_t ms = total % 1000;
  char text[32];
  if (hours <= 0)
    std::snprintf(text, sizeof text, "%02lld:%02lld:%03lld", (long long)minutes, (long long)seconds,
                  (long long)ms);
  else
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (long long)hours, (long long)minutes,
                  (long long)seconds);
  return text;
}

// Changes only the look: antlers and skins follow cubeMode, while the cells keep their rotations
// and flags.
void CubeManager::SetupMode() {
  bool isDeer = cubeMode == CubeMode::Deer;
  for (const Ref<SceneObject>& antler : Antlers) Show(antler, isDeer);
  for (const Ref<RotaionToShader>& skin : RotaionToShaders)
    if (RotaionToShader* s = skin.Get()) s->SetupSkin(isDeer);
}

void CubeManager::ChangeMode(int index) {
  cubeMode = index != 0 ? CubeMode::Dog : CubeMode::Deer;
  SetupMode();
}

void CubeManager::ChangeMode() {
  Log::Info("ChangeMode");
  cubeMode = cubeMode == CubeMode::Deer ? CubeMode::Dog : CubeMode::Deer;
  SetupMode();
}

}  // namespace stagor
