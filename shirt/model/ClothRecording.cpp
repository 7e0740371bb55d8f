/*
 * Keeps the cloth's events as they happen, answers how far the fold had come at a given clock, and
 * turns the record into JSON and back. RecordFold and RecordBand append in the order they are
 * called, so fold clocks must not go backwards: FoldAt searches on that order, and FromJson
 * refuses a fold that breaks it.
 */
#include "shirt/model/ClothRecording.h"

#include "platform/core/Json.h"
#include "platform/core/JsonChecked.h"

#include <algorithm>

namespace {
constexpr float kMaxClothClock = 1e9f;
}  // namespace

// Progress 0.2, 0.2 and 0.3 in three frames keeps two steps, at the first and third clocks.
void ClothRecording::RecordFold(float clock, float progress) {
    if (!Fold.empty() && Fold.back().Progress == progress) return;
    if (Fold.size() >= MaxFoldSteps)
        Fold.back() = {clock, progress};
    else
        Fold.push_back({clock, progress});
}

// Bands past the limit are dropped, so the earliest ones are kept.
void ClothRecording::RecordBand(float clock) {
    if (Bands.size() < MaxBands) Bands.push_back(clock);
}

float ClothRecording::FoldAt(float clock) const {
    if (Fold.empty()) return 0;
    // Finds the first step later than the clock; the one before it holds. With steps at 1, 2, 2
    // and 5, clock 2 finds the step at 5 and so gives the second step at 2.
    const auto after = std::upper_bound(Fold.begin(), Fold.end(), clock,
                                        [](float c, const FoldStep& step) { return c < step.Clock; });
    return after == Fold.begin() ? Fold.front().Progress : (after - 1)->Progress;
}

Json ClothRecording::ToJson() const {
    Json j = Json::object();
    if (!Outfit.empty()) j["outfit"] = Outfit;
    if (!Tie.empty()) j["tie"] = Tie;
    if (BandColor) j["bandColor"] = {BandColor->r, BandColor->g, BandColor->b};
    Json fold = Json::array();
    for (const FoldStep& step : Fold) fold.push_back({step.Clock, step.Progress});
    j["fold"] = std::move(fold);
    j["bands"] = Bands;
    if (Tightened) j["tight"] = *Tightened;
    if (Untied) j["untie"] = *Untied;
    return j;
}

ClothRecording ClothRecording::FromJson(const Json& j) {
    if (!j.is_object()) throw JsonChecked::Bad("the cloth's record is not an object");
    ClothRecording r;
    // A missing member reads as an empty string, which ToJson leaves out again.
    const auto text = [&](const char* key) {
        if (!j.contains(key)) return std::string();
        if (!j[key].is_string() || j[key].get<std::string>().size() > 64) throw JsonChecked::Bad(std::string(key) + " is no short text");
        return j[key].get<std::string>();
    };
    r.Outfit = text("outfit");
    r.Tie = text("tie");
    if (j.contains("bandColor")) {
        const Json& c = JsonChecked::List(j["bandColor"], 3, "bandColor");
        // Refuses a shorter list before c[2] is read.
        if (c.size() != 3) throw JsonChecked::Bad("bandColor needs red, green and blue");
        r.BandColor = Color(JsonChecked::Number(c[0], 0, 1, "red"), JsonChecked::Number(c[1], 0, 1, "green"), JsonChecked::Number(c[2], 0, 1, "blue"));
    }
    if (j.contains("fold"))
        for (const Json& step : JsonChecked::List(j["fold"], MaxFoldSteps, "fold")) {
            JsonChecked::List(step, 2, "a fold step");
            if (step.size() != 2) throw JsonChecked::Bad("a fold step needs a time and a progress");
            const FoldStep s{JsonChecked::Number(step[0], 0, kMaxClothClock, "a fold step's time"), JsonChecked::Number(step[1], 0, 1, "fold progress")};
            // Equal clocks pass, since FoldAt then takes the later step.
            if (!r.Fold.empty() && s.Clock < r.Fold.back().Clock) throw JsonChecked::Bad("the fold steps go back in time");
            r.Fold.push_back(s);
        }
    if (j.contains("bands"))
        for (const Json& t : JsonChecked::List(j["bands"], MaxBands, "bands")) r.Bands.push_back(JsonChecked::Number(t, 0, kMaxClothClock, "a band's time"));
    if (j.contains("tight")) r.Tightened = JsonChecked::Number(j["tight"], 0, kMaxClothClock, "tight");
    if (j.contains("untie")) r.Untied = JsonChecked::Number(j["untie"], 0, kMaxClothClock, "untie");
    return r;
}
