#pragma once
// Web requests: GET over http or https on curl's multi interface, with a time and a size limit and TLS
// verification on; "file://" addresses read a local file the same way. A request finishes no earlier than
// the next frame, when the platform polls; until then Done() is false. Routines wait with
// `while (!r->Done()) co_await NextFrame();`.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace stagor {

class WebRequest {
 public:
  static constexpr double kDefaultTimeoutSeconds = 10;
  static constexpr size_t kDefaultMaxBytes = 16u << 20;

  /// Starts a GET. Addresses other than http, https and file fail at the next poll.
  static std::shared_ptr<WebRequest> Get(const std::string& url,
                                         double timeoutSeconds = kDefaultTimeoutSeconds,
                                         size_t maxBytes = kDefaultMaxBytes);
  /// Advances every request; the platform calls it once a frame.
  static void PollAll();
  /// Drops every request still running (shutdown, tests).
  static void CancelAll();

  const std::string& Url() const { return url_; }
  bool Done() const { return done_; }
  /// Done with a reply of status 200..299 (or a file that was read).
  bool Ok() const { return done_ && error_.empty(); }
  long Status() const { return status_; }
  /// The reply's body; empty while running and after a failure.
  const std::string& Text() const { return body_; }
  const std::string& Error() const { return error_; }

  struct Transfer;

 private:
  friend struct Transfer;
  std::string url_;
  std::string body_;
  std::string error_;
  long status_ = 0;
  bool done_ = false;
  size_t maxBytes_ = 0;
  uint64_t startFrame_ = 0;  // the poll count when it began
};

}  // namespace stagor
