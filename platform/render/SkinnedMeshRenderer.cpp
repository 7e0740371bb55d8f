/*
 * Deforms `sharedMesh` by the bones into `mesh`, the one that is drawn. Awake, LateUpdate and
 * BakeMesh all run Skin, which rewrites `mesh`, so contents put there from outside are lost. The
 * bind poses have to be taken with the bones at rest; a bone without one moves nothing.
 */
#include "platform/render/SkinnedMeshRenderer.h"

void SkinnedMeshRenderer::Awake() {
    if (!mesh) mesh = std::make_shared<Mesh>();
    Skin();
}

void SkinnedMeshRenderer::BindToCurrentPose() {
    const Mat4 toWorld = transform()->localToWorldMatrix();
    bindposes.clear();
    // Maps this object's space into the bone's, so in Skin the product for an unmoved bone is
    // identity. A null bone still gets an entry, which keeps the indices aligned with `bones`.
    for (Transform* b : bones) bindposes.push_back(b ? b->worldToLocalMatrix() * toWorld : Mat4(1.0f));
}

void SkinnedMeshRenderer::Skin() {
    if (!mesh) mesh = std::make_shared<Mesh>();
    if (!sharedMesh) {
        mesh->Clear();
        return;
    }
    const Mesh& rest = *sharedMesh;
    const size_t n = rest.vertices().size();
    // Each bone's matrix from rest space to the current pose, in this object's space.
    const Mat4 toLocal = transform()->worldToLocalMatrix();
    std::vector<Mat4> skin(bones.size(), Mat4(1.0f));
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i] && i < bindposes.size())
            skin[i] = toLocal * bones[i]->localToWorldMatrix() * bindposes[i];
    std::vector<Vec3> v(n), nr(n);
    const bool hasNormals = rest.normals().size() == n;
    const bool weighted = boneWeights.size() == n && !skin.empty();
    for (size_t k = 0; k < n; ++k) {
        Mat4 m(1.0f);
        if (weighted) {
            m = Mat4(0.0f);
            float total = 0;
            for (int j = 0; j < 4; ++j) {
                const int b = boneWeights[k].bone[static_cast<size_t>(j)];
                const float w = boneWeights[k].weight[static_cast<size_t>(j)];
                if (w <= 0 || b < 0 || static_cast<size_t>(b) >= skin.size()) continue;
                m += skin[static_cast<size_t>(b)] * w;
                total += w;
            }
            // Makes up for skipped slots: with weights 0.5 and 0.25 left, the sum is divided by
            // 0.75. With none left the vertex keeps its rest position.
            m = total > 0 ? m * (1.0f / total) : Mat4(1.0f);
        }
        v[k] = Vec3(m * Vec4(rest.vertices()[k], 1));
        if (hasNormals) {
            const Vec3 d = Vec3(m * Vec4(rest.normals()[k], 0));
            // A matrix that flattens the normal to nearly zero leaves no direction to normalize,
            // so the rest normal stands in.
            nr[k] = glm::length(d) > 1e-12f ? glm::normalize(d) : rest.normals()[k];
        }
    }
    if (mesh->triangles() != rest.triangles()) mesh->SetTriangles(rest.triangles());
    if (mesh->uv() != rest.uv()) mesh->SetUVs(rest.uv());
    if (mesh->colors() != rest.colors()) mesh->SetColors(rest.colors());
    mesh->name = rest.name;
    mesh->SetVertices(std::move(v));
    if (hasNormals) mesh->SetNormals(std::move(nr));
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) {
    Skin();
    MeshRenderer::BakeMesh(out);
}

void SkinnedMeshRenderer::LateUpdate() {
    Skin();
}
