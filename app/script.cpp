/*
 * Turns a text of one command a line into steps run against the frame loop. Load splits each line
 * and looks up its command up front, so a syntax error or an unknown command stops the script
 * before anything runs. What a command throws later is logged with its line number, and the script
 * goes on. RunUntilWait runs lines until one asks for a wait, which FrameDone then counts down a
 * frame at a time.
 */
#include "app/script.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/core/app_services.h"
#include "engine/core/log.h"

namespace stagor {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
}

std::vector<std::string> Script::Split(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, inWord = false;
  for (char c : line) {
    if (quoted) {
      if (c == '"')
        quoted = false;
      else
        word += c;
      continue;
    }
    // Reached outside quotes only, so "#" inside them is text; outside, it cuts even a word short:
    // ab#c gives ab.
    if (c == '#') break;
    if (c == '"') {
      // Setting inWord here keeps an empty quoted word. A quote may also open inside a word: a"b
      // c"d gives the one word ab cd.
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) throw std::invalid_argument("a quote is not closed");
  if (inWord) words.push_back(word);
  return words;
}

Script Script::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  Script script;
  script.file_ = path;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::vector<std::string> words;
    try {
      words = Split(text);
    } catch (const std::exception& error) {
      throw std::runtime_error(path + ": line " + std::to_string(number) + ": " + error.what());
    }
    if (words.empty()) continue;
    if (!App::FindScriptCommand(words[0]))
      throw std::runtime_error(path + ": line " + std::to_string(number) + ": unknown command \"" + words[0] +
                               "\"");
    script.lines_.push_back({number, std::move(words)});
  }
  return script;
}

bool Script::RunUntilWait() {
  while (waitFrames_ <= 0) {
    // While a wait is pending the loop is skipped, so false comes only after the last wait has run
    // out.
    if (next_ >= lines_.size()) return false;
    // next_ moves on before the command runs, so a line that throws is not run again.
    const ScriptLine& line = lines_[next_++];
    if (line.words[0] == "mark") mark_ = true;
    float seconds = 0;
    try {
      seconds = (*App::FindScriptCommand(line.words[0]))(line.words);
    } catch (const std::exception& error) {
      Log::Error("{}: line {}: {}", file_, line.number, error.what());
    }
    // Rounded to whole frames: 0.05 s gives 3. Less than half a frame gives 0, and the next line
    // runs in the same call.
    if (seconds > 0) waitFrames_ = std::lround(seconds / kFrameSeconds);
  }
  return true;
}

}  // namespace stagor
