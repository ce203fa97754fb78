// The start-up against a configuration server on the loopback that misbehaves in every way a network
// can: it never answers, trickles, floods, garbles, answers errors with JSON bodies, loops its redirects,
// speaks no TLS, or points at a picture bomb. Each start reaches the title within a few seconds of a start
// without a server, is configured from the shipped copy where the answer failed, and keeps its log small.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stb_image_write.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/run_program.h"

namespace stagor {
namespace {

namespace fs = std::filesystem;

// One thread per connection; the first segment of the path picks the behaviour.
class HostileServer {
 public:
  // The socket is bound to the loopback only. The picture is made before the accepting thread
  // starts, so the connection threads can read it without a lock.
  HostileServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The braces leave the port at 0, which lets the system pick a free one; getsockname then
    // tells which it was, so parallel runs do not collide.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 32);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // A PNG of 8000 x 8000 grey pixels: small to send, 256 MB once decoded.
    std::vector<uint8_t> pixels(size_t(8000) * 8000, 128);
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
          static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
        },
        &bomb_, 8000, 8000, 1, pixels.data(), 8000);
    acceptor_ = std::thread([this] { Accept(); });
  }
  ~HostileServer() {
    // The order matters. The flag ends the waiting and sending loops, the shutdown wakes the
    // blocked accept, and joining the acceptor first makes sure that no connection thread is added
    // while the list is being joined.
    stop_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    acceptor_.join();
    std::lock_guard lock(mutex_);
    for (std::thread& thread : connections_) thread.join();
  }
  std::string Base(const std::string& behaviour) const { return Root() + "/" + behaviour; }
  std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_); }
  size_t BombBytes() const { return bomb_.size(); }

  // Also sent as the body of the 404 and 500 answers: a client that ignored the status would end
  // up with "served" and fail the comparison.
  static constexpr const char* kServed =
      R"({"version": "7", "OpenDL": false, "weapon1_ad_list1": ["ak:2"], "AdPoint1": "served"})";

 private:
  void Accept() {
    while (!stop_) {
      int client = accept(listener_, nullptr, nullptr);
      // Accept fails once the destructor has shut the listener down, which is the normal way out
      // of this loop.
      if (client < 0) return;
      // Held while the thread is added, because the destructor walks the same list.
      std::lock_guard lock(mutex_);
      connections_.emplace_back([this, client] { Serve(client); });
    }
  }
  bool Send(int client, const std::string& text) {
    // A client may hang up in the middle of an answer. MSG_NOSIGNAL turns that into a failed send
    // instead of a signal that would end the test program, and the false result stops the sending
    // loops. A partly sent text counts as failed too.
    return send(client, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
  }
  // The length is taken from the body, so it always fits. Each header passed in `extra` has to
  // bring its own line end, as the redirect does.
  static std::string Reply(int status, const std::string& body, const std::string& extra = "") {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           extra + "Connection: close\r\n\r\n" + body;
  }
  // Waits in slices of 20 ms and watches the stop flag, so the destructor does not have to sit out
  // a silent connection's 60 seconds.
  void Idle(double seconds) {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
         !stop_ && std::chrono::steady_clock::now() < end;)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  void Serve(int client) {
    char buffer[4096];
    ssize_t got = recv(client, buffer, sizeof buffer - 1, 0);
    std::string request(buffer, size_t(std::max<ssize_t>(got, 0)));
    // For "GET /bomb/huge.png HTTP/1.1" the first space is at 3, so `from` is 5, just behind the
    // slash. The next space is at 18, which gives 14 characters from position 4: "/bomb/huge.png".
    // The behaviour is the part up to the second slash, "bomb"; without a second slash it is the
    // rest of the path.
    size_t from = request.find(' ') + 2;
    std::string path = request.substr(from - 1, request.find(' ', from) - from + 1);
    std::string behaviour = path.substr(1, path.find('/', 1) - 1);
    if (behaviour == "silent") {
      // The request is accepted and read, then nothing is sent, so the client sees a working
      // connection and has to give up by its own clock.
      Idle(60);
    } else if (behaviour == "trickle") {
      // Promises 400 bytes and sends one a second, so the answer would take over six minutes. Data
      // keeps arriving, so a limit on the silence between two reads would never strike; only a
      // limit on the whole request ends this.
      Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 400\r\nConnection: close\r\n\r\n{");
      while (!stop_ && Send(client, " ")) Idle(1);
    } else if (behaviour == "flood") {
      // Promises 100 MB that are all one unclosed JSON string. The loop ends early when the client
      // hangs up, because Send then fails.
      Send(client,
           "HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\nConnection: close\r\n\r\n{\"version\": \"");
      std::string chunk(65536, 'x');
      for (size_t sent = 0; !stop_ && sent < (size_t(100) << 20) && Send(client, chunk);
           sent += chunk.size()) {
      }
    } else if (behaviour == "garbled") {
      // Broken JSON with control characters in it, among them the escape character that the test
      // later looks for in the log.
      Send(client, Reply(200, std::string("{\"version\": \"1\", ") + '\x01' + '\x02' + "\x1b[31m oops"));
    } else if (behaviour == "unknown") {
      Send(
          client,
          Reply(200, R"({"version": "8", "weapon1_ad_list1": ["ak:1"], "NoSuchAdapterMgr": {"SetAPPKEY": "1"},
                                  "SceneObject": {}, "mystery": [1, {"deep": null}], "AdPoint1": "unknown"})"));
    } else if (behaviour == "e404" || behaviour == "e500") {
      Send(client, Reply(behaviour == "e404" ? 404 : 500, kServed));
    } else if (behaviour == "loop") {
      // Sends the client back to the path it just asked for, so each redirect it follows earns the
      // same answer.
      Send(client, Reply(302, "", "Location: " + path + "\r\n"));
    } else if (behaviour == "bomb" && path.ends_with(".png")) {
      // The second request of the "bomb" case. Its path starts with the same segment as the
      // configuration's, so this branch has to stand before the plain "bomb" one.
      std::string reply =
          "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(bomb_.size()) +
          "\r\nConnection: close\r\n\r\n" + bomb_;
      Send(client, reply);
    } else if (behaviour == "bomb") {
      // The configuration itself is good and has to be used; only the picture it points to is the
      // trap.
      Send(
          client,
          Reply(200,
                R"({"version": "3", "weapon1_ad_list1": ["ak:1"], "AdPoint1": "bomb", "newGameImageURL": ")" +
                    Root() + R"(/bomb/huge.png"})"));
    } else {
      // "ok" lands here, as does any other name without a branch of its own.
      Send(client, Reply(200, kServed));
    }
    close(client);
  }

  int listener_ = -1;
  int port_ = 0;
  std::string bomb_;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
};

// The dump and the figures stay null when the run did not write them.
struct Started {
  int status = -1;
  double seconds = 0;
  nlohmann::json dump, stats;
  std::string log;
};

class HostileServerPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("stagor_hostile_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Starts the game on a fresh profile with `url` as the server, unattended to `scene`, plays `lines`.
  Started Play(const std::string& url, const std::string& scene = "Title",
               const std::string& lines = "wait 0.2\n") {
    fs::path profile = folder_ / "profile", script = folder_ / "script.txt", dump = folder_ / "dump.json",
             stats = folder_ / "stats.json", log = folder_ / "log.txt";
    // Each start gets an empty profile, so nothing that one server caused can help or hurt the
    // next case.
    fs::remove_all(profile);
    fs::remove(dump);
    std::ofstream(script) << lines << "dump " << dump.string() << "\n";
    std::vector<std::string> arguments = {"--headless",    "--profile", profile.string(),
                                          "--scene",       scene,       "--script",
                                          script.string(), "--stats",   stats.string()};
    // Without an address the option is left out altogether; that start is the measure for the
    // others.
    if (!url.empty()) arguments.insert(arguments.end(), {"--config-url", url});
    arguments.insert(arguments.end(), {"--seed", "0"});  // the same run every time
    Started run;
    auto start = std::chrono::steady_clock::now();
    run.status = testing::RunProgram("stagor", arguments, log.string());
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto read = [](const fs::path& file) {
      std::ifstream in(file);
      // Parsing with exceptions off turns a cut or broken file into a discarded value, so the
      // checks of the case fail rather than the helper throwing.
      return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    };
    run.dump = read(dump);
    run.stats = read(stats);
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    run.log = text.str();
    return run;
  }
  static std::string AdPoint1(const Started& run) {
    for (const auto& object : run.dump["objects"])
      if (object["path"] == "RunForever") return object["components"]["RunForever"]["AdPoint1"];
    // Matches none of the expected rules, so a run without a runner fails with a readable text.
    return "(no runner)";
  }
  fs::path folder_;
};

TEST_F(HostileServerPlay, EveryFailingServerStartsInTimeFromTheShippedCopyWithASmallLog) {
  HostileServer server;
  // Gives the time and memory the other starts are measured against, and the rule of the shipped
  // copy.
  const Started offline = Play("");
  ASSERT_EQ(offline.status, 0) << offline.log;
  const std::string shipped = AdPoint1(offline);
  // If the shipped rule were "served" as well, the table could not tell a fallback from an
  // accepted answer.
  ASSERT_NE(shipped, "served");
  // The https row cuts the first four letters, "http", off the good server's address and puts
  // "https" in front, so the client starts a TLS handshake with a port that speaks plain text.
  struct Case {
    std::string what, url, adPoint1;  // the rule the runner ends with
  } cases[] = {
      {"a closed port", "http://127.0.0.1:1", shipped},
      {"never answers", server.Base("silent"), shipped},
      {"a byte a second", server.Base("trickle"), shipped},
      {"100 MB", server.Base("flood"), shipped},
      {"malformed JSON", server.Base("garbled"), shipped},
      {"404 with a JSON body", server.Base("e404"), shipped},
      {"500 with a JSON body", server.Base("e500"), shipped},
      {"a redirect loop", server.Base("loop"), shipped},
      {"no TLS behind https", "https" + server.Base("ok").substr(4), shipped},
      {"unknown keys and classes", server.Base("unknown"), "unknown"},
      {"a picture bomb", server.Base("bomb"), "bomb"},
      {"a good server", server.Base("ok"), "served"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Started run = Play(c.url);
    EXPECT_EQ(run.status, 0) << run.log.substr(0, 4000);
    EXPECT_EQ(run.dump["scene"], "Title");
    // The start-up waits a few seconds at most for the server (3 s), beyond what a start without one
    // takes; the margin is for a busy machine.
    EXPECT_LT(run.seconds, offline.seconds * 1.5 + 4)
        << run.seconds << " s against " << offline.seconds << " s";
    EXPECT_EQ(AdPoint1(run), c.adPoint1);
    EXPECT_NE(run.log.find("AD init"), std::string::npos) << "the ad hub is configured";
    // One MiB: echoing the 100 MB answer, or a line for each retry in an endless loop, would go
    // past it.
    EXPECT_LT(run.log.size(), size_t(1) << 20);
    EXPECT_EQ(run.log.find('\x1b'), std::string::npos) << "control characters of the answer reach the log";
    if (c.what == "a picture bomb") {
      EXPECT_NE(run.log.find("is not a PNG or JPEG of at most"), std::string::npos);
      // Decoded, the picture takes 8000 * 8000 * 4 bytes, 256 MB, so a start that unpacked it
      // could not stay within 150 MB of the offline peak.
      EXPECT_LT(run.stats["peak_rss_mb"].get<double>(), offline.stats["peak_rss_mb"].get<double>() + 150);
    }
    std::printf("[ measured ] %-26s %.2f s, log %zu bytes, peak %.0f MB\n", c.what.c_str(), run.seconds,
                run.log.size(), run.stats.value("peak_rss_mb", 0.0));
  }
}

TEST_F(HostileServerPlay, TheFirstSceneSaysItIsGettingReadyWhileTheServerIsSilent) {
  HostileServer server;
  // An empty scene name leaves the start at the consent scene instead of going on unattended. The
  // dump comes after 0.3 s, while the wait for the server is still on.
  Started run = Play(server.Base("silent"), "", "wait 0.3\n");
  ASSERT_EQ(run.status, 0) << run.log.substr(0, 4000);
  EXPECT_EQ(run.dump["scene"], "Privacy");
  // Stays false when the object is missing, so a scene without the notice fails too.
  bool shown = false;
  for (const auto& object : run.dump["objects"])
    if (object["path"] == "Privacy/Canvas/Waiting") shown = object["active"];
  EXPECT_TRUE(shown);
}

TEST_F(HostileServerPlay, WithASilentServerAWeaponStillUnlocksByVideo) {
  HostileServer server;
  // Each click on the weapon starts one video, and the 5 s behind it let the video end and be
  // counted before the next click. The server stays silent throughout, so the ads run on the
  // shipped configuration.
  Started run =
      Play(server.Base("silent"), "Main",
           "wait 2\nclick \"Window Shortcuts/Arms\"\nwait 0.3\nclick \"Arms Window/bg/Item0\"\nwait 5\n"
           "click \"Arms Window/bg/Item0\"\nwait 5\n");
  ASSERT_EQ(run.status, 0) << run.log.substr(0, 4000);
  EXPECT_EQ(run.dump["prefs"]["Item0Time"], 2) << "two videos were watched for the first weapon";
}

}  // namespace
}  // namespace stagor
