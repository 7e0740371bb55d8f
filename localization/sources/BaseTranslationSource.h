#pragma once
// A component holding translations (phrase -> locale -> text) that offers them to the localization
// service: while connected it is the registered source of every pair it holds.
#include <string>
#include <utility>
#include <vector>

#include "localization/ILocalizationServiceComponent.h"
#include "localization/ITranslationSource.h"
#include "localization/LocalizationService.h"
#include "common/service/ServiceComponent.h"
#include "localization/sources/TranslationTable.h"

namespace Quillwerk::Localization::Source {

class BaseTranslationSource : public Common::Service::ServiceComponent<LocalizationService>,
                              public ITranslationSource,
                              public ILocalizationServiceComponent {
public:
    const TranslationTable& translations() const { return _translations; }

    // The text for the pair, or none.
    const std::string* GetTranslation(const std::string& phrase, const std::string& locale) const override;

    virtual void Init() {}
    // Empties the table, re-registering.
    virtual void Reset();

    void Awake() override { Init(); }

protected:
    // Every pair of the table, with this source.
    void RegisterWithService() override;
    void UnregisterFromService() override;

    TranslationTable _translations;

private:
    // The pairs registered by the last Connect: a pair taken out of the table since then is still
    // unregistered by Disconnect.
    std::vector<std::pair<std::string, std::string>> _registered;
};

}  // namespace Quillwerk::Localization::Source
