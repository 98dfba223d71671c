/*
 * Checks the queue that carries work from other threads to the main thread. Posted work waits for
 * the next frame and runs there in posting order, and work posted during a drain waits one frame
 * more.
 */
#include "EngineTestSupport.h"

#include "engine/core/MainThreadQueue.h"

#include <thread>

namespace engine::test {
namespace {

class MainThreadQueueTest : public EngineFixture {};

TEST_F(MainThreadQueueTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    constexpr int POSTS = 100;
    std::thread worker([&] {
        for (int i = 0; i < POSTS; ++i) {
            engine->mainThread().Post([&] { ranOn.push_back(std::this_thread::get_id()); });
        }
    });
    worker.join();
    // The worker has finished all its posts by now, so an empty list shows that Post itself runs
    // nothing.
    EXPECT_TRUE(ranOn.empty());
    Frame();
    ASSERT_EQ(ranOn.size(), static_cast<std::size_t>(POSTS));
    for (const auto& id : ranOn) {
        EXPECT_EQ(id, mainThread);
    }
}

TEST_F(MainThreadQueueTest, WorkPostedWhileDrainingWaitsAFrameAndAThrowDoesNotStopTheRest) {
    LogCapture log;
    std::vector<int> order;
    MainThreadQueue& queue = engine->mainThread();
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(3); });
    });
    // Placed between two good jobs: the throw is logged once and 2 still runs after it.
    queue.Post([] { throw std::runtime_error("retry timer"); });
    queue.Post([&] { order.push_back(2); });
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Count(LogLevel::ERROR, "retry timer"), 1u);
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace engine::test
