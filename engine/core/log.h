#pragma once
// The engine's log. Errors are counted: a scripted run or a test fails when any were reported.
#include <fmt/core.h>

#include <functional>
#include <string>

namespace stagor {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogLevel level, const std::string& text);

  /// Errors reported since the start or the last ResetErrors.
  static int ErrorCount();
  static void ResetErrors();
  /// Info lines are dropped while quiet; warnings and errors always show.
  static void SetQuiet(bool quiet);
  /// The game may switch its own log off; errors still count and still print.
  static void SetEnabled(bool enabled);
  /// Receives every line (tests capture the log with it). Pass nullptr to remove.
  static void SetSink(std::function<void(LogLevel, const std::string&)> sink);
};

}  // namespace stagor
