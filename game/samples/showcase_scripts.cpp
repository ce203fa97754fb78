/*
 * Scripts for a showcase scene, most of them small links between UI or input and an animator, an
 * audio source or a transform. The longer jobs are routines: the HUD's label is typed and erased
 * letter by letter from a name field both routines share, and the monkey's sounds are chosen by
 * polling its animation every frame. The dials, the orbit radius and the released mouse movement
 * ease towards their targets by a fixed share at each update. A missing reference makes a script
 * skip the work that needs it, in several places with a warning.
 */
#include "game/samples/showcase_scripts.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/legacy_animation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/scene_view.h"
#include "engine/ui/utf8.h"

namespace stagor {

namespace {

constexpr float kTypingStep = 0.1f;  // game seconds between letters
constexpr float kDialFollow = 0.1f;  // share of the way a dial turns each physics step

/// Normalised linear interpolation the short way round.
Quat Nlerp(const Quat& from, Quat to, float t) {
  // A quaternion and its negative are the same rotation, but blending across a negative dot
  // product would take the long way round.
  if (glm::dot(from, to) < 0) to = -to;
  // A blend of two different unit quaternions is shorter than one, so it is brought back to unit
  // length before it serves as a rotation.
  return glm::normalize(from * (1 - t) + to * t);
}

/// A whole number of degrees, halves to the even neighbour. The angle comes back from the camera's
/// rotation with the noise of single precision (3.5 as 3.4999998), so it is first held to a thousandth.
std::string Degrees(float value) {
  constexpr float kKept = 1000;
  // For 3.4999998 the inner round gives 3500, the division 3.5 and nearbyint, in its default
  // rounding mode, 4. Without the first step the result would be 3. In the same way 2.5 gives 2.
  return std::to_string(int(std::nearbyint(std::round(value * kKept) / kKept)));
}

}  // namespace

// ---- HUDmanager -------------------------------------------------------------------------------------

void HUDmanager::Describe(Type<HUDmanager>& type) {
  type.Field("HitCanvas", &HUDmanager::HitCanvas)
      .Field("healthSLD", &HUDmanager::healthSLD)
      .Field("ammoSLD", &HUDmanager::ammoSLD)
      .Field("ammoImg", &HUDmanager::ammoImg)
      .Field("healthImg", &HUDmanager::healthImg)
      .Field("name_txt", &HUDmanager::name_txt)
      .Field("nameStr", &HUDmanager::nameStr)
      .Field("mobilePartHUD_Yrotation", &HUDmanager::mobilePartHUD_Yrotation)
      .Field("mobilePartHUD_Xrotation", &HUDmanager::mobilePartHUD_Xrotation)
      .Field("anim", &HUDmanager::anim)
      .Method("showName", &HUDmanager::showName)
      .Method("hideName", &HUDmanager::hideName)
      .Method("getHit", &HUDmanager::getHit)
      .Method("updateHealthSLD", &HUDmanager::updateHealthSLD)
      .Method("updateAmmo", &HUDmanager::updateAmmo);
}

// Replaces whatever the described field held with the animator on this object; with none there,
// the names still type, without the fades.
void HUDmanager::OnStart() { anim = GetComponent<Animator>(); }

void HUDmanager::OnFixedStep() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 angles = math::ToEuler(camera->GetTransform().Rotation());
  const float pitch = angles.x, yaw = angles.y;
  // The dial named for y turns with the pitch and the one named for x with the yaw, as they always did.
  if (mobilePartHUD_Yrotation) {
    Transform& dial = *mobilePartHUD_Yrotation;
    // Each step covers a share of what is left, so the dial slows as it nears its target: from 90
    // degrees away the first step turns it a little over 8.
    dial.SetLocalRotation(Nlerp(dial.LocalRotation(), math::Euler(0, 0, pitch), kDialFollow));
    if (Transform* label = dial.Child(0))
      if (auto* text = label->Owner().GetComponent<ui::Text>()) text->SetText(Degrees(yaw));
  }
  if (mobilePartHUD_Xrotation) {
    Transform& dial = *mobilePartHUD_Xrotation;
    dial.SetLocalRotation(Nlerp(dial.LocalRotation(), math::Euler(0, 0, yaw), kDialFollow));
    if (Transform* label = dial.Child(0))
      if (auto* text = label->Owner().GetComponent<ui::Text>()) text->SetText(Degrees(pitch));
  }
}

void HUDmanager::Show(const std::string& text) {
  if (name_txt) name_txt->SetText(text);
}

void HUDmanager::showName(Ref<SceneObject> object) {
  if (!object) {
    Log::Warn("HUDmanager: \"{}\" was given no object to name", Owner().Path());
    return;
  }
  if (anim) anim->SetTrigger("fadeIn");
  // The name is copied into the field both routines read, so a routine already running goes on
  // with the new name from its next step.
  nameStr = object->name;
  StartRoutine(TypeName());
}

void HUDmanager::hideName(Ref<SceneObject> object) {
  if (!object) {
    Log::Warn("HUDmanager: \"{}\" was given no object to name", Owner().Path());
    return;
  }
  if (anim) anim->SetTrigger("fadeOut");
  nameStr = object->name;
  StartRoutine(EraseName());
}

// Both routines read the name afresh at every step, so that one started later changes what an earlier
// one writes; a step never goes past the name's end and never splits a character.
Routine HUDmanager::TypeName() {
  // Holds what has been typed so far and is never rebuilt from the name. If "Cat" becomes "Dog"
  // after the first letter, this routine goes on to "Co" and "Cog".
  std::u32string typed;
  for (size_t index = 0;; ++index) {
    // Decoded to whole code points, since an index into the UTF-8 bytes could land inside a
    // character.
    const std::u32string name = ui::DecodeUtf8(nameStr);
    if (index >= name.size()) break;
    typed += name[index];
    Show(ui::EncodeUtf8(typed));
    co_await Seconds(kTypingStep);
  }
}

Routine HUDmanager::EraseName() {
  // The counter is signed because the loop ends by going below zero; an unsigned one would wrap
  // round. "Cat" shows as "Cat", "Ca" and "C", one step apart, and is then cleared.
  for (int i = int(ui::DecodeUtf8(nameStr).size()) - 1; i >= 0; --i) {
    const std::u32string name = ui::DecodeUtf8(nameStr);
    // The name may have become shorter during the wait. With i at 4 and a new name of three
    // letters, i drops to 2 and the whole new name is shown next; an empty name gives -1 and ends
    // the loop.
    i = std::min(i, int(name.size()) - 1);
    if (i < 0) break;
    Show(ui::EncodeUtf8(name.substr(0, size_t(i) + 1)));
    co_await Seconds(kTypingStep);
  }
  // The loop's last text still has one letter, so the label is emptied here. This also clears it
  // when the name was empty from the start.
  Show("");
}

void HUDmanager::getHit() {
  if (HitCanvas) HitCanvas->SetTrigger("GetHit");
}

namespace {
/// Fills the first two images of a bar with the slider's value; fewer than two, or a missing slider,
/// is skipped with a line in the log.
void FillBar(const Component& owner, const Ref<ui::Slider>& slider, const std::vector<Ref<ui::Image>>& images,
             const char* bar) {
  if (!slider || images.size() < 2) {
    Log::Warn("HUDmanager: \"{}\" has no {} slider or fewer than two {} images", owner.Owner().Path(), bar,
              bar);
    return;
  }
  // The slider's value is copied unscaled, and images past the second are left alone.
  for (size_t i = 0; i < 2; ++i)
    if (images[i]) images[i]->fillAmount = slider->value;
}
}  // namespace

void HUDmanager::updateHealthSLD() { FillBar(*this, healthSLD, healthImg, "health"); }
void HUDmanager::updateAmmo() { FillBar(*this, ammoSLD, ammoImg, "ammo"); }

// ---- ChangeButtonText -------------------------------------------------------------------------------

void ChangeButtonText::Describe(Type<ChangeButtonText>& type) {
  type.Field("ValuetoGet", &ChangeButtonText::ValuetoGet)
      .Field("AnimationNames", &ChangeButtonText::AnimationNames)
      .Field("AnimationSelected", &ChangeButtonText::AnimationSelected)
      .Method("ChangeText", &ChangeButtonText::ChangeText);
}

void ChangeButtonText::OnStart() {
  if (!AnimationNames.empty()) AnimationSelected = AnimationNames[0];
}

void ChangeButtonText::ChangeText() {
  if (AnimationNames.empty()) {
    Log::Warn("ChangeButtonText: \"{}\" has no names to show", Owner().Path());
    return;
  }
  // The index is a described field and can hold a value outside the list, so it is brought into
  // range before use. With three names, 7 becomes 2: the third name is shown and the next press
  // starts again at 0.
  ValuetoGet = std::clamp(ValuetoGet, 0, int(AnimationNames.size()) - 1);
  if (auto* text = GetComponentInChildren<ui::Text>()) text->SetText(AnimationNames[size_t(ValuetoGet)]);
  ValuetoGet = ValuetoGet + 1 < int(AnimationNames.size()) ? ValuetoGet + 1 : 0;
}

// ---- Showcase ---------------------------------------------------------------------------------------

void Showcase::Describe(Type<Showcase>& type) {
  type.Field("animator", &Showcase::animator)
      .Field("rotator", &Showcase::rotator)
      .Field("lastPlayed", &Showcase::lastPlayed)
      .Method("PlayAnimation", &Showcase::PlayAnimation)
      .Method("PlayLoop", &Showcase::PlayLoop)
      .Method("StopLoops", &Showcase::StopLoops);
}

void Showcase::OnFrame() {
  if (rotator) {
    // The x and z parts of the rotation quaternion stand in for the angles, as they always have: with
    // the turntable upright they are zero.
    const Quat rotation = GetTransform().Rotation();
    // The scroll bar's value is a share of a full turn: 0.25 gives 90 degrees.
    GetTransform().SetEulerAngles({rotation.x, rotator->value * 360, rotation.z});
  }
  if (Input::GetKeyDown("Escape")) Application::Quit();
}

// Clears both looping states, so that PlayAnimation and PlayLoop each start with neither set. It
// leaves lastPlayed alone.
void Showcase::StopLoops() {
  if (!animator) return;
  animator->SetBool("isWalking", false);
  animator->SetBool("isFlying", false);
}

void Showcase::PlayAnimation(std::string name) {
  // Asking for the animation played last does nothing, so repeated presses of one button do not
  // set its trigger again.
  if (!animator || name == lastPlayed) return;
  StopLoops();
  animator->SetTrigger(name);
  lastPlayed = name;
}

void Showcase::PlayLoop(std::string name) {
  if (!animator) return;
  // Must come before the SetBool below: the name may be one of the two flags cleared here, and the
  // other must not stay on beside it.
  StopLoops();
  animator->SetBool(name, true);
}

// ---- CymbalSound ------------------------------------------------------------------------------------

void CymbalSound::Describe(Type<CymbalSound>& type) {
  type.Field("sounds", &CymbalSound::sounds)
      .Field("_audioSource", &CymbalSound::_audioSource)
      .Field("laughOnce", &CymbalSound::laughOnce);
}

// Found at creation because OnStart already checks it before it starts a routine.
void CymbalSound::OnCreate() { _audioSource = GetComponent<AudioSource>(); }

void CymbalSound::OnStart() {
  if (!_audioSource || sounds.size() < 3) {
    Log::Warn("CymbalSound: \"{}\" needs an audio source and three sounds", Owner().Path());
    return;
  }
  StartRoutine(Owner().name == kLegacyName ? Legacy() : WithAnimator());
}

// Needs an audio source and an index within the list. OnStart checks for three sounds, which
// covers the indices 0 to 2 used here, and both routines check the source again before they call.
void CymbalSound::PlaySound(size_t index) {
  _audioSource->SetClip(sounds[index]);
  _audioSource->Play();
}

Routine CymbalSound::Legacy() {
  // The wait sits in the loop's step, so "continue" passes through it too. Were it at the end of
  // the body, a missing player would make the loop spin without ever giving up the frame.
  for (;; co_await NextFrame()) {
    auto* player = GetComponent<Animation>();
    if (!player || !_audioSource) continue;
    const bool silent = !_audioSource->IsPlaying();
    if (player->IsPlaying("Cymbals") && silent)
      PlaySound(0);
    else if (player->clip != "Cymbals" && !silent)
      _audioSource->Stop();
  }
}

Routine CymbalSound::WithAnimator() {
  laughOnce = false;
  for (;; co_await NextFrame()) {
    // Looked up afresh each frame, so an animator that appears later or is replaced is picked up.
    auto* animator = GetComponentInChildren<Animator>();
    if (!animator || !_audioSource) continue;
    const bool breath = animator->GetCurrentStateInfo(0).shortName == "Breath";
    const bool silent = !_audioSource->IsPlaying();
    // The clash starts again whenever it has run out and the monkey is not at rest. A sound still
    // playing is never cut off here: a laugh finishes before the next clash.
    if (!breath && silent) {
      laughOnce = false;
      PlaySound(0);
    } else if (silent && breath && !laughOnce) {
      // The flag keeps the rest from laughing again once this laugh ends. It is cleared when the
      // next clash starts, so each laugh needs a clash before it.
      PlaySound(Random::Chance(0.5f) ? 1 : 2);
      laughOnce = true;
    }
  }
}

void Tol::OS::QuilloAttri::Describe(Type<QuilloAttri>& type) {
  type.Method("B", &QuilloAttri::B)
      .Method("D", &QuilloAttri::D)
      .Method("E", &QuilloAttri::E)
      .Method("F", &QuilloAttri::F);
}

// ---- The second module's camera, shake and walker ---------------------------------------------------

void Lab::ArcBall::Describe(Type<ArcBall>& type) { DescribeArcBallFields(type); }

void Lab::ArcBall::OnStart() { GetTransform().SetPosition({radius, 0, 0}); }

void Lab::ArcBall::OnFrame() {
  Transform& self = GetTransform();
  if (Input::GetMouseButton(0)) {
    mouseX = Input::GetAxis("Mouse X");
    mouseZ = Input::GetAxis("Mouse Y");
  } else {
    // After the button is released the last movement fades by a fifth each frame, 10 to 8 to 6.4,
    // so the orbit glides to a stop.
    mouseX = math::Lerp(mouseX, 0, 0.2f);
    mouseZ = math::Lerp(mouseZ, 0, 0.2f);
  }
  Turn(self);

  const float wheel = Input::MouseScrollDelta().y;
  if (wheel > 0)
    targetRadius = std::max(targetRadius / 1.1f, minRadius);
  else if (wheel < 0)
    targetRadius = std::min(targetRadius * 1.1f, maxRadius);
  // The wheel moves only the target, and the radius follows by a tenth of the gap each frame: one
  // notch in from 11 sets the target to 10, and the radius goes to 10.9 first.
  radius = math::Lerp(radius, targetRadius, 0.1f);

  Place(self);
}

void Lab::CameraShake::Describe(Type<CameraShake>& type) {
  type.Field("CamerShakeAnimator", &CameraShake::CamerShakeAnimator)
      .Method("ShakeCamera", &CameraShake::ShakeCamera);
}

void Lab::CameraShake::ShakeCamera() {
  if (CamerShakeAnimator)
    CamerShakeAnimator->SetTrigger("CameraShakeTrigger");
  else
    Log::Warn("CameraShake: \"{}\" has no animator to shake", Owner().Path());
}

void Lab::Player::Describe(Type<Player>& type) {
  type.Field("anim", &Player::anim)
      .Field("controller", &Player::controller)
      .Field("speed", &Player::speed)
      .Field("turnSpeed", &Player::turnSpeed)
      .Field("moveDirection", &Player::moveDirection)
      .Field("gravity", &Player::gravity);
}

void Lab::Player::OnStart() {
  anim = GetComponentInChildren<Animator>();
  controller = GetComponent<CharacterController>();
}

void Lab::Player::OnFrame() {
  const float dt = Time::Delta();
  if (anim) anim->SetInteger("AnimationPar", Input::GetKey("W") ? 1 : 0);
  if (!controller) return;
  // Set only on the ground, so in the air the walker keeps the direction it left with while the
  // fall below builds up. Setting it also discards the fall speed gathered so far.
  if (controller->IsGrounded()) moveDirection = GetTransform().Forward() * Input::GetAxis("Vertical") * speed;
  GetTransform().Rotate(Vec3(0, Input::GetAxis("Horizontal") * turnSpeed * dt, 0));
  controller->Move(moveDirection * dt);
  // Applied after the move, so it counts from the next frame: with gravity 20 and a frame of 0.02
  // s the vertical speed drops by 0.4.
  moveDirection.y -= gravity * dt;
}

}  // namespace stagor
