/*
 * Runs an effects showcase: handlers switch particle effects and shift the stand, and frame hooks
 * move, limit, scroll or count things, down to an orbit camera. The components share no state with
 * one another; each works on its own fields and the objects it refers to. Methods registered in
 * Describe act on request, while start and enable hooks look up what several of the later calls
 * use, and those calls do nothing when the lookup failed.
 */
#include "game/samples/effect_demos.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/input/input_table.h"
#include "engine/platform/application.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"
#include "game/controls/input_utility.h"
#include "game/samples/sample_materials.h"

namespace stagor {

namespace {

/// The engine's text form of an object: its name and, in parentheses, its type.
std::string ObjectText(const SceneObject& object) { return object.name + " (SceneObject)"; }

/// Rounds to the nearest whole number, halves to the even neighbour.
float RoundHalfEven(float value) { return std::nearbyint(value); }

}  // namespace

// ---- toggleControlSingle ----------------------------------------------------------------------------

void toggleControlSingle::Describe(Type<toggleControlSingle>& type) {
  type.Field("effects", &toggleControlSingle::effects)
      .Field("ps", &toggleControlSingle::ps)
      .Field("toggleButton", &toggleControlSingle::toggleButton)
      .Field("toggleText", &toggleControlSingle::toggleText)
      .Field("prevButton", &toggleControlSingle::prevButton)
      .Field("nextButton", &toggleControlSingle::nextButton)
      .Field("count", &toggleControlSingle::count)
      .Method("onOff", &toggleControlSingle::onOff)
      .Method("next", &toggleControlSingle::next)
      .Method("prev", &toggleControlSingle::prev);
}

// True once ps has been sized to match the effects. The handlers test it because they may be
// called before OnStart, and Show indexes both lists without a check of its own.
bool toggleControlSingle::Ready() const { return !effects.empty() && ps.size() >= effects.size(); }

void toggleControlSingle::OnStart() {
  if (effects.empty()) {
    Log::Warn("toggleControlSingle: \"{}\" has no effects to show", Owner().Path());
    return;
  }
  ps.resize(std::max(ps.size(), effects.size()));
  count = std::clamp(count, 0, int(effects.size()) - 1);
  if (toggleText && effects[size_t(count)]) toggleText->SetText(ObjectText(*effects[size_t(count)]));
  for (size_t i = 0; i < effects.size(); ++i)
    ps[i] = effects[i] ? effects[i]->GetComponent<ParticleSystem>() : nullptr;
  count = 0;
  Show(true);
}

// Acts on the entry at count, which has to be a valid index into both lists. The object is
// activated before its particle system is told to play; an empty entry in either list is passed
// over.
void toggleControlSingle::Show(bool shown) {
  const size_t at = size_t(count);
  if (effects[at]) effects[at]->SetActive(shown);
  if (!ps[at]) return;
  if (shown)
    ps[at]->Play(true);
  else
    ps[at]->Stop(true);
}

void toggleControlSingle::onOff() {
  if (!Ready()) return;
  Show(!toggleButton || toggleButton->isOn);
}

void toggleControlSingle::Step(int by) {
  if (!Ready()) return;
  // Show works on count, so the old effect is hidden before the index moves and the new one is
  // shown after.
  Show(false);
  const int size = int(effects.size());
  // Adding size keeps the remainder from going negative: with 4 effects, one step back from 0 is
  // (0 - 1 + 4) % 4 = 3, and one step on from 3 is 0.
  count = (count + by + size) % size;
  if (toggleText && effects[size_t(count)]) toggleText->SetText(ObjectText(*effects[size_t(count)]));
  Show(true);
  // The new effect is playing, so a toggle left off for the previous one is set to agree.
  if (toggleButton) toggleButton->SetIsOn(true);
}

void toggleControlSingle::next() { Step(1); }
void toggleControlSingle::prev() { Step(-1); }

// ---- toggleParticleSystem, magicEffectButton, particleColorChanger ----------------------------------

void toggleParticleSystem::Describe(Type<toggleParticleSystem>& type) {
  type.Field("ps", &toggleParticleSystem::ps)
      .Field("toggleButton", &toggleParticleSystem::toggleButton)
      .Method("onOff", &toggleParticleSystem::onOff);
}

void toggleParticleSystem::onOff() {
  if (!ps) return;
  if (!toggleButton || toggleButton->isOn)
    ps->Play(true);
  else
    ps->Stop(true);
}

void magicEffectButton::Describe(Type<magicEffectButton>& type) {
  type.Field("button", &magicEffectButton::button)
      .Field("ps", &magicEffectButton::ps)
      .Method("offOnButton", &magicEffectButton::offOnButton);
}

void magicEffectButton::OnStart() {
  ps = GetComponent<ParticleSystem>();
  if (!ps) {
    Log::Warn("magicEffectButton: \"{}\" has no particle system", Owner().Path());
    return;
  }
  // Stopping ends emission and clearing removes the particles already out, so the effect waits for
  // its first press; live particles would make offOnButton ignore it.
  ps->Stop(true);
  ps->Clear(true);
}

void magicEffectButton::OnFrame() {
  // A name that names no key is never pressed.
  if (!button.empty() && KeyCodeFromName(button) != 0 && Input::GetKeyDown(button)) offOnButton();
}

// A press while particles are still alive is ignored. Turning the object off and on runs its
// components' enable hooks again, so a randomParticleRotation2 on it picks a new angle before the
// effect plays.
void magicEffectButton::offOnButton() {
  if (!ps || ps->IsAlive(true)) return;
  Owner().SetActive(false);
  Owner().SetActive(true);
  ps->Play(true);
}

void particleColorChanger::colorChange::Describe(Type<colorChange>& type) {
  type.Field("Name", &colorChange::Name)
      .Field("colored_ParticleSystem", &colorChange::colored_ParticleSystem)
      .Field("Gradient_custom", &colorChange::Gradient_custom);
}

void particleColorChanger::Describe(Type<particleColorChanger>& type) {
  type.Field("colorChangeList", &particleColorChanger::colorChangeList)
      .Field("applyChanges", &particleColorChanger::applyChanges)
      .Field("Keep_applyChanges", &particleColorChanger::Keep_applyChanges)
      .Field("applied", &particleColorChanger::applied)
      .Method("SetApplyChanges", &particleColorChanger::SetApplyChanges)
      .Method("SetKeep_applyChanges", &particleColorChanger::SetKeep_applyChanges);
}

// applyChanges asks for one pass and is cleared after it, while Keep_applyChanges repeats the pass
// on each update until it is turned off. applied counts the passes, even one that found no
// particle system to change.
void particleColorChanger::UpdateMe() {
  if (!applyChanges && !Keep_applyChanges) return;
  for (const colorChange& change : colorChangeList)
    for (const Ref<ParticleSystem>& system : change.colored_ParticleSystem)
      if (system) system->colorOverLifetime = change.Gradient_custom;
  ++applied;
  applyChanges = false;
}

// ---- The stand: buttons and limits ------------------------------------------------------------------

void moveButton::Describe(Type<moveButton>& type) {
  type.Field("objectTransform", &moveButton::objectTransform)
      .Field("translate", &moveButton::translate)
      .Method("onButton", &moveButton::onButton);
}

void moveButton::onButton() {
  if (objectTransform) objectTransform->SetLocalPosition(objectTransform->LocalPosition() + translate);
}

void rotateButton::Describe(Type<rotateButton>& type) {
  type.Field("objectTransform", &rotateButton::objectTransform)
      .Field("rotation", &rotateButton::rotation)
      .Method("onButton", &rotateButton::onButton);
}

void rotateButton::onButton() {
  if (objectTransform) objectTransform->SetLocalEulerAngles(objectTransform->LocalEulerAngles() + rotation);
}

void resetPosition::Describe(Type<resetPosition>& type) {
  type.Field("position", &resetPosition::position).Method("resetPos", &resetPosition::resetPos);
}

// Sets the world position, whereas moveButton and moveLimit work on the local one; under a moved
// parent the numbers differ.
void resetPosition::resetPos() { GetTransform().SetPosition(position); }

void moveLimit::Describe(Type<moveLimit>& type) {
  type.Field("MinRange", &moveLimit::MinRange).Field("MaxRange", &moveLimit::MaxRange);
}

// Limits each axis on its own: with a range of -5 to 5, an x of 7 becomes 5 while y and z stay.
// MinRange must not exceed MaxRange on any axis, or glm::clamp has no defined result.
void moveLimit::OnFrame() {
  GetTransform().SetLocalPosition(glm::clamp(GetTransform().LocalPosition(), MinRange, MaxRange));
}

void rotateLimit::Describe(Type<rotateLimit>& type) {
  type.Field("MinRange", &rotateLimit::MinRange).Field("MaxRange", &rotateLimit::MaxRange);
}

void rotateLimit::OnFrame() {
  GetTransform().SetLocalEulerAngles(glm::clamp(GetTransform().LocalEulerAngles(), MinRange, MaxRange));
}

void randomParticleRotation2::Describe(Type<randomParticleRotation2>& type) {
  type.Field("x", &randomParticleRotation2::x)
      .Field("y", &randomParticleRotation2::y)
      .Field("z", &randomParticleRotation2::z);
}

void randomParticleRotation2::OnEnable() {
  const bool axes[] = {x, y, z};
  for (int axis = 0; axis < 3; ++axis) {
    if (!axes[axis]) continue;
    Vec3 angles = GetTransform().LocalEulerAngles();
    // Adds to the current angle instead of replacing it, so each enabling turns the object on from
    // where it was.
    angles[axis] += Random::Value() * 360;
    GetTransform().SetLocalEulerAngles(angles);
  }
}

// ---- Movers and the hit counter ---------------------------------------------------------------------

void moveRandom::Describe(Type<moveRandom>& type) {
  type.Field("speed", &moveRandom::speed)
      .Field("timeUpdate", &moveRandom::timeUpdate)
      .Field("rb", &moveRandom::rb)
      .Field("step", &moveRandom::step);
}

void moveRandom::OnLateFrame() {
  step += Time::Delta();
  // The right side scales with the frame time, so at a steady frame rate timeUpdate counts frames,
  // not seconds: 10 brings a new velocity about every eleventh frame.
  if (step > timeUpdate * Time::Delta()) {
    if (rb)
      rb->SetVelocity(
          {Random::Range(-speed, speed), Random::Range(-speed, speed), Random::Range(-speed, speed)});
    step = 0;
  }
}

void moveRandom::OnDisable() {
  // Without this the body would keep its last random velocity with nothing left to steer it.
  if (rb) rb->SetVelocity(Vec3(0));
}

void particleCollisionCount::Describe(Type<particleCollisionCount>& type) {
  type.Field("ps", &particleCollisionCount::ps)
      .Field("target", &particleCollisionCount::target)
      .Field("display", &particleCollisionCount::display)
      .Field("hit", &particleCollisionCount::hit);
}

void particleCollisionCount::OnFrame() {
  collisionEvents.clear();
  if (ps && target) hit += ps->GetCollisionEvents(target.Get(), collisionEvents);
  if (display) display->SetText(std::to_string(hit) + " HITS!");
}

void locateAttacker::Describe(Type<locateAttacker>& type) {
  type.Field("attacker", &locateAttacker::attacker)
      .Field("ps", &locateAttacker::ps)
      .Field("master", &locateAttacker::master)
      .Field("attackerpos", &locateAttacker::attackerpos)
      .Field("dist", &locateAttacker::dist);
}

// Expects the particle system two levels down, on the first child of the first child. The lookups
// are made only here, so an attacker assigned later is taken up at the next enabling.
void locateAttacker::OnEnable() {
  Transform* first = GetTransform().Child(0);
  master = first ? first->Child(0) : nullptr;
  if (!master) {
    Log::Warn("locateAttacker: \"{}\" has no stream under its first child", Owner().Path());
    return;
  }
  master->SetLocalEulerAngles({0, -90, 0});
  ps = master->Owner().GetComponent<ParticleSystem>();
  attackerpos = attacker ? &attacker->GetTransform() : nullptr;
}

void locateAttacker::OnFrame() {
  if (!attackerpos || !master || !ps) return;
  GetTransform().LookAt(attackerpos->Position());
  dist = glm::distance(attackerpos->Position(), master->Position());
  ps->radius = dist;
  // The start lifetime multiplier is the upper end of the lifetime; with none, the speed stays.
  const float lifetime = ps->startLifetime.y;
  if (lifetime == 0) return;
  // The negative speed sends particles inward from a shell at the attacker's distance, a little
  // faster than needed to cover it in the longest lifetime. With dist 10 and lifetime 2 it is -5 -
  // 0.5 = -5.5, which covers 11 units.
  const float speedValue = -dist / lifetime - 0.05f * dist;
  ps->startSpeed = Vec2(speedValue);
}

void autoTarget::Describe(Type<autoTarget>& type) {
  type.Field("speed", &autoTarget::speed)
      .Field("step", &autoTarget::step)
      .Field("targets", &autoTarget::targets)
      .Field("count", &autoTarget::count)
      .Field("next", &autoTarget::next);
}

void autoTarget::OnStart() {
  if (!targets.empty() && targets[0]) GetTransform().SetPosition(targets[0]->Position());
}

void autoTarget::OnFrame() {
  if (targets.empty()) return;
  step = speed * Time::Delta();
  // The route is a loop: with 3 targets, 2 is followed by 0. The test below catches a count beyond
  // the list, and an empty target entry halts the mover where it stands.
  next = count + 1 == int(targets.size()) ? 0 : count + 1;
  if (next >= int(targets.size()) || !targets[size_t(next)]) return;
  const Vec3 goal = targets[size_t(next)]->Position();
  const Vec3 at = GetTransform().Position();
  const Vec3 to = goal - at;
  const float length = glm::length(to);
  // Lands on the goal when the remaining way fits into this step: 0.3 left with a step of 0.5 goes
  // straight there instead of past it. The zero test keeps the division defined.
  GetTransform().SetPosition(length <= step || length == 0 ? goal : at + to / length * step);
  if (glm::length(goal - GetTransform().Position()) < 1e-5f) count = next;
}

void sunSlider::Describe(Type<sunSlider>& type) {
  type.Field("mainSlider", &sunSlider::mainSlider).Method("sun", &sunSlider::sun);
}

void sunSlider::sun() {
  if (!mainSlider) return;
  const float v = mainSlider->value;
  // Over a slider range of 0 to 1 the light peaks at 1 halfway: 0.25 gives 0.5, and both ends give
  // the floor of 0.001. The angle below makes one full turn over the same range, from -90 to 270.
  if (Light* light = GetComponent<Light>())
    light->intensity = std::clamp(v <= 0.5f ? 2 * v : 2 - 2 * v, 0.001f, 3.0f);
  GetTransform().SetEulerAngles({v * 360 - 90, -29, 0});
}

void scroll_uv::Describe(Type<scroll_uv>& type) {
  type.Field("scrollSpeed", &scroll_uv::scrollSpeed)
      .Field("frequency", &scroll_uv::frequency)
      .Field("materialID", &scroll_uv::materialID)
      .Field("time", &scroll_uv::time)
      .Field("offset", &scroll_uv::offset);
}

void scroll_uv::OnStart() {
  materials.clear();
  scrollMat = nullptr;
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  materials = OwnMaterials(*renderer);
  // An index outside the material list leaves scrollMat empty, and UpdateMe then does nothing.
  if (materialID >= 0 && size_t(materialID) < materials.size()) scrollMat = materials[size_t(materialID)];
}

void scroll_uv::UpdateMe() {
  if (!scrollMat || frequency == 0) return;
  time = Time::Now();
  // Moves in jumps of a tenth of scrollSpeed, one every frequency / 10 seconds. At time 3.26 with
  // frequency 2, the quotient 1.63 becomes 16.3, rounds to 16 and gives 1.6 times scrollSpeed.
  offset = scrollSpeed * (RoundHalfEven(time / float(frequency) * 10) / 10);
  scrollMat->SetVector("_EmissionTileOffset", Vec4(1, 1, offset, 0));
}

// ---- Buttons of the menu ----------------------------------------------------------------------------

void assetUrl::Describe(Type<assetUrl>& type) {
  type.Field("link", &assetUrl::link).Method("url", &assetUrl::url);
}

void assetUrl::url() { Application::OpenUrl(link); }

void changeScene::Describe(Type<changeScene>& type) {
  type.Field("sceneName", &changeScene::sceneName).Method("button", &changeScene::button);
}

void changeScene::button() { World::LoadScene(sceneName); }

void quitButton::Describe(Type<quitButton>& type) { type.Method("quit", &quitButton::quit); }

void quitButton::quit() { Application::Quit(); }

void limitFramerate::OnCreate() { Application::SetTargetFrameRate(60); }

// ---- ArcBall ----------------------------------------------------------------------------------------

void ArcBall::Describe(Type<ArcBall>& type) { DescribeArcBallFields(type); }

void ArcBall::OnStart() { GetTransform().SetPosition({radius, 0, 0}); }

void ArcBall::OnFrame() {
  Transform& self = GetTransform();
  // The reset keeps the current radius and zoom target, and returns early so that stick and zoom
  // input is not applied in this frame.
  if (InputUtility::GetKeyDown("Down") || Input::GetKeyDown("S")) {
    self.SetPosition({radius, 0, 0});
    self.SetEulerAngles({0, -90, 0});
    up = Vec3(0, 1, 0);
    return;
  }
  const Vec2 stick = InputUtility::RightStick();
  mouseX = stick.x;
  mouseZ = stick.y;
  // Has to come before Place, which reads the newPosition and up set here.
  Turn(self);

  const float wheel = Input::MouseScrollDelta().y;
  const float delta = Time::Delta();
  const Gamepad& pad = InputUtility::ActiveDevice();
  // Only the target radius changes here, and each change stops at its limit. The wheel scales it
  // by 1.1, 8 to about 7.27, while a held trigger uses 1 + delta so that its pace hardly depends
  // on the frame rate.
  if (wheel > 0) targetRadius = std::max(targetRadius / 1.1f, minRadius);
  if (pad.Control(PadControl::RightTrigger).IsPressed())
    targetRadius = std::max(targetRadius / (1 + delta), minRadius);
  if (wheel < 0) targetRadius = std::min(targetRadius * 1.1f, maxRadius);
  if (pad.Control(PadControl::LeftTrigger).IsPressed())
    targetRadius = std::min(targetRadius * (1 + delta), maxRadius);
  // Closes a share of the gap each frame: from 5 toward 8, a delta of 0.02 adds 3 * 0.2 = 0.6. The
  // cap at 1 makes a frame longer than 0.1 seconds land on the target instead of passing it.
  radius += (targetRadius - radius) * std::min(delta * 10, 1.0f);

  Place(self);
}

}  // namespace stagor
