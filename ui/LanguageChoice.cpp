#include "ui/LanguageChoice.h"

#include "localization/GameLocalization.h"
#include "localization/LocalizationService.h"
#include "localization/database/LocalesData.h"
#include "platform/ui/Dropdown.h"

using Quillwerk::Localization::GameLocalization;
using Quillwerk::Localization::LocalizationService;
using Quillwerk::Localization::Database::LocalesData;

void LanguageChoice::Start() {
    if (!Choice) return;
    if (Codes.empty()) Codes = GameLocalization::EnabledLocales();
    std::vector<std::string> names;
    for (const std::string& code : Codes)
        names.push_back(LocalesData::database().ContainsLocale(code) ? LocalesData::database()[code].NativeName() : code);
    Choice->ClearOptions();
    Choice->AddOptions(names);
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
