#pragma once
// One configured sound that gameplay code plays, stops and asks about (the scene's sound players
// implement it).
class ISoundPlay {
public:
    virtual ~ISoundPlay() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};
