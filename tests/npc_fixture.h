#pragma once
// A world for the animal and villager tests: the update loop, the food registry, a captured log, and runs
// of whole seconds.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/framework/update_manager.h"
#include "game/npc/animals/animal_manager.h"
#include "game/npc/animals/npc_manager.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {

struct NpcWorld : FrameworkTest {
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
    registry = World::CreateObject("NPCs").AddComponent<NPCManager>();
    Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    Log::SetSink(nullptr);
    NPCManager::instance = nullptr;
    Fauncraft::AudioManager::instance = nullptr;
    Fauncraft::AnimalManager::instance = nullptr;
    FrameworkTest::TearDown();
  }
  /// Log lines holding `text`.
  int Count(const std::string& text) const {
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Frame();
  }

  NPCManager* registry = nullptr;
  std::vector<std::string> lines;
};

}  // namespace stagor::testing
