#pragma once
// The scene's food registry by kind of NPC, the simplest NPC brain (walk to the nearest food of its kind,
// else wait) and the school data kept for the scenes.
#include <vector>

#include "game/framework/update_manager.h"
#include "game/npc/animals/npc_root.h"

namespace stagor {

class Feed;

class NPCManager : public UpdateFromEx {
 public:
  struct FeedList {
    NPCType type;
    std::vector<Ref<Feed>> feeds;  // in the order they registered
  };
  static void Describe(Type<NPCManager>&) {}
  static inline Ref<NPCManager> instance;
  static NPCManager* Instance() { return instance.Get(); }
  /// The farthest a food may be and still count as near, metres.
  static inline float FeedDistance = 20;

  /// One list per kind, every kind present from wake-up on.
  std::vector<FeedList> FeedDict;

  void NewFeed(Feed* feed);
  void EatFeed(Feed* feed);
  /// The nearest registered food of that kind within `FeedDistance`, or none; the first registered wins
  /// a tie. Without a registry: none.
  static Feed* NearestFeed(NPCType type, const Vec3& position);
  std::vector<Ref<Feed>>& Feeds(NPCType type);

  void OnCreate() override;
};

/// Walks to the nearest food of its kind while there is one, else waits 5 s and looks again.
class NPCAIBase : public UpdateFromEx {
 public:
  static void Describe(Type<NPCAIBase>& type);

  Ref<Feed> chasingFeed;
  Ref<NPCRoot> nPCRoot;
  void state(NPCState value);

  void DecideNextState();
  void ChaseFeedState();
  virtual void NormalState();
  void ChaseDeerState();

  void OnStart() override;

 private:
  Routine Chase(Ref<Transform> target);
  Routine Wait();
};

/// School data set in a scene: the gate, destinations and who sits where. Nothing reads it; the school's
/// spawning goes by `Fauncraft.CharacterConfig`.
class NPCConfig : public Behaviour {
 public:
  struct NPC {
    static void Describe(Type<NPC>& type);
    Ref<SceneObject> stencil;
    Ref<Transform> chair, home;
  };
  static void Describe(Type<NPCConfig>& type);
  Ref<Transform> schoolGate;
  std::vector<Ref<Transform>> destinations;
  std::vector<NPC> NPCs;
};

}  // namespace stagor
