/*
 * At start it reads the setting as an optional integer, and any value but zero raises a cancelable
 * popup whose OK button has no action.
 */
#include "ui/MagnificationGestureDetector.h"

#include "device/AndroidAccess.h"
#include "ui/ConfirmationPopup.h"

bool MagnificationGestureDetector::IsMagnificationOn() const {
    const std::optional<int> value = ReadSetting ? ReadSetting(SettingName) : AndroidAccess::GetSecureInt(SettingName);
    return value.value_or(0) != 0;
}

void MagnificationGestureDetector::Start() {
    if (!IsMagnificationOn()) return;
    ConfirmationPopup::Builder().SetMessage(Message).SetPositiveButton("OK", {}).SetCancelable(true).Show();
}
