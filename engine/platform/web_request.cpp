/*
 * Runs requests through one shared WebPoller, which drives libcurl's multi interface for web
 * addresses and reads local files itself. Get only prepares and queues: a refusal, a file path or
 * a curl handle goes into the request's Transfer, and Poll turns it into a result in a later
 * frame. Both Poll and Abort end a request through Finish, which also releases the curl handle.
 * The shared list has no lock, so all of these calls belong on one thread.
 */
#include "engine/platform/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"

namespace stagor {

namespace fs = std::filesystem;

namespace {
constexpr long kMaxRedirects = 5;

std::string Lower(std::string text) {
  // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Compares whole path components, so with the folder /data/game the file /data/game2/a is outside
// although the text begins alike. `file` must already be canonical, since only the folder is
// resolved here. An empty folder has no components and would match every file, hence the early
// return.
bool Inside(const fs::path& file, const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  fs::path base = fs::weakly_canonical(folder, error);
  if (error) return false;
  auto [end, _] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
  return end == base.end();
}
}  // namespace

struct WebRequest::Transfer {
  // Owned here. Null for a file request and again after Finish, so that the handle is released
  // only once.
  CURL* easy = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
  bool curlDone = false;
  CURLcode result = CURLE_OK;
  std::string refusal;  // set when the request never started
  fs::path file;        // set for a file:// request

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

struct WebPoller {
  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<WebRequest>> running;

  WebPoller() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~WebPoller() {
    // Easy handles must leave the multi handle before either is cleaned up. Callers may still hold
    // these requests, so the transfer is dropped here and Finish checks for a missing one.
    for (auto& request : running) {
      if (CURL* easy = request->transfer_->easy) curl_multi_remove_handle(multi, easy);
      request->transfer_.reset();
    }
    curl_multi_cleanup(multi);
  }

  // Called by curl from within Poll for each piece of the body. A piece that would pass the limit
  // is dropped whole: with maxBytes 100 and 90 bytes held, 20 more set tooLarge and the body stays
  // at 90.
  static size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<WebRequest*>(user);
    size_t bytes = size * count;
    curl_off_t length = -1;
    curl_easy_getinfo(request->transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Without an announced length curl reports -1, and expected_ keeps its 0 for unknown.
    if (length > 0) request->expected_ = size_t(length);
    if (request->body_.size() + bytes > request->limits_.maxBytes) {
      request->transfer_->tooLarge = true;
      return 0;  // curl stops with a write error
    }
    request->body_.append(data, bytes);
    return bytes;
  }

  // Failures are only noted in `refusal`, never finished here, because this still runs inside the
  // caller's Get.
  void Start(WebRequest& request) {
    WebRequest::Transfer& transfer = *request.transfer_;
    CURL* easy = transfer.easy = curl_easy_init();
    if (!easy) {
      transfer.refusal = "the web library could not start a request";
      return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
    // Curl keeps this bare pointer. It stays valid because `running` shares ownership of the
    // request until Finish has removed the handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebPoller::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure address may only lead to another secure one.
    bool secure = Lower(request.url_.substr(0, 6)) == "https:";
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.limits_.seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(request.limits_.connectSeconds * 1000));
    // Stops early when the server announces too large a size; Receive still counts, as the length
    // may not be known beforehand.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.limits_.maxBytes));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Curl copies string options, so the temporary may die after this call.
    curl_easy_setopt(easy, CURLOPT_USERAGENT, ("Stagor/" + Application::Version()).c_str());
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) transfer.refusal = "the request could not be queued";
  }

  // The order of the checks matters: refused and file requests have no curl result to look at, and
  // a body cut off by Receive would otherwise be reported as a mere write error.
  void FinishTransfer(WebRequest& request) {
    WebRequest::Transfer& transfer = *request.transfer_;
    if (!transfer.refusal.empty()) return request.Finish(WebRequest::State::Failed, transfer.refusal);
    if (!transfer.file.empty()) return ReadFile(request);
    // Read before the checks below, so that a failed request keeps its status too: a 404 fails but
    // Status() still gives 404.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &request.status_);
    if (transfer.tooLarge || transfer.result == CURLE_FILESIZE_EXCEEDED)
      return request.Finish(WebRequest::State::Failed,
                            "larger than " + std::to_string(request.limits_.maxBytes) + " bytes");
    if (transfer.result == CURLE_OPERATION_TIMEDOUT)
      return request.Finish(WebRequest::State::Failed, "no answer within the time limit");
    if (transfer.result != CURLE_OK)
      return request.Finish(WebRequest::State::Failed,
                            *transfer.errorText ? transfer.errorText : curl_easy_strerror(transfer.result));
    if (request.status_ < 200 || request.status_ >= 300)
      return request.Finish(WebRequest::State::Failed,
                            "the server answered " + std::to_string(request.status_));
    request.Finish(WebRequest::State::Succeeded);
  }

  void ReadFile(WebRequest& request) {
    const fs::path& file = request.transfer_->file;
    std::error_code error;
    auto size = fs::file_size(file, error);
    if (error) return request.Finish(WebRequest::State::Failed, file.string() + ": " + error.message());
    // Checked before the body is resized, so an oversized file costs no memory.
    if (size > request.limits_.maxBytes)
      return request.Finish(WebRequest::State::Failed,
                            "larger than " + std::to_string(request.limits_.maxBytes) + " bytes");
    std::ifstream in(file, std::ios::binary);
    request.body_.resize(size_t(size));
    in.read(request.body_.data(), std::streamsize(size));
    request.expected_ = size_t(size);
    if (!in) return request.Finish(WebRequest::State::Failed, file.string() + " cannot be read");
    request.Finish(WebRequest::State::Succeeded);
  }

  void Poll() {
    int active = 0;
    curl_multi_perform(multi, &active);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      WebRequest* request = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
      if (!request) continue;
      // Only noted for the loop below, since the request may have started in this very frame. The
      // result is copied because the message does not outlive the handle's removal.
      request->transfer_->curlDone = true;
      request->transfer_->result = message->data.result;
    }
    // Work started in this frame waits for the next, so that no answer comes back within the call
    // that asked for it.
    uint64_t frame = Time::FrameCount();
    for (auto& request : std::vector(running)) {
      // A request started in frame 10 is skipped while the count is 10 and can finish from 11 on.
      if (request->Done() || frame <= request->startFrame_) continue;
      WebRequest::Transfer& transfer = *request->transfer_;
      if (transfer.curlDone || !transfer.refusal.empty() || !transfer.file.empty()) FinishTransfer(*request);
    }
    // Aborted requests leave the list here too; until then Running() counts them.
    std::erase_if(running, [](auto& request) { return request->Done(); });
  }
};

namespace {
WebPoller& Poller() {
  static WebPoller poller;
  return poller;
}
}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, const WebLimits& limits) {
  std::shared_ptr<WebRequest> request(new WebRequest());
  request->url_ = url;
  request->limits_ = limits;
  request->startFrame_ = Time::FrameCount();
  request->transfer_ = std::make_unique<Transfer>();
  Transfer& transfer = *request->transfer_;
  WebPoller& poller = Poller();
  std::string scheme = Lower(url.substr(0, url.find(':')));
  if (url.empty()) {
    transfer.refusal = "no address";
  } else if (scheme == "file" && url.rfind("file://", 0) == 0) {
    std::error_code error;
    // Resolves ".." and symbolic links before the folder check. The file need not exist: ReadFile
    // reports a missing one.
    fs::path file = fs::weakly_canonical(fs::path(url.substr(7)), error);
    // Only the game's own folders: an address from outside cannot read the rest of the disk.
    if (error ||
        !(Inside(file, Application::PersistentDataPath()) || Inside(file, Application::ShippedDataPath())))
      transfer.refusal = "only files of the game's content and data folders can be read";
    else
      transfer.file = file;
  } else if ((scheme == "http" || scheme == "https") && url.find("://") == scheme.size()) {
    poller.Start(*request);
  } else {
    transfer.refusal = "only http, https and file addresses can be fetched";
  }
  poller.running.push_back(request);
  return request;
}

WebRequest::~WebRequest() = default;

void WebRequest::Finish(State state, std::string error) {
  // The first ending wins: aborting a finished request changes neither its state nor its error.
  if (Done()) return;
  state_ = state;
  error_ = std::move(error);
  if (state == State::Failed && !error_.empty()) Log::Info("web: {}: {}", url_, error_);
  if (transfer_ && transfer_->easy) {
    curl_multi_remove_handle(Poller().multi, transfer_->easy);
    curl_easy_cleanup(transfer_->easy);
    transfer_->easy = nullptr;
  }
}

void WebRequest::Abort() { Finish(State::Failed, "aborted"); }

void WebRequest::PollAll() { Poller().Poll(); }

void WebRequest::AbortAll() {
  WebPoller& poller = Poller();
  // Abort leaves the list alone, so it is cleared afterwards instead of at the next Poll.
  for (auto& request : std::vector(poller.running)) request->Abort();
  poller.running.clear();
}

size_t WebRequest::Running() { return Poller().running.size(); }

}  // namespace stagor
