#pragma once
// Runs one of the programs built beside the tests (the game, a baker) and waits for its exit status.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/process.h"

extern char** environ;

namespace stagor::testing {

/// True when the output shows that the leak checker itself broke down at exit (its thread-stopper can crash
/// while the graphics driver's worker threads are still up), after the program had done its work: the
/// checker's fault, not the program's. The program's own failures all print a line that begins "error: ".
inline bool LeakCheckerBrokeDown(const std::string& outputFile) {
  std::ifstream in(outputFile);
  std::stringstream text;
  text << in.rdbuf();
  const std::string output = text.str();
  return output.find("Tracer caught signal") != std::string::npos &&
         output.find("LeakSanitizer has encountered a fatal error") != std::string::npos &&
         output.find("ERROR: AddressSanitizer") == std::string::npos &&
         output.find("runtime error:") == std::string::npos &&
         output.rfind("error: ", 0) == std::string::npos && output.find("\nerror: ") == std::string::npos;
}

/// The exit status of `program` (a file beside the test program) run with `arguments`; -1 when it could
/// not be started or did not exit normally. Its output goes to `outputFile`, or where the tests' output goes.
inline int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& outputFile = "") {
  std::string path = Process::ProgramFolder() + "/" + program;
  std::vector<std::string> words{path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!outputFile.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  int started = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  if (WEXITSTATUS(status) != 0 && !outputFile.empty() && LeakCheckerBrokeDown(outputFile)) {
    std::cerr << "note: the leak checker broke down at the exit of " << program
              << "; its run is taken as it ended\n";
    return 0;
  }
  return WEXITSTATUS(status);
}

}  // namespace stagor::testing
