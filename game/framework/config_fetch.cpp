/*
 * Requests the server's document and the shipped copy side by side and hands out their texts. The
 * constructor starts the requests, Done tells when neither is still running, and ServerText,
 * ShippedText and LogAnswers then read the results. ForLog turns an error text into one bounded
 * log line.
 */
#include "game/framework/config_fetch.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "game/framework/startup.h"

namespace stagor {

namespace {
// The text getters return references, so their empty answer must outlive the call.
const std::string kNothing;

std::string Describe(const WebRequest& request) {
  std::string line = std::to_string(request.Received()) + " bytes";
  if (request.Status()) line += ", status " + std::to_string(request.Status());
  if (!request.Succeeded()) line += ", not taken: " + ConfigFetch::ForLog(request.Error());
  return line;
}
}  // namespace

ConfigFetch::ConfigFetch(bool askServer) {
  std::string url = askServer ? StartUp::ConfigUrl() : std::string();
  // Without a server request or a URL, server_ stays null; Done and FromServer test for that.
  if (!url.empty()) server_ = WebRequest::Get(url, WebLimits{kServerSeconds, kConnectSeconds, kMaxBytes});
  shipped_ = WebRequest::Get("file://" + Application::ShippedDataPath() + "/" + StartUp::kConfigFile,
                             WebLimits{kServerSeconds, kConnectSeconds, kMaxBytes});
}

bool ConfigFetch::Done() const { return (!server_ || server_->Done()) && shipped_->Done(); }

const std::string& ConfigFetch::ServerText() const { return FromServer() ? server_->Body() : kNothing; }

const std::string& ConfigFetch::ShippedText() const {
  return shipped_->Succeeded() ? shipped_->Body() : kNothing;
}

void ConfigFetch::LogAnswers(const char* who) const {
  if (server_) Log::Info("{}: configuration from the server: {}", who, Describe(*server_));
  if (!FromServer()) Log::Info("{}: shipped configuration: {}", who, Describe(*shipped_));
}

std::string ConfigFetch::ForLog(const std::string& text, size_t most) {
  // `most` counts bytes, and the dots come on top. The loop looks at the first dropped byte: "é"
  // (C3 A9) with `most` 1 steps back to 0 and gives just "...".
  size_t end = std::min(most, text.size());
  // Never cut a character of several bytes in two.
  while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  std::string line = text.substr(0, end);
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (end < text.size()) line += "...";
  return line;
}

}  // namespace stagor
