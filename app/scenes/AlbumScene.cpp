// album: the album popup on its own, over the data folder's stored shirts (--data-dir), for looking at an
// existing album.
#include "album/storage/CompletedLevelStorage.h"
#include "app/AppRegistry.h"
#include "scenes/screens/AlbumScreen.h"
#include "localization/GameLocalization.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace {
// Opens the album once every component of the scene is awake (the storage has read its index).
class OpenAlbum : public Behaviour {
public:
    AlbumScreen* Screen = nullptr;
    void Start() override { Screen->Show(); }
};
}  // namespace

static RegisterScene album("album", "the album of finished shirts in the data folder",
                           [](World& world, const AppOptions&) {
                               GameObject::Create("EventSystem")->AddComponent<EventSystem>();
                               GameObject* camera = GameObject::Create("Main Camera");
                               camera->tag = "MainCamera";
                               camera->AddComponent<Camera>()->backgroundColor = Color::FromHex(0xF6D9C8);
                               GameObject::Create("Album")->AddComponent<CompletedLevelStorage>();
                               Quillwerk::Localization::GameLocalization::Build(world);
                               GameObject::Create("Opener")->AddComponent<OpenAlbum>()->Screen =
                                   AlbumScreen::Create();
                           });
