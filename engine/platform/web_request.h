#pragma once
// Web requests: asynchronous GETs of http and https addresses, and of files in the shipped content or
// the user's data folder (file:// addresses). The frame polls them without waiting; a request finishes
// no earlier than the frame after the one it started in, so a failure is never reported from inside
// the call that asked. Every request has a time limit and a size limit, TLS certificates are always
// checked, and a redirect never leads from https to plain http.
//
//   auto request = WebRequest::Get(base + "/path/file.json");
//   co_await WaitFor(request);
//   if (request->Succeeded()) Use(request->Text());
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace stagor {

struct WebLimits {
  double seconds = 20;         // the whole request, connecting included
  double connectSeconds = 10;  // reaching the server
  size_t maxBytes = size_t(32) << 20;
};

class WebRequest {
 public:
  /// Starts a GET. An address that is empty, not http, https or file, or a file outside the two
  /// folders, fails in the next frame.
  static std::shared_ptr<WebRequest> Get(const std::string& url, const WebLimits& limits = {});

  const std::string& Url() const { return url_; }
  bool Done() const { return state_ != State::Running; }
  /// Done with the whole body and, for http, a 2xx status. Only then is the body a complete answer.
  bool Succeeded() const { return state_ == State::Succeeded; }
  /// The HTTP status (0 when none came, and for files).
  long Status() const { return status_; }
  /// Why it failed; empty while running and on success.
  const std::string& Error() const { return error_; }
  /// The body as it came: text, or the bytes of an image or any other file; after a failure, whatever
  /// part of it had arrived.
  const std::string& Body() const { return body_; }
  /// Bytes received so far, and of how many (0 when unknown).
  size_t Received() const { return body_.size(); }
  size_t Expected() const { return expected_; }
  /// Stops it at once; it reads as failed ("aborted").
  void Abort();

  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  /// Moves every running request along without blocking; the frame calls it.
  static void PollAll();
  /// Stops every running request (quitting, tests).
  static void AbortAll();
  static size_t Running();

 private:
  enum class State { Running, Succeeded, Failed };
  WebRequest() = default;
  void Finish(State state, std::string error = {});
  struct Transfer;
  friend struct WebPoller;

  std::string url_;
  State state_ = State::Running;
  long status_ = 0;
  std::string error_, body_;
  size_t expected_ = 0;
  WebLimits limits_;
  uint64_t startFrame_ = 0;
  std::unique_ptr<Transfer> transfer_;
};

/// A routine's wait for a request to finish.
inline auto WaitFor(std::shared_ptr<WebRequest> request) {
  return WaitUntil([request = std::move(request)] { return request->Done(); });
}

}  // namespace stagor
