// Web requests against a real server on loopback that answers well, fails, hangs, babbles or never
// stops, and against files of the data folder.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/app_services.h"
#include "engine/core/world.h"
#include "engine/platform/web_request.h"

namespace stagor {

namespace {
// One thread per connection; the path picks the behaviour.
class LoopbackServer {
 public:
  // Port 0 in the zeroed address lets the system pick a free port, and getsockname then reads back
  // which one it was. The accepting thread starts last, once the listener and port_ are ready, so
  // Url() is usable as soon as the constructor returns.
  LoopbackServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
  }
  // The order matters: stop_ ends the serving loops, and shutdown wakes the thread blocked in
  // accept. The acceptor is joined before connections_ is walked, because it is the thread that
  // appends to that vector.
  ~LoopbackServer() {
    stop_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    acceptor_.join();
    for (std::thread& thread : connections_) thread.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void Accept() {
    while (!stop_) {
      int client = accept(listener_, nullptr, nullptr);
      // A failed accept is the normal way out: the destructor has shut the listener down.
      if (client < 0) return;
      connections_.emplace_back([this, client] { Serve(client); });
    }
  }
  // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
  // would end the whole test process.
  void Send(int client, const std::string& text) { send(client, text.data(), text.size(), MSG_NOSIGNAL); }
  void Serve(int client) {
    char buffer[4096];
    ssize_t got = recv(client, buffer, sizeof buffer - 1, 0);
    // recv gives -1 on failure, so the count is raised to 0 before it becomes a string length.
    std::string request(buffer, size_t(std::max<ssize_t>(got, 0)));
    // Skips the four characters of "GET " and takes what stands before the next space: in "GET /ok
    // HTTP/1.1" that space is at 7, so 7 - 4 = 3 characters, "/ok".
    std::string path = request.substr(4, request.find(' ', 4) - 4);
    if (path == "/ok") {
      Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
    } else if (path == "/error") {
      Send(client,
           "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\nConnection: close\r\n\r\noops");
    } else if (path == "/garbage") {
      // The length is passed because the text holds a zero byte, at which a plain C string would
      // be cut.
      Send(client, std::string("\x01\xff\x7f garbage \x00\x02", 14));
    } else if (path == "/endless") {
      // Without a Content-Length the client cannot refuse the body by its announced size; it has
      // to count what arrives.
      Send(client, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
      std::string chunk(8192, 'x');
      // Ends when the client drops the connection and send fails, or when the server is being
      // destroyed.
      while (!stop_ && send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
      }
    } else {  // hangs: reads and never answers
      while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    close(client);
  }

  int listener_ = -1;
  int port_ = 0;
  // Atomic because the test's thread sets it while the acceptor and the serving threads read it.
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> connections_;
};

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    profile = std::filesystem::temp_directory_path() / ("stagor-web-" + std::to_string(getpid()));
    std::filesystem::create_directories(profile);
    App::Settings().profile = profile.string();
  }
  void TearDown() override {
    // Requests are aborted first, so that none is still under way when the profile setting is
    // cleared and its folder deleted.
    WebRequest::AbortAll();
    App::Settings().profile.clear();
    std::filesystem::remove_all(profile);
  }
  // Frames until every request is done or `seconds` of real time passed; returns the longest poll.
  static double RunUntilDone(const std::vector<std::shared_ptr<WebRequest>>& requests, double seconds) {
    auto start = std::chrono::steady_clock::now();
    double longest = 0;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
      World::Frame(1.0f / 60);
      // Just the poll is timed; the world's frame and the 5 ms sleep stay out of the result, which
      // tells how long a request could hold up a frame.
      auto before = std::chrono::steady_clock::now();
      WebRequest::PollAll();
      longest =
          std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
      if (std::all_of(requests.begin(), requests.end(), [](auto& r) { return r->Done(); })) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return longest;
  }
  std::filesystem::path profile;
};
}  // namespace

TEST_F(WebRequestTest, AnAnswerArrivesNoEarlierThanTheNextFrame) {
  LoopbackServer server;
  auto request = WebRequest::Get(server.Url("/ok"));
  // Leaves the loopback server ample time to answer, so a request that is not done below is held
  // back by the frame rule and not by a slow reply.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Polling twice without World::Frame in between shows that the number of polls does not matter,
  // only the passing of a frame.
  WebRequest::PollAll();
  WebRequest::PollAll();
  EXPECT_FALSE(request->Done()) << "finished within the frame that asked";
  RunUntilDone({request}, 5);
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Body(), "hello");
  EXPECT_EQ(request->Status(), 200);
}

TEST_F(WebRequestTest, BadServersFailWithinTheLimitsAndNeverStallAFrame) {
  LoopbackServer server;
  struct Case {
    const char* path;
    const char* error;
  };
  const Case cases[] = {
      {"/error", "answered 500"}, {"/hang", "time limit"}, {"/garbage", ""}, {"/endless", "larger than"}};
  // maxBytes is 1 << 20 = 1048576, which /endless reaches after 128 chunks of 8192 bytes; /hang
  // has to run into the 1.5 s.
  WebLimits limits{.seconds = 1.5, .connectSeconds = 1, .maxBytes = 1 << 20};
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (const Case& c : cases) requests.push_back(WebRequest::Get(server.Url(c.path), limits));
  auto start = std::chrono::steady_clock::now();
  // The 10 s allowed here lie well above the request limits, so a limit that fails to act shows up
  // as a missed bound below and not as a test that never ends.
  double longestPoll = RunUntilDone(requests, 10);
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(took, 4.0);
  EXPECT_LT(longestPoll, 0.1);
  for (size_t i = 0; i < requests.size(); ++i) {
    ASSERT_TRUE(requests[i]->Done()) << cases[i].path;
    EXPECT_FALSE(requests[i]->Succeeded()) << cases[i].path;
    EXPECT_NE(requests[i]->Error().find(cases[i].error), std::string::npos)
        << cases[i].path << ": " << requests[i]->Error();
  }
}

TEST_F(WebRequestTest, RefusedAddressesFailOnTheNextFrame) {
  std::ofstream(profile / "cache.txt") << "kept";
  auto outside =
      std::filesystem::temp_directory_path() / ("stagor-web-outside-" + std::to_string(::getpid()) + ".txt");
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // request reads it.
  std::ofstream(outside) << "secret";
  // The outside file is named twice, directly and through ".." from the profile folder. The second
  // address begins with the profile's path, so comparing the beginning of the text would not be
  // enough to refuse it. The readable file stays last because back() is used for its body.
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {"ftp://127.0.0.1/file", false},
      {"gopher://127.0.0.1/", false},
      {"file://" + outside.string(), false},
      {"file://" + (profile / ".." / outside.filename()).string(), false},
      {"file://" + (profile / "cache.txt").string(), true},
  };
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (auto& [url, works] : cases) requests.push_back(WebRequest::Get(url));
  // A refused address still yields a request object, and its failure is held back to the next
  // frame just as an answer is.
  for (auto& request : requests) EXPECT_FALSE(request->Done()) << request->Url();
  World::Frame(1.0f / 60);
  WebRequest::PollAll();
  for (size_t i = 0; i < requests.size(); ++i) {
    ASSERT_TRUE(requests[i]->Done()) << cases[i].first;
    EXPECT_EQ(requests[i]->Succeeded(), cases[i].second) << cases[i].first << ": " << requests[i]->Error();
  }
  EXPECT_EQ(requests.back()->Body(), "kept");
  // This file lies beside the profile folder, so the remove_all in TearDown does not reach it.
  std::filesystem::remove(outside);
}

}  // namespace stagor
