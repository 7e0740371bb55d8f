#include "ui/LanguageChoice.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "localization/GameLocalization.h"
#include "localization/LocalizationService.h"
#include "localization/database/LocalesData.h"
#include "platform/ui/Dropdown.h"
#include "ui/BackgroundController.h"

using Quillwerk::Localization::GameLocalization;
using Quillwerk::Localization::LocalizationService;
using Quillwerk::Localization::Database::LocalesData;

namespace {
// A thumb needs 48 dp: about 144 units of the 1080-wide reference on a phone.
constexpr float kRowHeight = 144;

// The language's name in itself, starting with a capital as a list entry does ("Español").
std::string OwnName(const std::string& code) {
    if (!LocalesData::database().ContainsLocale(code)) return code;
    icu::UnicodeString name = icu::UnicodeString::fromUTF8(LocalesData::database()[code].NativeName());
    if (!name.isEmpty()) {
        const UChar32 first = name.char32At(0);
        name.replace(0, U16_LENGTH(first), icu::UnicodeString(static_cast<UChar32>(u_toupper(first))));
    }
    std::string out;
    name.toUTF8String(out);
    return out;
}
}  // namespace

void LanguageChoice::Start() {
    if (!Choice) return;
    if (Codes.empty()) Codes = GameLocalization::EnabledLocales();
    std::vector<std::string> names;
    for (const std::string& code : Codes) names.push_back(OwnName(code));
    Choice->ClearOptions();
    Choice->AddOptions(names);
    // Rows a thumb high; the open list scrolls to the languages below the screen's edge.
    Choice->itemHeight = kRowHeight;
    // Clear of the advertising banner's strip, which a phone draws over the game at the foot.
    Choice->listBottomClearance = BackgroundController::StripHeight();
    ShowCurrent();
    Choice->onValueChanged.AddListener([this](int index) { Choose(index); });
    localeToken_ = LocalizationService::AddLocaleChangeListener([this](const auto&) { ShowCurrent(); });
    listening_ = true;
}

void LanguageChoice::OnDestroy() {
    if (listening_) LocalizationService::RemoveLocaleChangeListener(localeToken_);
}

void LanguageChoice::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(Codes.size())) return;
    if (LocalizationService* service = LocalizationService::Instance()) service->SelectLocale(Codes[index], true, false);
}

void LanguageChoice::ShowCurrent() {
    const std::string current = LocalizationService::CurrentLocale().Name();
    for (size_t i = 0; i < Codes.size(); ++i)
        if (Codes[i] == current) Choice->SetValueWithoutNotify(static_cast<int>(i));
}
