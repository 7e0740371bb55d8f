#pragma once
// A localizer that shows the translation of one phrase, refreshed on locale changes and when the
// phrase's translation source changes.
#include <string>

#include "localization/localizers/ComponentLocalizer.h"

namespace Quillwerk::Localization::Localizers {

template <class LT, class CT>
class PhrasedComponentLocalizer : public ComponentLocalizer<LT, CT> {
    using Base = ComponentLocalizer<LT, CT>;

public:
    const std::string& phrase() const { return _phrase; }
    void SetPhrase(const std::string& value) {
        this->Init();
        _phrase = value;
        if (this->IsConnectedToLocalization()) UpdateComponent();
    }
    const std::string& translation() const { return _translation; }

    void UpdateComponent() override {
        _translation = LocalizationService::GetPhraseTranslation(_phrase);
        UpdatePhrasedComponent();
    }
    virtual void UpdatePhrasedComponent() = 0;
    virtual void OnTranslationChange(const std::string&, const Locale&, const std::string& translation) {
        _translation = translation;
        UpdatePhrasedComponent();
    }

    // Set before the component wakes; SetPhrase afterwards.
    std::string _phrase;

protected:
    void RegisterToLocalization() override {
        Base::RegisterToLocalization();
        _listenedPhrase = _phrase;
        _translationToken = LocalizationService::AddTranslationChangeListener(
            _phrase, [this](const std::string& p, const Locale& l, const std::string& t) {
                OnTranslationChange(p, l, t);
            });
    }
    void UnregisterFromLocalization() override {
        Base::UnregisterFromLocalization();
        if (_translationToken)
            LocalizationService::RemoveTranslationChangeListener(_listenedPhrase, _translationToken);
        _translationToken = 0;
    }

    std::string _translation;

private:
    std::string _listenedPhrase;  // the listener stays on this phrase until the next connect
    LocalizationService::ListenerToken _translationToken = 0;
};

}  // namespace Quillwerk::Localization::Localizers
