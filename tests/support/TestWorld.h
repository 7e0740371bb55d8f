#pragma once
// A world for one test: fixed 1/60 s steps, current for the test's lifetime, and a data folder of its
// own under the system's temporary folder (removed afterwards).
#include "platform/core/Files.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class TestWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    World& world() { return *world_; }
    // Steps n frames of the fixed step.
    void Frames(int n) { world_->StepFrames(n); }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    template <class T>
    T* Make(const std::string& name, Transform* parent = nullptr) {
        return world_->CreateObject(name, parent)->AddComponent<T>();
    }

private:
    std::unique_ptr<World> world_;
    std::filesystem::path dataDir_;
};

// A fresh folder under the temporary folder, unique to this process and call.
std::filesystem::path MakeTempDir(const std::string& prefix);

// Waits until done() holds, for what another thread does at its own pace (the mixer playing a sound
// out): polls every millisecond and gives up after ten seconds at the least, however slow the machine.
// Returns done().
bool WaitUntil(const std::function<bool()>& done);
