// album: the album popup on its own, over the data folder's stored shirts (--data-dir), for looking at an
// existing album. album-debug: the storage's own view of the same folder, every entry with its
// identifiers and its three pictures.
#include "album/storage/CompletedLevelStorage.h"
#include "album/storage/StudioStorage.h"
#include "album/screens/CompletedLevelStorageDebug.h"
#include "app/AppRegistry.h"
#include "scenes/screens/AlbumScreen.h"
#include "localization/GameLocalization.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/EventSystem.h"
#include "ui/UiTheme.h"

namespace {
// Opens the album once every component of the scene is awake (the storage has read its index).
class OpenAlbum : public Behaviour {
public:
    // Must be set before Start, which uses it unchecked; the scene's build fills it in right after
    // adding the component.
    AlbumScreen* Screen = nullptr;
    void Start() override { Screen->Show(); }
};

// The event system and the tagged camera that both scenes put up before their own objects.
void MakeCamera() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>()->backgroundColor = Color::FromHex(0xF6D9C8);
}
}  // namespace

static RegisterScene album("album", "the album of finished shirts in the data folder",
                           [](World& world, const AppOptions&) {
                               MakeCamera();
                               // Both storages sit on one object and are added before the opener.
                               // StudioStorage reads its index in Awake, so its shirts are there
                               // by the time OpenAlbum's Start shows the screen.
                               GameObject* shelves = GameObject::Create("Album");
                               shelves->AddComponent<CompletedLevelStorage>();
                               shelves->AddComponent<StudioStorage>();
                               // Built ahead of the screen, so that it already exists when
                               // AlbumScreen::Create runs.
                               Quillwerk::Localization::GameLocalization::Build(world);
                               // The right side of an assignment is evaluated first (C++17), so
                               // the screen is made before the "Opener" object that will show it.
                               GameObject::Create("Opener")->AddComponent<OpenAlbum>()->Screen =
                                   AlbumScreen::Create();
                           });

static RegisterScene albumDebug("album-debug", "the album storage's debug view of the data folder's shirts",
                                [](World&, const AppOptions&) {
                                    MakeCamera();
                                    // Only the album's own storage is put up here, without
                                    // StudioStorage.
                                    GameObject::Create("Album")->AddComponent<CompletedLevelStorage>();
                                    GameObject* root = GameObject::Create("AlbumDebug");
                                    root->AddComponent<Canvas>();
                                    root->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
                                    // A view of 1040 by 1880 centred on the 1080 by 1920 reference
                                    // leaves a margin of 20 units on every side.
                                    ScrollRect* scroll = UiTheme::MakeScrollView(root->transform(), "Rows", {0.5f, 0.5f},
                                                                                 {0, 0}, {1040, 1880});
                                    GameObject* rows = scroll->content->gameObject();
                                    auto* layout = rows->AddComponent<VerticalLayoutGroup>();
                                    layout->spacing = 12;
                                    // Rows keep their own heights instead of being stretched to
                                    // fill the content.
                                    layout->childForceExpandHeight = false;
                                    // The content grows with its rows, which gives the scroll view
                                    // its length: three rows of 200 with two gaps of 12 make 624.
                                    rows->AddComponent<ContentSizeFitter>()->verticalFit =
                                        ContentSizeFitter::FitMode::PreferredSize;
                                    // Goes on the content object itself, beside the layout and the
                                    // fitter, so that rows added as its children are stacked and
                                    // measured by them.
                                    rows->AddComponent<CompletedLevelStorageDebug>();
                                });
