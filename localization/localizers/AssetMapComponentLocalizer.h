#pragma once
// A localizer that gives its component one asset per locale code (exact code, no parent fallback),
// or the default asset.
#include <map>
#include <string>
#include <vector>

#include "localization/localizers/ComponentLocalizer.h"

namespace Quillwerk::Localization::Localizers {

template <class LT, class CT, class AT, class LAD>
class AssetMapComponentLocalizer : public ComponentLocalizer<LT, CT> {
public:
    AT _defaultAsset{};
    std::vector<LAD> _assetList;

    void Init() override {
        ComponentLocalizer<LT, CT>::Init();
        _assets.clear();
        for (const LAD& record : _assetList)
            if (!record.locale().empty()) _assets[record.locale()] = record.data();
    }
    void UpdateComponent() override {
        std::string name = LocalizationService::CurrentLocale().name;
        if (name.empty() || !this->_component) return;
        auto it = _assets.find(name);
        SetAsset(it != _assets.end() && it->second ? it->second : _defaultAsset);
    }
    const std::map<std::string, AT>& assets() const { return _assets; }

protected:
    virtual void SetAsset(const AT& asset) = 0;

private:
    std::map<std::string, AT> _assets;
};

}  // namespace Quillwerk::Localization::Localizers
