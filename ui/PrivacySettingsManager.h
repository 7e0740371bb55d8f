#pragma once
// The privacy links of the settings screen: once the advertising SDK is up, either its privacy settings
// button, or the terms of use and privacy policy pages.
#include "platform/core/Scene.h"

#include <functional>
#include <string>

class Button;

class PrivacySettingsManager : public Behaviour {
public:
    Button* btnTermsOfUse = nullptr;
    Button* btnPrivacyPolicy = nullptr;
    Button* btnPrivacySettings = nullptr;
    std::string termsOfUseURL;
    std::string privacyPolicyURL;

    // How a page is opened; the browser unless replaced (tests).
    std::function<void(const std::string& url)> OpenURL;

    void Show();
    void ToggleButtons();
    void Hide();

private:
    Routine ReportToPubkitCoroutine();
    void RemoveActions();
};
