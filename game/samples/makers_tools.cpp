/*
 * Runs a set of small, mutually independent helpers that poll input or the clock and act at once
 * on their own object, on a reference they hold or on the log. Work starts in OnStart, which
 * captures what later calls need: a start position, the key codes to watch, a director or a text
 * component. The per-frame methods then test those references and return early when one is
 * missing, so a half-configured object stays idle. State carried between frames is small: the
 * progress through a key sequence, the running sums of the frame counter and the saved position.
 */
#include "game/samples/makers_tools.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/input/legacy_keys.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/application.h"
#include "engine/timeline/director.h"
#include "engine/ui/text.h"
#include "game/combat/chainsaw.h"
#include "game/controls/button_panel.h"
#include "game/framework/data_assets.h"
#include "game/framework/stagor_setting.h"

namespace stagor {

// ---- TPVCamera ------------------------------------------------------------------------------------------

void TPVCamera::Describe(Type<TPVCamera>& type) {
  type.Field("Target", &TPVCamera::Target)
      .Field("DistanceToPlayerM", &TPVCamera::DistanceToPlayerM)
      .Field("SlideDistanceM", &TPVCamera::SlideDistanceM)
      .Field("HeightM", &TPVCamera::HeightM)
      .Field("RotationSensitivity", &TPVCamera::RotationSensitivity);
}

// Without a target this logs an error and asks the application to quit. Fixed steps can still
// arrive after that request, which is why OnFixedStep tests the target again.
void TPVCamera::OnStart() {
  if (Target) return;
  Log::Error("ターゲットが設定されていない");
  Application::Quit();
}

// Turns the camera round a pivot HeightM above the target, yaw first and pitch second, then
// rebuilds the position from the resulting view direction. Only the orientation really carries
// over from one step to the next; the distance and the sideways slide are applied afresh.
void TPVCamera::OnFixedStep() {
  if (!Target) return;  // quitting: no orbit round nothing
  const float dt = Time::Delta();
  const float x = Input::GetAxis("Mouse X") * dt * RotationSensitivity;
  float y = Input::GetAxis("Mouse Y") * dt * RotationSensitivity;
  Transform& self = GetTransform();
  const Vec3 pivot = Target->Position() + math::kUp * HeightM;
  self.RotateAround(pivot, math::kUp, x);
  const float height = self.Forward().y;
  // Only the pitch that would go further past the limit is dropped. With forward.y at 0.95 a
  // negative y becomes 0 while a positive one still passes, so the camera can come back from the
  // pole.
  if ((height > kPoleLimit && y < 0) || (height < -kPoleLimit && y > 0)) y = 0;
  self.RotateAround(pivot, self.Right(), y);
  // Placing the camera from the pivot discards the previous step's slide and follows a target that
  // has moved. Without it the slide would add up step after step.
  self.SetPosition(pivot - self.Forward() * DistanceToPlayerM);
  self.LookAt(pivot);
  // The slide comes after LookAt, so the view direction stays parallel to the line through the
  // pivot and the target sits off centre. Sliding first would make LookAt turn back towards the
  // pivot.
  self.SetPosition(self.Position() + self.Right() * SlideDistanceM);
}

// ---- TestAni --------------------------------------------------------------------------------------------

void TestAni::Describe(Type<TestAni>& type) { type.Field("speed", &TestAni::speed); }

// Each entry pairs a key with a panel flag, and either one triggers its step, once even if both
// are on. Entries add up within a frame: W with A moves by (0.1, 0, 0.1), while W with S cancels
// out. The step is per frame and is not scaled by frame time.
void TestAni::OnFrame() {
  struct Nudge {
    const char* key;
    bool ButtonPanelManngers::*flag;
    Vec3 step;
  };
  static const Nudge kNudges[] = {{"W", &ButtonPanelManngers::IsW, {kStep, 0, 0}},
                                  {"S", &ButtonPanelManngers::IsS, {-kStep, 0, 0}},
                                  {"A", &ButtonPanelManngers::IsA, {0, 0, kStep}},
                                  {"D", &ButtonPanelManngers::IsD, {0, 0, -kStep}}};
  Transform& self = GetTransform();
  for (const Nudge& nudge : kNudges)
    if (Input::GetKey(nudge.key) || ButtonPanelManngers::Flag(nudge.flag))
      self.SetPosition(self.Position() + nudge.step);
}

// ---- Testes and DRespawn --------------------------------------------------------------------------------

void Testes::Describe(Type<Testes>& type) { type.Extends<UpdateFromEx>(); }

void Testes::OnStart() {
  constexpr size_t kLogged = 3;
  std::vector<SceneObject*> cameras = World::FindAllWithTag("MainCamera");
  // Both bounds matter: the first copes with fewer than three tagged objects, the second keeps a
  // crowded scene from filling the log.
  for (size_t i = 0; i < cameras.size() && i < kLogged; ++i) Log::Info("Name:{}", cameras[i]->name);
}

void DRespawn::Describe(Type<DRespawn>& type) {
  type.Extends<UpdateFromEx>().Field("initialPosition", &DRespawn::initialPosition);
}

// Overwrites whatever value the described field held, so the respawn point is where the object
// stands at start.
void DRespawn::OnStart() { initialPosition = GetTransform().Position(); }

void DRespawn::UpdateMe() {
  if (!Input::GetKeyDown("Right Shift")) return;
  // The body is optional. Its motion is cleared along with the move, otherwise it would leave the
  // respawn point with the speed it had before. Rotation is left as it is.
  if (auto* body = GetComponent<Rigidbody>()) {
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
  }
  GetTransform().SetPosition(initialPosition);
}

// ---- Demo_Controller ------------------------------------------------------------------------------------

void Demo_Controller::Describe(Type<Demo_Controller>& type) {
  type.Field("chainSawController", &Demo_Controller::chainSawController);
}

void Demo_Controller::OnFrame() {
  if (!chainSawController) return;
  if (Input::GetKeyDown("E")) chainSawController->Enable();
  // Tested after E, so when both keys go down in the same frame Disable is the last call made.
  if (Input::GetKeyDown("D")) chainSawController->Disable();
}

// ---- DebugObject ----------------------------------------------------------------------------------------

void DebugObject::Describe(Type<DebugObject>& type) {
  type.Extends<UpdateFromEx>()
      .Field("Weapons", &DebugObject::Weapons)
      .Field("cmdSeq", &DebugObject::cmdSeq)
      .Field("keyCodes", &DebugObject::keyCodes)
      .Field("cheatCommand", &DebugObject::cheatCommand)
      .Field("kcnt", &DebugObject::kcnt);
}

// Cuts the text at commas and converts each piece. For "104,106" the first comma is at 3, giving
// 104, and the search resumes at 4; no further comma is found, so the end of the text closes the
// piece 106. Empty text gives no codes, and a trailing comma adds none. A piece that does not
// start with a number makes std::stoi throw.
std::vector<int> DebugObject::Codes(const std::string& text) {
  std::vector<int> codes;
  size_t at = 0;
  while (at < text.size()) {
    size_t comma = text.find(',', at);
    if (comma == std::string::npos) comma = text.size();
    codes.push_back(std::stoi(text.substr(at, comma - at)));
    at = comma + 1;
  }
  return codes;
}

void DebugObject::OnStart() { keyCodes = LegacyKeys::All(); }

void DebugObject::UpdateMe() {
  // Several keys released in one frame are fed in the order of keyCodes, not in the order the
  // fingers left them.
  for (int code : keyCodes)
    if (LegacyKeys::Up(code)) Released(code);
}

void DebugObject::Released(int code) {
  // An empty sequence never matches.
  if (cmdSeq < 0 || cmdSeq >= int(cheatCommand.size()) || code != cheatCommand[size_t(cmdSeq)]) {
    // A wrong key drops all progress and is not tried again as the first key. After h, a second h
    // resets to 0, and the following j then fails too, so the sequence has to be started over.
    cmdSeq = 0;
    return;
  }
  // Pre-increment moves to the next expected key; with eight codes the eighth match brings cmdSeq
  // to 8 and falls through to the reveal. Resetting to 0 afterwards lets the sequence be entered
  // again, with kcnt counting the completions.
  if (++cmdSeq < int(cheatCommand.size())) return;
  ++kcnt;
  if (Weapons) Weapons->SetActive(true);
  cmdSeq = 0;
}

// ---- TimelineTester -------------------------------------------------------------------------------------

void TimelineTester::Describe(Type<TimelineTester>& type) {
  type.Field("director", &TimelineTester::director);
}

void TimelineTester::OnStart() {
  const STAGORSettingScriptable* setting = DatassetManager::STAGORSetting();
  // Missing settings count as debug being off, and the component then switches itself off before
  // looking up a director.
  if (!setting || !setting->IsDebug) {
    SetEnabled(false);
    return;
  }
  director = GetComponent<PlayableDirector>();
}

void TimelineTester::OnFrame() {
  if (!Input::GetKeyDown("T") || !director) return;
  // Time 0 stands for "not running", so T works as a toggle. The stop branch rewinds to 0 as well,
  // which makes the next press play again.
  if (director->GetTime() == 0) {
    Log::Info("TL再生");
    director->SetTime(0);
    director->Play();
  } else {
    Log::Info("TL終了");
    director->SetTime(0);
    director->Stop();
  }
}

// ---- FPSCounter_H ---------------------------------------------------------------------------------------

void FPSCounter_H::Describe(Type<FPSCounter_H>& type) {
  type.Field("UpdateInterval", &FPSCounter_H::UpdateInterval)
      .Field("_framesAccumulated", &FPSCounter_H::_framesAccumulated)
      .Field("_framesDrawnInTheInterval", &FPSCounter_H::_framesDrawnInTheInterval)
      .Field("_timeLeft", &FPSCounter_H::_timeLeft)
      .Field("_text", &FPSCounter_H::_text);
}

void FPSCounter_H::OnStart() {
  _text = GetComponent<ui::Text>();
  if (!_text) {
    Log::Warn("FPSCounter requires a text component.");
    return;
  }
  _timeLeft = UpdateInterval;
}

// Averages the rates of single frames over UpdateInterval, rather than dividing frames by elapsed
// time. Frames of 10 ms and 30 ms give 100 and 33.33, shown as 66.67. At a steady 20 ms and scale
// 1, each frame adds 50 and the text changes about every 25 frames for an interval of 0.5.
void FPSCounter_H::OnFrame() {
  if (!_text) return;
  // Real frame time: at time scale 0 the scaled time stands still and the count reads 0.
  const float frame = Time::RealDelta();
  // Keeps the division below from running on a zero frame time; such a frame is not counted
  // either.
  if (frame <= 0) return;
  _framesDrawnInTheInterval += 1;
  _framesAccumulated += Time::Scale() / frame;
  _timeLeft -= frame;
  if (_timeLeft > 0) return;
  _text->text = fmt::format("FPS: {:.2f}", _framesAccumulated / _framesDrawnInTheInterval);
  _framesAccumulated = _framesDrawnInTheInterval = 0;
  _timeLeft = UpdateInterval;
}

// ---- PadlinkExample -------------------------------------------------------------------------------------

void PadlinkExample::Describe(Type<PadlinkExample>& type) { type.Extends<UpdateFromEx>(); }

// Buttons are logged only in the frame they go down, whereas the stick line at the end is written
// on every update, even with the sticks at rest.
void PadlinkExample::UpdateMe() {
  const Gamepad& pad = Gamepad::Current();
  struct Label {
    PadControl control;
    const char* text;
  };
  static const Label kLabels[] = {{PadControl::DpadLeft, "十字ボタンの左"},
                                  {PadControl::DpadRight, "十字ボタンの右"},
                                  {PadControl::DpadUp, "十字ボタンの上"},
                                  {PadControl::DpadDown, "十字ボタンの下"},
                                  {PadControl::East, "A"},
                                  {PadControl::South, "B"},
                                  {PadControl::North, "X"},
                                  {PadControl::West, "Y"},
                                  {PadControl::LeftBumper, "L"},
                                  {PadControl::RightBumper, "R"},
                                  {PadControl::LeftTrigger, "ZL"},
                                  {PadControl::RightTrigger, "ZR"},
                                  {PadControl::LeftStickPress, "L スティック"},
                                  {PadControl::RightStickPress, "R スティック"}};
  for (const Label& label : kLabels)
    if (pad.Control(label.control).WasPressedThisFrame()) Log::Info("{}", label.text);
  if (pad.Minus().WasPressedThisFrame()) Log::Info("-");
  if (pad.Plus().WasPressedThisFrame()) Log::Info("+");
  if (pad.Capture().WasPressedThisFrame()) Log::Info("キャプチャー");
  if (pad.Home().WasPressedThisFrame()) Log::Info("HOME ");
  // Prints a stick's two axes followed by its four directions read as separate controls, so the
  // two readings can be compared in one line.
  auto stick = [&](Vec2 value, PadControl left, PadControl right, PadControl up, PadControl down) {
    return fmt::format("{} {} {} {} {} {}", value.x, value.y, pad.Control(left).Value(),
                       pad.Control(right).Value(), pad.Control(up).Value(), pad.Control(down).Value());
  };
  Log::Info("{} {}",
            stick(pad.LeftStick(), PadControl::LeftStickLeft, PadControl::LeftStickRight,
                  PadControl::LeftStickUp, PadControl::LeftStickDown),
            stick(pad.RightStick(), PadControl::RightStickLeft, PadControl::RightStickRight,
                  PadControl::RightStickUp, PadControl::RightStickDown));
}

// ---- Editor helpers -------------------------------------------------------------------------------------

void LockObjects::Describe(Type<LockObjects>& type) { type.Field("編集可能", &LockObjects::編集可能); }
void GizmoVisualizer::Describe(Type<GizmoVisualizer>&) {}
void Memo::Describe(Type<Memo>& type) { type.Field("test", &Memo::test); }

}  // namespace stagor
