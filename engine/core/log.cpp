/*
 * Counts errors, passes lines to an optional sink and prints them, all through Log::Write and the
 * file-level state that the setters change.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace stagor {
namespace {
int errors = 0;
bool quiet = false;
bool enabled = true;
std::function<void(LogLevel, const std::string&)> sink;
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
  if (level == LogLevel::Error) ++errors;
  // Counting and the sink come before the filters, so a line that is not printed still reaches
  // both.
  if (sink) sink(level, text);
  if (level == LogLevel::Info && (quiet || !enabled)) return;
  if (level == LogLevel::Warning && !enabled) return;
  // Indexed by the level's number, so the order must match LogLevel.
  static const char* const kPrefix[] = {"", "warning: ", "error: "};
  std::fprintf(level == LogLevel::Info ? stdout : stderr, "%s%s\n", kPrefix[int(level)], text.c_str());
  if (level != LogLevel::Info) std::fflush(stderr);
}

int Log::ErrorCount() { return errors; }
void Log::ResetErrors() { errors = 0; }
void Log::SetQuiet(bool value) { quiet = value; }
void Log::SetEnabled(bool value) { enabled = value; }
void Log::SetSink(std::function<void(LogLevel, const std::string&)> value) { sink = std::move(value); }

}  // namespace stagor
