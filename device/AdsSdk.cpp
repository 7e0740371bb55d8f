#include "device/AdsSdk.h"

#include "device/LocalAdsSdk.h"

namespace {
IAdsSdk* g_installed = nullptr;
}

IAdsSdk& AdsSdk::Instance() {
    static LocalAdsSdk builtIn;
    return g_installed ? *g_installed : builtIn;
}

void AdsSdk::Install(IAdsSdk* sdk) {
    g_installed = sdk;
}
