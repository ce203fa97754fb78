#pragma once
// Zones: trigger volumes where the zone button starts something (a mini-game scene, the enemy-count
// editor, the bread disguise, time travel, the trip to the arena). The zone manager tracks the zone the
// player stands in, shows the HUD's zone button for it and performs the zone's action on a press.
#include <string>
#include <vector>

#include "game/framework/singleton.h"
#include "game/framework/update_manager.h"
#include "game/screens/ui_manager.h"

namespace stagor {

class Collider;

/// A trigger volume of one zone kind; it tags its object "Zone".
class EventZone : public UpdateFromEx {
 public:
  static void Describe(Type<EventZone>& type);
  ZoneType zoneType = ZoneType::Other;
  void OnCreate() override;
};

/// What a mini-game zone loads.
struct ZoneInfo {
  static void Describe(Type<ZoneInfo>& type);
  ZoneType zone = ZoneType::Other;
  std::string SceneName;
  Ref<Transform> SpawnTransform;
};

/// The zone manager's scene data.
class Zones : public Behaviour {
 public:
  static void Describe(Type<Zones>& type);
  std::vector<ZoneInfo> ZoneInfos;
  Ref<SceneObject> CanUse_EnemyEditor;  // shown once level B was reached
  const ZoneInfo* Find(ZoneType zone) const;
};

/// A marker on the zones' UI objects.
class ZoneUIAnimation : public Behaviour {
 public:
  static void Describe(Type<ZoneUIAnimation>& type);
};

class ZoneManager : public SingletonBehaver<ZoneManager> {
 public:
  static void Describe(Type<ZoneManager>& type);
  ZoneType currentZoneType = ZoneType::Other;
  Ref<Zones> zones;

  static ZoneType CurrentZoneType();
  static void CurrentZoneType(ZoneType zone);
  /// Performs the current zone's action; true when one was started.
  static bool LoadZoneScnene();
  void DeerPositionSet(ZoneType zoneType);

  void OnStart() override;
};

/// On the player's sensor: follows the zone volumes it stands in while the player is on foot. The input
/// dispatcher starts the zone's action on the mount press.
class DZoneChecker : public UpdateFromEx {
 public:
  static void Describe(Type<DZoneChecker>& type);
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace stagor
