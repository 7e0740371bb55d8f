#pragma once
// Runs the layout groups and content size fitters of a subtree: horizontally for every controller from
// the top down, then vertically the same way.
class RectTransform;
class World;

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform* root);
// Layouts are rebuilt every frame anyway; this is for callers that ask for the next rebuild.
inline void MarkLayoutForRebuild(RectTransform*) {}
// Every canvas of the world (the UI does this before routing presses and before drawing).
void RebuildAll(World& world);
}  // namespace LayoutRebuilder
