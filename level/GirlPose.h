#pragma once
// The customer's animator poses, written to the animator integer "Pose". Values above 400 are VIP poses.
enum class GirlPose {
    IdleBreathing = 101,
    IdleBlink = 102,
    IdleWave = 103,
    WalkIn = 201,
    WalkOut = 202,
    Selfie = 301,
    Vip_Lean = 401,
    Vip_HandsUp = 402,
};

// The name of the animator state that plays a pose (every customer template names its states so).
inline const char* GirlPoseName(GirlPose pose) {
    switch (pose) {
        case GirlPose::IdleBreathing:
            return "IdleBreathing";
        case GirlPose::IdleBlink:
            return "IdleBlink";
        case GirlPose::IdleWave:
            return "IdleWave";
        case GirlPose::WalkIn:
            return "WalkIn";
        case GirlPose::WalkOut:
            return "WalkOut";
        case GirlPose::Selfie:
            return "Selfie";
        case GirlPose::Vip_Lean:
            return "Vip_Lean";
        case GirlPose::Vip_HandsUp:
            return "Vip_HandsUp";
    }
    return "";
}
