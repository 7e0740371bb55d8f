#pragma once
// A test world with a 1080x1920 screen, one root canvas at scale 1, and a clean input queue that the
// world applies every frame.
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/TestWorld.h"

class UiTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Input::Reset();
        Input::Attach(world());
        Screen::ClearOverrides();
        Screen::SetSizeOverride(1080, 1920);
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        Input::Reset();
        Screen::ClearOverrides();
        TestWorld::TearDown();
    }

    Canvas* MakeCanvas(const std::string& name, int order) {
        Canvas* c = Make<Canvas>(name);
        c->sortingOrder = order;
        return c;
    }
    // A rectangle under `parent` (the canvas by default): anchored at `anchor`, pivot there too.
    template <class T = RectTransform>
    T* MakeRect(const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Transform* parent = nullptr) {
        GameObject* o = world().CreateObject(name, parent ? parent : canvas->transform());
        RectTransform::Of(o)->Place(anchor, pos, size);
        if constexpr (std::is_same_v<T, RectTransform>)
            return RectTransform::Of(o);
        else
            return o->AddComponent<T>();
    }
    // An event system and a 400x100 dropdown at (100, 1000) whose caption is `*caption`.
    Dropdown* MakeDropdown(UiText** caption) {
        Make<EventSystem>("EventSystem");
        GameObject* o = MakeRect("Dropdown", {0, 0}, {100, 1000}, {400, 100})->gameObject();
        o->AddComponent<UiImage>();
        *caption = MakeRect<UiText>("Caption", {0, 0}, {0, 0}, {400, 100}, o->transform());
        auto* d = o->AddComponent<Dropdown>();
        d->captionText = *caption;
        return d;
    }
    void Tap(Vec2 p) {
        Input::ScriptTap(p);
        Frames(3);
    }

    Canvas* canvas = nullptr;
};
