#pragma once
// Where the player stands in the level catalogue: the level set up now and its day. The level controller
// answers it; the economy asks it, so the economy needs nothing of the level flow itself.
struct LevelDay;

class ILevelPosition {
public:
    virtual ~ILevelPosition() = default;
    virtual int GetCurrentGlobalLevelIndex() const = 0;
    virtual const LevelDay* GetCurrentDay() const = 0;
};
