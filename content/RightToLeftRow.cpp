/*
 * Mirrors a layout row for right-to-left languages, asking for the locale at every update so that
 * a language switch shows without rebuilding.
 */
#include "content/RightToLeftRow.h"

#include "localization/LocalizationService.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

void RightToLeftRow::Awake() {
    if (!Row) Row = GetComponent<HorizontalOrVerticalLayoutGroup>();
}

void RightToLeftRow::Update() {
    if (Row) Row->reverseArrangement = Quillwerk::Localization::LocalizationService::CurrentLocale().IsRTL();
}
