#pragma once
// Crash-report breadcrumbs: the trail of steps that goes with a crash report. Code with no other business
// with the advertising SDK (which carries the crash reporter) leaves its steps through this.
#include <string>

namespace Breadcrumbs {
void Add(const std::string& breadcrumb);
}  // namespace Breadcrumbs
