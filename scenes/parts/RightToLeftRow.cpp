/*
 * Reads the locale on each update and writes the direction into the layout, so a language change
 * needs no event, and a direction set elsewhere is overwritten.
 */
#include "scenes/parts/RightToLeftRow.h"

#include "localization/LocalizationService.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/UiText.h"

void RightToLeftRow::Awake() {
    // A Grid assigned before this runs suppresses the search for a row.
    if (!Row && !Grid) Row = GetComponent<HorizontalOrVerticalLayoutGroup>();
}

void RightToLeftRow::Update() {
    const bool rtl = Quillwerk::Localization::LocalizationService::CurrentLocale().IsRTL();
    if (Row) Row->reverseArrangement = rtl;
    if (Grid) Grid->startCorner = rtl ? GridLayoutGroup::Corner::UpperRight : GridLayoutGroup::Corner::UpperLeft;
    if (StartAlignedText) StartAlignedText->alignment = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
}
