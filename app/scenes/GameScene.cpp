// The game itself: the level scene in the workshop (played by the built-in bot with --autoplay N). Five
// more scenes start it in a state worth looking at: with the back button pressed in the first phase (the
// quit-game question) or in a work phase (the leave-level question), with the advert-not-ready toast,
// with the developer level menu open, and with the first VIP customer of the catalogue.
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppRegistry.h"
#include "devtools/AutoplayBot.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "devtools/PhaseShots.h"
#include "level/LevelController.h"
#include "level/LevelSelect.h"
#include "platform/core/Format.h"
#include "platform/core/HeapUse.h"
#include "platform/render/Gl.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "ui/AndroidBackButtonManager.h"
#include "ui/AutoDisposeMessage.h"

namespace {
// Runs an action once, as soon as the level's current phase has entered (and is one that `When` takes).
class OnceEntered : public Behaviour {
public:
    std::function<void()> Action;
    std::function<bool(LevelPhase*)> When;
    void Update() override {
        LevelController* controller = LevelController::Instance();
        if (!Action || !controller || controller->CurrentPhaseIndex < 0 ||
            !controller->GetCurrentPhase()->HasEnteredPhase || (When && !When(controller->GetCurrentPhase())))
            return;
        auto action = std::move(Action);
        Action = nullptr;
        action();
    }
};

void WhenEntered(std::function<void()> action, std::function<bool(LevelPhase*)> when = {}) {
    auto* once = GameObject::Create("Scripted")->AddComponent<OnceEntered>();
    once->Action = std::move(action);
    once->When = std::move(when);
}

// "; GPU 23.4 MiB (textures 12.0, render targets 10.1, renderbuffers 1.0, buffers 0.3); heap 61.2 MiB,
// game 19.0 MiB (counted)": the GPU objects' bytes, the heap in use and the game's own share of it.
std::string MemoryNote() {
    auto mib = [](uint64_t bytes) { return Text::Format("{0:0.0}", static_cast<double>(bytes) / (1024.0 * 1024.0)); };
    std::string line = "; GPU " + mib(Gl::GpuBytesHeld()) + " MiB (";
    for (int k = 0; k < Gl::kGpuKindCount; ++k)
        line += std::string(k ? ", " : "") + Gl::ToString(static_cast<Gl::GpuKind>(k)) + " " +
                mib(Gl::GpuBytesHeld(static_cast<Gl::GpuKind>(k)));
    const uint64_t heap = HeapUse::BytesInUse(), before = Window::HeapAtOpen();
    // The game's own share: counted block by block where the program carries the counting allocator,
    // else estimated as what was added since the window opened, less the copy of each GPU object that
    // a software renderer keeps in the same heap (a phone's driver keeps it on the GPU).
    const std::optional<uint64_t> counted = HeapUse::CountedGameBytes();
    const uint64_t estimate = heap > before + Gl::GpuBytesHeld() ? heap - before - Gl::GpuBytesHeld() : 0;
    line += "); heap " + mib(heap) + " MiB, game " + mib(counted.value_or(estimate)) + " MiB" +
            (counted ? " (counted)" : "") + "; largest textures:";
    std::map<std::string, uint64_t> byName;
    for (const Texture::Held& t : Texture::Inventory()) byName[t.name] += t.bytes;
    std::vector<std::pair<uint64_t, std::string>> largest;
    for (auto& [name, bytes] : byName) largest.emplace_back(bytes, name);
    std::sort(largest.rbegin(), largest.rend());
    for (size_t i = 0; i < largest.size() && i < 16; ++i) line += " " + largest[i].second + " " + mib(largest[i].first);
    return line;
}

void StartAutoplay(const AppOptions& options) {
    if (options.autoplay < 0) return;
    auto* bot = GameObject::Create("Autoplay")->AddComponent<AutoplayBot>();
    bot->Levels = options.autoplay;
    // A bot that got stuck makes the run fail once the frame loop has ended normally.
    bot->OnStuck = [] { World::Current()->exitStatus = 1; };
    if (options.memory) bot->LevelNote = MemoryNote;
}

void StartShots(const AppOptions& options) {
    if (options.shots.empty()) return;
    GameObject::Create("PhaseShots")->AddComponent<PhaseShots>()->Folder = options.shots;
}

void PressBack() {
    if (auto* back = AndroidBackButtonManager::Instance()) back->OnBack();
}
}  // namespace

static RegisterScene game("game", "the workshop (default)", [](World& world, const AppOptions& options) {
    LevelSceneBuilder::Build(world);
    StartAutoplay(options);
    StartShots(options);
});

static RegisterScene gameQuit("game-quit", "the workshop after the back button (the quit question)",
                              [](World& world, const AppOptions&) {
                                  LevelSceneBuilder::Build(world);
                                  WhenEntered(PressBack);
                              });

static RegisterScene gameLeave("game-leave", "the workshop after the back button in a work phase",
                               [](World& world, const AppOptions&) {
                                   LevelSceneBuilder::Build(world);
                                   WhenEntered(PressBack, [](LevelPhase* phase) {
                                       return phase->ShowIndicator && !phase->DoesAndroidBackQuitGame();
                                   });
                               });

static RegisterScene gameToast("game-toast", "the workshop with the advert-not-ready message",
                               [](World& world, const AppOptions&) {
                                   LevelSceneBuilder::Build(world);
                                   WhenEntered([] { AutoDisposeMessage::ShowPhrase("ad_not_ready"); });
                               });

static RegisterScene levelSelect("level-select", "the workshop with the developer level menu open",
                                 [](World& world, const AppOptions&) {
                                     auto scene = LevelSceneBuilder::Build(world);
                                     scene.Hud.Select->DevMenu->SetActive(true);
                                 });

static RegisterScene gameVip("game-vip", "the workshop with the first VIP customer of the catalogue (--autoplay plays her)",
                             [](World& world, const AppOptions& options) {
                                 auto scene = LevelSceneBuilder::Build(world);
                                 LevelController* controller = scene.LevelController;
                                 WhenEntered([controller] {
                                     const auto& levels = controller->LevelSeries->GetLevels();
                                     for (size_t i = 0; i < levels.size(); ++i)
                                         if (levels[i]->VipClientAfterLevel) {
                                             controller->SetupLevel(static_cast<int>(i), true, false);
                                             return;
                                         }
                                     std::fprintf(stderr, "game-vip: no level of the catalogue has a VIP customer\n");
                                 });
                                 StartAutoplay(options);
                                 StartShots(options);
                             });
