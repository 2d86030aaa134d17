/*
 * Runs each request on its own thread, which drives curl until the transfer ends or a stop is
 * asked for. The outcome is then posted to the director, so that the callback does not run on the
 * thread that fetched. A failed transfer gives a default response, with succeeded false and no
 * body. The threads are kept until the destructor, which stops and joins them.
 */
#include "engine/system/Http.h"

#include <curl/curl.h>

#include <memory>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr long TimeoutSeconds = 60;
constexpr long MaxRedirects = 5;
constexpr int PollMilliseconds = 1000;

// To curl, a count other than the one it passed means a failed write. A body of exactly 262144
// bytes still fits.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > Http::MaxBodyBytes) return 0;  // ends the transfer with an error
  body.append(bytes, count);
  return count;
}

void configure(CURL* request, const std::string& address, std::string& body) {
  curl_easy_setopt(request, CURLOPT_URL, address.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, MaxRedirects);
  // What was asked for in a verified way must not be redirected to an unverified one.
  if (address.starts_with("https:"))
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(request, CURLOPT_TIMEOUT, TimeoutSeconds);
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  // Otherwise abandoning the request waits for a name server that hangs.
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

// Goes through curl's multi interface because only its waiting can be interrupted.
HttpResponse transfer(const std::string& address, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                                    curl_multi_cleanup);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(),
                                                                    curl_easy_cleanup);
  if (!multi || !request) return {};
  std::string body;
  configure(request.get(), address, body);
  curl_multi_add_handle(multi.get(), request.get());

  // Wakes the poll below, which could otherwise sleep for up to a second. Being declared after the
  // multi handle, it is gone before the handle is freed.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  int running = 0;
  while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 &&
         !stop.stop_requested()) {
    curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
  }

  int unread = 0;
  // Null when the loop ended before the transfer did, which counts as a failure.
  const CURLMsg* result = curl_multi_info_read(multi.get(), &unread);
  long status = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  const bool succeeded = result && result->data.result == CURLE_OK && status / 100 == 2;
  curl_multi_remove_handle(multi.get(), request.get());
  return succeeded ? HttpResponse{true, std::move(body)} : HttpResponse{};
}

}  // namespace

Http::~Http() {
  if (transfers_.empty()) return;
  // Stops and joins the threads, so that none is inside curl when its global state goes.
  transfers_.clear();
  curl_global_cleanup();
}

void Http::get(std::string address, std::function<void(const HttpResponse&)> onReply) {
  // The list only grows until the destructor, so this runs for the first request alone, before its
  // thread exists.
  if (transfers_.empty()) curl_global_init(CURL_GLOBAL_DEFAULT);
  transfers_.emplace_back([&mainThread = director(), address = std::move(address),
                           onReply = std::move(onReply)](std::stop_token stop) mutable {
    HttpResponse response = transfer(address, stop);
    if (stop.stop_requested()) return;
    mainThread.post(
        [onReply = std::move(onReply), response = std::move(response)] { onReply(response); });
  });
}

}  // namespace engine
