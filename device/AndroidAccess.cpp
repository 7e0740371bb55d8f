/*
 * Forwards both calls unchanged to the platform's System functions, adding no checks.
 */
#include "device/AndroidAccess.h"

#include "platform/system/System.h"

std::optional<int> AndroidAccess::GetSecureInt(const std::string& name) { return System::GetSecureInt(name); }

bool AndroidAccess::OpenURL(const std::string& url) { return System::OpenURL(url); }
