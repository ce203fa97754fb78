// The zones' registration list.
#include "engine/core/registration.h"
#include "game/world/zones/zones.h"

namespace stagor {

// Registers the zone types, from the marker on a zone's object to the checker that detects it and
// the manager that acts.
void RegisterGameWorldZones() {
  Types::Register<EventZone>("EventZone");
  Types::Register<ZoneInfo>("ZoneInfo");
  Types::Register<Zones>("Zones");
  Types::Register<ZoneUIAnimation>("ZoneUIAnimation");
  Types::Register<ZoneManager>("ZoneManager");
  Types::Register<DZoneChecker>("DZoneChecker");
}

}  // namespace stagor
