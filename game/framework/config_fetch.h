#pragma once
// One download of the configuration as the start-up takes it: the server's document when there is a
// network, and the shipped copy beside it, both asked for at once. Only a complete answer with a 2xx
// status counts as the server's; anything else (no answer in time, a cut or oversized body, an error
// status) leaves the shipped copy, as having no network does. The start-up waits a few seconds at most.
#include <memory>
#include <string>

#include "engine/platform/web_request.h"

namespace stagor {

class ConfigFetch {
 public:
  /// Seconds the whole server request may take, and the largest document taken.
  static constexpr double kServerSeconds = 3, kConnectSeconds = 2.5;
  static constexpr size_t kMaxBytes = size_t(1) << 20;

  /// Starts both requests; `askServer` false asks the shipped copy only.
  explicit ConfigFetch(bool askServer);
  bool Done() const;
  /// The server's document when it came whole with a 2xx status; empty otherwise.
  const std::string& ServerText() const;
  bool FromServer() const { return server_ && server_->Succeeded(); }
  /// The copy shipped with the game (empty when it cannot be read).
  const std::string& ShippedText() const;
  /// Logs what came, by size and status only: a document is never written to the log.
  void LogAnswers(const char* who) const;

  /// `text` cut to a log line: at most `most` characters, control characters shown as '?'.
  static std::string ForLog(const std::string& text, size_t most = 200);

 private:
  std::shared_ptr<WebRequest> server_, shipped_;
};

}  // namespace stagor
