/*
 * Saves a numbered PNG of the frame when a phase is entered and another when it is about to end.
 * Start prepares the folder and the frame writer, then listens to the level controller, whose two
 * phase events both lead to Shoot. Shoot numbers the picture by level, writes it, and after an
 * ending phase lets WriteSelfie save the pictures that phase took. The first failure sets failed_,
 * which silences all later shots, so a run reports one problem rather than one per phase.
 */
#include "devtools/PhaseShots.h"

#include <cstdio>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

#include "level/LevelController.h"
#include "level/SelfiePhase.h"
#include "level/SelfieTool.h"
#include "shirt/camera/Screenshot.h"
#include "platform/render/Texture2D.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/render/FrameCapture.h"
#include "platform/render/RenderPipeline.h"

// Needs a non-null phase, because typeid looks through the pointer at the object's dynamic type. A
// name that cannot be demangled is used raw.
std::string PhaseShots::PhaseClassName(const LevelPhase* phase) {
    const char* raw = typeid(*phase).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : raw;
    // The demangler allocates its result with malloc, so it is released with free, after the text
    // has been copied into name; freeing null is harmless.
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

// Level 3, number 7 of a class FoldPhase on entry gives "3-07-FoldPhase-in.png"; the padding keeps
// up to a hundred pictures of a level in order when sorted by name.
std::string PhaseShots::FileName(int levelIndex, int number, const std::string& phaseClass, bool in) {
    return Text::Format("{0}-{1:D2}-{2}-{3}.png", levelIndex, number, phaseClass, in ? "in" : "out");
}

std::string PhaseShots::PictureFileName(int levelIndex, const std::string& kind) {
    return Text::Format("{0}-{1}.png", levelIndex, kind);
}

void PhaseShots::Start() {
    if (!Print) Print = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    if (!Files::CreateFolder(Folder)) {
        Print("dyehouse: cannot create the folder for --shots: " + Folder);
        failed_ = true;
        gameObject()->world().exitStatus = 1;
        gameObject()->world().quitRequested = true;
        return;
    }
    if (!Write) {
        Write = [this](const std::string& path, std::string* error) {
            // The frame as the state stands now: drawn at once, before anything else of this frame moves.
            gameObject()->world().System<RenderPipeline>().RenderFrame();
            return FrameCapture::WritePng(path, error);
        };
    }
    // Remembered so that OnDestroy can tell whether the controller it subscribed to is still the
    // live one.
    controller_ = LevelController::Instance();
    if (!controller_) {
        Print("dyehouse: --shots needs the game scene (no level controller)");
        failed_ = true;
        return;
    }
    enteredToken_ = controller_->OnPhaseEntered.AddListener([this](LevelPhase* p) { Shoot(p, true); });
    endingToken_ = controller_->OnPhaseEnding.AddListener([this](LevelPhase* p) { Shoot(p, false); });
    // The first phase may have entered during the level's set-up, before this component started.
    if (controller_->CurrentPhaseIndex >= 0 && controller_->GetCurrentPhase()->HasEnteredPhase)
        Shoot(controller_->GetCurrentPhase(), true);
}

void PhaseShots::OnDestroy() {
    // The controller may be destroyed before this component, which would leave controller_
    // dangling; it is therefore compared with the live instance and never dereferenced here.
    if (LevelController* c = LevelController::Instance(); c && c == controller_) {
        c->OnPhaseEntered.RemoveListener(enteredToken_);
        c->OnPhaseEnding.RemoveListener(endingToken_);
    }
}

void PhaseShots::Shoot(LevelPhase* phase, bool in) {
    if (failed_ || !controller_ || !controller_->CurrentLevel) return;
    const int level = controller_->GetCurrentGlobalLevelIndex();
    // Entry and exit share one counter per level that starts at 0, so the first phase gives 00 and
    // 01 and the second 02 and 03. A replay carries on from there.
    const std::string name = FileName(level, counts_[level]++, PhaseClassName(phase), in);
    std::string error;
    if (!Write(Files::Combine(Folder, name), &error)) {
        // One message is enough: the next pictures would fail the same way.
        Print("dyehouse: " + error);
        failed_ = true;
        gameObject()->world().exitStatus = 1;
        return;
    }
    Written.push_back(name);
    if (!in) WriteSelfie(phase, level);
}

// Called once the phase is ending, when its pictures have been taken. Phases of other types are
// ignored, and a picture that was not taken is skipped without counting as a failure.
void PhaseShots::WriteSelfie(LevelPhase* phase, int level) {
    auto* selfie = dynamic_cast<SelfiePhase*>(phase);
    if (!selfie) return;
    const std::pair<::Screenshot*, const char*> pictures[] = {
        {selfie->SelfieTool ? selfie->SelfieTool->Screenshot : nullptr, "selfie"},
        {selfie->WearScreenshot, "wear"}};
    for (const auto& [picture, kind] : pictures) {
        if (!picture || !picture->ScreenshotTexture) continue;
        const std::string name = PictureFileName(level, kind);
        const std::string path = Files::Combine(Folder, name);
        const std::vector<uint8_t> png = picture->ScreenshotTexture->EncodeToPNG();
        // An empty encoding is treated like a failed write, so no empty file is left behind as a
        // picture.
        if (png.empty() || !Files::WriteBytes(path, png)) {
            Print("dyehouse: cannot write the " + std::string(kind) + " picture " + path);
            failed_ = true;
            gameObject()->world().exitStatus = 1;
            return;
        }
        Written.push_back(name);
    }
}
