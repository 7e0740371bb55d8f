/*
 * Shows a long shelf with a small pool of reused cards. DrawCollection sizes the pool and the
 * content and starts at the first entry; PositionChanged answers a scroll by calling MoveRow,
 * which shifts a row of cards and has SetCellData refill them. FirstItemIndex ties these together:
 * Cells[i] shows entry FirstItemIndex + i, and the grid's offset must move in step with it. Awake
 * has to run before the first draw, as it reads the row measures from the grid.
 */
#include "album/screens/LevelsItemCollectionPanel.h"

#include "album/storage/CompletedLevelStorage.h"
#include "album/screens/LevelsItemElement.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiText.h"
#include "ui/TabPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>

void LevelsItemCollectionPanel::Awake() {
    if (Panel) {
        showToken_ = Panel->OnShow.AddListener([this](bool) { DrawCollection(); });
        hideToken_ = Panel->OnHide.AddListener([this] { Hide(); });
    }
    if (ScrollRect) scrollToken_ = ScrollRect->onValueChanged.AddListener([this](Vec2) { PositionChanged(); });
    if (Grid) {
        // At least 1, because the row counts are divided by it.
        RowItemCount = std::max(1, Grid->constraintCount);
        ItemHeight = Grid->cellSize.y;
        VerticalGap = Grid->spacing.y;
        TopPadding = static_cast<float>(Grid->padding.top);
        BottomPadding = static_cast<float>(Grid->padding.bottom);
    }
    TotalItemHeight = ItemHeight + VerticalGap;
    Cells.clear();
}

void LevelsItemCollectionPanel::OnDestroy() {
    if (Panel) {
        Panel->OnShow.RemoveListener(showToken_);
        Panel->OnHide.RemoveListener(hideToken_);
    }
    if (ScrollRect) ScrollRect->onValueChanged.RemoveListener(scrollToken_);
}

ShirtShelf* LevelsItemCollectionPanel::CurrentShelf() const {
    // A set Shelf decides even when it returns null: the panel is then empty and does not fall
    // back to the album.
    if (Shelf) return Shelf();
    return CompletedLevelStorage::Instance();
}

int LevelsItemCollectionPanel::StoredCount() const {
    ShirtShelf* storage = CurrentShelf();
    return storage ? static_cast<int>(storage->Levels.size()) : 0;
}

void LevelsItemCollectionPanel::DrawCollection() {
    ShirtShelf* storage = CurrentShelf();
    long long likes = 0;
    if (storage)
        for (const auto& level : storage->Levels) likes += level->Likes;
    if (Likes) Likes->text = std::to_string(likes);

    RectTransform* viewport = ScrollRect && ScrollRect->viewport ? ScrollRect->viewport.Get()
                                                                   : ScrollRect ? ScrollRect->GetComponent<RectTransform>()
                                                                                : nullptr;
    const float viewHeight = viewport ? viewport->rect().height : 0.0f;
    // Rounded up so that a partly visible row counts. A view of 1000 with rows of 300 gives 4
    // rows; with 2 spare rows at each end and 3 cards a row, the pool is 3 * (4 + 4) = 24 cards.
    const int visibleRows = TotalItemHeight > 0 ? static_cast<int>(std::ceil(viewHeight / TotalItemHeight)) : 1;
    const size_t wanted = static_cast<size_t>(RowItemCount * (visibleRows + 2 * RowsOutsideDrawArea));
    while (Cells.size() < wanted && ItemTemplate) Cells.push_back(ItemTemplate(Grid->transform()));
    // The levels on the cards are noted before the cards are cleared, and let go only after the
    // refill, so those still shown keep their pictures. Clearing also matters for a card that gets
    // the same level again: Setup would otherwise return early and load nothing.
    std::vector<std::shared_ptr<StoredLevel>> shown;
    for (LevelsItemElement* cell : Cells) {
        if (cell->CurrentLevel) shown.push_back(cell->CurrentLevel);
        cell->Setup(nullptr);
    }

    FirstItemIndex = 0;
    auto* grid = Grid->GetComponent<RectTransform>();
    grid->anchoredPosition.y = 0;
    Content->anchoredPosition.y = 0;
    // Rounded up: 7 entries in rows of 3 make (7 + 2) / 3 = 3 rows. The last row has no gap below
    // it, so the height takes one gap off.
    const int rows = (StoredCount() + RowItemCount - 1) / RowItemCount;
    Content->sizeDelta.y = TotalItemHeight * rows - VerticalGap + TopPadding + BottomPadding;
    // The grid holds every card: as tall as their rows.
    const int cellRows = (static_cast<int>(Cells.size()) + RowItemCount - 1) / RowItemCount;
    grid->sizeDelta.y = TotalItemHeight * cellRows - VerticalGap + TopPadding + BottomPadding;
    SetCellData();
    UnloadUnshown(shown);
    PositionChanged();
}

void LevelsItemCollectionPanel::SetCellData() {
    ShirtShelf* storage = CurrentShelf();
    // Levels that left a card are collected and checked after the loop, because another card may
    // take one over later in the same pass.
    std::vector<std::shared_ptr<StoredLevel>> left;
    for (size_t i = 0; i < Cells.size(); ++i) {
        const int index = FirstItemIndex + static_cast<int>(i);
        // Cards past the end of the shelf get null, which blanks them.
        auto level = storage && index < StoredCount() ? storage->Levels[static_cast<size_t>(index)] : nullptr;
        if (Cells[i]->CurrentLevel && Cells[i]->CurrentLevel != level) left.push_back(Cells[i]->CurrentLevel);
        Cells[i]->Setup(level);
    }
    UnloadUnshown(left);
}

// An entry that no card shows any more lets its pictures go (they are read again if it scrolls back), so
// the album holds the pictures of its cards however far it is scrolled.
void LevelsItemCollectionPanel::UnloadUnshown(const std::vector<std::shared_ptr<StoredLevel>>& levels) const {
    for (const auto& level : levels)
        if (std::none_of(Cells.begin(), Cells.end(), [&](LevelsItemElement* c) { return c->CurrentLevel == level; }))
            level->Unload();
}

void LevelsItemCollectionPanel::MoveRow(bool firstToEnd) {
    // A pool smaller than one row is rotated by its whole size, since a larger step would leave
    // the vector.
    const auto row = static_cast<std::ptrdiff_t>(std::min<size_t>(static_cast<size_t>(RowItemCount), Cells.size()));
    if (firstToEnd) std::rotate(Cells.begin(), Cells.begin() + row, Cells.end());
    else std::rotate(Cells.begin(), Cells.end() - row, Cells.end());
    // Sibling order follows Cells, so the grid lays out card i at place i.
    for (size_t i = 0; i < Cells.size(); ++i) Cells[i]->gameObject()->transform()->SetSiblingIndex(static_cast<int>(i));
    auto* grid = Grid->GetComponent<RectTransform>();
    // The grid goes down one row when the first row moves to the end, and up one in the other
    // case. FirstItemIndex changes by one row of entries to match.
    grid->anchoredPosition.y += firstToEnd ? -TotalItemHeight : TotalItemHeight;
    FirstItemIndex += firstToEnd ? RowItemCount : -RowItemCount;
    SetCellData();
}

// With rows of 300, no padding and 2 spare rows, a row moves to the end once y exceeds 600, and
// back to the front once y is below 300. The limits are one row apart, so a move one way cannot
// set off the other. Moving also stops when the last entry has a card, or at entry 0.
void LevelsItemCollectionPanel::PositionChanged() {
    if (!Grid || !Content || Cells.empty()) return;
    auto* grid = Grid->GetComponent<RectTransform>();
    // The grid's top below the viewport's top: the content's scroll plus the grid's own offset in it.
    auto y = [&] { return Content->anchoredPosition.y + grid->anchoredPosition.y; };
    // Row by row until the cards cover the view again: a long frame or a jump can scroll past several.
    while (y() > TopPadding + TotalItemHeight * RowsOutsideDrawArea &&
           FirstItemIndex + static_cast<int>(Cells.size()) < StoredCount())
        MoveRow(true);
    while (y() < TopPadding + TotalItemHeight * (RowsOutsideDrawArea - 1) && FirstItemIndex > 0) MoveRow(false);
}

// The cards keep their levels here; the next DrawCollection clears them first, which makes Setup
// load the pictures again.
void LevelsItemCollectionPanel::Hide() {
    if (ShirtShelf* storage = CurrentShelf())
        for (const auto& level : storage->Levels) level->Unload();
}
