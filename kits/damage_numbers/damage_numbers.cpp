/*
 * Shows short texts over world points and animates them from a pool of child objects. Show formats
 * a number and hands it to ShowText, which takes an entry from FreePopup, resets its age and fills
 * in its text. OnFrame then ages, places, fades and scales the live entries, and hides those past
 * their lifetime so that FreePopup can hand them out again.
 */
#include "kits/damage_numbers/damage_numbers.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_projection.h"

namespace stagor {

namespace {
constexpr float kPopSeconds = 0.15f;  // the number starts large and settles
constexpr float kPopScale = 1.6f;
constexpr float kFadeShare = 0.4f;  // of the lifetime, at its end
const Vec2 kShadowOffset{2, -3};    // canvas units
}  // namespace

void DamageNumbers::Describe(Type<DamageNumbers>& type) {
  type.Field("fontSize", &DamageNumbers::fontSize)
      .Field("lifetime", &DamageNumbers::lifetime)
      .Field("rise", &DamageNumbers::rise)
      .Field("criticalScale", &DamageNumbers::criticalScale)
      .Field("color", &DamageNumbers::color)
      .Field("criticalColor", &DamageNumbers::criticalColor);
}

// The reference points into popups_, so it holds only until the vector next grows or is erased
// from. An entry is reused only while its scene object still exists.
DamageNumbers::Popup& DamageNumbers::FreePopup() {
  for (Popup& popup : popups_)
    if (!popup.live && popup.object.Get()) return popup;
  // A new popup: a dark copy of the text a little below and behind, for contrast over any scene.
  SceneObject& object = World::CreateObject("Popup", &GetTransform());
  object.AddComponent<ui::RectTransform>()->sizeDelta = Vec2(400, 120);
  object.AddComponent<ui::CanvasGroup>();
  for (int layer = 0; layer < 2; ++layer) {
    SceneObject& face = World::CreateObject(layer == 0 ? "Shadow" : "Face", &object.GetTransform());
    auto* rect = face.AddComponent<ui::RectTransform>();
    rect->Stretch();
    if (layer == 0) rect->anchoredPosition = kShadowOffset;
    auto* text = face.AddComponent<ui::Text>();
    text->alignment = ui::TextAnchor::MiddleCenter;
    text->horizontalOverflow = ui::HorizontalWrap::Overflow;
    text->bold = true;
    text->raycastTarget = false;
    if (layer == 0) text->color = Color(0, 0, 0, 0.55f);
  }
  popups_.push_back({&object});
  return popups_.back();
}

void DamageNumbers::Show(const Vec3& world, int amount, bool critical) {
  ShowText(world, std::to_string(amount), critical ? criticalColor : color, critical ? criticalScale : 1.0f);
}

void DamageNumbers::ShowText(const Vec3& world, const std::string& text, const Color& tint, float scale) {
  // Entries whose object has been destroyed go first, before a reference into the vector is taken.
  std::erase_if(popups_, [](const Popup& popup) { return !popup.object.Get(); });
  Popup& popup = FreePopup();
  popup.world = world;
  popup.age = 0;
  popup.live = true;
  SceneObject& object = *popup.object;
  object.SetActive(true);
  auto faces = object.GetComponentsInChildren<ui::Text>(true);
  for (ui::Text* face : faces) {
    face->SetText(text);
    face->fontSize = fontSize * scale;
  }
  // The face is created after its shadow, so it is expected last; only it takes the tint, and the
  // shadow stays dark.
  if (!faces.empty()) faces.back()->color = tint;
  OnFrame();
}

size_t DamageNumbers::LiveCount() const {
  return size_t(std::count_if(popups_.begin(), popups_.end(), [](const Popup& p) { return p.live; }));
}

void DamageNumbers::OnFrame() {
  Vec2 screen = ui::UiSystem::Get().ScreenSize();
  for (Popup& popup : popups_) {
    SceneObject* object = popup.object.Get();
    if (!popup.live || !object) continue;
    popup.age += Time::Delta();
    // A lifetime of zero or less counts as already over, which also avoids the division.
    float t = lifetime > 0 ? popup.age / lifetime : 1.0f;
    if (t >= 1) {
      popup.live = false;
      object->SetActive(false);
      continue;
    }
    auto projected = ui::ProjectToScreen(popup.world, screen);
    auto* group = object->GetComponent<ui::CanvasGroup>();
    // Full until the last 0.4 of the lifetime, then linear: at t = 0.8 alpha is 0.2 / 0.4 = 0.5. A
    // point that does not project is made transparent but keeps ageing.
    group->alpha = projected ? math::Clamp01((1 - t) / kFadeShare) : 0.0f;
    if (!projected) continue;
    auto* rect = object->GetComponent<ui::RectTransform>();
    ui::PlaceAtScreenPoint(*rect, projected->screen);
    // The rise follows from t after each placement: with rise 90 and t = 0.5 it adds 45 units.
    rect->anchoredPosition.y += rise * t;
    // Shrinks from 1.6 to 1 over the first 0.15 seconds; halfway through, the scale is 1.3.
    float pop = popup.age < kPopSeconds ? math::Lerp(kPopScale, 1.0f, popup.age / kPopSeconds) : 1.0f;
    object->GetTransform().SetLocalScale(Vec3(pop, pop, 1));
  }
}

}  // namespace stagor
