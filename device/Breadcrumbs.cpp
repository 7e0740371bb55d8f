/*
 * Passes each breadcrumb straight to whichever SDK instance is current.
 */
#include "device/Breadcrumbs.h"

#include "device/AdsSdk.h"

namespace Breadcrumbs {
void Add(const std::string& breadcrumb) {
    AdsSdk::Instance().AddBreadcrumb(breadcrumb);
}
}  // namespace Breadcrumbs
