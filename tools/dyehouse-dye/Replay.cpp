/*
 * Replays a recorded dyeing and saves the result as PNG files. ReplayRecord checks its arguments
 * and parses the record before it opens a window, then hands the record to a TimelapsePlayer in a
 * fresh World and steps that world until the player has finished. With a frame folder,
 * WriteReplayFrames does the stepping and saves a picture after each step; otherwise the world is
 * stepped with nothing saved on the way. The fluid's texture is saved last, and only if nothing
 * failed before.
 */
#include "Replay.h"

#include "album/screens/TimelapsePlayer.h"
#include "album/screens/TimelapseSequence.h"
#include "album/storage/TimelapseStore.h"
#include "art/models/ShirtTemplates.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Window.h"
#include "shirt/dye/FluidSimulation.h"

#include <cstdio>

namespace {
// World time between two saved pictures, so 90 pictures cover 3 seconds of the time-lapse.
constexpr float kReplayFrameSeconds = 1.0f / 30.0f;

// Hands the status back so that a caller can report and return in one statement.
int ReplayFail(int status, const std::string& message) {
    std::fprintf(stderr, "dyehouse-dye: %s\n", message.c_str());
    return status;
}

bool WriteRenderPng(const std::string& path, RenderTexture& texture) {
    const std::shared_ptr<Texture2D> picture = Graphics::ReadPixels(texture);
    return picture && Files::WriteBytes(path, picture->EncodeToPNG());
}

// Frame after frame of the time-lapse into the folder; the number written, or nothing after a failure.
std::optional<int> WriteReplayFrames(World& world, TimelapsePlayer& player, const std::string& folder) {
    // The world steps before each picture, so the first one shows the state a thirtieth of a
    // second in. A player that is finished at once gives 0, which the caller takes as success.
    int written = 0;
    while (!player.Finished()) {
        world.Step(kReplayFrameSeconds);
        player.Camera()->Render();
        char name[32];
        std::snprintf(name, sizeof name, "frame-%04d.png", ++written);
        const std::string path = Files::Combine(folder, name);
        if (!WriteRenderPng(path, *player.View())) {
            // The status is dropped here; the empty result is what makes ReplayRecord return 1.
            ReplayFail(1, "cannot write " + path);
            return std::nullopt;
        }
    }
    return written;
}
}  // namespace

int ReplayRecord(const std::string& file, const std::string& out, const std::string& framesDir,
                 std::optional<ShirtOutfit> outfit, std::optional<ShirtTie> tie, int frameSize) {
    if (out.empty() && framesDir.empty()) return ReplayFail(2, "--replay needs --out PNG or --out-frames DIR");
    std::string why;
    const std::optional<std::vector<uint8_t>> bytes = Files::ReadRegularFile(file, TimelapseStore::MaxFileBytes, &why);
    if (!bytes) return ReplayFail(1, Text::Format("cannot read {0}: {1}", file, why));
    std::optional<TimelapseRecord> record = TimelapseRecord::FromJson(std::string(bytes->begin(), bytes->end()), &why);
    if (!record) return ReplayFail(1, Text::Format("{0} is no dyeing record: {1}", file, why));
    // A value from the caller wins; the record's id is looked up only where none was given.
    if (!outfit) outfit = ShirtKinds::OutfitFromId(record->Cloth.Outfit);
    if (!tie) tie = ShirtKinds::TieFromId(record->Cloth.Tie);
    if (!framesDir.empty() && (!outfit || !tie))
        return ReplayFail(2, Text::Format("{0} names no outfit and tie: give --outfit ID and --tie ID for its frames", file));
    if (!framesDir.empty() && !Files::CreateFolder(framesDir))
        return ReplayFail(1, Text::Format("cannot create the folder {0}", framesDir));

    Window::Options options;
    options.width = 64;
    options.height = 64;
    options.title = "dyehouse-dye";
    options.samples = 0;
    if (!Window::Open(options, &why)) return ReplayFail(1, why);
    RenderSettings::lightDirection = Vec3(-0.45f, 0.8f, -0.55f);
    RenderSettings::ambientColor = Color(0.55f, 0.54f, 0.6f, 1);
    int status = 0;
    {
        // The inner block destroys the world while the window, and with it the graphics context,
        // is still open.
        World world;
        TimelapsePlayer* player = nullptr;
        {
            ConstructionScope building(world);
            player = world.CreateObject("Timelapse", nullptr)->AddComponent<TimelapsePlayer>();
            player->ShirtTemplate = ShirtTemplates::Build;
            player->ViewSize = frameSize;
        }
        // Both figures are read now because Play takes the record by move.
        const int steps = record->Dye.StepCount();
        const float seconds = record->Dye.SimulatedSeconds();
        // Without frames to write, the dye alone is played, on whatever shirt (it never shows).
        if (!player->Play(std::move(*record), outfit.value_or(ShirtOutfit::Tee), tie.value_or(ShirtTie::Spiral), &why)) {
            status = ReplayFail(2, why);
        } else {
            // Zero rather than empty, so that a run without frames passes the failure check below.
            std::optional<int> frames = 0;
            if (!framesDir.empty())
                frames = WriteReplayFrames(world, *player, framesDir);
            else
                while (!player->Finished()) world.Step(TimelapseSequence::PlaySeconds);
            if (!frames) status = 1;
            if (status == 0 && !out.empty() && !WriteRenderPng(out, *player->Fluid()->GetFluidTexture()))
                status = ReplayFail(1, "cannot write " + out);
            // The temporary strings behind c_str() live until the printf statement ends.
            if (status == 0)
                std::printf("dyehouse-dye: replayed %d steps (%.1f s of dyeing)%s%s\n", steps, seconds,
                            out.empty() ? "" : (" -> " + out).c_str(),
                            framesDir.empty() ? "" : Text::Format(", {0} frames in {1}", *frames, framesDir).c_str());
        }
    }
    Window::Close();
    return status;
}
