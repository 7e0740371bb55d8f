/*
 * Writes phrase translations into the dropdown's option list by position, on connecting, on locale
 * changes and when SetOptions is called.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "localization/localizers/ComponentLocalizer.h"
#include "platform/ui/Dropdown.h"

namespace Quillwerk::Localization::Localizers {

// Translates the first options of a dropdown from phrases; options beyond the phrases stay.
class MeshTextDropdownLocalizer : public ComponentLocalizer<MeshTextDropdownLocalizer, Dropdown> {
public:
    struct Option {
        std::string _phrase;
    };
    const std::optional<std::vector<Option>>& options() const { return _options; }
    void SetOptions(const std::optional<std::vector<Option>>& options) {
        // Finds the component first, so this also works before Awake has run.
        Init();
        _options = options;
        UpdateComponent();
    }
    void UpdateComponent() override {
        if (!_component) return;
        auto& list = _component->options;
        // No value empties the dropdown, while an empty vector leaves its options alone.
        if (!_options) {
            list.clear();
        } else {
            for (size_t i = 0; i < _options->size(); ++i) {
                // With two options and three phrases, i reaches 2, equals the size, and one option
                // is added.
                if (i == list.size()) list.emplace_back();
                list[i].text = LocalizationService::GetPhraseTranslation((*_options)[i]._phrase);
            }
        }
        _component->RefreshShownValue();
    }

    std::optional<std::vector<Option>> _options;
};

}  // namespace Quillwerk::Localization::Localizers
