/*
 * Copies one filter level to the loggers of a fixed list of localization and variables classes.
 * Apply does all the work and holds no state, so calling it again simply overwrites the earlier
 * level. The loggers are looked up by type, not by object, so one call covers all instances of a
 * listed class.
 */
#include "localization/LocalizationLogLevelManager.h"

#include "localization/LocalizationService.h"
#include "common/ObjectLoggerExt.h"
#include "localization/database/LocaleDatabase.h"
#include "localization/localizers/AudioSourceClipMappedLocalizer.h"
#include "localization/localizers/BidirHorizontalLayoutGroupLocalizer.h"
#include "localization/localizers/ImageSpriteMappedLocalizer.h"
#include "localization/localizers/ImageTransformLocalizer.h"
#include "localization/localizers/MeshTextAlignLocalizer.h"
#include "localization/localizers/MeshTextDropdownLocalizer.h"
#include "localization/localizers/MeshTextFontMappedLocalizer.h"
#include "localization/localizers/MeshTextLocalizer.h"
#include "localization/localizers/TextLocalizer.h"
#include "localization/sources/CSVTranslationSource.h"
#include "localization/sources/JsonTranslationSource.h"
#include "localization/sources/StandaloneTranslationSource.h"
#include "variables/VariablesService.h"
#include "variables/VariablesSource.h"

using namespace Quillwerk::Localization;

void LocalizationLogLevelManager::Apply() const {
    using Quillwerk::Common::ObjectLoggerExt;
    // A class takes part only if it stands in this list, so a new source or localizer has to be
    // added here. typeid names the exact class: the service's base template and
    // LocalizationService are separate entries, and listing a base does not cover the classes
    // derived from it.
    const std::type_info* classes[] = {
        &typeid(Quillwerk::Common::Service::Service<LocalizationService>),
        &typeid(LocalizationService),
        &typeid(Database::LocaleDatabase),
        &typeid(Source::CSVTranslationSource),
        &typeid(Source::StandaloneTranslationSource),
        &typeid(Source::JsonTranslationSource),
        &typeid(Localizers::AudioSourceClipMappedLocalizer),
        &typeid(Localizers::BidirHorizontalLayoutGroupLocalizer),
        &typeid(Localizers::ImageTransformLocalizer),
        &typeid(Localizers::ImageSpriteMappedLocalizer),
        &typeid(Localizers::TextLocalizer),
        &typeid(Localizers::MeshTextAlignLocalizer),
        &typeid(Localizers::MeshTextLocalizer),
        &typeid(Localizers::MeshTextFontMappedLocalizer),
        &typeid(Localizers::MeshTextDropdownLocalizer),
        &typeid(Quillwerk::Variables::VariablesService),
        &typeid(Quillwerk::Variables::VariablesSource),
    };
    // This replaces any level set earlier on one of these loggers individually.
    for (const std::type_info* type : classes)
        ObjectLoggerExt::GetLoggerByType(*type).logger.filterLogType = localizationFilter;
}
