/*
 * Hangs a copy of a mood's template over a head and removes it after BubbleTime. PlayEmotion adds
 * the head to `current` and starts EndBubble, which later takes one entry out again. BubbleCount
 * reads that list to refuse a second bubble, so each added entry needs its EndBubble.
 */
#include "game/npc/animals/emotion.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace stagor {

void EmotionEntry::Describe(Type<EmotionEntry>& type) {
  type.Field("type", &EmotionEntry::type).Field("stencil", &EmotionEntry::stencil);
}

void EmotionEffectConfig::Describe(Type<EmotionEffectConfig>& type) {
  type.Field("EmotionDict", &EmotionEffectConfig::EmotionDict);
}

// The first entry for a mood wins; a later duplicate is not reached, even if the first has no
// template.
SceneObject* EmotionEffectConfig::Find(EmotionType type) const {
  for (const EmotionEntry& entry : EmotionDict)
    if (entry.type == type) return entry.stencil.Get();
  return nullptr;
}

void EmotionManager::Describe(Type<EmotionManager>& type) { type.Field("config", &EmotionManager::config); }

void EmotionManager::OnCreate() {
  if (instance && instance.Get() != this) {
    World::Destroy(&Owner());
    return;
  }
  instance = this;
}

int EmotionManager::BubbleCount(const Transform* head) const {
  return int(
      std::count_if(current.begin(), current.end(), [&](const Ref<Transform>& h) { return h == head; }));
}

// A forced second bubble gives the head two entries. When the first ends the count falls from 2 to
// 1, so unforced calls stay refused until the second ends too.
void EmotionManager::PlayEmotion(EmotionType type, Transform* head, bool forcePlay) {
  EmotionManager* manager = instance.Get();
  if (!manager || !head) return;
  Ref<Transform> key = head;
  if (!forcePlay && manager->BubbleCount(head) > 0) return;
  SceneObject* stencil = manager->config ? manager->config->Find(type) : nullptr;
  if (!stencil) {
    Log::Warn("EmotionManager: no bubble for mood {}", int(type));
    return;
  }
  manager->current.push_back(key);
  SceneObject& bubble =
      World::Instantiate(*stencil, head->Position() + math::kUp * BubbleHeight, Quat(1, 0, 0, 0));
  bubble.GetTransform().SetParent(head, true);
  manager->StartRoutine(manager->EndBubble(key, &bubble));
}

Routine EmotionManager::EndBubble(Ref<Transform> head, Ref<SceneObject> bubble) {
  co_await Seconds(BubbleTime);
  // The entry goes by identity: a head destroyed meanwhile still matches its own entry.
  auto it = std::find(current.begin(), current.end(), head);
  if (it != current.end()) current.erase(it);
  // The bubble is a child of the head and may already be gone with it, hence the test.
  if (bubble) World::Destroy(bubble.Get());
}

}  // namespace stagor
