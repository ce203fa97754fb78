/*
 * Moves floor switches between two heights and runs the two scene events declared beside them. A
 * trigger contact leads through Switch::Press to a height tween, then to OnPressed and, after a
 * delay, to runhostEvent. The switch's local height is the shared state: SwitchTimeTravel polls it
 * through IsPressed rather than listening for the event. Opening the portal and calling the robot
 * each write a flag to the main save file, which is read back when the object starts up, and each
 * plays a timeline once its FinishedTimeline flag is set.
 */
#include "game/world/switches/switches.h"

#include <cmath>

#include "engine/core/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_components.h"
#include "engine/platform/save_file.h"
#include "engine/render/renderers.h"
#include "game/framework/save_keys.h"
#include "game/framework/sound_manager.h"
#include "game/world/era/era_manager.h"
#include "game/world/thrill/city_timeline_manager.h"

namespace stagor {

namespace {
// Heights are compared as floats, so a switch counts as up or down within this distance of its end
// position; anywhere between the two it is neither.
constexpr float kHeightTolerance = 1e-5f;
}  // namespace

void SwitchKey::Describe(Type<SwitchKey>& type) {
  type.Extends<Behaviour>().Field("KeyType", &SwitchKey::KeyType);
}

void SwitchKey::OnCreate() { Owner().layer = Layers::NameToLayer("DeerHitCollider"); }

void Switch::Describe(Type<Switch>& type) {
  type.Extends<Behaviour>()
      .Field("Z_Normal", &Switch::Z_Normal)
      .Field("Z_Pressd", &Switch::Z_Pressd)
      .Field("duration", &Switch::duration)
      .Field("keyType", &Switch::keyType)
      .Field("runhostEvent", &Switch::runhostEvent)
      .Field("IsEnabled", &Switch::IsEnabled)
      .Field("IsOnceOK", &Switch::IsOnceOK)
      .Method("Press", &Switch::Press)
      .Method("AlreadyPressed", &Switch::AlreadyPressed);
}

bool Switch::IsPressed() const {
  return std::abs(GetTransform().LocalPosition().y - Z_Pressd) < kHeightTolerance;
}

bool Switch::IsNotPressed() const {
  return std::abs(GetTransform().LocalPosition().y - Z_Normal) < kHeightTolerance;
}

// Other accepts every collider, even one without a SwitchKey. With any other value, the collider's
// own object must carry a SwitchKey of the same type: a Dog switch ignores a Deer key.
bool Switch::IsAvailable(Collider& other) const {
  if (keyType == SwitchKeyType::Other) return true;
  auto* key = other.Owner().GetComponent<SwitchKey>();
  return key && key->KeyType == keyType;
}

void Switch::OnTriggerEnter(Collider& other) {
  if (!IsPressed() && IsAvailable(other)) Press(true);
}

// A switch with IsOnceOK stays down when its presser leaves. The height test also lets a
// half-finished press be reversed: at -0.1 between 0 and -0.2 the switch is not up, so it is sent
// back.
void Switch::OnTriggerExit(Collider& other) {
  if (!IsNotPressed() && IsAvailable(other) && !IsOnceOK) Press(false);
}

// isPressing and isReturning record the last direction asked for and stay set after the tween
// ends, so repeated calls in one direction neither restart the movement nor replay the sound.
// While IsEnabled is false the switch moves in neither direction.
void Switch::Press(bool isPress) {
  if (!IsEnabled) return;
  Ref<Transform> self = &GetTransform();
  if (isPress) {
    isReturning = false;
    if (isPressing) return;
    isPressing = true;
    SoundManager::PlaySound(kPressSound);
    // The earlier tween has to go first, or two tweens would drive the same height in opposite
    // directions.
    tweener.Kill();
    tweener = Tween::LocalY(self, Z_Pressd, duration).SetEase(Ease::InOutQuad).OnComplete(this, [this] {
      OnPressed();
    });
  } else {
    isPressing = false;
    if (isReturning) return;
    isReturning = true;
    tweener.Kill();
    tweener = Tween::LocalY(self, Z_Normal, duration).SetEase(Ease::InOutQuad);
  }
}

void Switch::OnPressed() {
  // The event depends on where the switch really ended up, so a completion that finds it away from
  // the pressed height does nothing.
  if (!IsPressed()) return;
  SoundManager::PlaySound(kPressedSound);
  StartRoutine(FireLater());
}

// The height is not looked at again after the wait, so letting go within this half second does not
// cancel the event.
Routine Switch::FireLater() {
  co_await Seconds(kEventDelay);
  runhostEvent.Invoke();
}

// Puts the switch down at once, with no tween, sound or runhostEvent. IsPressed is then true, so a
// later trigger entry does not press it again.
void Switch::AlreadyPressed() {
  Vec3 position = GetTransform().LocalPosition();
  position.y = Z_Pressd;
  GetTransform().SetLocalPosition(position);
}

void SwitchTimeTravel::Describe(Type<SwitchTimeTravel>& type) {
  type.Extends<Behaviour>()
      .Field("switch_Deer", &SwitchTimeTravel::switch_Deer)
      .Field("switch_Dog", &SwitchTimeTravel::switch_Dog)
      .Field("timeleft", &SwitchTimeTravel::timeleft)
      .Field("portal", &SwitchTimeTravel::portal)
      .Field("Cable_Deer", &SwitchTimeTravel::Cable_Deer)
      .Field("Cable_Dog", &SwitchTimeTravel::Cable_Dog)
      .Field("on", &SwitchTimeTravel::on)
      .Field("off", &SwitchTimeTravel::off)
      .Field("FinishedTimeline", &SwitchTimeTravel::FinishedTimeline)
      .Method("OpenSimple", &SwitchTimeTravel::OpenSimple);
}

// Restores a portal that was opened earlier, and in the Future era opens it whatever the save
// says. OpenSimple skips the timeline and does not write the save.
void SwitchTimeTravel::OnCreate() {
  if (EraManager::CurrentEra() == EraType::Future ||
      SaveFile::Main().Get<bool>(SaveKeyUtility::TimeTravelOpened, false))
    OpenSimple();
}

void SwitchTimeTravel::Light(const std::vector<Ref<MeshRenderer>>& cables, bool lit) const {
  const AssetRef<MaterialAsset>& material = lit ? on : off;
  // Without the wanted material the cables keep the one they have.
  if (!material) return;
  for (const Ref<MeshRenderer>& cable : cables)
    if (cable) cable->SetMaterial(0, material->material);
}

void SwitchTimeTravel::OpenSimple() {
  if (portal) portal->SetActive(true);
  FinishedTimeline = true;
  Light(Cable_Dog, true);
  Light(Cable_Deer, true);
  if (switch_Deer) switch_Deer->AlreadyPressed();
  if (switch_Dog) switch_Dog->AlreadyPressed();
}

// Samples the switches about once a second of Time::Delta. Both must be down at the same check,
// and a cable goes dark again at the next check after its switch rises. A switch reference that is
// not set counts as not pressed.
void SwitchTimeTravel::OnFrame() {
  if (FinishedTimeline) return;
  timeleft -= Time::Delta();
  if (timeleft > 0) return;
  timeleft = kCheckSeconds;
  const bool dog = switch_Dog && switch_Dog->IsPressed();
  const bool deer = switch_Deer && switch_Deer->IsPressed();
  Light(Cable_Dog, dog);
  Light(Cable_Deer, deer);
  if (dog && deer) StartRoutine(Open());
}

Routine SwitchTimeTravel::Open() {
  // The flag is set before the wait, so OnFrame cannot start a second opening. The save is written
  // before it too, so an instance created during the delay already finds the portal opened.
  FinishedTimeline = true;
  SaveFile::Main().Set<bool>(SaveKeyUtility::TimeTravelOpened, true);
  co_await RealSeconds(kOpenDelay);
  CityTimelineManager::PlayTimeline(PlayableType::TimeTravel);
  if (portal) portal->SetActive(true);
}

void SwitchCallRobo::Describe(Type<SwitchCallRobo>& type) {
  type.Extends<Behaviour>()
      .Field("robo", &SwitchCallRobo::robo)
      .Field("Switches", &SwitchCallRobo::Switches)
      .Field("timeleft", &SwitchCallRobo::timeleft)
      .Field("FinishedTimeline", &SwitchCallRobo::FinishedTimeline)
      .Method("RoboSpawn", &SwitchCallRobo::RoboSpawn)
      .Method("RoboTimelineStart", &SwitchCallRobo::RoboTimelineStart);
}

void SwitchCallRobo::RoboSpawn(bool spawn) {
  if (robo) robo->SetActive(spawn);
}

void SwitchCallRobo::OnStart() { RoboSpawn(SaveFile::Main().Get<bool>(SaveKeyUtility::Robo, false)); }

void SwitchCallRobo::UpdateMe() {
  if (FinishedTimeline) return;
  timeleft -= Time::Delta();
  if (timeleft > 0) return;
  timeleft = 1;
  RoboTimelineStart();
}

// Setting the flag first stops the countdown in UpdateMe, also when this is called before the time
// runs out. The saved flag is what makes OnStart show the robot at once next time.
void SwitchCallRobo::RoboTimelineStart() {
  FinishedTimeline = true;
  RoboSpawn(true);
  SaveFile::Main().Set<bool>(SaveKeyUtility::Robo, true);
  CityTimelineManager::PlayTimeline(PlayableType::Robo);
}

}  // namespace stagor
