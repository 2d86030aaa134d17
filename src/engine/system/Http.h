// Asynchronous GET requests, answered on the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpResponse {
  bool succeeded = false;  // a whole reply with a status of 200 to 299
  std::string body;
};

class Http {
 public:
  // A longer reply is a failure.
  static constexpr std::size_t MaxBodyBytes = 256 * 1024;

  // Abandons the requests still under way, without waiting for their servers.
  ~Http();

  // The address is http or https, whose certificate is verified. `onReply` is called once, at the
  // start of a later frame.
  void get(std::string address, std::function<void(const HttpResponse&)> onReply);

 private:
  std::vector<std::jthread> transfers_;
};

Http& http();

}  // namespace engine
