#pragma once
// A translation source whose table is set up with the scene. Its locale keys are registered exactly
// as entered, so they must be lower-case codes.
#include <vector>

#include "localization/sources/BaseTranslationSource.h"
#include "localization/sources/TranslationData.h"

namespace Quillwerk::Localization::Source {

class StandaloneTranslationSource : public BaseTranslationSource {
public:
    bool AddPhrase(const std::string& phrase);
    bool AddTranslation(const std::string& phrase, const std::string& locale, const std::string& text);
    bool RemoveTranslation(const std::string& phrase, const std::string& locale, const std::string& text);

    // Stored form: table -> list before storing, list -> table after loading.
    void OnBeforeSerialize();
    void OnAfterDeserialize();
    // After an edit of the table's stored form.
    void OnValidate();

    void Update() override;

    std::vector<TranslationData> _translationList;

private:
    bool _dataChanged = false;
};

}  // namespace Quillwerk::Localization::Source
