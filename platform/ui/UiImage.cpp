/*
 * Turns a sprite, or a plain colour, into triangles in screen pixels. Populate gets its rectangle
 * from DrawRect, then emits one of four shapes: nine slices, a whole quad, a bar, or a radial fan.
 * Bars and fans without a border cut position and texture coordinates by the same fractions, so
 * the picture is revealed rather than squeezed. The preferred sizes and SetNativeSize work from
 * the sprite's texel size instead.
 */
#include "platform/ui/UiImage.h"
#include "platform/core/Math.h"

#include <cmath>

#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiMesh.h"

namespace {
// Texture coordinates of the whole sprite (or 0..1 without one).
Rect SpriteUv(const Sprite* s) {
    if (!s) return {0, 0, 1, 1};
    return Rect::MinMax(s->Uv({0, 0}), s->Uv(s->rect.size()));
}

Vec2 Lerp(const Rect& r, Vec2 t) {
    return r.min() + r.size() * t;
}

// The point where a ray from the centre of r at `angle` (radians, 0 = up, clockwise) leaves r.
Vec2 EdgePoint(const Rect& r, float angle) {
    // The ray stops at whichever side it meets first, hence the smaller of tx and ty. For a
    // 200x100 rectangle at 45 degrees, d is about (0.71, 0.71), tx 141 and ty 71, so it leaves
    // through the top. A near-zero component gets a huge distance instead of a division by zero.
    Vec2 c = r.center(), half = r.size() * 0.5f;
    Vec2 d(std::sin(angle), std::cos(angle));
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}
}  // namespace

Rect UiImage::DrawRect() const {
    Rect r = rectTransform()->ScreenRect();
    // Without a usable height on either side there is no ratio to keep, so the full rectangle is
    // returned.
    if (!preserveAspect || !sprite || sprite->rect.height <= 0 || r.height <= 0) return r;
    float aspect = sprite->rect.width / sprite->rect.height;
    // The rectangle is too wide, so height decides. A square sprite in 200x100 becomes 100x100,
    // and a pivot of 0.5 puts half of the spare 100 pixels on the left.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * rectTransform()->pivot.x, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * rectTransform()->pivot.y, r.width, h};
}

void UiImage::AddSliced(UiMesh& mesh, Rect r, Color c) const {
    // Converts border texels to screen pixels: at 200 pixels per unit a border is half as thick as
    // at 100. The scale is taken as absolute because UiRenderer mirrors flipped graphics after
    // Populate.
    Vec2 scale = glm::abs(rectTransform()->ScreenScale()) * (100.0f / std::max(sprite->pixelsPerUnit, 1e-3f));
    float l = sprite->border.x * scale.x, b = sprite->border.y * scale.y;
    float rr = sprite->border.z * scale.x, t = sprite->border.w * scale.y;
    // Opposite borders shrink by one factor, which keeps their proportions: 20 + 20 in a width of
    // 30 gives 15 + 15 and an empty middle.
    if (l + rr > r.width) {
        float k = r.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.height) {
        float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
    Vec2 size = sprite->rect.size();
    // These use the unscaled border, so a shrunken corner still shows its whole artwork.
    Vec2 u[4] = {sprite->Uv({0, 0}), sprite->Uv({sprite->border.x, sprite->border.y}),
                 sprite->Uv({size.x - sprite->border.z, size.y - sprite->border.w}), sprite->Uv(size)};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips slices without area, such as a missing border or a squeezed-out middle.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            mesh.AddQuad(Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}),
                         Rect::MinMax({u[i].x, u[j].y}, {u[i + 1].x, u[j + 1].y}), c);
        }
}

void UiImage::Populate(UiMesh& mesh) {
    mesh.SetTexture(sprite ? sprite->texture.get() : nullptr);
    Rect uv = SpriteUv(sprite.get());
    Color c = DrawColor();
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;

    const bool hasBorder = sprite && sprite->border != Vec4(0.0f);
    // A full bar of a sliced sprite keeps its ends as well.
    if (hasBorder && (type == Type::Sliced || (type == Type::Filled && fillAmount >= 1.0f))) {
        AddSliced(mesh, r, c);
        return;
    }

    if (type != Type::Filled || fillAmount >= 1.0f) {
        mesh.AddQuad(r, uv, c);
        return;
    }
    float f = MathUtil::Clamp01(fillAmount);
    if (f <= 0.0f) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vec2 lo(0.0f), hi(1.0f);
        if (fillOrigin == 0)
            hi[axis] = f;
        else
            lo[axis] = 1.0f - f;
        // With a fill of 0.25, origin 0 keeps 0 to 0.25 of the axis, and another origin keeps 0.75
        // to 1.
        Rect part = Rect::MinMax(Lerp(r, lo), Lerp(r, hi));
        // A sliced sprite keeps its ends: the filled part is a shorter bar, not a cut one.
        if (hasBorder)
            AddSliced(mesh, part, c);
        else
            mesh.AddQuad(part, Rect::MinMax(Lerp(uv, lo), Lerp(uv, hi)), c);
        return;
    }
    // Radial: a fan from the centre, starting at the origin's edge and sweeping the filled share.
    constexpr float kTwoPi = 2 * kPi;
    // Angles grow clockwise from up, so origin 0 starts at half a turn (bottom) and origin 1 at a
    // quarter turn (right).
    float start = kTwoPi * 0.5f - static_cast<float>(fillOrigin % 4) * kTwoPi * 0.25f;  // 0 bottom
    float dir = fillClockwise ? 1.0f : -1.0f;
    // About 64 steps make a full turn; small fills still get at least 4.
    int steps = std::max(4, static_cast<int>(std::ceil(64 * f)));
    std::vector<Vec2> pts{r.center()}, uvs;
    for (int i = 0; i <= steps; ++i) pts.push_back(EdgePoint(r, start + dir * kTwoPi * f * i / steps));
    // The early return on an empty rectangle keeps this division valid.
    for (Vec2 p : pts) uvs.push_back(Lerp(uv, (p - r.min()) / r.size()));
    mesh.AddFan(pts, uvs, c);
}

float UiImage::PreferredWidth() const {
    return sprite ? sprite->rect.width : 0.0f;
}
float UiImage::PreferredHeight() const {
    return sprite ? sprite->rect.height : 0.0f;
}

void UiImage::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = rectTransform();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect.width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect.height);
}
