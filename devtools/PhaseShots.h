#pragma once
// `dyehouse --shots DIR`: a picture of the frame when each phase of a level has come into focus and
// just before it ends, as "<global level index>-<nn>-<phase class>-in.png" and "...-out.png" (nn counts
// the pictures of that level, also across a replay or its VIP variant, so none is overwritten). Used
// with --autoplay it gives a picture of every step of every level played. The pictures the selfie phase
// takes are written too, as "<global level index>-selfie.png" and "...-wear.png" (a replay overwrites
// them).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

class LevelController;
class LevelPhase;

class PhaseShots : public Behaviour {
public:
    std::string Folder;
    // Writes the frame as it stands now to `path`; unset: draws the frame at once and writes the window.
    std::function<bool(const std::string& path, std::string* error)> Write;
    // Where problems go (standard error by default).
    std::function<void(const std::string& line)> Print;

    std::vector<std::string> Written;  // file names, in order

    // The class of the phase as the file names give it: a stand-in phase goes by its object's name.
    static std::string PhaseClassName(const LevelPhase* phase);
    static std::string FileName(int levelIndex, int number, const std::string& phaseClass, bool in);
    // "<level>-<kind>.png": the selfie ("selfie") and the wear snapshot ("wear") of a level.
    static std::string PictureFileName(int levelIndex, const std::string& kind);

    void Start() override;
    void OnDestroy() override;

private:
    void Shoot(LevelPhase* phase, bool in);
    // After the selfie phase: the large selfie and the wear snapshot it took.
    void WriteSelfie(LevelPhase* phase, int level);
    LevelController* controller_ = nullptr;
    int enteredToken_ = 0, endingToken_ = 0;
    std::map<int, int> counts_;  // pictures so far per global level index
    bool failed_ = false;
};
