#pragma once
// The play-script driver: one command a line, run against the real frame loop.
#include <string>
#include <vector>

namespace stagor {

struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;
};

class Script {
 public:
  /// Reads and checks a whole script; throws std::runtime_error naming the file and line.
  static Script Load(const std::string& path);
  /// Splits a line into words; quotes keep blanks together; "#" starts a comment.
  static std::vector<std::string> Split(const std::string& line);

  /// Runs commands until one waits; returns false once the script is over.
  bool RunUntilWait();
  /// Called once a frame; a pending wait counts down.
  void FrameDone() {
    if (waitFrames_ > 0) --waitFrames_;
  }
  bool Waiting() const { return waitFrames_ > 0; }
  /// Set by the "mark" command; the app resets its statistics then.
  bool TakeMark() {
    bool mark = mark_;
    mark_ = false;
    return mark;
  }

 private:
  std::string file_;
  std::vector<ScriptLine> lines_;
  size_t next_ = 0;
  long waitFrames_ = 0;
  bool mark_ = false;
};

}  // namespace stagor
