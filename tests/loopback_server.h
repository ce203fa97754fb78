/*
 * Listens on a free loopback port and serves from a thread of its own, started by the constructor
 * and joined by the destructor. Connections are taken one at a time: read once, counted, answered
 * with the fixed status and body, closed. A test points its client at Url() and can check
 * Requests() afterwards.
 */
#pragma once
// A tiny HTTP server on the loopback interface that answers every request with one fixed body, for tests
// of code that fetches documents.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace stagor::testing {

class LoopbackServer {
 public:
  explicit LoopbackServer(std::string body, int status = 200) : body_(std::move(body)), status_(status) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then tells which.
    address.sin_port = 0;
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    ::listen(socket_, 8);
    // Started last, when the socket is listening and the port is known.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // Set before the shutdown that wakes the blocked accept, so Serve returns and the join can
    // finish.
    stop_ = true;
    ::shutdown(socket_, SHUT_RDWR);
    ::close(socket_);
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int Requests() const { return requests_; }

 private:
  void Serve() {
    while (!stop_) {
      int client = ::accept(socket_, nullptr, nullptr);
      if (client < 0) return;
      char buffer[4096];
      (void)::recv(client, buffer, sizeof buffer, 0);
      // Counted before the reply goes out, so a client holding its answer is already included.
      ++requests_;
      std::string reply =
          "HTTP/1.1 " + std::to_string(status_) + " OK\r\nContent-Type: application/json\r\n" +
          "Content-Length: " + std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
      (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }
  std::string body_;
  int status_;
  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace stagor::testing
