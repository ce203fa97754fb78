// The day clock's registration list.
#include "engine/core/registration.h"
#include "game/world/time/time_manager.h"

namespace stagor {

// Registers the day clock, its schedule entries, the sky and the night switch, with the names of
// the TimeState values.
void RegisterGameWorldTime() {
  RegisterEnumTable<TimeState>("TimeState", kTimeStateNames);
  Types::Register<Schedule>("Schedule");
  Types::Register<TimeManager>("TimeManager");
  Types::Register<SkyManager>("SkyManager");
  Types::Register<CityNight>("CityNight");
}

}  // namespace stagor
