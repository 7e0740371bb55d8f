// collections and settings: the workshop with the collections popup or the settings screen open, for
// looking at them (over the data folder's saved game: --data-dir).
#include "app/AppRegistry.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "inventory/screens/CollectionsPopup.h"
#include "ui/Settings.h"

namespace {
// Opens a screen once every component of the scene has started.
class OpenScreen : public Behaviour {
public:
    std::function<void()> Open;
    int FramesLeft = 2;  // the settings read their switches when they start
    void Update() override {
        if (Open && --FramesLeft <= 0) {
            Open();
            Open = nullptr;
        }
    }
};

void OpenOnStart(std::function<void()> open) {
    GameObject::Create("Opener")->AddComponent<OpenScreen>()->Open = std::move(open);
}
}  // namespace

static RegisterScene collections("collections", "the workshop with the collections of tools open",
                                 [](World& world, const AppOptions&) {
                                     auto scene = LevelSceneBuilder::Build(world);
                                     CollectionsPopup* popup = scene.Collections;
                                     ConstructionScope scope(world);
                                     OpenOnStart([popup] { popup->Show(); });
                                 });

static RegisterScene settings("settings", "the workshop with the settings screen open",
                              [](World& world, const AppOptions&) {
                                  auto scene = LevelSceneBuilder::Build(world);
                                  Settings* screen = scene.Settings;
                                  ConstructionScope scope(world);
                                  OpenOnStart([screen] { screen->Show(); });
                              });
