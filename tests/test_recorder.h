/*
 * Appends a "label:hook" line for each call to one journal shared by all recorders, so a test can
 * check the order of hooks across objects. The journal lasts as long as the process, and nothing
 * here clears it.
 */
#pragma once
// A behaviour that writes down every hook it receives, for tests of the life cycle.
#include <string>
#include <vector>

#include "engine/core/registration.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace stagor::testing {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public Behaviour {
 public:
  static void Describe(Type<Recorder>& type) {
    type.Field("label", &Recorder::label)
        .Field("partner", &Recorder::partner)
        .Method("Note", &Recorder::Note);
  }
  void Note(std::string text) { Journal().push_back(label + ":" + text); }
  void OnCreate() override { Log("create"); }
  void OnEnable() override { Log("enable"); }
  void OnStart() override { Log("start"); }
  void OnFrame() override {
    Log("frame");
    // Thrown after the line is written, so a failing frame still shows in the journal.
    if (throwInFrame) throw DeadReference("thrown on purpose");
  }
  void OnLateFrame() override { Log("late"); }
  void OnDisable() override { Log("disable"); }
  void OnDestroy() override { Log("destroy"); }

  std::string label;
  Ref<Recorder> partner;
  bool throwInFrame = false;

 private:
  void Log(const char* hook) { Journal().push_back(label + ":" + hook); }
};

// The check lets several tests call this in one process.
inline void RegisterTestTypes() {
  if (!Types::Find("Test.Recorder")) Types::Register<Recorder>("Test.Recorder");
}

}  // namespace stagor::testing
