/*
 * Checks the hand-over of work to the main loop: closures go in through Post and run when RunFrame
 * is called on a headless platform. The tests look at what has run between frames, which fixes
 * both the order inside a frame and the frame that nested work falls into.
 */
#include "platform/main_thread_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace twinpath {
namespace {

TEST(MainThreadQueue, WorkPostedFromOtherThreadsRunsAtTheStartOfTheNextFrameInOrder) {
  HeadlessPlatform hp;
  std::vector<std::string> ran;
  std::uint64_t frameSeen = 0;
  std::thread network([&] {
    for (int i = 0; i < 3; ++i) {
      // i is copied because the loop variable is gone when the closure runs; the captured
      // references stay valid until the test ends.
      hp.engine().mainThread().Post([&, i] {
        ran.push_back("event " + std::to_string(i));
        frameSeen = hp.engine().frameCount();
      });
    }
  });
  // Joining first means all three posts are queued and ran can be read without a lock.
  network.join();
  EXPECT_TRUE(ran.empty()) << "nothing runs off the main loop";
  // A delayed call of this frame runs after the posted work.
  hp.engine().tweens().DelayedCall(0.0f, [&] { ran.push_back("delayed call"); });
  hp.RunFrame();
  EXPECT_EQ(ran, (std::vector<std::string>{"event 0", "event 1", "event 2", "delayed call"}));
  EXPECT_EQ(frameSeen, hp.engine().frameCount());
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextFrame) {
  HeadlessPlatform hp;
  int runs = 0;
  hp.engine().mainThread().Post([&] {
    ++runs;
    hp.engine().mainThread().Post([&] { ++runs; });
  });
  hp.RunFrame();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(hp.engine().mainThread().Empty());
  hp.RunFrame();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace twinpath
