#pragma once
// The selfie: the customer strikes her selfie pose, the large and the small picture are taken in the same
// frame, and the result is scored: likes, the three rating bars, stars and the money the level earns.
#include <memory>

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class LevelController;
class Screenshot;
struct Sprite;

class SelfieTool : public Behaviour {
public:
    // Configuration.
    ::LevelController* LevelController = nullptr;
    ::Screenshot* Screenshot = nullptr;       // the large selfie (the level-end screen)
    ::Screenshot* SmallScreenshot = nullptr;  // the small one (the album)
    int MinLikes = 120;
    int MaxLikes = 980;
    // How long she takes to strike her selfie pose before the pictures; 0: one frame.
    float PoseSeconds = 0;

    // The result of the last selfie.
    std::shared_ptr<::Sprite> Selfie;
    int Likes = 0;
    float Skills = 0;
    float Colors = 0;
    float Creativity = 0;
    int Stars = 0;
    int Money = 0;

    // A routine of several frames; the properties hold the result once it ends.
    Routine TakeSelfie();
};
