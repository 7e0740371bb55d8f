/*
 * Streams a caller's triangles into its own buffers and draws them range by range over the window.
 * GL objects are made on the first Draw() and again whenever the context has changed. Ranges are
 * drawn in the order given, so later ones land on top where the shader blends.
 */
#include "platform/render/OverlayBatch.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/Gl.h"
#include "platform/render/Graphics.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

OverlayBatch::~OverlayBatch() {
    // Names from a lost context are not deleted, as they could belong to other objects by now.
    if (vao_ && Gl::IsContextAlive(generation_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
}

void OverlayBatch::Draw(const Shader& shader, std::span<const OverlayVertex> vertices,
                        std::span<const uint32_t> indices, std::span<const OverlayRange> ranges) {
    if (!vao_ || !Gl::IsContextAlive(generation_)) {
        generation_ = Gl::ContextGeneration();
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        const GLsizei stride = sizeof(OverlayVertex);
        // Slots 0, 2 and 3 match the position, texture coordinate and colour slots of Mesh; slot
        // 1, its normal, is not used.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
        glBindVertexArray(0);
    }

    // Must come before the size is read, because the projection is built from the current target's
    // pixels.
    Graphics::SetRenderTarget(nullptr);
    const int w = Graphics::TargetWidth(), h = Graphics::TargetHeight();
    Graphics::ApplyState(shader.State());
    glUseProgram(shader.Program());
    Mat4 projection = glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -1.0f, 1.0f);
    glUniformMatrix4fv(shader.Location("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(shader.Location("_MainTex"), 0);
    const GLint greyLocation = shader.Location("uGrey");

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Allocates fresh storage each time, so the batch may change size freely between draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(OverlayVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);

    for (const OverlayRange& range : ranges) {
        Texture* tex = range.texture ? range.texture : &Graphics::WhiteTexture();
        // A texture that cannot be bound is replaced by white, leaving the plain vertex colour.
        if (!tex->Bind(0)) Graphics::WhiteTexture().Bind(0);
        glUniform1f(greyLocation, range.grey ? 1.0f : 0.0f);
        if (range.clip) {
            glEnable(GL_SCISSOR_TEST);
            // The scissor box counts pixels from the bottom left, like the vertices. Negative
            // sizes become 0, since glScissor rejects them.
            glScissor(static_cast<GLint>(range.clip->x), static_cast<GLint>(range.clip->y),
                      static_cast<GLsizei>(std::max(0.0f, range.clip->width)),
                      static_cast<GLsizei>(std::max(0.0f, range.clip->height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The offset is in bytes: firstIndex 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(range.firstIndex) * sizeof(uint32_t)));
        Graphics::CountDrawCall();
    }
    // Left on, the last clip would also cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    Gl::CheckErrors("OverlayBatch::Draw");
}
