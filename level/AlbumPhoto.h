#pragma once
// Keeps the finished shirt in the album: the dye on it, her wear snapshot and her selfie with its likes,
// under the level's identifier (which carries "_VIP" on a VIP level, so both entries of a level stay).
// The dye is the controller's painted texture (GetPaintedTexture). A picture the scene could not give is stored
// blank, so the entry always has all three. A shirt of the free studio goes to the studio's shelf
// instead, with its shot on the table and no selfie, under the studio's next identifier.
#include <memory>

class LevelController;
class Screenshot;
class SelfieTool;
class StoredLevel;

namespace AlbumPhoto {
void Save(const LevelController& controller, const Screenshot* wearScreenshot, const SelfieTool* selfieTool);
// None when the scene has no studio storage.
std::shared_ptr<StoredLevel> SaveStudio(const LevelController& controller, const Screenshot* tableShot);
}  // namespace AlbumPhoto
