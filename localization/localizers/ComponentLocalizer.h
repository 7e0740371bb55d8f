#pragma once
// A localizer sits next to one component (CT) on the same object and keeps it right for the current
// locale: it connects to the localization service and refreshes the component on every locale change.
// LT is the concrete localizer class.
#include <type_traits>

#include "localization/ILocalizationServiceComponent.h"
#include "localization/LocalizationService.h"
#include "common/QuillBehaviour.h"
#include "common/service/IServiceComponent.h"
#include "localization/localizers/LocalizationConnection.h"

namespace Quillwerk::Localization::Localizers {

template <class LT, class CT>
class ComponentLocalizer : public Common::QuillBehaviour,
                           public ILocalizationServiceComponent,
                           public LocalizationConnection {
public:
    // The driven component; taken from the same object on creation when not set.
    Ref<CT> _component;

    Behaviour* behaviour() override { return this; }
    bool IsConnectedToLocalization() override { return _state.template IsConnected<LocalizationService>(); }

    void ConnectLocalization() override {
        if (!_state._readyToConnect || !LocalizationService::IsReady()) return;
        if (IsConnectedToLocalization()) DisconnectLocalization();
        RegisterToLocalization();
        _state.template SetConnected<LocalizationService>(true);
        UpdateComponent();
    }
    void DisconnectLocalization() override {
        if (!_state._readyToConnect || !LocalizationService::IsReady()) return;
        UnregisterFromLocalization();
        _state.template SetConnected<LocalizationService>(false);
    }
    // Registers with the service S again, without a refresh.
    template <class S>
    void Reconnect() {
        static_assert(std::is_same_v<S, LocalizationService>,
                      "a component localizer works with the localization service");
        if (!_state._readyToConnect || !LocalizationService::IsReady()) return;
        UnregisterFromLocalization();
        RegisterToLocalization();
        _state.template SetConnected<LocalizationService>(true);
    }

    virtual void Init() {
        if (!_component) _component = GetComponent<CT>();
    }
    virtual void UpdateComponent() = 0;
    virtual void OnLocaleChange(const Locale&) { UpdateComponent(); }

    void Awake() override { Init(); }
    void OnEnable() override {
        _state._readyToConnect = true;
        ConnectLocalization();
    }
    void OnDisable() override {
        DisconnectLocalization();
        _state._readyToConnect = false;
    }

protected:
    virtual void RegisterToLocalization() {
        _localeToken =
            LocalizationService::AddLocaleChangeListener([this](const Locale& l) { OnLocaleChange(l); });
    }
    virtual void UnregisterFromLocalization() {
        if (_localeToken) LocalizationService::RemoveLocaleChangeListener(_localeToken);
        _localeToken = 0;
    }
    // The flags of the current locale (false without a service).
    static bool CurrentIsRTL() { return LocalizationService::CurrentLocale().isRTL; }

    Common::Service::ServiceConnectionState _state;

private:
    LocalizationService::ListenerToken _localeToken = 0;
};

}  // namespace Quillwerk::Localization::Localizers
