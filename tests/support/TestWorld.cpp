/*
 * Gives a test its own folder and then a world, and drops the world before removing the folder.
 */
#include "support/TestWorld.h"

#include <unistd.h>

#include <atomic>

std::filesystem::path MakeTempDir(const std::string& prefix) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so an earlier run may have left a folder of this name.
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
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}
