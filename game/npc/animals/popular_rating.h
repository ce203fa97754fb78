#pragma once
// A popularity score for each kind of NPC, kept for the scene and never saved.
#include <vector>

#include "game/framework/update_manager.h"
#include "game/npc/animals/npc_root.h"

namespace stagor {

class PopularRatingManager : public UpdateFromEx {
 public:
  enum class PopularRank {
    VeryVeryBad = 0,
    VeryBad = 1,
    Bad = 2,
    Normal = 3,
    Good = 4,
    VeryGood = 5,
    VeryVeryGood = 6
  };
  struct Entry {
    NPCType type;
    int score;
  };

  static void Describe(Type<PopularRatingManager>& type);
  static inline Ref<PopularRatingManager> instance;
  static PopularRatingManager* Instance() { return instance.Get(); }

  /// Scores by kind in the order the kinds were first touched.
  std::vector<Entry> ratingDict;

  /// Adds `delta` to the score of the NPC's kind and shows love (above 0) or trouble over its head.
  void AddRating(NPCRoot* npc, int delta);
  /// The score, 0 for a kind never rated (the entry is then made).
  int Rating(NPCType type);
  PopularRank Rank(NPCType type);
  static PopularRank RankOf(int score);

  void OnCreate() override;
};

}  // namespace stagor
