#include "level/AlbumPhoto.h"

#include "album/storage/CompletedLevelStorage.h"
#include "album/storage/StudioStorage.h"
#include "album/storage/TimelapseStore.h"
#include "level/LevelController.h"
#include "level/SelfieTool.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/render/Texture2D.h"
#include "shirt/camera/Screenshot.h"
#include "shirt/dye/FluidRecording.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/model/ShirtClothRenderer.h"
#include "shirt/model/TShirtController.h"
#include "shirt/tools/FluidPaintTool.h"

namespace {
const Texture2D& BlankPicture() {
    // Built on first use and kept for the whole run, so the returned reference stays valid for
    // later calls.
    static const std::shared_ptr<Texture2D> blank = [] {
        auto t = std::make_shared<Texture2D>(8, 8, TextureFormat::RGB24);
        t->Fill(Color::White());
        return t;
    }();
    return *blank;
}

const Texture2D& OrBlank(const std::shared_ptr<Texture2D>& picture) {
    return picture ? *picture : BlankPicture();
}
}  // namespace

namespace {
// The shirt's outfit and tie identifiers (empty without a shirt or item).
std::pair<std::string, std::string> ItemsOf(const LevelController& controller) {
    std::string outfit, tie;
    if (const TShirtController* shirt = controller.TShirtController.Get()) {
        if (shirt->OutfitInventoryItem) outfit = shirt->OutfitInventoryItem->GetUniqueId();
        if (shirt->TieInventoryItem) tie = shirt->TieInventoryItem->GetUniqueId();
    }
    return {outfit, tie};
}

// Beside the entry, what was done to its cloth and how its dye went on, for the album's time-lapse. A
// record that could not be kept costs the time-lapse only; the shirt is kept either way. An entry saved
// again without a whole record loses the old one, which shows another dyeing. The dye is the level's own
// paint tool's (an album's time-lapse may be running a simulation too).
void KeepTimelapse(const LevelController& controller, const std::string& uid) {
    const FluidSimulation* fluid = controller.FluidPaintTool ? controller.FluidPaintTool->FluidSimulation.Get() : nullptr;
    if (!fluid) fluid = FindObjectOfType<FluidSimulation>();
    if (fluid && fluid->Recording && !fluid->Recording->Empty() && fluid->Recording->Complete()) {
        TimelapseRecord record{{}, *fluid->Recording};
        if (const TShirtController* shirt = controller.TShirtController.Get()) {
            record.Cloth = shirt->Recording;
            if (const auto* cloth = dynamic_cast<const ShirtClothRenderer*>(shirt->TShirtRenderer.Get());
                cloth && cloth->Program) {
                record.Cloth.Outfit = ShirtKinds::Id(cloth->Program->Outfit());
                record.Cloth.Tie = ShirtKinds::Id(cloth->Program->Tie());
            }
        }
        if (!TimelapseStore::Save(uid, record.ToJson()))
            Debug::LogWarning("the time-lapse of " + uid + " could not be written");
    } else {
        Files::Delete(TimelapseStore::PathFor(uid));
    }
}
}  // namespace

void AlbumPhoto::Save(const LevelController& controller, const Screenshot* wearScreenshot,
                      const SelfieTool* selfieTool) {
    CompletedLevelStorage* storage = CompletedLevelStorage::Instance();
    if (!storage) {
        Debug::LogError("no album storage in the scene; the shirt is not kept");
        return;
    }
    const auto [outfit, tie] = ItemsOf(controller);
    const std::shared_ptr<Texture2D> painted = controller.GetPaintedTexture();
    const std::shared_ptr<Texture2D> wear = wearScreenshot ? wearScreenshot->ScreenshotTexture : nullptr;
    const std::shared_ptr<Texture2D> selfie =
        selfieTool && selfieTool->SmallScreenshot ? selfieTool->SmallScreenshot->ScreenshotTexture : nullptr;
    const std::string uid = controller.GetCurrentLevelId();
    storage->SaveNewLevel(uid, outfit, tie, OrBlank(painted), OrBlank(wear), OrBlank(selfie),
                          selfieTool ? selfieTool->Likes : 0, controller.IsVip);
    KeepTimelapse(controller, uid);
}

std::shared_ptr<StoredLevel> AlbumPhoto::SaveStudio(const LevelController& controller, const Screenshot* tableShot) {
    StudioStorage* storage = StudioStorage::Instance();
    if (!storage) {
        Debug::LogError("no studio storage in the scene; the studio's shirt is not kept");
        return nullptr;
    }
    const auto [outfit, tie] = ItemsOf(controller);
    const std::shared_ptr<Texture2D> painted = controller.GetPaintedTexture();
    const std::shared_ptr<Texture2D> shot = tableShot ? tableShot->ScreenshotTexture : nullptr;
    const std::string uid = storage->NextUid();
    std::shared_ptr<StoredLevel> saved = storage->SaveShirt(uid, outfit, tie, OrBlank(painted), OrBlank(shot));
    KeepTimelapse(controller, uid);
    return saved;
}
