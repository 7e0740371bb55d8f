/*
 * Builds the screens that close a level or a day, as trees of interface objects made in code, and
 * hands their parts to the components that run them through public fields. File-local helpers make
 * the recurring pieces (canvas, star, pill, button, skip text, reward body), and the builder
 * functions arrange these and fill in the fields. Words are given as phrase keys for a localizer,
 * so labels start empty. The reward, tool box and day end screens get their click listeners while
 * being built. The selfie frame's three buttons get theirs from BindEndControls, which therefore
 * has to run after BuildSelfieFrame.
 */
#include "content/EndScreensBuilder.h"

#include <map>

#include "album/SelfieFrame.h"
#include "content/GameSounds.h"
#include "content/HudSprites.h"
#include "content/ProgressionWidget.h"
#include "catalogue/LevelSeries.h"
#include "inventory/ProgressionController.h"
#include "device/HapticPlay.h"
#include "device/SoundPlay.h"
#include "inventory/MoneyHolder.h"
#include "inventory/RewardScreenAnimation.h"
#include "inventory/RvSingleRewardScreen.h"
#include "inventory/SingleRewardScreen.h"
#include "inventory/SkipRVLoader.h"
#include "level/DayEndPhase.h"
#include "level/DayProgressBar.h"
#include "level/EndPhase.h"
#include "localization/localizers/TextLocalizer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "ui/CanvasScaleController.h"
#include "ui/HintSprites.h"
#include "ui/ItemIcons.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteFlyier.h"
#include "ui/UiTheme.h"

using namespace UiTheme;

namespace {
constexpr int kCanvasOrder = 500;        // above the level screen and the hints, below the album
constexpr int kRewardCanvasOrder = 700;  // above the album, below the popup and the toast

// The Canvas goes on the root object itself, because RewardBody and BuildDayEndScreen fetch it
// from there again with GetComponent to fill ScreenCanvas.
GameObject* OwnCanvas(Transform* parent, const std::string& name, int order) {
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<Canvas>()->sortingOrder = order;
    // Positions and sizes in these screens are chosen for a canvas 1080 wide and 1920 high; a card
    // 780 wide, for example, leaves 150 on either side.
    root->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    root->AddComponent<CanvasScaleController>();
    return root;
}

// The phrase is a key kept by a localizer on the label's own object, so callers create the label
// with an empty text and pass the key here.
void Localized(UiText* label, const std::string& phrase) {
    label->gameObject()->AddComponent<Quillwerk::Localization::Localizers::TextLocalizer>()->_phrase = phrase;
}

UiImage* Picture(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
               std::shared_ptr<Sprite> sprite, Color color) {
    RectTransform* r = MakeRect(parent, name, anchor, position, size);
    auto* image = r->gameObject()->AddComponent<UiImage>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Pictures are decoration and take no taps, so one that lies on a button's face, such as the
    // play mark or the replay icon, does not get in the way of the button.
    image->raycastTarget = false;
    return image;
}

// With an empty phrase no localizer is added and the text stays blank for other code to fill;
// DayCompleteText is made this way.
UiText* Label(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
              Color color, const std::string& phrase = "") {
    RectTransform* r = MakeRect(parent, name, anchor, position, size);
    UiText* text = MakeLabel(r->transform(), "", fontSize, color, TextAnchor::MiddleCenter, true);
    if (!phrase.empty()) Localized(text, phrase);
    return text;
}

// A one-shot pop: hidden (scale 0) until the trigger, then it springs to full size and stays; the trigger
// again pops it once more.
std::shared_ptr<AnimatorController> PopController(const std::string& trigger) {
    // One controller is built per trigger name and then shared by every animator that asks for it,
    // so a change to a returned controller reaches all of them. On the first request operator[]
    // inserts an empty pointer, which is filled through the reference; later requests return
    // early.
    static std::map<std::string, std::shared_ptr<AnimatorController>> controllers;
    auto& c = controllers[trigger];
    if (c) return c;
    c = std::make_shared<AnimatorController>();
    c->AddTrigger(trigger);
    // Two equal keys make a flat curve, so the state holds its value for the whole clip.
    auto still = [](const char* name, float value) {
        auto clip = std::make_shared<AnimationClip>(name, 0.1f, true);
        clip->AddTrack("pop", {{0, value}, {0.1f, value}});
        return clip;
    };
    auto pop = std::make_shared<AnimationClip>("Pop", 0.42f);
    // The curve starts at the value of Off and ends at the value of On, so neither of those
    // changes makes a jump: 0 at the start, 1.3 at 0.22, back to 1 at 0.42. A repeated pop from On
    // does begin at 0 again, so the object vanishes briefly before it springs up.
    pop->AddTrack("pop", {{0, 0}, {0.22f, 1.3f}, {0.42f, 1}});
    c->AddState("Off", still("Off", 0));
    c->AddState("Pop", pop);
    c->AddState("On", still("On", 1));
    c->AddTransition("Off", "Pop").When(trigger);
    c->AddTransition("On", "Pop").When(trigger);
    // This change needs no trigger, unlike the other two. No transition leads back to Off, so an
    // object that has popped once stays visible.
    c->AddTransition("Pop", "On").AfterExitTime(1.0f);
    return c;
}

Animator* PopAnimator(GameObject* target, const std::string& trigger) {
    auto* animator = target->AddComponent<Animator>();
    animator->controller = PopController(trigger);
    Transform* t = target->transform();
    // The name must match the "pop" track of the clips in PopController. The lower limit keeps the
    // scale from being exactly zero, which could not be inverted: 0 becomes 0.0001, while 1.3
    // passes unchanged. The captured transform belongs to the same object as the animator.
    animator->Bind("pop", [t](float f) { t->localScale = Vec3(std::max(f, 0.0001f)); });
    return animator;
}

// A grey star with a golden one over it that pops in on "Star".
Animator* Star(Transform* parent, const std::string& name, Vec2 position, float size, Vec2 anchor = {0.5f, 0.5f}) {
    UiImage* base = Picture(parent, name, anchor, position, {size, size}, HudSprites::Star(160),
                          Color(1, 1, 1, 0.55f));
    UiImage* gold = Picture(base->transform(), "Gold", {0.5f, 0.5f}, {0, 0}, {size, size}, HudSprites::Star(160),
                          Palette::Sun);
    // The animator sits on the golden star alone, so the pale one beneath keeps its size and marks
    // the place of a star not yet earned.
    return PopAnimator(gold->gameObject(), SelfieFrame::StarTrigger);
}

// A white pill with an icon and a number.
UiText* Pill(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
             std::shared_ptr<Sprite> icon, Color iconColor, GameObject** holder) {
    RectTransform* root = MakeRect(parent, name, anchor, position, size);
    // A corner radius of half the height rounds the ends fully: a pill 86 high gets 43.
    MakePanel(root->transform(), "Panel", Palette::Paper, static_cast<int>(size.y * 0.5f));
    // The icon is 22 less than the height, and the text insets follow from it. For a height of 86
    // the icon is 64, with 11 free above and below; it runs from 14 to 78, and the text area
    // starts at 64 + 20 = 84.
    const float iconSize = size.y - 22;
    RectTransform* iconRect = MakeRect(root->transform(), "Icon", {0, 0.5f}, {14, 0}, {iconSize, iconSize});
    // With the pivot on the left edge, the x of 14 is the gap between the pill's edge and the
    // icon, whatever the icon's size.
    iconRect->pivot = {0, 0.5f};
    auto* image = iconRect->gameObject()->AddComponent<UiImage>();
    image->sprite = std::move(icon);
    image->color = iconColor;
    image->raycastTarget = false;
    RectTransform* textRect = MakeRect(root->transform(), "Amount", {0.5f, 0.5f}, {0, 0}, {0, 0});
    textRect->Stretch();
    textRect->SetOffsetMin({iconSize + 20, 0});
    textRect->SetOffsetMax({-24, 0});
    UiText* text = MakeLabel(textRect->transform(), "0", size.y * 0.55f, Palette::Ink, TextAnchor::MiddleCenter, true);
    // The holder is optional and receives the whole pill, while the return value is just the
    // number's text. Callers use the holder to attach further components, such as the coin flyer.
    if (holder) *holder = root->gameObject();
    return text;
}

// A themed button with a translated label, placed like MakeRect.
Button* PhraseButton(Transform* parent, const std::string& name, const std::string& phrase, Color color,
                     Vec2 anchor, Vec2 position, Vec2 size) {
    Button* button = MakeButton(parent, name, "", color, size);
    RectTransform::Of(button->gameObject())->Place(anchor, position, size);
    // This takes the first text found under the button, so it relies on MakeButton making a label
    // even for an empty caption, and it has to run before any other text is put on the button.
    Localized(button->gameObject()->GetComponentInChildren<UiText>(), phrase);
    GameSounds::Theme(button);
    return button;
}

// The play mark of an advert on a button's face, left of its label.
void AdvertMark(Button* button) {
    // The mark hangs under the face graphic, not under the button's root, so it follows the face
    // if that is moved or scaled. The button's targetGraphic must therefore be set already.
    Transform* face = button->targetGraphic->transform();
    RectTransform* disc = MakeRect(face, "Advert", {0, 0.5f}, {34, 0}, {84, 84});
    disc->pivot = {0, 0.5f};
    auto* circle = disc->gameObject()->AddComponent<UiImage>();
    circle->sprite = UiSprites::Circle(96);
    circle->color = Color(1, 1, 1, 0.9f);
    circle->raycastTarget = false;
    Picture(disc->transform(), "Play", {0.5f, 0.5f}, {5, 0}, {44, 44}, HintSprites::Arrow(64, 'r'), Palette::Ink);
}

// A text that is a button (a quiet way out: "No, thanks"); its object is the skip loader's.
Button* SkipText(Transform* parent, const std::string& phrase, Vec2 position, UiText** label) {
    RectTransform* r = MakeRect(parent, "Skip", {0.5f, 0}, position, {520, 110});
    auto* hit = r->gameObject()->AddComponent<UiImage>();
    // An invisible image gives the button its full 520 by 110 tap area, larger than the letters
    // themselves.
    hit->color = Color(1, 1, 1, 0);
    UiText* text = MakeLabel(r->transform(), "", 48, Color::White(), TextAnchor::MiddleCenter, true);
    Localized(text, phrase);
    auto* shadow = text->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = Color(0.1f, 0.05f, 0.2f, 0.6f);
    shadow->effectDistance = {0, -3};
    auto* button = r->gameObject()->AddComponent<Button>();
    // The visible text is the target graphic, since a tint on the fully transparent image would
    // not be seen.
    button->targetGraphic = text;
    GameSounds::Theme(button);
    if (label) *label = text;
    return button;
}

// The loader is put on the owner, not on the skip object it is given, so switching the skip object
// off leaves the loader's own object active.
SkipRVLoader* Loader(GameObject* owner, Button* skip, UiText* text, float delay) {
    auto* loader = owner->AddComponent<SkipRVLoader>();
    loader->SkipTextGO = skip->gameObject();
    loader->SkipText = text;
    loader->DelayBeforeShowingSkipRV = delay;
    return loader;
}

// Each call adds another component, and one object may carry several, as the selfie frame's root
// does. Keep the returned pointer, because a lookup by type could not tell them apart.
HapticPlay* Haptic(GameObject* owner, HapticType type) {
    auto* haptic = owner->AddComponent<HapticPlay>();
    haptic->Haptic = type;
    return haptic;
}

// A dim full-screen backdrop with a soft sunburst behind the centre.
void Backdrop(Transform* root, float dim) {
    RectTransform* back = MakeRect(root, "Backdrop", {0.5f, 0.5f}, {0, 0}, {0, 0});
    back->Stretch();
    // Unlike Picture, this leaves the image's raycastTarget at its default, and BuildRewardScreen
    // uses the image as the face of its full-screen button.
    back->gameObject()->AddComponent<UiImage>()->color = Color(0.14f, 0.1f, 0.2f, dim);
}

// The common body of the two reward screens: title pill, a glow, the icon popping in, the animation.
RewardScreenAnimation* RewardBody(GameObject* root, const std::string& title, UiImage** icon) {
    // The backdrop has to be made first: it lies behind everything added later, and
    // BuildRewardScreen finds it as the root's first child.
    Backdrop(root->transform(), 0.72f);
    RectTransform* head = MakeRect(root->transform(), "Title", {0.5f, 0.5f}, {0, 560}, {640, 130});
    MakePanel(head->transform(), "Pill", Palette::Coral, 65, false);
    Label(head->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {600, 110}, 64, Color::White(), title);
    RectTransform* burst = MakeRect(root->transform(), "Burst", {0.5f, 0.5f}, {0, 80}, {0, 0});
    UiImage* glow = Picture(burst->transform(), "Glow", {0.5f, 0.5f}, {0, 0}, {720, 720}, UiSprites::Circle(256),
                          Color(1.0f, 0.86f, 0.45f, 0.35f));
    // The endless pulse runs on the glow and not on the burst around it, because the pop animator
    // below writes the burst's scale and the two would overwrite each other.
    DOScale(glow->transform(), 1.12f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Picture(burst->transform(), "Disc", {0.5f, 0.5f}, {0, 0}, {460, 460}, UiSprites::Circle(256), Palette::Cream);
    *icon = Picture(burst->transform(), "Item", {0.5f, 0.5f}, {0, 0}, {300, 300}, UiSprites::Circle(128),
                  Color::White());
    auto* animation = root->AddComponent<RewardScreenAnimation>();
    animation->ScreenCanvas = root->GetComponent<Canvas>();
    // The pop scales the glow, disc and item together, as they are all children of the burst; the
    // title and the backdrop stay still.
    animation->Animator = PopAnimator(burst->gameObject(), RewardScreenAnimation::PlayTrigger);
    animation->Sound = GameSounds::MakePlayer(root->transform(), "reward");
    animation->Haptic = Haptic(root, HapticType::Success);
    return animation;
}
}  // namespace

namespace EndScreensBuilder {
// The levels and the money holder may be null, and the parts that depend on them are then left
// unset. The coins pointer is written without a check and must be valid; it receives the flyer
// attached to the money pill.
SelfieFrame* BuildSelfieFrame(Transform* parent, const LevelSeries* levels, MoneyHolder* money, SpriteFlyier** coins) {
    GameObject* root = OwnCanvas(parent, "SelfieFrame", kCanvasOrder);
    auto* frame = root->AddComponent<SelfieFrame>();
    RectTransform* holder = MakeRect(root->transform(), "SelfieHolder", {0.5f, 0.5f}, {0, 0}, {0, 0});
    holder->Stretch();
    frame->SelfieHolder = holder->gameObject();
    Transform* h = holder->transform();

    // The stars along the top, the middle one larger and higher.
    frame->TopStars = {Star(h, "Star1", {-200, 610}, 160), Star(h, "Star2", {0, 640}, 200),
                       Star(h, "Star3", {200, 610}, 160)};

    // The photo card.
    RectTransform* card = MakeRect(h, "Card", {0.5f, 0.5f}, {0, 50}, {780, 940});
    MakePanel(card->transform(), "Panel", Palette::Paper, 48);
    RectTransform* photo = MakeRect(card->transform(), "Photo", {0.5f, 1}, {0, -30}, {712, 600});
    photo->pivot = {0.5f, 1};
    MakePanel(photo->transform(), "Mat", Palette::Cream, 30, false);
    Picture(photo->transform(), "Heart", {0.5f, 0.5f}, {0, 0}, {160, 160}, HudSprites::Heart(160),
          Color(1, 0.42f, 0.55f, 0.35f));
    // The picture starts without a sprite; whoever holds the frame supplies the photo through
    // SelfieImage. It is made after the heart and so lies over it.
    frame->SelfieImage = Picture(photo->transform(), "Selfie", {0.5f, 0.5f}, {0, 0}, {700, 588}, nullptr, Color::White());
    // A photo of another shape is fitted inside the 700 by 588 area rather than stretched to it.
    frame->SelfieImage->preserveAspect = true;
    frame->LikesText = Pill(photo->transform(), "Likes", {0, 1}, {20, -20}, {250, 86}, HudSprites::Heart(96),
                            Palette::Coral, &frame->LikesHolder);
    frame->MoneyText = Pill(card->transform(), "Money", {0.5f, 1}, {0, -630}, {320, 104}, HintSprites::Coin(128),
                            Color::White(), &frame->MoneyHolder);

    // The way to the next reward item, under the card.
    ProgressionController* progression = ProgressionWidget::Create(h, {0.5f, 0.5f}, {0, -488});
    // Without levels the callback stays unset. With them it keeps both raw pointers, so the series
    // and the widget must live as long as the callback can be called; the level list is fetched
    // anew at each call.
    if (levels)
        frame->RefreshItemProgress = [progression, levels](int index) {
            progression->Refresh(levels->GetLevels(), index, true);
        };

    // The three rating bars with a star at the end of each.
    const Color barColors[] = {Palette::Grape, Palette::Sky, Palette::Leaf};
    for (int i = 0; i < 3; ++i) {
        // The bars step down by 62, to -730, -792 and -854 from the card's top. With a bar height
        // of 40 that leaves 22 between neighbours, and the last one still lies within the card's
        // 940.
        const float y = -730 - i * 62.0f;
        ProgressBar* bar = ProgressBar::Create(card->transform(), "Bar" + std::to_string(i + 1), {0.5f, 1},
                                               {-36, y}, {580, 40}, barColors[i]);
        bar->AnimatedFillDuration = 0.45f;
        bar->Ease = Ease::OutQuad;
        bar->Show();
        // A bar and its star are added in the same pass, so the same index in both lists means the
        // same rating.
        frame->ProgressBars.push_back(bar);
        frame->ProgressBarStars.push_back(
            Star(card->transform(), "BarStar" + std::to_string(i + 1), {300, y}, 64, {0.5f, 1}));
    }

    // The controls: double the money through an advert, replay, and (later) go on without it.
    frame->RVButton = PhraseButton(h, "DoubleCoins", "double_coins", Palette::Sun, {0.5f, 0}, {90, 236}, {600, 170});
    AdvertMark(frame->RVButton);
    frame->RVButtonGreyOut = frame->RVButton->gameObject()->AddComponent<GreyOutEffect>();
    // The grey-out effect is attached switched off, so the button starts with its normal look.
    frame->RVButtonGreyOut->SetEnabled(false);
    Button* replay = MakeButton(h, "Replay", "", Palette::Teal, {170, 170});
    RectTransform::Of(replay->gameObject())->Place({0.5f, 0}, {-330, 236}, {170, 170});
    Picture(replay->targetGraphic->transform(), "Icon", {0.5f, 0.5f}, {0, 0}, {100, 100}, HudSprites::Restart(128),
          Color::White());
    // The replay button shows an icon instead of a phrase and so bypasses PhraseButton, which
    // would otherwise have applied the sound theme.
    GameSounds::Theme(replay);
    frame->ReplayButton = replay;
    UiText* skipLabel = nullptr;
    frame->SkipButton = SkipText(h, "no_thanks", {0, 100}, &skipLabel);
    // The loader goes on the root because the holder, which contains the skip button, is
    // deactivated at the end of this function.
    frame->LoadingIndicator = Loader(root, frame->SkipButton, skipLabel, 1.2f);

    frame->PhotoEnterHaptic = Haptic(root, HapticType::MediumImpact);
    frame->StarFillHaptic = Haptic(root, HapticType::LightImpact);
    frame->TopStarsAppearHaptic = Haptic(root, HapticType::SoftImpact);
    frame->ProgressBar100Sound = GameSounds::MakePlayer(root->transform(), "progress_bar_100");
    // The sounds are added in the order of the stars, so index 0 in TopStarsSounds goes with index
    // 0 in TopStars, and so on.
    for (const char* name : {"top_star_1", "top_star_2", "top_star_3"})
        frame->TopStarsSounds.push_back(GameSounds::MakePlayer(root->transform(), name));

    // MoneyHolder was filled in by the Pill call for the money text, so this has to come after it.
    auto* flyer = frame->MoneyHolder->AddComponent<SpriteFlyier>();
    if (money) flyer->Destination = RectTransform::Of(money->gameObject());
    *coins = flyer;
    // Just the holder is hidden, not the root: the frame component, its loader, haptics and sound
    // players stay on active objects, and showing the screen means activating SelfieHolder.
    holder->gameObject()->SetActive(false);
    return frame;
}

SingleRewardScreen* BuildRewardScreen(Transform* parent, IconSprite icons) {
    GameObject* root = OwnCanvas(parent, "RewardScreen", kRewardCanvasOrder);
    auto* screen = root->AddComponent<SingleRewardScreen>();
    screen->RewardScreenAnimation = RewardBody(root, "new_item", &screen->ItemImage);
    screen->IconSprite = std::move(icons);
    Label(root->transform(), "TapToContinue", {0.5f, 0.5f}, {0, -420}, {800, 90}, 48, Color::White(),
          "tap_to_continue");
    // The whole screen is the tap target.
    auto* tap = root->AddComponent<Button>();
    // The first child is the backdrop made by RewardBody. It covers the whole canvas, which is
    // what lets a tap anywhere count; another child placed before it would change the tap area.
    tap->targetGraphic = root->transform()->children().front()->gameObject()->GetComponent<UiImage>();
    // Without this, pressing would apply the button's state colours to the whole backdrop.
    tap->transition = Selectable::Transition::None;
    tap->onClick.AddListener([screen] { screen->Click(); });
    screen->ScreenButton = tap;
    return screen;
}

// This shares RewardBody with the plain reward screen but has no full-screen tap: the player
// leaves through the claim button, which runs ClaimWithRv, or through the skip text, which runs
// Click.
RvSingleRewardScreen* BuildToolBoxScreen(Transform* parent, IconSprite icons) {
    GameObject* root = OwnCanvas(parent, "ToolBoxScreen", kRewardCanvasOrder);
    auto* screen = root->AddComponent<RvSingleRewardScreen>();
    screen->RewardScreenAnimation = RewardBody(root, "tool_box", &screen->ItemImage);
    screen->IconSprite = std::move(icons);
    screen->ClaimButton =
        PhraseButton(root->transform(), "Claim", "claim", Palette::Leaf, {0.5f, 0.5f}, {30, -400}, {600, 170});
    AdvertMark(screen->ClaimButton);
    screen->RvButtonGreyOut = screen->ClaimButton->gameObject()->AddComponent<GreyOutEffect>();
    screen->RvButtonGreyOut->SetEnabled(false);
    screen->ClaimButton->onClick.AddListener([screen] { screen->ClaimWithRv(); });
    UiText* skipLabel = nullptr;
    screen->SkipButton = SkipText(root->transform(), "no_thanks", {0, 300}, &skipLabel);
    screen->SkipButton->onClick.AddListener([screen] { screen->Click(); });
    screen->SkipRVLoader = Loader(root, screen->SkipButton, skipLabel, 1.5f);
    return screen;
}

// Nothing is returned; the results are the fields set on the phase. The phase must not be null and
// has to outlive the buttons, whose listeners keep its raw pointer. The money holder may be null,
// and the flyer then gets no destination.
void BuildDayEndScreen(Transform* parent, DayEndPhase* phase, MoneyHolder* money) {
    GameObject* root = OwnCanvas(parent, "DayEndScreen", kCanvasOrder);
    Backdrop(root->transform(), 0.45f);
    RectTransform* card = MakeRect(root->transform(), "Card", {0.5f, 0.5f}, {0, 60}, {860, 1080});
    MakePanel(card->transform(), "Panel", Palette::Cream, 56);
    RectTransform* head = MakeRect(card->transform(), "Title", {0.5f, 1}, {0, 60}, {680, 140});
    // With its pivot on the top edge, the title begins 60 above the card; being 140 high, it
    // overlaps the card by 80.
    head->pivot = {0.5f, 1};
    MakePanel(head->transform(), "Pill", Palette::Coral, 70, false);
    phase->DayCompleteText = Label(head->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {640, 120}, 60, Color::White());
    Label(card->transform(), "TipJarLabel", {0.5f, 1}, {0, -150}, {700, 80}, 50, Palette::Ink, "tip_jar");

    // The jar: a glass with a lid and a heap of coins.
    RectTransform* jar = MakeRect(card->transform(), "Jar", {0.5f, 0.5f}, {0, 40}, {400, 460});
    auto* glass = jar->gameObject()->AddComponent<UiImage>();
    glass->sprite = UiSprites::RoundedRect(90);
    glass->type = UiImage::Type::Sliced;
    glass->color = Color(0.72f, 0.88f, 0.95f, 0.75f);
    Picture(jar->transform(), "Lid", {0.5f, 1}, {0, 30}, {300, 70}, UiSprites::RoundedRect(28), Palette::Sky)->type =
        UiImage::Type::Sliced;
    // Offsets from the jar's centre. Coins later in the list are drawn over earlier ones, so the
    // order shapes the heap as much as the positions do.
    const Vec2 coinsAt[] = {{-110, -150}, {0, -160}, {110, -150}, {-60, -70}, {60, -75}, {0, 10}, {-120, -60},
                            {120, -65}};
    for (size_t i = 0; i < std::size(coinsAt); ++i)
        Picture(jar->transform(), "Coin" + std::to_string(i), {0.5f, 0.5f}, coinsAt[i], {120, 120},
              HintSprites::Coin(128), Color::White());
    // Added after the coins so that the highlight lies over them, as if on the front of the glass.
    Picture(jar->transform(), "Shine", {0.5f, 0.5f}, {-120, 60}, {40, 220}, UiSprites::RoundedRect(20),
          Color(1, 1, 1, 0.45f))
        ->type = UiImage::Type::Sliced;
    // The endless wobble is on the jar, since the card's scale belongs to the pop animator set up
    // further down.
    DOPunchScale(jar->transform(), Vec3(0.04f), 1.6f, 2, 0.5f).SetLoops(-1);

    GameObject* pill = nullptr;
    phase->MoneyText = Pill(card->transform(), "Tips", {0.5f, 0}, {0, 180}, {340, 110}, HintSprites::Coin(128),
                            Color::White(), &pill);
    auto* flyer = pill->AddComponent<SpriteFlyier>();
    if (money) flyer->Destination = RectTransform::Of(money->gameObject());
    flyer->NumberOfSpritesToGenerate = 16;
    phase->MoneySpriteFlyer = flyer;

    phase->WatchButton =
        PhraseButton(root->transform(), "Collect", "claim", Palette::Leaf, {0.5f, 0}, {30, 300}, {620, 170});
    AdvertMark(phase->WatchButton);
    phase->WatchButtonUnavailable = phase->WatchButton->gameObject()->AddComponent<GreyOutEffect>();
    phase->WatchButtonUnavailable->SetEnabled(false);
    phase->WatchButton->onClick.AddListener([phase] { phase->WatchRV(); });
    UiText* skipLabel = nullptr;
    phase->SkipButton = SkipText(root->transform(), "no_thanks", {0, 150}, &skipLabel);
    phase->SkipButton->onClick.AddListener([phase] { phase->Skip(); });
    phase->SkipRVLoader = Loader(root, phase->SkipButton, skipLabel, 1.5f);

    auto* tips = root->AddComponent<RewardScreenAnimation>();
    tips->ScreenCanvas = root->GetComponent<Canvas>();
    // The card pops in with the title, jar and tips inside it; the two buttons are children of the
    // root and do not scale with it.
    tips->Animator = PopAnimator(card->gameObject(), RewardScreenAnimation::PlayTrigger);
    tips->Sound = GameSounds::MakePlayer(root->transform(), "success");
    tips->Haptic = Haptic(root, HapticType::Success);
    phase->RewardTips = tips;
    phase->SuccessRVSound = GameSounds::MakePlayer(root->transform(), "success_rv");
    phase->MoneyCountingSound = GameSounds::MakePlayer(root->transform(), "money_count");
}

DayProgressBar* BuildDayProgressBar(Transform* hudRoot) {
    RectTransform* row = MakeRect(hudRoot, "DayProgress", {0.5f, 1}, {0, -380}, {640, 96});
    row->pivot = {0.5f, 1};
    MakePanel(row->transform(), "Panel", Color(1, 1, 1, 0.85f), 48);
    RectTransform* slots = MakeRect(row->transform(), "Days", {0.5f, 0.5f}, {0, 0}, {600, 80});
    auto* layout = slots->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Slots are 68 wide, so six take 6 * 68 + 5 * 26 = 538 of the 600 available, while seven would
    // need 632 and spill over the edges.
    layout->spacing = 26;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The layout group just positions the slots. With size control and expansion off, each keeps
    // the 68 by 68 that DayTemplate gives it.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* bar = row->gameObject()->AddComponent<DayProgressBar>();
    bar->DaysHolder = slots->gameObject();
    bar->EmptyDay = HudSprites::Ring(128, 0.24f);
    bar->FullDay = HudSprites::CheckDisc(128);
    bar->EmptyWithStarDay = HudSprites::Star(128);
    // Makes one slot under the given parent and returns its image without a sprite; the three day
    // sprites above are there for the bar to choose from.
    bar->DayTemplate = [](Transform* parent) {
        GameObject* slot = GameObject::Create("Day", parent);
        RectTransform::Of(slot)->sizeDelta = {68, 68};
        auto* image = slot->AddComponent<UiImage>();
        image->color = Palette::Coral;
        image->raycastTarget = false;
        return image;
    };
    bar->DayFillSound = GameSounds::MakePlayer(row->transform(), "day_fill");
    bar->DayFillHaptic = Haptic(row->gameObject(), HapticType::LightImpact);
    // The bar component is on this same object, so the row itself has to be activated before the
    // bar can be seen.
    row->gameObject()->SetActive(false);
    return bar;
}

// Call this once per frame and phase: AddListener adds to the listeners already there, so a second
// call would make every tap act twice. The listeners keep the raw phase pointer, so the phase must
// outlive the buttons.
void BindEndControls(SelfieFrame* frame, EndPhase* phase) {
    frame->RVButton->onClick.AddListener([phase] { phase->ShowRV(); });
    frame->SkipButton->onClick.AddListener([phase] { phase->SkipRV(); });
    frame->ReplayButton->onClick.AddListener([phase] { phase->ReplayLevel(); });
}
}  // namespace EndScreensBuilder
