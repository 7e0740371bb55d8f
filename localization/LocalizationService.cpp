/*
 * Maps each phrase and locale to the translation source registered for it, and answers lookups by
 * walking from the current locale up through its ancestors. The static functions forward to the
 * active instance and give neutral results when there is none. On registration the service empties
 * its tables, chooses a locale and then connects the components; Start announces the locale.
 * Changes to sources are only collected in _changedTranslations, and Update passes them on to the
 * phrase listeners once per frame.
 */
#include "localization/LocalizationService.h"

#include <algorithm>
#include <chrono>

#include "localization/CultureUtil.h"
#include "localization/database/LanguagesData.h"
#include "localization/database/LocalesData.h"
#include "platform/core/Format.h"
#include "platform/core/Prefs.h"

namespace Quillwerk::Localization {

using Database::LanguagesData;
using Database::LocalesData;

namespace {
// A source that has no text for the pair returns null, which becomes an empty string here.
std::string TextOf(const std::string* text) {
    return text ? *text : std::string();
}

std::string NameOf(const ITranslationSource* source) {
    // The interface itself has no name, so the cast looks for the engine object behind it; a null
    // source and one that is not an Object both give "null".
    auto* object = dynamic_cast<const Object*>(source);
    return object ? object->GetName() : std::string("null");
}
}  // namespace

// The returned reference is writable, so start-up code can put a locale here. It is read when the
// service registers, so a later change waits for the next registration. Empty means no override.
std::string& LocalizationService::StartupLocaleOverride() {
    static std::string code;
    return code;
}

// ---- static facade ----

std::string LocalizationService::GetPhraseTranslation(const std::string& phrase) {
    // Errors come back as the text itself, so a missing service shows up where the translation
    // would stand.
    if (!IsReady()) return "Error: no active and enabled Localization instances in scene.";
    return Instance()->DoGetPhraseTranslation(phrase);
}

Locale LocalizationService::CurrentLocale() {
    if (!IsReady()) return Locale::FromString("");
    return Instance()->_currentLocale;
}

void LocalizationService::SetCurrentLocaleValue(const Locale& value) {
    // A locale that is not enabled may give way to its enabled parent, but not to the default: an
    // unusable value leaves the current locale as it is.
    if (IsReady()) Instance()->SelectLocale(value.name, true, false);
}

std::string LocalizationService::DefaultLocale() {
    return IsReady() ? Instance()->_defaultLocale.name : "";
}

void LocalizationService::SetDefaultLocale(const std::string& value) {
    if (IsReady()) Instance()->_defaultLocale = Locale::FromString(value);
}

bool LocalizationService::DetectAndApplySystemLocale(bool useDefaultIfFailed) {
    return IsReady() && Instance()->DoDetectAndApplySystemLocale(useDefaultIfFailed);
}

const LocaleDatabase* LocalizationService::GetLocaleDatabase() {
    return IsReady() ? Instance()->_localeDatabase : nullptr;
}

LocalizationService::ListenerToken LocalizationService::AddLocaleChangeListener(LocaleChangeDelegate action) {
    // Token 0 stands for no listener: it is also what an empty phrase gets from
    // DoAddTranslationChangeListener.
    return IsReady() ? Instance()->DoAddLocaleChangeListener(std::move(action)) : 0;
}

void LocalizationService::RemoveLocaleChangeListener(ListenerToken token) {
    if (IsReady()) Instance()->DoRemoveLocaleChangeListener(token);
}

LocalizationService::ListenerToken LocalizationService::AddTranslationChangeListener(
    const std::string& phrase, TranslationChangeDelegate action) {
    return IsReady() ? Instance()->DoAddTranslationChangeListener(phrase, std::move(action)) : 0;
}

void LocalizationService::RemoveTranslationChangeListener(const std::string& phrase, ListenerToken token) {
    if (IsReady()) Instance()->DoRemoveTranslationChangeListener(phrase, token);
}

void LocalizationService::AddLocalizationSource(const std::string& phrase, const std::string& locale,
                                                ITranslationSource* source) {
    if (IsReady()) Instance()->DoAddLocalizationSource(phrase, locale, source);
}

void LocalizationService::RemoveLocalizationSource(const std::string& phrase, const std::string& locale,
                                                   ITranslationSource* source) {
    if (IsReady()) Instance()->DoRemoveLocalizationSource(phrase, locale, source);
}

bool LocalizationService::SetTranslationChanged(const std::string& phrase, const std::string& locale,
                                                ITranslationSource* source) {
    return IsReady() && Instance()->DoSetTranslationChanged(phrase, locale, source);
}

// ---- life cycle ----

void LocalizationService::Awake() {
    SettleDatabase();
}

void LocalizationService::SettleDatabase() {
    switch (_databasePreset) {
        case DatabasePreset::None:
            // An empty database rather than a null pointer: later code dereferences
            // _localeDatabase without a check, and every locale is then simply not found.
            _localeDatabase = &LocaleDatabase::EmptyDatabase();
            break;
        case DatabasePreset::Languages:
            _localeDatabase = &LanguagesData::database();
            break;
        case DatabasePreset::Locales:
            _localeDatabase = &LocalesData::database();
            break;
        case DatabasePreset::Custom: {
            auto started = std::chrono::steady_clock::now();
            // The old content is dropped first and the pointer set before the asset is checked, so
            // a missing or empty asset leaves an empty database and not a stale one.
            _ownDatabase = LocaleDatabase();
            _localeDatabase = &_ownDatabase;
            if (!_localeDatabaseAsset || _localeDatabaseAsset->text.empty()) {
                LogWarn("cannot load locales database file.");
                break;
            }
            _ownDatabase.LoadFromJson(_localeDatabaseAsset->text, _localeDatabaseAsset->name);
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                            started);
            LogLog("Locale database loaded in {0:0.0000} seconds.", static_cast<double>(ms.count()) / 1000.0);
            break;
        }
    }
}

void LocalizationService::OnServiceRegister() {
    // Covers a registration for which SettleDatabase has not yet set a database; the selection
    // below needs one.
    if (!_localeDatabase) _localeDatabase = &_ownDatabase;
    // The tables are emptied before ConnectAll at the end; the other way round, whatever the
    // components register while connecting would be lost.
    _translationSources.clear();
    _localeChangeEvent.RemoveAllListeners();
    _translationChangeEvents.clear();
    // Each successful step replaces the result of the one before: the stored choice, then the
    // system language, then the start-up override. With detection on, a usable system language
    // therefore wins over the stored choice.
    if (_saveLocale) LoadLocaleFromPrefs();
    if (_autoDetectLocale) DetectAndApplySystemLocale(true);
    if (!StartupLocaleOverride().empty()) SelectLocale(StartupLocaleOverride(), true, true);
    ConnectAll<ILocalizationServiceComponent>();
}

void LocalizationService::OnServiceUnregister() {
    DisconnectAll<ILocalizationServiceComponent>();
}

void LocalizationService::Start() {
    // Exchanges the current locale for the database's record of the same name, then announces it,
    // so that listeners added since the registration learn the locale even though it was chosen
    // before they existed.
    _currentLocale = (*_localeDatabase)[_currentLocale.name];
    _localeChangeEvent.Invoke(_currentLocale);
}

void LocalizationService::Update() {
    if (!_changedTranslations.empty()) ProcessChangedTranslations();
}

// ---- locale selection ----

bool LocalizationService::SelectLocale(const std::string& localeName, bool useNeutralIfFailed,
                                       bool useDefaultIfFailed) {
    // Tries the locale itself, then its parent if allowed, then the default if allowed. For
    // example, with "de" enabled and "de-AT" in the database as its child but not enabled, asking
    // for "de-AT" selects "de". The result is true for the locale or its parent, and false when
    // the default had to step in or nothing changed.
    if (_localeDatabase->ContainsLocale(localeName)) {
        const Locale& found = (*_localeDatabase)[localeName];
        auto enabled = [&](const std::string& name) {
            for (const Locale& l : _locales)
                if (l.name == name) return true;
            return false;
        };
        // The test uses the name from the database record, not the spelling the caller passed.
        if (enabled(found.name)) {
            LogLog("locale {0} is enabled, switching...", localeName);
            SetCurrentLocale(localeName, false);
            return true;
        }
        // Only the direct parent is tried, and a neutral locale has no such step.
        if (!found.isNeutral && useNeutralIfFailed && enabled(found.parent)) {
            std::string parent = found.parent;  // the record may be replaced while switching
            LogLog("locale {0} is not enabled but its neutral locale {1} is, switching...", localeName,
                   parent);
            SelectLocale(parent, true, useDefaultIfFailed);
            return true;
        }
        LogLog("locale {0} is not enabled", localeName);
    } else {
        LogWarn("locale {0} not in db", localeName);
    }
    // The default is tried with its own fallback switched off; otherwise a default that is not
    // enabled would call itself without end.
    if (useDefaultIfFailed) SelectLocale(_defaultLocale.name, true, false);
    return false;
}

void LocalizationService::SetCurrentLocale(const std::string& locale, bool dontSave) {
    _currentLocale = Locale::FromString(locale);
    // Saving comes before the event, so the stored choice is already up to date when listeners
    // run.
    if (_saveLocale && !dontSave) WriteLocaleToPrefs();
    _localeChangeEvent.Invoke(_currentLocale);
}

void LocalizationService::WriteLocaleToPrefs() {
    Prefs::SetString(PlayerPrefKeyLocale, _currentLocale.name);
    Prefs::Save();
}

bool LocalizationService::LoadLocaleFromPrefs() {
    if (!Prefs::HasKey(PlayerPrefKeyLocale)) return false;
    // A stored locale that is no longer enabled falls back to its parent or the default, and with
    // _saveLocale on that replacement is written back. False means that nothing was stored or that
    // the stored choice could not be used.
    return SelectLocale(Prefs::GetString(PlayerPrefKeyLocale), true, true);
}

bool LocalizationService::DoDetectAndApplySystemLocale(bool useNeutralIfFailed) {
    // The system code is lowered before the lookup, so "pt-BR" is searched as "pt-br".
    return SelectLocale(Text::ToLower(CultureUtil::SystemCultureInfo().name), useNeutralIfFailed, true);
}

// ---- source registry ----

bool LocalizationService::DoAddPhrase(const std::string& phrase) {
    // Creates an empty entry for a phrase without sources and returns false if the phrase was
    // already known. Such a phrase reports a missing translation rather than an unknown phrase.
    return _translationSources.try_emplace(phrase).second;
}

bool LocalizationService::DoAddLocalizationSource(const std::string& phrase, const std::string& locale,
                                                  ITranslationSource* source) {
    auto& byLocale = _translationSources[phrase];
    auto it = byLocale.find(locale);
    if (it != byLocale.end()) {
        // Registering the same source again changes nothing and marks nothing as changed, so
        // listeners are not called needlessly.
        if (it->second == source) return false;
        LogWarn("Multiple localization sources for phrase {0}, locale {1}, old source: {2}, new source: {3}",
                phrase, locale, NameOf(it->second), NameOf(source));
        // The latest source wins. The table holds plain pointers, so a source must remove itself
        // before it is destroyed.
        it->second = source;
    } else {
        byLocale.emplace(locale, source);
    }
    _changedTranslations.emplace(phrase, locale);
    return true;
}

bool LocalizationService::DoRemoveLocalizationSource(const std::string& phrase, const std::string& locale,
                                                     ITranslationSource* source) {
    auto p = _translationSources.find(phrase);
    if (p == _translationSources.end()) return false;
    auto it = p->second.find(locale);
    // Only the source that currently holds the pair can remove it: if source B has replaced source
    // A, a late removal by A leaves B in place.
    if (it == p->second.end() || it->second != source) return false;
    p->second.erase(it);
    _changedTranslations.emplace(phrase, locale);
    return true;
}

bool LocalizationService::DoSetTranslationChanged(const std::string& phrase, const std::string& locale,
                                                  ITranslationSource* source) {
    auto p = _translationSources.find(phrase);
    if (p == _translationSources.end()) return false;
    auto it = p->second.find(locale);
    // A source that has been replaced cannot announce changes for the pair.
    if (it == p->second.end() || it->second != source) return false;
    _changedTranslations.emplace(phrase, locale);
    return true;
}

std::string LocalizationService::DoGetPhraseTranslation(const std::string& phrase) const {
    if (phrase.empty()) return "Error: phrase is null or empty";
    if (_currentLocale.name.empty()) return "Error: current locale is null or empty";
    auto p = _translationSources.find(phrase);
    if (p == _translationSources.end()) return Text::Format("Error: phrase '{0}' not found.", phrase);
    const auto& byLocale = p->second;
    // The first key with a registered source ends the search. If that source returns null, the
    // result is an empty string and the ancestors are not asked.
    for (const std::string& key : LocaleChainKeys())
        if (auto it = byLocale.find(key); it != byLocale.end())
            return TextOf(it->second->GetTranslation(phrase, key));
    return Text::Format("Error: phrase '{0} has no translation in {1} nor its neutral locales.", phrase,
                        _currentLocale.name);
}

const std::vector<std::string>& LocalizationService::LocaleChainKeys() const {
    // The chain is kept until the database, the name or the parent of the current locale differs,
    // since each phrase lookup needs it. The parent is compared too because Start can swap in a
    // record with the same name but another parent.
    if (_chainDatabase == _localeDatabase && _chainName == _currentLocale.name &&
        _chainParent == _currentLocale.parent)
        return _chainKeys;
    _chainDatabase = _localeDatabase;
    _chainName = _currentLocale.name;
    _chainParent = _currentLocale.parent;
    _chainKeys.clear();
    if (_currentLocale.name.empty()) return _chainKeys;
    // The current locale first, then each ancestor by its position in the database (bounded, so that
    // a loop in an unvalidated custom database cannot hang the game).
    _chainKeys.push_back(_currentLocale.NormalizedName());
    // A negative index means no such entry and ends the walk, so a locale without a known parent
    // has a chain of one key.
    int index = _localeDatabase->IndexOf(_currentLocale.parent);
    for (size_t steps = 0; index >= 0 && steps <= _localeDatabase->Count(); ++steps) {
        _chainKeys.push_back(_localeDatabase->NormalizedNameAt(index));
        index = _localeDatabase->ParentIndexAt(index);
    }
    return _chainKeys;
}

// ---- listeners ----

LocalizationService::ListenerToken LocalizationService::DoAddLocaleChangeListener(
    LocaleChangeDelegate action) {
    return _localeChangeEvent.AddListener(std::move(action));
}

void LocalizationService::DoRemoveLocaleChangeListener(ListenerToken token) {
    _localeChangeEvent.RemoveListener(token);
}

LocalizationService::ListenerToken LocalizationService::DoAddTranslationChangeListener(
    const std::string& phrase, TranslationChangeDelegate action) {
    if (phrase.empty()) return 0;
    return _translationChangeEvents[phrase].AddListener(std::move(action));
}

void LocalizationService::DoRemoveTranslationChangeListener(const std::string& phrase, ListenerToken token) {
    if (phrase.empty()) return;
    if (auto it = _translationChangeEvents.find(phrase); it != _translationChangeEvents.end())
        it->second.RemoveListener(token);
}

void LocalizationService::ProcessChangedTranslations() {
    // The loop runs over a copy, because a listener may register or change sources and so alter
    // the set during the walk.
    auto changed = _changedTranslations;
    // File sources register lower-case codes and lookups fall back to parents, so a pair concerns the
    // current text when its key names the current locale or one of its ancestors, in any case.
    const std::vector<std::string>& chain = LocaleChainKeys();
    for (const auto& [phrase, locale] : changed) {
        if (std::find(chain.begin(), chain.end(), Locale::NormalizeLocaleName(locale)) == chain.end())
            continue;
        auto it = _translationChangeEvents.find(phrase);
        // Skipping phrases nobody listens to also saves the translation lookup.
        if (it == _translationChangeEvents.end() || it->second.ListenerCount() == 0) continue;
        // The locale passed is that of the changed pair, while the text is what the current locale
        // now shows. If "de" changes while "de-AT" is current and has its own source, the listener
        // gets "de" together with the "de-AT" text.
        it->second.Invoke(phrase, Locale::FromString(locale), DoGetPhraseTranslation(phrase));
    }
    _changedTranslations.clear();
}

}  // namespace Quillwerk::Localization
