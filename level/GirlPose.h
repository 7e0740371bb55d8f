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
