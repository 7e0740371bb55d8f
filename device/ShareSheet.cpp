/*
 * Writes a shared picture as a PNG into a folder below the user's pictures and records each
 * request, successful or not, as a line of JSON. The pictures folder is worked out from the
 * environment and the desktop's user-dirs.dirs file when the default sheet is first needed. One
 * process-wide slot holds the sheet in use, and another can be put there at any time.
 */
#include "device/ShareSheet.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <cstdlib>
#include <sstream>

namespace {
// An unset variable and an empty one both come back empty, so callers need only one test.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// One value of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures" (a path may start with $HOME/, or be
// absolute; anything else is not a folder this file may name).
std::string PicturesFromUserDirs(const std::string& file, const std::string& home) {
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) return {};
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string trimmed = Text::Trim(line);
        constexpr std::string_view key = "XDG_PICTURES_DIR=";
        // Matches only at the start of the trimmed line, so a line commented out with # is passed
        // over. The first match decides, even when its value is refused.
        if (trimmed.rfind(key, 0) != 0) continue;
        std::string value = trimmed.substr(key.size());
        // The length test keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME/", 0) == 0) {
            if (home.empty()) return {};
            // Drops the six characters of "$HOME/": with the home /home/u, "$HOME/Pictures"
            // becomes /home/u/Pictures.
            value = Files::Combine(home, value.substr(6));
        } else if (value.empty() || value[0] != '/') {
            return {};
        }
        // "$HOME/" alone means the user keeps no pictures folder; the home itself is not one.
        return value == home || value == home + "/" ? std::string() : value;
    }
    return {};
}

std::unique_ptr<IShareSheet>& Sheet() {
    static std::unique_ptr<IShareSheet> sheet;
    return sheet;
}
}  // namespace

LocalShareSheet::LocalShareSheet(std::string picturesFolder) : picturesFolder_(std::move(picturesFolder)) {}

std::string LocalShareSheet::UserPicturesFolder() {
    const std::string home = Env("HOME");
    // Works without HOME too: a configured folder given as an absolute path can still be found.
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = Files::Combine(home, ".config");
    if (!config.empty())
        if (std::string pictures = PicturesFromUserDirs(Files::Combine(config, "user-dirs.dirs"), home); !pictures.empty())
            return pictures;
    return home.empty() ? std::string() : Files::Combine(home, "Pictures");
}

// Each failure only fills in Error and falls through to the end, so refused requests are recorded
// and logged as well.
ShareOutcome LocalShareSheet::Share(const ShareRequest& request) {
    ShareOutcome outcome;
    if (picturesFolder_.empty()) {
        outcome.Error = "there is no pictures folder to put the picture in (no home folder)";
    } else if (request.Png.empty()) {
        outcome.Error = "the picture could not be made";
    } else {
        const std::string folder = Files::Combine(picturesFolder_, "Dyehouse");
        if (!Files::CreateFolder(folder)) {
            outcome.Error = Text::Format("cannot create the folder {0}", folder);
        } else {
            // A new name for every share: an earlier picture of the same shirt is the player's to keep.
            std::string path = Files::Combine(folder, request.FileStem + ".png");
            // With shirt.png and shirt-2.png present, the picture becomes shirt-3.png.
            for (int n = 2; Files::Exists(path) && n < 10000; ++n)
                path = Files::Combine(folder, Text::Format("{0}-{1}.png", request.FileStem, n));
            if (Files::WriteBytes(path, request.Png)) {
                outcome.Shared = true;
                outcome.Path = path;
            } else {
                outcome.Error = Text::Format("cannot write {0}", path);
            }
        }
    }
    OrderedJson line = OrderedJson::object();
    line["title"] = request.Title;
    line["bytes"] = request.Png.size();
    line["shared"] = outcome.Shared;
    // A record holds either "path" or "error", depending on "shared", and not both.
    line[outcome.Shared ? "path" : "error"] = outcome.Shared ? outcome.Path : outcome.Error;
    Files::AppendLine(Files::Combine(Files::DataFolder(), RequestsFile), JsonUtil::Compact(line));
    if (!outcome.Shared) Debug::LogWarning(Text::Format("share: {0}", outcome.Error));
    return outcome;
}

IShareSheet& CurrentShareSheet() {
    // Made on first use, and again after SetShareSheet was given null.
    if (!Sheet()) Sheet() = std::make_unique<LocalShareSheet>(LocalShareSheet::UserPicturesFolder());
    return *Sheet();
}

void SetShareSheet(std::unique_ptr<IShareSheet> sheet) {
    // Destroys the previous sheet, so a reference obtained earlier from CurrentShareSheet must not
    // be used after this.
    Sheet() = std::move(sheet);
}
