/*
 * Ties together three things: which locale is current, which source answers for a phrase in a
 * locale, and who is told when either changes. The static calls are the public face and the Do...
 * members are their counterparts on the instance. Settings are plain fields that must be filled in
 * before the component wakes. A changed translation is noted as a (phrase, locale) pair and
 * handled per frame rather than at once.
 */
#pragma once
// The one component that knows the current locale and answers what a phrase is in it. Translation
// sources register themselves per (phrase, locale); the service asks the registered source, walking
// from the current locale up its parents. Game code calls the static GetPhraseTranslation only.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "localization/ILocalizationServiceComponent.h"
#include "localization/ITranslationSource.h"
#include "common/TextAsset.h"
#include "common/service/Service.h"
#include "localization/database/DatabasePreset.h"
#include "localization/database/Locale.h"
#include "localization/database/LocaleDatabase.h"
#include "platform/core/Event.h"

namespace Quillwerk::Localization {

using Database::DatabasePreset;
using Database::Locale;
using Database::LocaleDatabase;

// Passing the class itself to the base gives this type its own registration. The readiness test
// that Locale::FromString makes comes from that base, since none is declared here.
class LocalizationService : public Common::Service::Service<LocalizationService> {
public:
    using LocaleChangeDelegate = std::function<void(const Locale& locale)>;
    using TranslationChangeDelegate =
        std::function<void(const std::string& phrase, const Locale& locale, const std::string& translation)>;
    using ListenerToken = int;

    // Key of the stored locale in the player preferences. Under a changed key, choices saved
    // earlier are no longer found.
    static constexpr const char* PlayerPrefKeyLocale = "quillwerk.localization.currentlocale";

    // Configuration (set before the component wakes).
    DatabasePreset _databasePreset = DatabasePreset::Locales;
    // Empty when no asset has been assigned, so test it before use.
    std::optional<Common::TextAsset> _localeDatabaseAsset;
    std::vector<Locale> _locales;
    Locale _defaultLocale;
    // Handed out by reference through currentLocale(), whereas the static CurrentLocale() returns
    // a copy that stays the same after a later change.
    Locale _currentLocale;
    bool _autoDetectLocale = false;
    bool _saveLocale = false;

    // A locale chosen on the command line, applied at registration after the stored and system choices.
    static std::string& StartupLocaleOverride();

    // Static facade: each forwards to the registered instance, or returns its fallback.
    static std::string GetPhraseTranslation(const std::string& phrase);
    static Locale CurrentLocale();
    static void SetCurrentLocaleValue(const Locale& value);
    // The language calls are second names for the locale calls and share their state, so callers
    // may mix the two sets freely.
    static Locale CurrentLanguage() { return CurrentLocale(); }
    static void SetCurrentLanguage(const Locale& value) { SetCurrentLocaleValue(value); }
    // The default locale travels as a text here, while CurrentLocale gives a whole record.
    static std::string DefaultLocale();
    static void SetDefaultLocale(const std::string& value);
    static std::string DefaultLanguage() { return DefaultLocale(); }
    static void SetDefaultLanguage(const std::string& value) { SetDefaultLocale(value); }
    static bool DetectAndApplySystemLocale(bool useDefaultIfFailed);
    // The result can be null, as Locale::FromString shows by testing it before the lookup.
    static const LocaleDatabase* GetLocaleDatabase();
    // Listeners are removed by the token adding returned (0 when no service was ready).
    static ListenerToken AddLocaleChangeListener(LocaleChangeDelegate action);
    static void RemoveLocaleChangeListener(ListenerToken token);
    // Forwards to the locale event, so its token belongs to the same series as those from
    // AddLocaleChangeListener.
    static ListenerToken AddLanguageChangeListener2(LocaleChangeDelegate action) {
        return AddLocaleChangeListener(std::move(action));
    }
    static void RemoveLanguageChangeListener2(ListenerToken token) { RemoveLocaleChangeListener(token); }
    // Listeners are kept per phrase, so removal needs the same phrase as well as the token.
    static ListenerToken AddTranslationChangeListener(const std::string& phrase,
                                                      TranslationChangeDelegate action);
    static void RemoveTranslationChangeListener(const std::string& phrase, ListenerToken token);
    // The source is held as a plain pointer without ownership. Remove it before destroying it, or
    // the table keeps a dangling pointer.
    static void AddLocalizationSource(const std::string& phrase, const std::string& locale,
                                      ITranslationSource* source);
    static void RemoveLocalizationSource(const std::string& phrase, const std::string& locale,
                                         ITranslationSource* source);
    static bool SetTranslationChanged(const std::string& phrase, const std::string& locale,
                                      ITranslationSource* source);

    // Instance members.
    DatabasePreset databasePreset() const { return _databasePreset; }
    // Dereferences the pointer, which starts as null, so a database must have been settled before
    // this is called.
    const LocaleDatabase& localeDatabase() const { return *_localeDatabase; }
    const std::vector<Locale>& GetLocales() const { return _locales; }
    void SetLocales(std::vector<Locale> locales) { _locales = std::move(locales); }
    const Locale& defaultLocale() const { return _defaultLocale; }
    // Stores the record as given, with no lookup in the database.
    void SetDefaultLocaleRecord(Locale l) { _defaultLocale = std::move(l); }
    bool autoDetectLocale() const { return _autoDetectLocale; }
    void SetAutoDetectLocale(bool value) { _autoDetectLocale = value; }
    bool saveLocale() const { return _saveLocale; }
    void SetSaveLocale(bool value) { _saveLocale = value; }
    const Locale& currentLocale() const { return _currentLocale; }
    // Passes on just the name, so the other texts and flags of the given record are ignored. The
    // neutral fallback is allowed and the default one is not.
    void SetCurrentLocaleRecord(const Locale& value) { SelectLocale(value.name, true, false); }

    bool SelectLocale(const std::string& localeName, bool useNeutralIfFailed, bool useDefaultIfFailed);
    void SetCurrentLocale(const std::string& locale, bool dontSave);
    void WriteLocaleToPrefs();
    bool LoadLocaleFromPrefs();
    bool DoDetectAndApplySystemLocale(bool useNeutralIfFailed);

    bool DoAddPhrase(const std::string& phrase);
    bool DoAddLocalizationSource(const std::string& phrase, const std::string& locale,
                                 ITranslationSource* source);
    bool DoRemoveLocalizationSource(const std::string& phrase, const std::string& locale,
                                    ITranslationSource* source);
    bool DoSetTranslationChanged(const std::string& phrase, const std::string& locale,
                                 ITranslationSource* source);
    std::string DoGetPhraseTranslation(const std::string& phrase) const;

    ListenerToken DoAddLocaleChangeListener(LocaleChangeDelegate action);
    void DoRemoveLocaleChangeListener(ListenerToken token);
    ListenerToken DoAddTranslationChangeListener(const std::string& phrase, TranslationChangeDelegate action);
    void DoRemoveTranslationChangeListener(const std::string& phrase, ListenerToken token);

    // Pairs whose source changed since the last frame.
    const std::set<std::pair<std::string, std::string>>& changedTranslations() const {
        return _changedTranslations;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnServiceRegister() override;
    void OnServiceUnregister() override;

private:
    void SettleDatabase();
    // Works on the queued pairs, so several changes within one frame can be told to listeners
    // together.
    void ProcessChangedTranslations();
    // Lower-case codes of the current locale and its ancestors, nearest first (cached per locale).
    const std::vector<std::string>& LocaleChainKeys() const;

    // May point at _ownDatabase inside this same object, so a copied service would still point
    // into the one it was copied from.
    LocaleDatabase* _localeDatabase = nullptr;
    LocaleDatabase _ownDatabase;  // the custom database, when that preset is used
    // First key is the phrase, second the locale, so a pair has room for one source. The pointers
    // are not owned.
    std::unordered_map<std::string, std::unordered_map<std::string, ITranslationSource*>> _translationSources;
    // Being a set, it holds a pair once even if its source reports three changes in the same
    // frame.
    std::set<std::pair<std::string, std::string>> _changedTranslations;
    Event<const Locale&> _localeChangeEvent;
    // One event per phrase, so a change in one phrase need not disturb listeners of another.
    std::unordered_map<std::string, Event<const std::string&, const Locale&, const std::string&>>
        _translationChangeEvents;
    // Mutable because LocaleChainKeys is const and fills the cache while reading. Database, name
    // and parent together identify the chain that was cached, and a change in one of them makes
    // the stored keys stale.
    mutable const LocaleDatabase* _chainDatabase = nullptr;
    mutable std::string _chainName, _chainParent;
    mutable std::vector<std::string> _chainKeys;
};

}  // namespace Quillwerk::Localization
