#include "localization/LocalizationSettings.h"

#include "platform/Format.h"
#include "platform/Log.h"

namespace Quillwerk::Localization {

bool LocalizationSettings::OnJsonError(const std::string& error) {
    Debug::LogWarning(Text::Format("Json error: {0}", error));
    return true;
}

}  // namespace Quillwerk::Localization
