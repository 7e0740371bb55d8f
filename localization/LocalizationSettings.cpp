/*
 * Builds one shared read-only settings record and supplies the handler it points to.
 */
#include "localization/LocalizationSettings.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Quillwerk::Localization {

const JsonSettings& LocalizationSettings::jsonSettings() {
    // A local static is initialised once, even when several threads arrive together. Calling
    // CreateJsonSettings directly gives a separate record each time.
    static const JsonSettings settings = CreateJsonSettings();
    return settings;
}

JsonSettings LocalizationSettings::CreateJsonSettings() {
    JsonSettings settings;
    settings.ignoreReferenceLoops = true;
    settings.enumsAsNames = true;
    settings.errorHandler = &OnJsonError;
    return settings;
}

bool LocalizationSettings::OnJsonError(const std::string& error) {
    Debug::LogWarning(Text::Format("Json error: {0}", error));
    return true;
}

}  // namespace Quillwerk::Localization
