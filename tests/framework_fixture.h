#pragma once
// A clean world for the framework's tests, with a journal that test behaviours write to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace stagor::testing {

inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Calls().clear();
    Log::ResetErrors();
  }
  void TearDown() override {
    World::Reset();
    Log::ResetErrors();
  }
  static void Frame() { World::Frame(1.0f / 60); }
  static std::vector<std::string> Take() {
    auto taken = Calls();
    Calls().clear();
    return taken;
  }
};

}  // namespace stagor::testing
