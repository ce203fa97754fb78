/*
 * Shuffles the credits and rolls them, either at a plain steady pace or with eased starts and
 * pauses. In the eased roller, tweens write only tweenFloat, and OnFrame copies it to the scroll
 * bar while isAutoScrolling is set. OnEnable schedules Setup, which measures the list and
 * schedules the first ease-in. A press inside the view stops the tweens; its release sets letsGo,
 * and Resume starts a new roll from wherever the list has come to rest. Measure has to succeed
 * before a roll can start, since the durations come from it.
 */
#include "game/screens/credits.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/tween/sequence.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/controls/button_panel.h"
#include "game/framework/bgm_manager.h"

namespace stagor {

namespace {

// The engine's scroll bar counts from the top; the roll counts from the bottom.
float RollValue(const ui::Scrollbar& bar) { return 1 - bar.value; }
// Clamping matters to Resume, whose ease-in may aim slightly below 0 near the end; the list then
// simply stays at the bottom.
void SetRollValue(ui::Scrollbar& bar, float value) { bar.Set(1 - std::clamp(value, 0.0f, 1.0f)); }

}  // namespace

// ---- CreditsSort ---------------------------------------------------------------------------------------

void CreditsSort::Describe(Type<CreditsSort>& type) {
  type.Extends<Behaviour>();
  type.Field("targetParent", &CreditsSort::targetParent).Field("startIndex", &CreditsSort::startIndex);
  type.Method("Initialize", &CreditsSort::Initialize);
}

void CreditsSort::OnStart() {
  BGMManager::PlayBGM_BossDeer();
  Initialize();
}

void CreditsSort::Initialize() {
  Transform* parent = targetParent.Get();
  if (!parent || parent->ChildCount() == 0) return;
  std::vector<Transform*> children = parent->Children();
  Transform* last = children.back();
  children.pop_back();
  std::vector<std::pair<uint64_t, Transform*>> shuffled;
  // With entries A B C D E and startIndex 1, A and E stay out and B, C and D draw random keys. A
  // negative startIndex counts as 0, and one past the end shuffles nothing.
  for (size_t i = size_t(std::max(0, startIndex)); i < children.size(); ++i)
    shuffled.emplace_back(Random::Next(), children[i]);
  std::sort(shuffled.begin(), shuffled.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Moving each entry to the end in key order leaves the unshuffled ones in front: keys 7, 2, 5
  // for B, C, D give A E C D B, and the line after the loop makes it A C D B E.
  for (auto& [key, child] : shuffled) child->SetAsLastSibling();
  last->SetAsLastSibling();
}

// ---- CreditScroller2 -----------------------------------------------------------------------------------

void CreditScroller2::Describe(Type<CreditScroller2>& type) {
  type.Extends<Behaviour>();
  type.Field("scrollbar", &CreditScroller2::scrollbar)
      .Field("speed", &CreditScroller2::speed)
      .Field("currentValue", &CreditScroller2::currentValue)
      .Field("isFast", &CreditScroller2::isFast)
      .Field("wait", &CreditScroller2::wait);
  type.Method("ChangeSpeed", &CreditScroller2::ChangeSpeed);
}

void CreditScroller2::ChangeSpeed() {
  // Switches between speed and five times speed: 0.05 rolls the whole list in 20 seconds, 0.25 in
  // 4.
  speed = isFast ? speed / 5 : speed * 5;
  isFast = !isFast;
}

void CreditScroller2::OnFrame() {
  wait -= Time::Delta();
  if (wait > 0) return;
  ui::Scrollbar* bar = scrollbar.Get();
  if (!bar) return;
  if (Input::GetMouseButton(0)) {
    // While the button is held the player moves the bar; taking its value over lets the roll go on
    // from there after release.
    currentValue = RollValue(*bar);
    return;
  }
  currentValue = std::clamp(currentValue - Time::Delta() * speed, 0.0f, 1.0f);
  SetRollValue(*bar, currentValue);
}

// ---- CreditScroller ------------------------------------------------------------------------------------

void CreditScroller::Describe(Type<CreditScroller>& type) {
  type.Extends<Behaviour>();
  type.Field("uiScrollView", &CreditScroller::uiScrollView)
      .Field("uiScrollRect", &CreditScroller::uiScrollRect)
      .Field("uiContent", &CreditScroller::uiContent)
      .Field("uiScrollbar", &CreditScroller::uiScrollbar)
      .Field("scrollSpeed", &CreditScroller::scrollSpeed)
      .Field("initialDelay", &CreditScroller::initialDelay)
      .Field("tweenFloat", &CreditScroller::tweenFloat)
      .Field("isAutoScrolling", &CreditScroller::isAutoScrolling)
      .Field("touchInside", &CreditScroller::touchInside)
      .Field("initialTime", &CreditScroller::initialTime)
      .Field("easeInA", &CreditScroller::easeInA);
  type.Method("ChangeSpeed", &CreditScroller::ChangeSpeed);
}

void CreditScroller::OnCreate() {
  multiTouchBefore_ = Input::MultiTouchEnabled();
  Input::SetMultiTouchEnabled(false);
}

void CreditScroller::OnDestroy() {
  // The switch is the whole program's: give back what the roll found.
  if (multiTouchBefore_) Input::SetMultiTouchEnabled(*multiTouchBefore_);
}

ui::Scrollbar* CreditScroller::Bar() const { return scrollbar_.Get(); }

float CreditScroller::Value() const {
  ui::Scrollbar* bar = Bar();
  return bar ? RollValue(*bar) : 0;
}

void CreditScroller::SetValue(float value) {
  if (ui::Scrollbar* bar = Bar()) SetRollValue(*bar, value);
}

float CreditScroller::Travel() const {
  auto* content = Alive(uiContent) ? uiContent->GetComponent<ui::RectTransform>() : nullptr;
  auto* view = Alive(uiScrollView) ? uiScrollView->GetComponent<ui::RectTransform>() : nullptr;
  if (!content || !view) return 0;
  return content->Size().y - view->Size().y;
}

void CreditScroller::OnEnable() {
  letsGo = false;
  if (!Alive(uiContent) || !Alive(uiScrollbar) || !Alive(uiScrollRect) || !Alive(uiScrollView)) {
    Log::Info(
        "Rollmere cannot function until you have filled in the required fields on the script "
        "component in the inspector.");
    SetEnabled(false);
    return;
  }
  scrollbar_ = uiScrollbar->GetComponent<ui::Scrollbar>();
  if (ui::Scrollbar* bar = Bar()) bar->SetEnabled(true);
  // With these two set, OnFrame holds the list at the top until the first ease-in.
  tweenFloat = 1;
  isAutoScrolling = true;
  pending_ = Tween::DelayedCall(this, kSetupDelay, [this] { Setup(); });
}

bool CreditScroller::Measure() {
  const float travel = Travel();
  // A list no longer than its view has nothing to roll.
  if (travel <= 0 || scrollSpeed <= 0) return false;
  initialTime = travel / scrollSpeed;
  // The ease-in lasts one second at half the rolling speed on average, and 1 / mathHelperA is the
  // share of the list it covers. A quadratic ease ends at twice its average speed, so the linear
  // part takes over almost without a jolt. Travel 1000 at speed 50 gives initialTime 20,
  // mathHelperA 40, easeInA 0.975 and easeInB 0.025.
  mathHelperA = travel / (scrollSpeed * 0.5f);
  mathHelperB = mathHelperA - 1;
  easeInA = (mathHelperA - 1) / mathHelperA;
  easeInB = 1 - easeInA;
  return true;
}

void CreditScroller::Setup() {
  srComponent_ = Alive(uiScrollRect) ? uiScrollRect->GetComponent<ui::ScrollView>() : nullptr;
  if (!Measure()) {
    isAutoScrolling = false;
    return;
  }
  pending_ = Tween::DelayedCall(this, initialDelay, [this] { FirstEaseIn(); });
  // Roll reads time and FirstEaseIn reads currentStart, so both have to be set before the delayed
  // call fires.
  time = initialTime;
  easeStart = currentStart = 1;
  percentage = 0;
}

void CreditScroller::Roll(float from, float to) {
  // One roll at a time: a new one replaces whatever still runs.
  Tween::Kill(kTweenId);
  auto set = [this](float value) { tweenFloat = value; };
  Sequence roll(this);
  roll.Append(Tween::Float(this, from, to, kEaseSeconds, set).SetEase(Ease::InQuad));
  roll.Append(Tween::Float(this, to, 0, time, set).SetEase(Ease::Linear));
  roll.AppendCallback([this] {
    Log::Info("AutoScrollEnd");
    isAutoScrolling = false;
  });
  // The id is how a press, a new roll or OnDisable reaches this sequence, as no handle is kept.
  roll.SetId(kTweenId);
}

void CreditScroller::FirstEaseIn() {
  tweenFloat = currentStart;
  Roll(currentStart, easeInA);
}

void CreditScroller::Resume() {
  const float v = Value();
  currentStart = tweenFloat = percentage = v;
  // Scaling the time by what is left keeps the speed: from 0.5 with an initialTime of 20, the
  // linear part takes 10 seconds, and with easeInB 0.025 the ease-in ends at 0.475.
  time = v * initialTime;
  easeStart = v - easeInB;
  isAutoScrolling = true;
  // Within half a list unit of the bottom counts as the end.
  if (v * Travel() < 0.5f || initialTime <= 0) {
    Tween::Kill(kTweenId);
    return;
  }
  Roll(v, easeStart);
}

void CreditScroller::ChangeSpeed() {
  // Any speed other than the normal one goes back to normal, so a scrollSpeed of 70 becomes 50.
  // The timings depend on it, hence the new Measure before Resume.
  scrollSpeed = scrollSpeed == kNormalSpeed ? kFastSpeed : kNormalSpeed;
  if (!Measure()) return;
  Resume();
}

bool CreditScroller::PressHeld() const {
  return ButtonPanelManngers::Flag(&ButtonPanelManngers::IsAttack) || Input::GetMouseButton(0);
}

void CreditScroller::OnFrame() {
  const Vec2 velocity = Alive(srComponent_) ? srComponent_->Velocity() : Vec2(0);
  // Checked before this frame's input, so a release seen below is acted on in a later frame at the
  // earliest. A touchInside set by a new press holds the resume back.
  if (letsGo && !touchInside && std::abs(velocity.y) <= kRestSpeed) {
    letsGo = false;
    Resume();
  }
  if (isAutoScrolling) SetValue(tweenFloat);

  const bool attack = ButtonPanelManngers::Flag(&ButtonPanelManngers::IsAttack);
  // The attack flag stays set while held, so its start is found by comparing it with the last
  // frame.
  const bool began = (attack && !attackWasSet_) || Input::GetMouseButtonDown(0);
  attackWasSet_ = attack;
  if (began) {
    // Has to come before the pause below: ChangeSpeed starts a new roll, which a press inside the
    // view must then stop.
    if (scrollSpeed != kNormalSpeed) ChangeSpeed();
    auto* view = Alive(uiScrollView) ? uiScrollView->GetComponent<ui::RectTransform>() : nullptr;
    if (view && view->ContainsScreenPoint(Input::MousePosition())) {
      // Otherwise a first ease-in still waiting would start while the player holds the list.
      pending_.Kill();
      Tween::Kill(kTweenId);
      isAutoScrolling = false;
      touchInside = true;
      pressRecorded_ = true;
    } else {
      touchInside = false;
    }
    return;
  }
  // The press that paused the roll is over: resume once, when the list has come to rest.
  if (pressRecorded_ && !PressHeld()) {
    pressRecorded_ = false;
    // Takes over the place the player dragged to. isAutoScrolling stays off until Resume, so the
    // list can glide to rest by itself.
    tweenFloat = Value();
    letsGo = true;
    touchInside = false;
  }
}

void CreditScroller::OnDisable() {
  // Puts the list back at the top for the next time it is enabled.
  if (Alive(uiContent))
    if (auto* content = uiContent->GetComponent<ui::RectTransform>()) content->anchoredPosition.y = 0;
  // Stops whichever delayed call is waiting, so neither Setup nor FirstEaseIn runs on a disabled
  // roller.
  pending_.Kill();
  Tween::Complete(kTweenId);
  Tween::Kill(kTweenId);
}

}  // namespace stagor
