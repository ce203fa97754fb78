/*
 * Keeps one score per kind of NPC and translates it into a rank. AddRating gets the old score from
 * Rating, which makes a missing entry at 0, writes the sum back and shows an emotion over the
 * NPC's head, while Rank feeds the same score to RankOf. The first manager to wake holds
 * `instance`, and a later one destroys its own object.
 */
#include "game/npc/animals/popular_rating.h"

#include "engine/core/world.h"
#include "game/npc/animals/emotion.h"

namespace stagor {

void PopularRatingManager::Describe(Type<PopularRatingManager>& type) { (void)type; }

void PopularRatingManager::OnCreate() {
  if (instance && instance.Get() != this) {
    World::Destroy(&Owner());
    return;
  }
  instance = this;
  // Nothing saves the scores: whatever a save file holds under "PopulationRating", the scene starts empty.
  ratingDict.clear();
}

int PopularRatingManager::Rating(NPCType type) {
  for (const Entry& entry : ratingDict)
    if (entry.type == type) return entry.score;
  ratingDict.push_back({type, 0});
  return 0;
}

void PopularRatingManager::AddRating(NPCRoot* npc, int delta) {
  if (!npc) return;
  // Rating has to come first, since it makes the entry that the loop below looks for.
  int score = Rating(npc->npcType) + delta;
  for (Entry& entry : ratingDict)
    if (entry.type == npc->npcType) entry.score = score;
  EmotionManager::PlayEmotion(delta > 0 ? EmotionType::Love : EmotionType::Trouble, npc->head.Get(), false);
}

PopularRatingManager::PopularRank PopularRatingManager::RankOf(int score) {
  // Each band's upper end is inclusive.
  struct Band {
    int upTo;
    PopularRank rank;
  };
  // Bands must stay in ascending order because the first one that fits wins: -80 is VeryVeryBad,
  // -79 VeryBad, 9 Normal, 10 Good, and 80 or more falls through to VeryVeryGood.
  static constexpr Band kBands[] = {{-80, PopularRank::VeryVeryBad}, {-50, PopularRank::VeryBad},
                                    {-10, PopularRank::Bad},         {9, PopularRank::Normal},
                                    {49, PopularRank::Good},         {79, PopularRank::VeryGood}};
  for (const Band& band : kBands)
    if (score <= band.upTo) return band.rank;
  return PopularRank::VeryVeryGood;
}

PopularRatingManager::PopularRank PopularRatingManager::Rank(NPCType type) { return RankOf(Rating(type)); }

}  // namespace stagor
