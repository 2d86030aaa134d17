/*
 * Runs the HTTP client against servers on the loopback address, from redirects to refused
 * certificates. Each request goes through fetch(), which builds a runtime of its own and steps it
 * until the answer arrives. The plain cases replay fixed bytes from a LoopbackServer. The
 * certificate case runs the openssl tool as a child process and reads its output.
 */
#include "engine/system/Http.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "support/LoopbackServer.h"
#include "support/TestRuntime.h"

using namespace engine;
using support::LoopbackServer;

namespace {

HttpResponse fetch(const std::string& address) {
  support::TestRuntime runtime;
  std::optional<HttpResponse> answer;
  http().get(address, [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    answer = response;
  });
  // The answer has to arrive on this thread, so the loop keeps stepping the runtime. It has no
  // time limit: a request that never called back would hang the test.
  while (!answer) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runtime.step();
  }
  return *answer;
}

TEST(Http, FollowsARedirectAndAnswersOnTheMainThread) {
  LoopbackServer target(LoopbackServer::reply("hello"));
  const LoopbackServer first("HTTP/1.1 302 X\r\nContent-Length: 0\r\nLocation: http://" +
                             target.host() + "/b?c=d\r\n\r\n");
  const HttpResponse response = fetch("http://" + first.host() + "/a");
  ASSERT_TRUE(response.succeeded);
  EXPECT_EQ(response.body, "hello");
  EXPECT_EQ(target.requestLine(), "GET /b?c=d HTTP/1.1");
}

TEST(Http, AnythingButAWholeSuccessfulReplyFails) {
  // The reply that is cut short promises nine bytes and sends five; the one that is too long is a
  // single byte over the limit.
  const std::pair<const char*, std::string> replies[] = {
      {"error status", LoopbackServer::reply("hello", 500)},
      {"too long", LoopbackServer::reply(std::string(Http::MaxBodyBytes + 1, 'x'))},
      {"cut short", "HTTP/1.1 200 X\r\nContent-Length: 9\r\n\r\nhello"},
      {"nothing", ""},
      {"redirect to a file", "HTTP/1.1 302 X\r\nLocation: file:///etc/passwd\r\n\r\n"},
  };
  for (const auto& [what, reply] : replies) {
    const LoopbackServer server(reply);
    EXPECT_FALSE(fetch("http://" + server.host()).succeeded) << what;
  }
  const LoopbackServer plain(LoopbackServer::reply("hello"));
  EXPECT_FALSE(fetch("https://" + plain.host()).succeeded) << "https must not fall back";
}

TEST(Http, AServerThatNobodyVouchesForIsRefused) {
  // Makes clients that honour this variable connect directly even where the environment names a
  // proxy.
  setenv("no_proxy", "127.0.0.1", true);
  const support::TempFolder folder;
  // It answers one request. Its certificate is right in everything but who signed it.
  const std::string command =
      "cd '" + folder.path() +
      "' && exec 2>&1 && openssl req -x509 -newkey ed25519 -nodes -keyout own.pem -out own.pem"
      " -subj /CN=loopback -addext subjectAltName=IP:127.0.0.1"
      " && timeout 60 openssl s_server -accept 127.0.0.1:0 -naccept 1 -www -cert own.pem";
  // The shell joins stderr to the pipe, so the server's error lines can be read here too. Closing
  // the pipe waits for the child, which the one accepted connection or the timeout ends.
  const std::unique_ptr<FILE, int (*)(FILE*)> server(popen(command.c_str(), "r"), pclose);
  // The rest of the server's next line that holds `mark`.
  const auto after = [&](std::string_view mark) -> std::optional<std::string> {
    // Lines without the mark are used up, so marks must be asked for in the order in which the
    // server prints them.
    for (char buffer[1024]; std::fgets(buffer, sizeof buffer, server.get());) {
      const std::string line(buffer, std::strcspn(buffer, "\n"));
      if (const auto at = line.find(mark); at != line.npos) return line.substr(at + mark.size());
    }
    return {};
  };

  const auto host = after("ACCEPT ");
  ASSERT_TRUE(host);
  EXPECT_FALSE(fetch("https://" + *host).succeeded);
  EXPECT_TRUE(after("alert unknown ca")) << "it must have failed over the certificate";
}

}  // namespace
