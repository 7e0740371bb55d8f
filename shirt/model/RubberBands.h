#pragma once
// The rubber bands of a shirt, made from its fold program: one band object per ShirtBand, each with its
// animator ("Tie", "Tighten", "Untie"), a skinned loop mesh (its bone carries the animation), a mesh
// collider on ShirtLayers::Bands and, on the bone, a dark rim that keeps the band visible on cloth of its
// own colour. Every band waits hidden until it is tied; the loop is shaped around the fully folded cloth
// in the shirt's own space, so the group's root must stand at the shirt's root.
//
// Band states: "Idle" (hidden), "Tie" (drops onto the bundle and snaps tight), "Tied", "Tighten" (pinches
// with the shirt's squeeze), "Tight", "Untie" (springs off and vanishes), "Gone".
#include "platform/core/Scene.h"
#include "platform/render/Mesh.h"
#include "shirt/model/ShirtFold.h"

#include <memory>

class AnimatorController;

class RubberBands : public Behaviour {
public:
    static constexpr float TubeRadius = 0.016f;
    // The dark rim round each band, in tube radii: a shell a little wider than the tube along the
    // bundle and barely taller, so that its far side shows as an outline and as a thin shadow where the
    // band lies on the cloth.
    static constexpr float RimInPlane = 1.12f, RimAcross = 2.1f;
    // How far the rim is drawn towards the eye, so that the cloth does not swallow it.
    static constexpr float RimLift = 0.9f;
    static Template<Behaviour> BuildTemplate(std::shared_ptr<const ShirtFoldProgram> program);
    static std::shared_ptr<AnimatorController> BuildController();
    // The loop of one band in its own frame: x across, y up from the table, z along the bundle.
    static std::shared_ptr<Mesh> LoopMesh(const ShirtBand& band);
    // The rim's shell round the same loop, its triangles facing inwards. No collider uses it.
    static std::shared_ptr<Mesh> RimMesh(const ShirtBand& band);
};
