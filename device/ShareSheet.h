#pragma once
// Sharing a picture the player made. On a phone the system's share sheet takes it (the player picks an
// app); on a desktop the picture is written into the user's pictures folder and its path shown. The
// desktop stand-in also records each request in "share.jsonl" in the data folder, one JSON object per
// line, the way the other stand-ins record what a phone would have done.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ShareRequest {
    std::vector<uint8_t> Png;  // the encoded picture
    std::string FileStem;      // a file name without extension: letters, digits, '-' and '_'
    std::string Title;         // what the share sheet shows above the apps
};

struct ShareOutcome {
    bool Shared = false;
    std::string Path;   // where the picture went, when it went to a file
    std::string Error;  // why it did not, for the player and the log
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual ShareOutcome Share(const ShareRequest& request) = 0;
};

class LocalShareSheet : public IShareSheet {
public:
    static constexpr const char* RequestsFile = "share.jsonl";
    // Pictures go into `picturesFolder`/Dyehouse (created when missing).
    explicit LocalShareSheet(std::string picturesFolder);
    ShareOutcome Share(const ShareRequest& request) override;

    // The user's pictures folder: XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (or
    // ~/.config/user-dirs.dirs), else ~/Pictures; empty when there is no home either.
    static std::string UserPicturesFolder();

private:
    std::string picturesFolder_;
};

// The share sheet in use (the desktop stand-in unless a platform put its own).
IShareSheet& CurrentShareSheet();
void SetShareSheet(std::unique_ptr<IShareSheet> sheet);
