#pragma once
// The kinds of the city's characters and the modes of their agents.
namespace stagor {

enum class EnemyType {
  Other = 0,
  CivilMale,
  CivilFemale,
  Police,
  Sheep,
  Car_Panda,
  Rabbit,
  TVMan,
  Fish,
  Dragon,
  Mech,
  GunSpawner,
  Dog,
  BossDog,
  Robot,
  Koala_Big,
  BigSaru,
  Snake,
  SheepMuscle,
  Deer_Future,
  Soldier,
  Zombie,
  HouGe,
  JiJia = 23,
};

enum class AgentMode { Idle = 0, Escape = 1, Attack = 2, Follow = 3, Greet = 4, Dance = 5 };

}  // namespace stagor
