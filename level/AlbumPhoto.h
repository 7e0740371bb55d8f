#pragma once
// Keeps the finished shirt in the album: the dye on it, her wear snapshot and her selfie with its likes,
// under the level's identifier (which carries "_VIP" on a VIP level, so both entries of a level stay).
// The dye is the controller's painted texture (GetPaintedTexture). A picture the scene could not give is stored
// blank, so the entry always has all three.
class LevelController;
class Screenshot;
class SelfieTool;

namespace AlbumPhoto {
void Save(const LevelController& controller, const Screenshot* wearScreenshot, const SelfieTool* selfieTool);
}  // namespace AlbumPhoto
