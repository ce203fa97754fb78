// Runs every test with the game's types registered and the test content found beside the program.
#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/platform/process.h"

namespace stagor {
void RegisterAll();
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  stagor::RegisterCore();
  stagor::RegisterAll();
  stagor::Content::UseRootsBeside(stagor::Process::ProgramFolder(), true);
  stagor::Layers::Load();
  stagor::Tags::Load();
  stagor::Log::SetQuiet(true);
  return RUN_ALL_TESTS();
}
