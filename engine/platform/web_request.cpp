#include "engine/platform/web_request.h"

#include <curl/curl.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/log.h"

namespace stagor {

struct WebRequest::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;  // null for files and refused addresses
  std::string failure;   // set before the first poll: finish with this error

  static size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    WebRequest& r = *self->request;
    size_t bytes = size * count;
    if (r.body_.size() + bytes > r.maxBytes_) return 0;  // stops the transfer: too large
    r.body_.append(data, bytes);
    return bytes;
  }
};

namespace {
struct Requests {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<WebRequest::Transfer>> running;
  uint64_t polls = 0;
  Requests() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Requests() {
    for (auto& transfer : running)
      if (transfer->easy) {
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
      }
    curl_multi_cleanup(multi);
  }
};
Requests& All() {
  static Requests requests;
  return requests;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void ReadFile(WebRequest::Transfer& transfer, const std::string& path, size_t maxBytes, std::string& body) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    transfer.failure = "cannot read " + path;
    return;
  }
  std::ostringstream text;
  text << file.rdbuf();
  body = text.str();
  if (body.size() > maxBytes) {
    body.clear();
    transfer.failure = "larger than the limit: " + path;
  }
}
}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, double timeoutSeconds, size_t maxBytes) {
  auto request = std::make_shared<WebRequest>();
  request->url_ = url;
  request->maxBytes_ = maxBytes;
  request->startFrame_ = All().polls;
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  if (StartsWith(url, "file://")) {
    ReadFile(*transfer, url.substr(7), maxBytes, request->body_);
  } else if (!StartsWith(url, "http://") && !StartsWith(url, "https://")) {
    transfer->failure = "only http, https and file addresses can be fetched";
  } else {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(All().multi, easy);
    transfer->easy = easy;
  }
  All().running.push_back(std::move(transfer));
  return request;
}

void WebRequest::PollAll() {
  Requests& all = All();
  uint64_t polls = ++all.polls;
  if (all.running.empty()) return;
  int still = 0;
  curl_multi_perform(all.multi, &still);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(all.multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    WebRequest& r = *transfer->request;
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &r.status_);
    if (message->data.result != CURLE_OK)
      transfer->failure = curl_easy_strerror(message->data.result);
    else if (r.status_ < 200 || r.status_ > 299)
      transfer->failure = "status " + std::to_string(r.status_);
    curl_multi_remove_handle(all.multi, transfer->easy);
    curl_easy_cleanup(transfer->easy);
    transfer->easy = nullptr;
  }
  for (size_t i = 0; i < all.running.size();) {
    Transfer& transfer = *all.running[i];
    WebRequest& r = *transfer.request;
    // A request made after this poll began waits for the next one: nothing finishes in its own frame.
    bool finished = transfer.easy == nullptr && r.startFrame_ < polls;
    if (!finished) {
      ++i;
      continue;
    }
    if (!transfer.failure.empty()) {
      r.error_ = transfer.failure;
      r.body_.clear();
      Log::Warn("web: {} failed: {}", r.url_, r.error_);
    }
    r.done_ = true;
    all.running.erase(all.running.begin() + long(i));
  }
}

void WebRequest::CancelAll() {
  Requests& all = All();
  for (auto& transfer : all.running) {
    if (transfer->easy) {
      curl_multi_remove_handle(all.multi, transfer->easy);
      curl_easy_cleanup(transfer->easy);
    }
    transfer->request->error_ = "cancelled";
    transfer->request->body_.clear();
    transfer->request->done_ = true;
  }
  all.running.clear();
}

}  // namespace stagor
