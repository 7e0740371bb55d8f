#pragma once
// A control that shows the chosen option in its caption and, when clicked, a list of every option over
// the rest of the screen; picking one sets the value, clicking elsewhere closes the list. A list taller
// than the screen scrolls: a drag moves it without picking, and it opens with the chosen option in view.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

class Font;
class RectTransform;
class ScrollRect;
class TextGraphic;
class UiImage;
struct Sprite;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<TextGraphic> captionText;
    Ref<UiImage> captionImage;
    IntEvent onValueChanged;

    // The look of the list.
    std::shared_ptr<Sprite> listSprite;  // background of the list and of each item (sliced)
    Color listColor = Color::White();
    Color itemColor{1, 1, 1, 0};
    Color selectedItemColor{0.9f, 0.93f, 1.0f, 1.0f};
    Color itemTextColor{0.2f, 0.2f, 0.25f, 1.0f};
    float itemHeight = 0;    // 0: the dropdown's own height
    float itemFontSize = 0;  // 0: the caption's size
    // Root-canvas units at the foot of the screen the open list keeps clear of (a strip the app draws
    // over, such as an advertising banner).
    float listBottomClearance = 0;

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's object (none while closed), and its scroll view (the option buttons are the
    // children of its content).
    GameObject* ListObject() const { return list_.Get(); }
    ::ScrollRect* ListScroll() const { return scroll_.Get(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    static constexpr float kListPadding = 8;
    // How far the list keeps from the screen's edges when it is taller than the room there.
    static constexpr float kScreenMargin = 24;
    void PlaceList();
    // Scrolls the list so that the chosen row is in view (the list just opened).
    void ScrollToValue();
    int value_ = 0;
    float rowHeight_ = 0;
    Ref<GameObject> list_;
    Ref<RectTransform> panel_;
    Ref<RectTransform> content_;
    Ref<::ScrollRect> scroll_;
};
