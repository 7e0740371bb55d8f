/*
 * Reads the command line into AppOptions in one pass from left to right and stops at the first bad
 * argument, leaving its message in ParseResult::error. The parsers for numbers and sizes accept a
 * text only when all of it is used up. A value option given twice keeps the later value. UsageText
 * lists the scenes from AppRegistry, so it must run after the static registrars. WindowSamples
 * settles afterwards what an msaa of -1 leaves open.
 */
#include "app/Options.h"

#include "app/AppRegistry.h"
#include "platform/render/Window.h"

#include <charconv>
#include <cmath>

namespace {
// The caller must go by the result, not by out: "-5" with a min of 0 returns false but has already
// put -5 there. Text such as "12x", an empty text and a number too large for an int are refused
// too.
bool ParseInt(const std::string& s, int& out, int min) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= min;
}

bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        // stof throws when there is no number or it is out of range, which the catch turns into
        // false. It also stops quietly at trailing text ("0.5s" uses 3 of 4 characters) and
        // accepts "inf" and "nan", hence the tests on the next line.
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out) && out > 0;
    } catch (...) {
        return false;
    }
}

bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    // "540x960" splits at index 3 into 540 and 960. In "1x2x3" the second part is "2x3", which
    // ParseInt refuses. Each side runs from 1 to 8192, both included.
    return ParseInt(s.substr(0, x), w, 1) && ParseInt(s.substr(x + 1), h, 1) && w <= 8192 && h <= 8192;
}
}  // namespace

std::string UsageText() {
    std::string scenes;
    for (const SceneEntry* e : AppRegistry::Scenes())
        scenes += "                         " + e->name + ": " + e->description + "\n";
    return "Usage: dyehouse [options]\n"
           "  --help               show this text and exit\n"
           "  --version            print the version and exit\n"
           "  --data-dir DIR       keep settings and the album in DIR (default $XDG_DATA_HOME/dyehouse)\n"
           "  --window WxH         window size in pixels (default 540x960, portrait)\n"
           "  --frames N           run N frames, then quit\n"
           "  --fixed-step S       advance every frame by S seconds instead of real time\n"
           "  --seed N             seed the random numbers\n"
           "  --screenshot PATH    write the last frame as PNG when the run ends\n"
           "  --scene NAME         the scene to start (default game):\n" +
           scenes +
           "  --locale CODE        start in this locale (for example de, ar, pt-BR)\n"
           "  --ads MODE           advert stand-in: ready (default), never, decline\n"
           "  --autoplay N         let the built-in player bot play N levels\n"
           "  --shots DIR          write a PNG into DIR as each phase of a level comes into focus and\n"
           "                       just before it ends (<level>-<nn>-<phase>-in.png, -out.png)\n"
           "  --memory             with --autoplay: the GPU objects' bytes and the heap in use at the end\n"
           "                       of each level\n"
           "  --msaa N             multisample anti-aliasing, N samples per pixel (0 = off; default 4 in\n"
           "                       a window, 0 headless and for --autoplay, --screenshot and --shots)\n";
}

ParseResult ParseOptions(int argc, char** argv) {
    ParseResult r;
    AppOptions& o = r.options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument whatever it looks like, so "--data-dir --help" names a folder
        // "--help". Moving i on keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                r.error = "option " + arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the line still sets the error,
            // which main looks at before help.
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return r;
            // main takes an empty dataDir as not given and would use the default folder, so an
            // empty value is refused here.
            if (o.dataDir.empty()) r.error = "--data-dir needs a folder";
        } else if (arg == "--frames") {
            if (!value(v)) return r;
            if (!ParseInt(v, o.frames, 0))
                r.error = "--frames needs a whole number of 0 or more, not '" + v + "'";
        } else if (arg == "--fixed-step") {
            if (!value(v)) return r;
            // Zero cannot be asked for, as ParseFloat wants more than 0: in fixedStep it is the
            // mark for real time.
            if (!ParseFloat(v, o.fixedStep) || o.fixedStep > 1.0f)
                r.error = "--fixed-step needs seconds greater than 0 and at most 1, not '" + v + "'";
        } else if (arg == "--seed") {
            if (!value(v)) return r;
            int s = 0;
            if (!ParseInt(v, s, 0)) r.error = "--seed needs a whole number of 0 or more, not '" + v + "'";
            // Storing any value, 0 included, makes main seed the generator. Parsing as an int
            // limits the seed to the largest int. After a refused text the value does not matter,
            // since the error ends the parse below.
            o.seed = static_cast<unsigned>(s);
        } else if (arg == "--window") {
            if (!value(v)) return r;
            if (!ParseSize(v, o.windowWidth, o.windowHeight))
                r.error = "--window needs WIDTHxHEIGHT, not '" + v + "'";
            o.windowGiven = true;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (arg == "--scene") {
            if (!value(o.scene)) return r;
        } else if (arg == "--locale") {
            if (!value(o.locale)) return r;
        } else if (arg == "--ads") {
            if (!value(o.ads)) return r;
            if (o.ads != "ready" && o.ads != "never" && o.ads != "decline")
                r.error = "--ads needs ready, never or decline, not '" + o.ads + "'";
        } else if (arg == "--autoplay") {
            if (!value(v)) return r;
            // 0 is accepted and still counts as an autoplay run in WindowSamples; only the default
            // of -1 means no bot.
            if (!ParseInt(v, o.autoplay, 0))
                r.error = "--autoplay needs a whole number of levels, not '" + v + "'";
        } else if (arg == "--memory") {
            o.memory = true;
        } else if (arg == "--shots") {
            if (!value(o.shots)) return r;
            if (o.shots.empty()) r.error = "--shots needs a folder";
        } else if (arg == "--msaa") {
            if (!value(v)) return r;
            if (!ParseInt(v, o.msaa, 0) || o.msaa > Window::kMaxSamples)
                r.error = "--msaa needs samples per pixel from 0 to " + std::to_string(Window::kMaxSamples) +
                          ", not '" + v + "'";
        } else {
            r.error = "unknown option '" + arg + "'";
        }
        // The one exit for errors set in the branches above, so the message is about the leftmost
        // bad argument.
        if (!r.error.empty()) return r;
    }
    return r;
}

int WindowSamples(const AppOptions& o) {
    // An explicit --msaa wins over the kind of run, 0 included: "--msaa 4 --autoplay 3" gives 4,
    // "--autoplay 3" alone gives 0.
    if (o.msaa >= 0) return o.msaa;
    if (o.autoplay >= 0 || !o.screenshot.empty() || !o.shots.empty()) return 0;
    return Window::kDefaultSamples;
}
