// A real HTTP server on the loopback, for one request.
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace support {

class LoopbackServer {
 public:
  static std::string reply(const std::string& body, int status = 200) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }

  // Without a reply it reads the request and then hangs. It hangs up on a client that
  // waits it out, so that such a test fails instead of hanging too.
  explicit LoopbackServer(std::optional<std::string> reply) {
    setenv("no_proxy", "127.0.0.1", true);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) || listen(listener_, 1) ||
        getsockname(listener_, generic, &size)) {
      throw std::runtime_error("can't listen on the loopback");
    }
    host_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::thread([this, reply = std::move(reply)] { serve(reply); });
  }
  ~LoopbackServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  const std::string& host() const { return host_; }
  // Waits for the request, and returns its first line.
  std::string requestLine() { return requestLine_.get_future().get(); }
  // Waits for the end of the connection.
  bool clientHungUpFirst() { return clientHungUpFirst_.get_future().get(); }

 private:
  void serve(const std::optional<std::string>& reply) {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    std::string request(4096, '\0');
    recv(client, request.data(), request.size(), 0);
    requestLine_.set_value(request.substr(0, request.find('\r')));
    if (reply) {
      send(client, reply->data(), reply->size(), MSG_NOSIGNAL);
      shutdown(client, SHUT_WR);
    }
    const timeval patience{.tv_sec = 30};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    clientHungUpFirst_.set_value(recv(client, request.data(), request.size(), 0) == 0);
    close(client);
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::string host_;
  std::promise<std::string> requestLine_;
  std::promise<bool> clientHungUpFirst_;
  std::thread thread_;
};

}  // namespace support
