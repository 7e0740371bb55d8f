/*
 * Show starts a routine that waits for the advertising SDK and then calls ToggleButtons, which
 * asks the SDK which links apply, shows those buttons and attaches the actions. Hide takes the
 * actions off again but leaves the buttons' visibility as it was.
 */
#include "ui/PrivacySettingsManager.h"

#include "device/AdsSdk.h"
#include "device/AndroidAccess.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

void PrivacySettingsManager::Show() {
    Debug::Log("PrivacySettingsManager::OnEnable::ENTER");
    StartRoutine(ReportToPubkitCoroutine());
}

Routine PrivacySettingsManager::ReportToPubkitCoroutine() {
    // The SDK is asked once a frame with no time limit; until it is ready this routine leaves the
    // buttons as they are.
    while (!AdsSdk::Instance().IsCoreInitialized()) {
        Debug::Log("PrivacySettingsManager::ReportToPubkitCoroutine::Waiting For Pubkit Init");
        co_await NextFrame();
    }
    ToggleButtons();
}

void PrivacySettingsManager::ToggleButtons() {
    Debug::Log("PrivacySettingsManager::ToggleButtons::ENTER");
    IAdsSdk& sdk = AdsSdk::Instance();
    const bool privacy = sdk.ShouldShowPrivacySettings();
    Debug::Log(privacy ? "PrivacySettingsManager::ToggleButtons:: Show Privacy Settings"
                       : "PrivacySettingsManager::ToggleButtons:: Show Terms of use");
    if (btnPrivacySettings) btnPrivacySettings->gameObject()->SetActive(privacy);
    if (btnTermsOfUse) btnTermsOfUse->gameObject()->SetActive(!privacy);
    if (btnPrivacyPolicy) btnPrivacyPolicy->gameObject()->SetActive(!privacy);
    // Showing again must not stack a second action on each button.
    RemoveActions();
    // The listeners copy this local function but read the addresses from the manager when tapped,
    // so later changes to the addresses count.
    auto open = [this](const std::string& url) {
        if (OpenURL) OpenURL(url);
        else if (!AndroidAccess::OpenURL(url)) Debug::LogWarning("The page " + url + " could not be opened");
    };
    if (btnPrivacyPolicy) btnPrivacyPolicy->onClick.AddListener([this, open] { open(privacyPolicyURL); });
    if (btnTermsOfUse) btnTermsOfUse->onClick.AddListener([this, open] { open(termsOfUseURL); });
    if (btnPrivacySettings) btnPrivacySettings->onClick.AddListener([] { AdsSdk::Instance().ShowPrivacySettings({}); });
}

void PrivacySettingsManager::Hide() {
    Debug::Log("PrivacySettingsManager::OnDisable::ENTER");
    RemoveActions();
}

void PrivacySettingsManager::RemoveActions() {
    // Clears every listener on these buttons, including ones added by other code.
    for (Button* b : {btnTermsOfUse, btnPrivacyPolicy, btnPrivacySettings})
        if (b) b->onClick.RemoveAllListeners();
}
