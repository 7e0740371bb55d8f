#pragma once
// The workshop scene as the game builds it (with the stand-in templates and a small fluid), on the test
// level scene's world; skipped where no GL context can be made.
#include <memory>
#include <string>

#include "LevelScene.h"
#include "content/GameContent.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "support/GlTest.h"

class WorkshopScene : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        std::string error;
        if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
        content = GameContent::Load(TemplateRegistry::StandIns());
        scene = LevelSceneBuilder::Build(world(), content.get(), 32);
    }

    std::unique_ptr<GameContent> content;
    LevelSceneBuilder::Scene scene;
};
