/*
 * Gives each test its own data folder and World. The folder is set before the World is made and
 * removed after it is destroyed.
 */
#include "support/TestWorld.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

std::filesystem::path MakeTempDir(const std::string& prefix) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so an earlier run may have left a folder of this name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void TestWorld::SetUp() {
    dataDir_ = MakeTempDir("dyehouse-test");
    Files::SetDataFolder(dataDir_.string());
    world_ = std::make_unique<World>();
    world_->SetFixedStep(1.0f / 60.0f);
}

void TestWorld::TearDown() {
    world_.reset();
    // With an error code the removal does not throw, so a leftover file cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

bool WaitUntil(const std::function<bool()>& done) {
    // Counted in sleeps, not read off a clock: each lasts a millisecond or more.
    for (int i = 0; i < 10000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}
