#pragma once
// What the stand-in shirt needs to be folded and banded until the shirt model exists: a fold that squashes
// its look towards a folded bundle, and three bands that pop onto it when tied and pull in when tightened.
class GameObject;
class TShirtController;

namespace StandInShirtRig {
void Attach(TShirtController* shirt, GameObject* look);
}
