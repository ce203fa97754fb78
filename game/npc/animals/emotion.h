#pragma once
// Mood bubbles over NPC heads: a bubble pops up 1 m above the head for 2 s. A head shows one bubble at a
// time unless the caller forces another.
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/enum_table.h"
#include "game/framework/update_manager.h"

namespace stagor {

enum class EmotionType { Trouble = 0, Cry = 1, Love = 2, Question = 3, Shock = 4, Dead = 5, Food = 6 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<EmotionType> kEmotionTypeNames[] = {
    {EmotionType::Trouble, "Trouble"},   {EmotionType::Cry, "Cry"},     {EmotionType::Love, "Love"},
    {EmotionType::Question, "Question"}, {EmotionType::Shock, "Shock"}, {EmotionType::Dead, "Dead"},
    {EmotionType::Food, "Food"}};
static_assert(EnumRowsDense(kEmotionTypeNames));

/// One entry of the bubble table.
struct EmotionEntry {
  static void Describe(Type<EmotionEntry>& type);
  EmotionType type = EmotionType::Trouble;
  Ref<SceneObject> stencil;  // the bubble template
};

/// The bubble template of each mood, in authored order.
class EmotionEffectConfig : public DataAsset {
 public:
  static void Describe(Type<EmotionEffectConfig>& type);
  std::vector<EmotionEntry> EmotionDict;
  /// The template of a mood, or none.
  SceneObject* Find(EmotionType type) const;
};

class EmotionManager : public UpdateFromEx {
 public:
  static void Describe(Type<EmotionManager>& type);
  static inline Ref<EmotionManager> instance;
  static EmotionManager* Instance() { return instance.Get(); }
  static constexpr float BubbleHeight = 1;  // metres above the head
  static constexpr float BubbleTime = 2;    // seconds of game time

  AssetRef<EmotionEffectConfig> config;
  /// Heads that show a bubble, once per live bubble.
  std::vector<Ref<Transform>> current;

  /// Shows a bubble of `type` over `head`; unless forced, a head that already shows one gets none. Without
  /// a manager, a head or a template for the mood nothing is shown (the missing template is logged).
  static void PlayEmotion(EmotionType type, Transform* head, bool forcePlay);
  /// Live bubbles over a head.
  int BubbleCount(const Transform* head) const;

  void OnCreate() override;

 private:
  Routine EndBubble(Ref<Transform> head, Ref<SceneObject> bubble);
};

}  // namespace stagor
