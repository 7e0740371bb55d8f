// dyehouse-l10n: the translator's tool. Lists and shows the built-in locales, checks a translation
// file the way the game reads it, and translates a phrase from files as the game would.
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/TextAsset.h"
#include "localization/CultureUtil.h"
#include "localization/LocalizationService.h"
#include "localization/database/LocalesData.h"
#include "localization/sources/CSVTranslationSource.h"
#include "localization/sources/JsonTranslationSource.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/StopSignal.h"

using namespace Quillwerk::Localization;
using Database::LocaleDatabase;
using Database::LocalesData;

namespace {

// Command-line access to the locale database and the translation parsers. `main` passes the
// arguments to `Run`, which picks a handler by the first word; the handler parses its own options,
// prints its result to stdout and returns the exit status. The locale commands query the shared
// `LocalesData::database()`, `Check` calls the source classes' `Parse` directly, and `Translate`
// builds a small `World` with a service and its sources and steps it once. Status 2 means wrong
// usage and 1 a failed task, but a stop signal replaces either at the end.
const char* kUsage =
    "usage: dyehouse-l10n COMMAND ...\n"
    "  locales [--neutral|--specific] [--english]   locale codes in the database's sorted order\n"
    "  show TEXT                                    the record for a code or English name\n"
    "  path CODE [--english]                        the parent path with \"/\"\n"
    "  check FILE [--delimiter D]...                parse a CSV (default delimiter \";\") or JSON file\n"
    "  translate PHRASE --locale TEXT --enabled CODE,CODE... [--default CODE] FILE...\n"
    "  system                                       the system culture (LC_ALL, LC_MESSAGES, LANG)\n";

// Prints to stderr and hands the code back, so a handler can report and leave in one `return
// Fail(...)`. The default of 1 is for failed work; callers pass 2 for bad arguments.
int Fail(const std::string& message, int code = 1) {
    std::fprintf(stderr, "dyehouse-l10n: %s\n", message.c_str());
    return code;
}

// Lower-cases the path first, so "FR.JSON" counts too. Callers treat every other name as CSV.
bool IsJson(const std::string& path) {
    return Text::EndsWith(Text::ToLower(path), ".json");
}

int Locales(const std::vector<std::string>& args) {
    bool neutral = false, specific = false, english = false;
    for (const std::string& a : args) {
        if (a == "--neutral")
            neutral = true;
        else if (a == "--specific")
            specific = true;
        else if (a == "--english")
            english = true;
        else
            return Fail("locales: unknown option " + a, 2);
    }
    if (neutral && specific) return Fail("locales: --neutral and --specific exclude each other", 2);
    const LocaleDatabase& db = LocalesData::database();
    // Both flags false means the whole list, and `english` then picks the order within the chosen
    // group. Only the order changes: the loop below prints codes either way.
    const LocaleDatabase::LocaleList& list =
        neutral    ? (english ? db.neutralLocalesByEnglishName() : db.neutralLocalesByName())
        : specific ? (english ? db.specificLocalesByEnglishName() : db.specificLocalesByName())
                   : (english ? db.allLocalesByEnglishName() : db.allLocalesByName());
    for (const auto* l : list) std::printf("%s\n", l->name.c_str());
    return 0;
}

int Show(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail("show: one code or English name expected", 2);
    const LocaleDatabase& db = LocalesData::database();
    // Asked first because indexing with an unknown key gives an empty locale, as `Check` relies
    // on, and that would be printed as if it were a record.
    if (!db.ContainsLocale(args[0])) return Fail("no locale '" + args[0] + "' in the database");
    std::printf("%s\n", db[args[0]].ToDebugString().c_str());
    return 0;
}

int Path(const std::vector<std::string>& args) {
    std::string code;
    bool english = false;
    for (const std::string& a : args) {
        if (a == "--english")
            english = true;
        else if (code.empty())
            code = a;
        else
            return Fail("path: one code expected", 2);
    }
    if (code.empty()) return Fail("path: a code expected", 2);
    const LocaleDatabase& db = LocalesData::database();
    if (!db.ContainsLocale(code)) return Fail("no locale '" + code + "' in the database");
    const auto& locale = db[code];
    std::printf(
        "%s\n",
        (english ? db.GetLocaleEnglishNamePath(locale, "/") : db.GetLocaleNamePath(locale, "/")).c_str());
    return 0;
}

int Check(const std::vector<std::string>& args) {
    std::string file;
    std::vector<std::string> delimiters;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--delimiter") {
            if (i + 1 >= args.size()) return Fail("check: --delimiter needs a value", 2);
            // `++i` steps over the value, so the next pass does not take it for the file name.
            // Repeated options add up, and all delimiters go to the CSV parser together.
            delimiters.push_back(args[++i]);
        } else if (file.empty()) {
            file = args[i];
        } else {
            return Fail("check: one file expected", 2);
        }
    }
    if (file.empty()) return Fail("check: a file expected", 2);
    // The default applies only when no delimiter was given: `--delimiter ,` replaces ";" and does
    // not add to it.
    if (delimiters.empty()) delimiters.push_back(";");
    std::optional<std::string> text = Files::ReadText(file);
    if (!text) return Fail("cannot read " + file);

    Source::TranslationTable table;
    if (IsJson(file)) {
        std::string error;
        auto parsed = Source::JsonTranslationSource::Parse(*text, &error);
        if (!parsed) {
            std::printf("cannot read %s: %s\n", file.c_str(), error.c_str());
            return 1;
        }
        table = std::move(*parsed);
    } else {
        std::vector<std::string> errors;
        // The CSV parser gathers a list of errors where the JSON one gives a single message.
        // Either way one error is enough for status 1, and no counts are printed.
        Source::CSVTranslationSource::Parse(*text, delimiters, table, errors);
        if (!errors.empty()) {
            std::printf("%s", Source::CSVTranslationSource::ErrorReport(errors).c_str());
            return 1;
        }
    }
    // The game's sources file their texts under the database's lower-case code, so "fr", "FR" and
    // "French" are one locale; keys the database lacks stay as they are.
    const LocaleDatabase& db = LocalesData::database();
    // A set, so a locale used by many phrases counts once. With one phrase under "fr" and "de" and
    // another under "French", the set holds "fr" and "de", and the output is "2 phrases, 2
    // locales".
    std::set<std::string> locales;
    for (const auto& [phrase, byLocale] : table)
        for (const auto& [key, t] : byLocale) {
            const Database::Locale& locale = db[key];
            locales.insert(locale.IsEmpty() ? key : locale.NormalizedName());
        }
    std::printf("%zu phrases, %zu locales\n", table.size(), locales.size());
    return 0;
}

int Translate(const std::vector<std::string>& args) {
    std::string phrase, locale, defaultLocale;
    std::vector<std::string> enabled, files;
    for (size_t i = 0; i < args.size(); ++i) {
        // Captures `i` by reference: taking a value also moves the outer loop past it. Gives
        // nothing when the option is the last argument.
        auto value = [&](const char* option) -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            (void)option;
            return args[++i];
        };
        if (args[i] == "--locale" || args[i] == "--enabled" || args[i] == "--default") {
            // Copied before `value` runs, since that advances `i` and `args[i]` would then be the
            // value, not the option.
            std::string option = args[i];
            auto v = value(option.c_str());
            if (!v) return Fail("translate: " + option + " needs a value", 2);
            // A repeated `--locale` or `--default` replaces the earlier one, while `--enabled`
            // appends. Empty pieces are dropped, so "en,,fr" enables two locales.
            if (option == "--locale")
                locale = *v;
            else if (option == "--default")
                defaultLocale = *v;
            else
                for (const std::string& code : Text::Split(*v, ','))
                    if (!code.empty()) enabled.push_back(code);
        } else if (phrase.empty()) {
            // The first bare argument is the phrase and later ones are files, wherever the options
            // stand between them.
            phrase = args[i];
        } else {
            files.push_back(args[i]);
        }
    }
    // Also guarantees that `enabled[0]` exists when it serves as the default below.
    if (phrase.empty() || locale.empty() || enabled.empty() || files.empty())
        return Fail("translate: PHRASE, --locale, --enabled and at least one FILE are needed", 2);

    // Stored settings are not touched: the service here never saves its choice.
    World world;
    LocalizationService* service = nullptr;
    {
        // The service's fields and the sources' texts are all set inside this block, so the scope
        // has ended before a locale is selected and the world is stepped.
        ConstructionScope scope(world);
        service = world.CreateObject("Localization", nullptr)->AddComponent<LocalizationService>();
        service->logger().filterLogType = LogType::Warning;
        for (const std::string& code : enabled)
            service->_locales.push_back(Database::Locale::FromString(code));
        // Without `--default` the first enabled code is used, so the order of the `--enabled` list
        // matters.
        service->_defaultLocale =
            Database::Locale::FromString(defaultLocale.empty() ? enabled[0] : defaultLocale);
        service->_currentLocale = service->_defaultLocale;
        for (const std::string& file : files) {
            std::optional<std::string> text = Files::ReadText(file);
            if (!text) return Fail("cannot read " + file);
            Source::FileTranslationSource* source = nullptr;
            if (IsJson(file))
                source = world.CreateObject(file, nullptr)->AddComponent<Source::JsonTranslationSource>();
            else
                source = world.CreateObject(file, nullptr)->AddComponent<Source::CSVTranslationSource>();
            // The file's content is handed over as an asset named after its path. Nothing is
            // parsed here; that happens in the step below.
            source->_textAsset = Quillwerk::Common::TextAsset{file, *text};
        }
    }
    service->SelectLocale(locale, true, true);
    world.Step(1.0f / 60.0f);  // sources read their files when first active
    // Must come after the step, because until then the sources have not read their texts.
    std::printf("%s\n", LocalizationService::GetPhraseTranslation(phrase).c_str());
    return 0;
}

// Takes the arguments by value because it removes the command name before passing the rest on.
int Run(std::vector<std::string> args) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        // Help that was asked for goes to stdout with status 0; a call without arguments gets the
        // same text on stderr with status 2.
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    std::string command = args[0];
    args.erase(args.begin());
    if (command == "locales") return Locales(args);
    if (command == "show") return Show(args);
    if (command == "path") return Path(args);
    if (command == "check") return Check(args);
    if (command == "translate") return Translate(args);
    if (command == "system" && args.empty()) {
        std::printf("%s\n", CultureUtil::ToStringExt(CultureUtil::SystemCultureInfo()).c_str());
        return 0;
    }
    std::fprintf(stderr, "dyehouse-l10n: unknown command '%s'\n%s", command.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Installed before any work, so that a stop arriving during a command is noted and can be
    // reported below.
    StopSignal::Install();
    const int status = Run(std::vector<std::string>(argv + 1, argv + argc));
    // Flushed first so that the command's buffered output comes out ahead of the stop message. A
    // requested stop then overrides the command's own status, even 0.
    std::fflush(stdout);
    if (StopSignal::Requested()) return Fail(StopSignal::Describe(), StopSignal::ExitStatus());
    return status;
}
