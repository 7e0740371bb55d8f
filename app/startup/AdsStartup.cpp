// Start-up step: the advertising and analytics stand-in, behaving as --ads asks.
#include "app/AppRegistry.h"
#include "device/LocalAdsSdk.h"

static RegisterStartupStep ads(30, "ads", [](const AppOptions& options, std::string* error) {
    static LocalAdsSdk sdk;
    if (!ParseAdsMode(options.ads, &sdk.Mode)) {
        *error = "--ads needs ready, never or decline, not '" + options.ads + "'";
        return false;
    }
    AdsSdk::Install(&sdk);
    return true;
});
