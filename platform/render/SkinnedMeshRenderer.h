#pragma once
// A mesh deformed by bones: each vertex follows up to four bone transforms by weight (linear blend
// skinning). `sharedMesh` is the rest shape in this object's space; bindposes[i] is the inverse of bone
// i's matrix relative to this object at rest (BindToCurrentPose() fills them from the bones as they are
// now). The skinned shape is rebuilt after every Update (in LateUpdate) and drawn like a MeshRenderer's;
// BakeMesh gives the current shape in this object's space, for a mesh collider.
//
//   skin->sharedMesh = Mesh::Grid(2, 2, 20, 20);
//   skin->bones = {root, leftFlap};
//   skin->boneWeights = ...;  // one per vertex
//   skin->BindToCurrentPose();
//   leftFlap->SetLocalEulerAngles({0, 0, 180});  // the flap folds over
#include "platform/render/MeshRenderer.h"

#include <array>
#include <vector>

class SkinnedMeshRenderer : public MeshRenderer {
public:
    struct BoneWeight {
        std::array<int, 4> bone{0, 0, 0, 0};
        std::array<float, 4> weight{1, 0, 0, 0};
    };

    std::shared_ptr<Mesh> sharedMesh;
    // Bones must outlive the renderer or be removed from the list.
    std::vector<Transform*> bones;
    std::vector<Mat4> bindposes;
    std::vector<BoneWeight> boneWeights;

    void BindToCurrentPose();
    // Recomputes the drawn mesh from the bones now.
    void Skin();
    void BakeMesh(Mesh& out) override;

    void Awake() override;
    void LateUpdate() override;
};
