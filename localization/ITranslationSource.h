#pragma once
#include <optional>
#include <string>

namespace Quillwerk::Localization {

// Anything that can translate phrases: the service asks the source registered for a pair.
class ITranslationSource {
public:
    virtual ~ITranslationSource() = default;
    // The text for the pair, or none when the source lacks it.
    virtual const std::string* GetTranslation(const std::string& phrase, const std::string& locale) const = 0;
};

}  // namespace Quillwerk::Localization
