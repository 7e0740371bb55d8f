#pragma once

namespace Quillwerk::Localization {

// Marker of the components that work with the localization service (sources and localizers).
class ILocalizationServiceComponent {
public:
    virtual ~ILocalizationServiceComponent() = default;
};

}  // namespace Quillwerk::Localization
