// dyehouse-sounds: writes the game's synthesised sounds as WAV files (16-bit mono, 44.1 kHz), to listen
// to them or check them with an audio tool.
//   dyehouse-sounds --out DIR [NAME ...]   every sound, or only the named ones ("music", "chime", ...)
//   dyehouse-sounds --list                 the names
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "art/sounds/SynthSounds.h"
#include "platform/core/Files.h"

namespace {
// Writes the low byte first, the order WAV fields need whatever the machine's own: 0x1234 in 2
// bytes becomes 34 12.
void Put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

std::vector<uint8_t> Wav(const std::vector<float>& samples) {
    std::vector<uint8_t> b;
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    PutTag(b, "RIFF");
    // This size counts what follows the field itself: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    Put(b, 36 + data, 4);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put(b, 16, 4);
    Put(b, 1, 2);
    Put(b, 1, 2);
    Put(b, Synth::kSampleRate, 4);
    // Bytes per second: one channel of 2 bytes a sample. It must agree with the frame size and bit
    // depth written next.
    Put(b, Synth::kSampleRate * 2, 4);
    Put(b, 2, 2);
    Put(b, 16, 2);
    PutTag(b, "data");
    Put(b, data, 4);
    for (float v : samples) {
        // Clamping comes before scaling, because a value beyond 16 bits would wrap to the opposite
        // sign in the cast: 1.5 gives 32767, and -1.5 gives -32767.
        long s = std::lround(std::fmax(-1.0f, std::fmin(1.0f, v)) * 32767.0f);
        Put(b, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(s))), 2);
    }
    return b;
}
}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::set<std::string> wanted;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An --out with nothing after it fails this test and ends in the usage message, since it
        // starts with a dash.
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--list")
            list = true;
        else if (!a.empty() && a[0] != '-')
            wanted.insert(a);
        else {
            std::fprintf(stderr, "usage: dyehouse-sounds --out DIR [NAME ...] | --list\n");
            return 2;
        }
    }
    if (list) {
        for (SynthSound s : Synth::All()) std::printf("%s\n", Synth::Name(s));
        return 0;
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: dyehouse-sounds --out DIR [NAME ...] | --list\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    int written = 0;
    for (SynthSound s : Synth::All()) {
        std::string name = Synth::Name(s);
        if (!wanted.empty() && !wanted.count(name)) continue;
        wanted.erase(name);
        std::string path = (std::filesystem::path(out) / (name + ".wav")).string();
        // The first failed write ends the run; files written before it stay in place.
        if (!Files::WriteBytes(path, Wav(Synth::Generate(s)))) {
            std::fprintf(stderr, "dyehouse-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
        ++written;
    }
    // Names still in the set matched no sound. The first in sorted order is reported, after the
    // known ones have been written.
    for (const std::string& name : wanted) {
        std::fprintf(stderr, "dyehouse-sounds: no sound is called \"%s\" (see --list)\n", name.c_str());
        return 2;
    }
    return written > 0 ? 0 : 1;
}
