#pragma once
// The album tab: every stored shirt as a card in a scrolling grid. Only the cards that fit on screen plus
// a few rows above and below exist; as the view scrolls, a row that leaves at one end is moved to the
// other with the next entries, and the grid moves by one row so the cards stay put on screen. Only the
// entries on the cards keep their pictures loaded, so memory does not grow with the album either.
#include "platform/core/Scene.h"

#include <functional>
#include <memory>
#include <vector>

class GridLayoutGroup;
class LevelsItemElement;
class RectTransform;
class ScrollRect;
class ShirtShelf;
class StoredLevel;
class TabPanel;
class UiText;

class LevelsItemCollectionPanel : public Behaviour {
public:
    ::ScrollRect* ScrollRect = nullptr;
    RectTransform* Content = nullptr;
    GridLayoutGroup* Grid = nullptr;
    // Makes one card under the given parent.
    std::function<LevelsItemElement*(Transform* parent)> ItemTemplate;
    int RowsOutsideDrawArea = 2;
    UiText* Likes = nullptr;  // the total of the shown shelf's likes (may be none)
    // The shelf of shirts shown; unset, the album's.
    std::function<ShirtShelf*()> Shelf;
    TabPanel* Panel = nullptr;  // the tab showing this album (none: drawn by the caller)

    int RowItemCount = 1;
    float ItemHeight = 0, VerticalGap = 0, TotalItemHeight = 0, TopPadding = 0, BottomPadding = 0;
    std::vector<LevelsItemElement*> Cells;
    int FirstItemIndex = 0;

    void Awake() override;
    void OnDestroy() override;
    void DrawCollection();
    void SetCellData();
    void PositionChanged();
    void Hide();

private:
    ShirtShelf* CurrentShelf() const;
    int StoredCount() const;
    void MoveRow(bool firstToEnd);
    void UnloadUnshown(const std::vector<std::shared_ptr<StoredLevel>>& levels) const;
    int showToken_ = -1, hideToken_ = -1, scrollToken_ = -1;
};
