/*
 * Runs one share from tap to toast: the Picture callback supplies the content, SharePicture draws
 * it, and the result is encoded as PNG and handed to the current share sheet. The returned outcome
 * is the sheet's own, or one made here when there was no content to send. Toasts go through Tell,
 * which drops the text when no toast object exists.
 */
#include "album/screens/ShareButton.h"

#include "album/screens/SharePicture.h"
#include "device/Phrases.h"
#include "inventory/progress/Economy.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "ui/AutoDisposeMessage.h"

namespace {
void Tell(const std::string& text) {
    if (AutoDisposeMessage* toast = AutoDisposeMessage::Instance()) toast->Show(text);
}
}  // namespace

ShareOutcome ShareButton::Share() {
    ShareOutcome outcome;
    if (!Picture) return outcome;
    const LevelSeries* series = Economy::Instance() ? Economy::Instance()->LevelSeries : nullptr;
    std::string error;
    const std::optional<SharePicture::Content> content = Picture(series, Phrases::Get("day_w_placeholder"), &error);
    if (!content && error.empty()) return outcome;
    if (!content) {
        outcome.Error = error;
        Debug::LogWarning("share: " + error);
        Tell(Phrases::Get("share_failed"));
        return outcome;
    }
    ShareRequest request;
    request.Png = SharePicture::Compose(*content).EncodePng();
    request.FileStem = content->FileStem;
    request.Title = Phrases::Get("share_title");
    outcome = CurrentShareSheet().Share(request);
    // The message names a path only when the sheet reports one.
    if (outcome.Shared && !outcome.Path.empty())
        Tell(Text::Format(Phrases::Get("share_saved_w_placeholder"), outcome.Path));
    else if (outcome.Shared)
        Tell(Phrases::Get("share_done"));
    else
        Tell(Phrases::Get("share_failed"));
    return outcome;
}
