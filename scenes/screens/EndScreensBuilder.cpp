/*
 * Builds the screens that close a level or a day, plus the day progress row for the HUD, as trees
 * of objects whose parts are stored in the fields of the component that later drives them. The
 * selfie, reward and tool box builders return that component, while the day-end builder fills the
 * DayEndPhase it is given. The two reward screens share RewardBody and, like the day-end screen,
 * connect their buttons while being built. The selfie frame's buttons do nothing until
 * BindEndControls joins them to an EndPhase, so that call has to follow BuildSelfieFrame. Coins
 * fly towards the money holder's rect when one is passed in.
 */
#include "scenes/screens/EndScreensBuilder.h"

#include <map>

#include "album/screens/SelfieFrame.h"
#include "album/screens/ShareButton.h"
#include "art/sounds/GameSounds.h"
#include "art/sprites/HudSprites.h"
#include "scenes/parts/ProgressionWidget.h"
#include "scenes/parts/ScreenParts.h"
#include "ui/OwnCanvas.h"
#include "catalogue/LevelSeries.h"
#include "device/HapticPlay.h"
#include "device/SoundPlay.h"
#include "inventory/screens/MoneyHolder.h"
#include "inventory/screens/RewardScreenAnimation.h"
#include "inventory/screens/RvSingleRewardScreen.h"
#include "inventory/screens/SingleRewardScreen.h"
#include "inventory/screens/SkipRVLoader.h"
#include "level/DayEndPhase.h"
#include "level/DayProgressBar.h"
#include "level/EndPhase.h"
#include "level/LevelController.h"
#include "level/SelfieTool.h"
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
#include "platform/render/Texture2D.h"
#include "shirt/camera/Screenshot.h"
#include "shirt/model/TShirtController.h"
#include "ui/CanvasScaleController.h"
#include "ui/HintSprites.h"
#include "ui/ItemIcons.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteFlyier.h"
#include "ui/UiTheme.h"
#include "common/CanvasOrder.h"

using namespace UiTheme;
using namespace ScreenParts;

namespace {
constexpr int kCanvasOrder = CanvasOrder::EndScreens;
constexpr int kRewardCanvasOrder = CanvasOrder::RewardScreens;

// A grey star with a golden one over it that pops in on "Star".
Animator* Star(Transform* parent, const std::string& name, Vec2 position, float size, Vec2 anchor = {0.5f, 0.5f}) {
    // The grey star stays as the empty slot. The returned animator sits on the golden child alone,
    // so a star that isn't earned still shows its place.
    UiImage* base = Picture(parent, name, anchor, position, {size, size}, HudSprites::Star(160),
                          Color(1, 1, 1, 0.55f));
    UiImage* gold = Picture(base->transform(), "Gold", {0.5f, 0.5f}, {0, 0}, {size, size}, HudSprites::Star(160),
                          Palette::Sun);
    return PopAnimator(gold->gameObject(), SelfieFrame::StarTrigger);
}

// The common body of the two reward screens: title pill, a glow, the icon popping in, the animation.
RewardScreenAnimation* RewardBody(GameObject* root, const std::string& title, UiImage** icon, UiText** name) {
    // Has to be the first thing built under the root: BuildRewardScreen takes the root's first
    // child as the graphic of its full-screen tap button.
    Backdrop(root->transform(), 0.72f);
    RectTransform* head = MakeRect(root->transform(), "Title", {0.5f, 0.5f}, {0, 560}, {640, 130});
    MakePanel(head->transform(), "Pill", Deep(Palette::Coral), 65, false);
    Label(head->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {600, 110}, 64, Color::White(), title);
    // An empty point rather than a box: the glow, disc, item and name hang around it, so popping
    // this one object brings them all in together.
    RectTransform* burst = MakeRect(root->transform(), "Burst", {0.5f, 0.5f}, {0, 80}, {0, 0});
    UiImage* glow = Picture(burst->transform(), "Glow", {0.5f, 0.5f}, {0, 0}, {720, 720}, UiSprites::Circle(256),
                          Color(1.0f, 0.86f, 0.45f, 0.35f));
    // Breathes between full size and 1.12 for as long as the screen exists. The tween is on the
    // glow itself, leaving the scale of the burst to the pop animation.
    DOScale(glow->transform(), 1.12f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Picture(burst->transform(), "Disc", {0.5f, 0.5f}, {0, 0}, {460, 460}, UiSprites::Circle(256), Palette::Cream);
    *icon = Picture(burst->transform(), "Item", {0.5f, 0.5f}, {0, 0}, {300, 300}, UiSprites::Circle(128),
                  Color::White());
    // The item's name on a pill under the disc.
    RectTransform* plate = MakeRect(burst->transform(), "Name", {0.5f, 0.5f}, {0, -300}, {720, 110});
    // The disc reaches 230 below the burst's centre and this plate spans 245 to 355 below it,
    // leaving a gap of 15. The name stays on one line and shrinks from 52 down to 26 at the least
    // to fit.
    MakePanel(plate->transform(), "Pill", Palette::Paper, 55, false);
    *name = Label(plate->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {660, 96}, 52, Palette::Ink);
    (*name)->wrap = false;
    (*name)->autoSize = true;
    (*name)->fontSizeMin = 26;
    auto* animation = root->AddComponent<RewardScreenAnimation>();
    // Read from the root itself, so callers must pass the object that carries the canvas, not one
    // of its children.
    animation->ScreenCanvas = root->GetComponent<Canvas>();
    animation->Animator = PopAnimator(burst->gameObject(), RewardScreenAnimation::PlayTrigger);
    animation->Sound = GameSounds::MakePlayer(root->transform(), "reward");
    animation->Haptic = Haptic(root, HapticType::Success);
    return animation;
}
}  // namespace

namespace EndScreensBuilder {
// `coins` is written without a check and must point somewhere; `money` may be null. The buttons
// come out without listeners.
SelfieFrame* BuildSelfieFrame(Transform* parent, const LevelSeries* levels, MoneyHolder* money, SpriteFlyier** coins) {
    GameObject* root = OwnCanvas::Create("SelfieFrame", parent, kCanvasOrder);
    auto* frame = root->AddComponent<SelfieFrame>();
    // Holds what is seen, apart from the root, so that hiding it leaves the root with the frame
    // component, haptics and sound players active. It starts with no size and takes its parent's
    // through Stretch.
    RectTransform* holder = MakeRect(root->transform(), "SelfieHolder", {0.5f, 0.5f}, {0, 0}, {0, 0});
    holder->Stretch();
    frame->SelfieHolder = holder->gameObject();
    Transform* h = holder->transform();

    // The stars along the top, the middle one larger and higher.
    frame->TopStars = {Star(h, "Star1", {-200, 610}, 160), Star(h, "Star2", {0, 640}, 200),
                       Star(h, "Star3", {200, 610}, 160)};

    // The photo card.
    RectTransform* card = MakeRect(h, "Card", {0.5f, 0.5f}, {0, 88}, {780, 865});
    MakePanel(card->transform(), "Panel", Palette::Paper, 48);
    RectTransform* photo = MakeRect(card->transform(), "Photo", {0.5f, 1}, {0, -30}, {712, 525});
    // Hangs the photo from its top edge: the offset of -30 then puts that edge 30 below the top of
    // the card, whatever the photo's height.
    photo->pivot = {0.5f, 1};
    MakePanel(photo->transform(), "Mat", Palette::Cream, 30, false);
    Picture(photo->transform(), "Heart", {0.5f, 0.5f}, {0, 0}, {160, 160}, HudSprites::Heart(160),
          Color(1, 0.42f, 0.55f, 0.35f));
    // Has no sprite until the selfie is taken. It comes after the heart so that the picture covers
    // it, and keeps its own proportions instead of being stretched to 700 by 513.
    frame->SelfieImage = Picture(photo->transform(), "Selfie", {0.5f, 0.5f}, {0, 0}, {700, 513}, nullptr, Color::White());
    frame->SelfieImage->preserveAspect = true;
    // Share the shirt from here too, before the album has it (the level end wires what it shows).
    Button* share = PhraseButton(photo->transform(), "Share", "share", Palette::Coral, {1, 1}, {-20, -20}, {240, 144});
    // Sits on the same object as the Button, which is how BindEndControls gets from one to the
    // other.
    share->gameObject()->AddComponent<ShareButton>();
    frame->LikesText = Pill(photo->transform(), "Likes", {0, 1}, {20, -20}, {250, 86}, HudSprites::Heart(96),
                            Palette::Coral, &frame->LikesHolder);
    // The offset of -555 is the photo's lower edge: 30 down from the card's top plus 525 of
    // height. The call also fills MoneyHolder, which the coin flyer further down is added to.
    frame->MoneyText = Pill(card->transform(), "Money", {0.5f, 1}, {0, -555}, {320, 104}, HintSprites::Coin(128),
                            Color::White(), &frame->MoneyHolder);

    // The way to the next reward item, under the card.
    frame->ItemProgress = ProgressionWidget::Create(h, {0.5f, 0.5f}, {0, -405});
    frame->LevelSeries = levels;

    // The three rating bars (creativity, skill, colours, as the card fills them), each named at its
    // start and with a star at its end.
    const Color barColors[] = {Palette::Grape, Palette::Sky, Palette::Leaf};
    // Phrase keys, matched by index with the colours above. The same order carries over to
    // ProgressBars and ProgressBarStars.
    const char* barNames[] = {"score_creativity", "score_skills", "score_colors"};
    for (int i = 0; i < 3; ++i) {
        // Measured down from the card's top, giving -655, -717 and -779. The last bar ends at
        // -799, inside the card's 865; a fourth row or a wider step needs a taller card.
        const float y = -655 - i * 62.0f;
        UiText* name = Label(card->transform(), "BarName" + std::to_string(i + 1), {0.5f, 1}, {-268, y + 8},
                             {230, 56}, 32, Palette::Ink, barNames[i]);
        // Right-aligned so that names of different lengths all end beside the bar: the label stops
        // at x -153 and the bar starts at -145. Long translations shrink to 18 rather than wrap
        // into the next row.
        name->alignment = TextAnchor::MiddleRight;
        name->wrap = false;
        name->autoSize = true;
        name->fontSizeMin = 18;
        ProgressBar* bar = ProgressBar::Create(card->transform(), "Bar" + std::to_string(i + 1), {0.5f, 1},
                                               {65, y}, {420, 40}, barColors[i]);
        bar->AnimatedFillDuration = 0.45f;
        bar->Ease = Ease::OutQuad;
        bar->Show();
        frame->ProgressBars.push_back(bar);
        // Pushed in step with the bar, so the same index in both lists means the same rating. At x
        // 300 the star overlaps the bar's end at 275 by a few units.
        frame->ProgressBarStars.push_back(
            Star(card->transform(), "BarStar" + std::to_string(i + 1), {300, y}, 64, {0.5f, 1}));
    }

    // The controls: double the money through an advert, replay, and (later) go on without it.
    frame->RVButton = PhraseButton(h, "DoubleCoins", "double_coins", Palette::Sun, {0.5f, 0}, {90, kAboveBanner + 140}, {600, 170});
    AdvertMark(frame->RVButton);
    frame->RVButtonGreyOut = frame->RVButton->gameObject()->AddComponent<GreyOutEffect>();
    // Added switched off, so the button looks available until something turns the effect on.
    frame->RVButtonGreyOut->SetEnabled(false);
    Button* replay = MakeButton(h, "Replay", "", Palette::Teal, {170, 170});
    // MakeButton takes no anchor, so the place is set here. The button covers x -415 to -245 and
    // the advert button starts at -210, which keeps them apart on one row.
    RectTransform::Of(replay->gameObject())->Place({0.5f, 0}, {-330, kAboveBanner + 140}, {170, 170});
    Picture(replay->targetGraphic->transform(), "Icon", {0.5f, 0.5f}, {0, 0}, {100, 100}, HudSprites::Restart(128),
          Color::White());
    GameSounds::Theme(replay);
    frame->ReplayButton = replay;
    UiText* skipLabel = nullptr;
    frame->SkipButton = SkipText(h, "no_thanks", {0, kAboveBanner}, &skipLabel);
    // Needs both the skip button and its label, so it comes after SkipText, which fills skipLabel.
    frame->LoadingIndicator = Loader(root, frame->SkipButton, skipLabel, 1.2f);

    frame->PhotoEnterHaptic = Haptic(root, HapticType::MediumImpact);
    frame->StarFillHaptic = Haptic(root, HapticType::LightImpact);
    frame->TopStarsAppearHaptic = Haptic(root, HapticType::SoftImpact);
    frame->ProgressBar100Sound = GameSounds::MakePlayer(root->transform(), "progress_bar_100");
    // Added in the order of TopStars, left to right, so a star and its sound share an index.
    for (const char* name : {"top_star_1", "top_star_2", "top_star_3"})
        frame->TopStarsSounds.push_back(GameSounds::MakePlayer(root->transform(), name));

    // The coins start from the money pill. Without a money holder the flyer still exists and is
    // handed back, but its destination is left unset.
    auto* flyer = frame->MoneyHolder->AddComponent<SpriteFlyier>();
    if (money) flyer->Destination = RectTransform::Of(money->gameObject());
    *coins = flyer;
    holder->gameObject()->SetActive(false);
    return frame;
}

SingleRewardScreen* BuildRewardScreen(Transform* parent, IconSprite icons) {
    GameObject* root = OwnCanvas::Create("RewardScreen", parent, kRewardCanvasOrder);
    auto* screen = root->AddComponent<SingleRewardScreen>();
    // The screen component has to exist before this call, as RewardBody writes the image and the
    // label straight into its fields.
    screen->RewardScreenAnimation = RewardBody(root, "new_item", &screen->ItemImage, &screen->ItemNameText);
    screen->IconSprite = std::move(icons);
    Label(root->transform(), "TapToContinue", {0.5f, 0.5f}, {0, -420}, {800, 90}, 48, Color::White(),
          "tap_to_continue");
    // The whole screen is the tap target.
    auto* tap = root->AddComponent<Button>();
    // This is the backdrop from RewardBody. With the transition set to none, a press doesn't tint
    // the whole background.
    tap->targetGraphic = root->transform()->children().front()->gameObject()->GetComponent<UiImage>();
    tap->transition = Selectable::Transition::None;
    // The raw pointer holds because the button and the screen are components of the same object.
    tap->onClick.AddListener([screen] { screen->Click(); });
    screen->ScreenButton = tap;
    return screen;
}

RvSingleRewardScreen* BuildToolBoxScreen(Transform* parent, IconSprite icons) {
    GameObject* root = OwnCanvas::Create("ToolBoxScreen", parent, kRewardCanvasOrder);
    auto* screen = root->AddComponent<RvSingleRewardScreen>();
    screen->RewardScreenAnimation = RewardBody(root, "tool_box", &screen->ItemImage, &screen->ItemNameText);
    screen->IconSprite = std::move(icons);
    screen->ClaimButton =
        PhraseButton(root->transform(), "Claim", "claim", Palette::Leaf, {0.5f, 0.5f}, {30, -400}, {600, 170});
    AdvertMark(screen->ClaimButton);
    screen->RvButtonGreyOut = screen->ClaimButton->gameObject()->AddComponent<GreyOutEffect>();
    screen->RvButtonGreyOut->SetEnabled(false);
    // The two ways out: claiming goes through the advert, while the skip button below calls the
    // plain Click.
    screen->ClaimButton->onClick.AddListener([screen] { screen->ClaimWithRv(); });
    UiText* skipLabel = nullptr;
    screen->SkipButton = SkipText(root->transform(), "no_thanks", {0, 300}, &skipLabel);
    screen->SkipButton->onClick.AddListener([screen] { screen->Click(); });
    screen->SkipRVLoader = Loader(root, screen->SkipButton, skipLabel, 1.5f);
    return screen;
}

// Returns nothing: the parts are reached through the fields of `phase`, which must not be null and
// must outlive the buttons, as their listeners keep the bare pointer.
void BuildDayEndScreen(Transform* parent, DayEndPhase* phase, MoneyHolder* money) {
    GameObject* root = OwnCanvas::Create("DayEndScreen", parent, kCanvasOrder);
    Backdrop(root->transform(), 0.45f);
    RectTransform* card = MakeRect(root->transform(), "Card", {0.5f, 0.5f}, {0, 120}, {860, 1080});
    MakePanel(card->transform(), "Panel", Palette::Cream, 56);
    RectTransform* head = MakeRect(card->transform(), "Title", {0.5f, 1}, {0, 60}, {680, 140});
    // With the pivot at the top and an offset of 60, the title stands 60 above the card's edge and
    // the other 80 of its 140 lie over the card.
    head->pivot = {0.5f, 1};
    MakePanel(head->transform(), "Pill", Deep(Palette::Coral), 70, false);
    phase->DayCompleteText = Label(head->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {640, 120}, 60, Color::White());
    Label(card->transform(), "TipJarLabel", {0.5f, 1}, {0, -150}, {700, 80}, 50, Palette::Ink, "tip_jar");

    // The jar: a glass with a lid and a heap of coins.
    RectTransform* jar = MakeRect(card->transform(), "Jar", {0.5f, 0.5f}, {0, 40}, {400, 460});
    // The glass is drawn by the jar's own object, so the lid, coins and shine are its children and
    // lie over it. Slicing keeps the corners round at 400 by 460.
    auto* glass = jar->gameObject()->AddComponent<UiImage>();
    glass->sprite = UiSprites::RoundedRect(90);
    glass->type = UiImage::Type::Sliced;
    glass->color = Color(0.72f, 0.88f, 0.95f, 0.75f);
    Picture(jar->transform(), "Lid", {0.5f, 1}, {0, 30}, {300, 70}, UiSprites::RoundedRect(28), Palette::Sky)->type =
        UiImage::Type::Sliced;
    // Centres of coins 120 wide, in drawing order, so later ones overlap earlier ones. The
    // outermost reach x 180 and y -220, within the jar's 200 and -230.
    const Vec2 coinsAt[] = {{-110, -150}, {0, -160}, {110, -150}, {-60, -70}, {60, -75}, {0, 10}, {-120, -60},
                            {120, -65}};
    for (size_t i = 0; i < std::size(coinsAt); ++i)
        Picture(jar->transform(), "Coin" + std::to_string(i), {0.5f, 0.5f}, coinsAt[i], {120, 120},
              HintSprites::Coin(128), Color::White());
    Picture(jar->transform(), "Shine", {0.5f, 0.5f}, {-120, 60}, {40, 220}, UiSprites::RoundedRect(20),
          Color(1, 1, 1, 0.45f))
        ->type = UiImage::Type::Sliced;
    // Repeats without end, and on the jar's root, so the glass, lid and coins shake as one.
    DOPunchScale(jar->transform(), Vec3(0.04f), 1.6f, 2, 0.5f).SetLoops(-1);

    GameObject* pill = nullptr;
    phase->MoneyText = Pill(card->transform(), "Tips", {0.5f, 0}, {0, 180}, {340, 110}, HintSprites::Coin(128),
                            Color::White(), &pill);
    // `pill` is set by the Pill call above, so the order of the two matters.
    auto* flyer = pill->AddComponent<SpriteFlyier>();
    if (money) flyer->Destination = RectTransform::Of(money->gameObject());
    flyer->NumberOfSpritesToGenerate = 16;
    phase->MoneySpriteFlyer = flyer;

    phase->WatchButton =
        PhraseButton(root->transform(), "Collect", "claim", Palette::Leaf, {0.5f, 0}, {30, kAboveBanner + 160}, {620, 170});
    AdvertMark(phase->WatchButton);
    phase->WatchButtonUnavailable = phase->WatchButton->gameObject()->AddComponent<GreyOutEffect>();
    phase->WatchButtonUnavailable->SetEnabled(false);
    phase->WatchButton->onClick.AddListener([phase] { phase->WatchRV(); });
    UiText* skipLabel = nullptr;
    phase->SkipButton = SkipText(root->transform(), "no_thanks", {0, kAboveBanner}, &skipLabel);
    phase->SkipButton->onClick.AddListener([phase] { phase->Skip(); });
    phase->SkipRVLoader = Loader(root, phase->SkipButton, skipLabel, 1.5f);

    auto* tips = root->AddComponent<RewardScreenAnimation>();
    tips->ScreenCanvas = root->GetComponent<Canvas>();
    // Pops the card with its title, jar and tips. The collect and skip buttons belong to the root
    // and stay out of it.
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
    layout->spacing = 26;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The layout only places the slots and leaves them the 68 by 68 set in DayTemplate. Six days
    // take 6 x 68 + 5 x 26 = 538 of the 600 available; seven would take 632 and spill over.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* bar = row->gameObject()->AddComponent<DayProgressBar>();
    bar->DaysHolder = slots->gameObject();
    bar->EmptyDay = HudSprites::Ring(128, 0.24f);
    bar->FullDay = HudSprites::CheckDisc(128);
    bar->EmptyWithStarDay = HudSprites::Star(128);
    // Makes one slot under the given parent with no sprite, leaving the choice among the three day
    // sprites to the bar. Slots don't catch taps.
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
    row->gameObject()->SetActive(false);
    return bar;
}

// Call once per frame: listeners are added, not replaced, so a second call would run every action
// twice. `phase` is kept as a bare pointer and has to outlive the buttons.
void BindEndControls(SelfieFrame* frame, EndPhase* phase) {
    // The `true` includes inactive objects, needed because BuildSelfieFrame leaves the holder
    // around this button hidden.
    if (auto* share = frame->GetComponentInChildren<ShareButton>(true)) {
        // Looks everything up when the picture is asked for, not when bound, so it shows the shirt
        // and selfie of that moment. The shared pointers keep both textures alive while their
        // pixels are read.
        share->Picture = [phase](const LevelSeries* series, const std::string& dayLabel, std::string* error) {
            const LevelController* controller = phase->LevelController;
            const std::shared_ptr<Texture2D> painted = controller ? controller->GetPaintedTexture() : nullptr;
            const SelfieTool* selfie = phase->SelfieTool;
            const std::shared_ptr<Texture2D> photo =
                selfie && selfie->SmallScreenshot ? selfie->SmallScreenshot->ScreenshotTexture : nullptr;
            const TShirtController* shirt = controller ? controller->TShirtController.Get() : nullptr;
            if (!controller || !painted || !photo || !shirt || !shirt->OutfitInventoryItem) {
                *error = "the level end holds no finished shirt to share";
                // The type is spelled out because both returns of the lambda must have the same
                // one; a bare std::nullopt wouldn't compile here.
                return std::optional<SharePicture::Content>();
            }
            // The outfit is required by the check above, but a tie is optional and is passed as an
            // empty id when there is none.
            return SharePicture::FromPictures(painted->Pixels(), photo->Pixels(), shirt->OutfitInventoryItem->GetUniqueId(),
                                              shirt->TieInventoryItem ? shirt->TieInventoryItem->GetUniqueId() : "",
                                              controller->GetCurrentLevelId(), controller->IsVip, series, dayLabel, error);
        };
        Button* button = share->GetComponent<Button>();
        button->onClick.AddListener([share] { share->Share(); });
    }
    frame->RVButton->onClick.AddListener([phase] { phase->ShowRV(); });
    frame->SkipButton->onClick.AddListener([phase] { phase->SkipRV(); });
    frame->ReplayButton->onClick.AddListener([phase] { phase->ReplayLevel(); });
}
}  // namespace EndScreensBuilder
