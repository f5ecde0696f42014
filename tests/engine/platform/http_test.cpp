/*
 * Sends requests to servers on the local machine and checks what the caller gets back. The tests
 * run frames until no transfer is pending, and only then look at the task.
 */
#include "engine/platform/http.h"

#include "engine/platform/system_clock.h"
#include "support/engine_loopback_server.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class HttpTest : public EngineTest {
 protected:
  /// False if they outlast five real seconds.
  bool FinishTransfers() {
    for (int i = 0; i < 5000 && Http::pendingCount() > 0; ++i) {
      SystemClock::Sleep(0.001);
      RunFrames();
    }
    return Http::pendingCount() == 0;
  }

  HttpResponse Exchange(HttpRequest request) {
    // The engine is the owner here, so the transfer is not cut off while the frames run.
    const Task<HttpResponse> task = Http::Send(*engine, std::move(request));
    EXPECT_TRUE(FinishTransfers());
    return task.Result();
  }
};

TEST_F(HttpTest, SendsTheBodyAndReturnsTheAnswer) {
  LoopbackServer server({.body = "pong"});
  const HttpResponse response = Exchange(
      {.url = server.url() + "/a", .method = "PUT", .body = "ping", .headers = {{"X-Kind", "test"}}});
  EXPECT_TRUE(response.ok());
  EXPECT_EQ(response.body, "pong");
  EXPECT_THAT(server.requests().at(0),
              AllOf(StartsWith("PUT /a "), HasSubstr("X-Kind: test"), EndsWith("ping")));
}

TEST_F(HttpTest, EveryFailureEndsInAnErrorAndNoBody) {
  LoopbackServer broken({.status = 500});
  LoopbackServer endless({.body = std::string(1 << 20, 'x'), .repeats = 100});
  LoopbackServer hanging({});
  hanging.Hold(true);
  // In turn: an error status, 100 MiB of answer, no answer at all, a refused connection and a
  // scheme that is not the web's. Whatever arrived before the failure must not show up as a body.
  for (const std::string& url : {broken.url(), endless.url(), hanging.url(), LoopbackServer::RefusingUrl(),
                                 std::string("file:///etc/passwd")}) {
    const HttpResponse response = Exchange({.url = url, .timeoutSeconds = 0.2});
    EXPECT_FALSE(response.ok()) << url;
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpTest, ATransferEndsWithItsOwner) {
  LoopbackServer hanging({});
  hanging.Hold(true);
  auto owner = std::make_unique<Object>();
  // 600 seconds is far beyond the five that FinishTransfers waits, so the timeout cannot be what
  // ends this transfer.
  const Task<HttpResponse> task = Http::Send(*owner, {.url = hanging.url(), .timeoutSeconds = 600});
  owner.reset();
  EXPECT_TRUE(FinishTransfers());
  EXPECT_TRUE(task.IsCancelled());
}

}  // namespace
}  // namespace toepoke
