#pragma once
// The game's sounds by name: each is a synthesised clip with its volume and loop flag. Scene builders
// make sound players for the names their components need; a name the game does not have gives a player
// that plays nothing and says so once.
#include <string>
#include <vector>

#include "device/SoundData.h"

class AudioSource;
class Button;
class GameObject;
class ThemedButton;
struct ThemedButtonData;
class SoundPlay;
class Transform;

namespace GameSounds {
// The sound called `name`; an empty record (no clip) for a name the game does not have.
SoundData Find(const std::string& name);
std::vector<std::string> Names();
// A sound player for `name` on a new child object of `parent` named after the sound.
SoundPlay* MakePlayer(Transform* parent, const std::string& name);
// The feel every button of the game shares: a scale punch, a light haptic and the click.
const ThemedButtonData& ButtonLook();
// Gives `button` that feel.
ThemedButton* Theme(Button* button);
// The audio object of the scene: the music service (looping the music) and the sound service with its
// channels.
GameObject* BuildAudio(Transform* parent = nullptr);
}  // namespace GameSounds
