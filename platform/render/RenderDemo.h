#pragma once
// The render-demo scene: a lit, textured cloth rippling on a work table, a sprite backdrop and bursts
// of dye droplets bouncing on the table, so the rendering pipeline can be looked at (and timed by the
// benchmarks).
//   dyehouse --scene render-demo --frames 30 --screenshot out.png
class World;

namespace RenderDemo {
// Builds the scene into the world (call inside a construction scope).
void Build(World& world);
}  // namespace RenderDemo
