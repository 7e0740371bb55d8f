/*
 * Scrolls a content rectangle behind a view by drag, wheel, glide and spring-back. Bounds are
 * compared in the view's own units, and CalculateOffset gives the move that would bring the
 * content back within its limits. The drag handlers place the content directly, while LateUpdate
 * measures its speed during the drag and uses it for the glide after release. User and glide
 * movement goes through SetContentPosition, which holds disabled axes still and reports changes.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/input/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace {
// Damps an overshoot so that it approaches the view size but never reaches it, keeping its sign.
// With a view of 100, an overshoot of 100 gives about 35.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Moves towards the target like a critically damped spring; e approximates exp(-x), which keeps
// long frames stable. The caller must keep velocity between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target: going from 0 to 10, a result of 10.2 is cut
    // to 10 and the velocity becomes 0.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    return viewport ? viewport.Get() : RectTransform::Of(gameObject());
}

Rect ScrollRect::ViewBounds() const {
    return View()->rect();
}

// The corners go through screen space, so scales between the content and the view are accounted
// for.
Rect ScrollRect::ContentBounds() const {
    if (!content) return {};
    RectTransform* v = View();
    Rect s = content->ScreenRect();
    Vec2 a = v->ScreenToLocal(s.min()), b = v->ScreenToLocal(s.max());
    Rect c = Rect::MinMax(glm::min(a, b), glm::max(a, b));
    // Content smaller than the view behaves as if it were as large, growing around its pivot.
    Rect view = ViewBounds();
    Vec2 lo = c.min(), hi = c.max();
    for (int i = 0; i < 2; ++i) {
        float excess = view.size()[i] - c.size()[i];
        if (excess > 0) {
            // A view of 100 and content of 60 leave an excess of 40; with a pivot of 1 it all goes
            // on the low side, so the content rests against the top or right edge.
            lo[i] -= excess * content->pivot[i];
            hi[i] += excess * (1 - content->pivot[i]);
        }
    }
    return Rect::MinMax(lo, hi);
}

// 0 shows the left or bottom end, 1 the right or top. With 200 units hidden and the content
// starting 100 below the view's minimum, the result is 0.5. It is not clamped, so overscrolling
// leaves 0..1.
float ScrollRect::NormalizedPosition(int axis) const {
    Rect view = ViewBounds(), c = ContentBounds();
    float hidden = c.size()[axis] - view.size()[axis];
    if (hidden <= 0.001f) return view.min()[axis] > c.min()[axis] + 0.001f ? 1.0f : 0.0f;
    return (view.min()[axis] - c.min()[axis]) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
    if (!content) return;
    Rect view = ViewBounds(), c = ContentBounds();
    float hidden = c.size()[axis] - view.size()[axis];
    float wantedMin = view.min()[axis] - value * hidden;
    float move = wantedMin - c.min()[axis];
    if (std::abs(move) > 0.001f) {
        content->anchoredPosition[axis] += move;
        // Stops the glide on this axis, which would otherwise carry the content away from the
        // position just set.
        velocity[axis] = 0;
        onValueChanged.Invoke(normalizedPosition());
    }
}

// Each axis that moves notifies on its own, so listeners can be called twice, the first time with
// the old y.
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

// The correction needed after moving the content by delta. With a view of 0..100 and content that
// would land at 50..350, x gets -50, closing the gap on the left.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset(0);
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect view = ViewBounds(), c = ContentBounds();
    Vec2 lo = c.min() + delta, hi = c.max() + delta;
    if (horizontal) {
        if (lo.x > view.xMin())
            offset.x = view.xMin() - lo.x;
        else if (hi.x < view.xMax())
            offset.x = view.xMax() - hi.x;
    }
    if (vertical) {
        if (hi.y < view.yMax())
            offset.y = view.yMax() - hi.y;
        else if (lo.y > view.yMin())
            offset.y = view.yMin() - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    if (!content) return;
    if (!horizontal) p.x = content->anchoredPosition.x;
    if (!vertical) p.y = content->anchoredPosition.y;
    // Listeners and the changed mark are skipped when nothing moved, so resting content costs no
    // updates.
    if (p != content->anchoredPosition) {
        content->anchoredPosition = p;
        gameObject()->world().MarkChanged();  // also while it glides on after a fling
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vec2 ScrollRect::PointerLocal(Vec2 screen) const {
    return View()->ScreenToLocal(screen);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    velocity = Vec2(0);
    dragging_ = true;
    // From where the press began, so the content stays under the finger past the drag threshold.
    pointerStart_ = PointerLocal(e.pressPosition);
    contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    // Measured from the start of the drag rather than the last event, so corrections at the edges
    // do not accumulate.
    Vec2 pos = contentStart_ + (PointerLocal(e.position) - pointerStart_);
    Vec2 offset = CalculateOffset(pos - content->anchoredPosition);
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Vec2 view = ViewBounds().size();
        // pos is already back at the limit here; offset points inwards, so subtracting its damped
        // value lets the content stick out a little. An offset of -100 in a view of 100 leaves it
        // about 35 past the edge.
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0) pos[i] -= RubberDelta(offset[i], view[i]);
    }
    SetContentPosition(pos);
}

// velocity is kept on purpose: the next LateUpdate glides on with it.
void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    // Unscaled time keeps scrolling alive while the game's time scale is 0. The check below also
    // protects the division by dt.
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vec2 wheel = Input::mouseScrollDelta();
    Vec3 pointer = Input::mousePosition();
    if (wheel != Vec2(0) && !dragging_ && View()->ContainsScreenPoint({pointer.x, pointer.y})) {
        // A vertical-only view also scrolls with a sideways wheel, and the other way round.
        if (!horizontal) wheel = Vec2(0, wheel.y + wheel.x);
        if (!vertical) wheel = Vec2(wheel.x + wheel.y, 0);
        // y is negated because scrolling up must move the content down to reveal what lies above.
        // The full correction follows, so the wheel stops at the edges even in Elastic mode.
        Vec2 pos = content->anchoredPosition + Vec2(wheel.x, -wheel.y) * scrollSensitivity;
        pos += CalculateOffset(pos - content->anchoredPosition);
        velocity = Vec2(0);
        SetContentPosition(pos);
    }
    Vec2 offset = CalculateOffset(Vec2(0));
    if (!dragging_ && (offset != Vec2(0) || velocity != Vec2(0))) {
        Vec2 pos = content->anchoredPosition;
        for (int i = 0; i < 2; ++i) {
            if (movementType == MovementType::Elastic && offset[i] != 0) {
                float speed = velocity[i];
                pos[i] = SmoothDamp(pos[i], pos[i] + offset[i], speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity[i] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, a speed of 1000 falls to 500 after half a second and 250 after a whole
                // one.
                velocity[i] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[i]) < 1) velocity[i] = 0;
                pos[i] += velocity[i] * dt;
            } else {
                velocity[i] = 0;
            }
        }
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition);
        SetContentPosition(pos);
    }
    if (dragging_ && inertia && hasPrevious_) {
        Vec2 v = (content->anchoredPosition - previous_) / dt;
        // Blends in the newest speed by dt * 10, so one uneven frame does not decide the fling: a
        // 0.02 s frame counts for a fifth, one of 0.1 s or more replaces the old value.
        velocity = glm::mix(velocity, v, std::min(1.0f, dt * 10));
    }
    // Recorded outside drags too, so the first frame of a drag measures only that frame's
    // movement.
    previous_ = content->anchoredPosition;
    hasPrevious_ = true;
}
