#pragma once
// Runs one of the programs built beside the tests (the game, a baker) and waits for its exit status.
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "engine/platform/process.h"

extern char** environ;

namespace stagor::testing {

/// The exit status of `program` (a file beside the test program) run with `arguments`; -1 when it could
/// not be started or did not exit normally. Its output goes where the tests' output goes.
inline int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  std::string path = Process::ProgramFolder() + "/" + program;
  std::vector<std::string> words{path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace stagor::testing
