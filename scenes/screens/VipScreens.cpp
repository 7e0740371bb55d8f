/*
 * Lays out the canvases, cards and backdrop of a VIP customer's visit and hands each phase
 * pointers to the parts it drives. The build functions create the objects, then bind animator
 * tracks to lambdas: a trigger picks a clip, the clip's tracks produce a number f, and the lambda
 * turns f into positions, scales and colours. Button listeners go the other way and call the phase
 * they captured. The lambdas hold raw pointers to phases and transforms, so these have to outlive
 * the animators and buttons that use them.
 */
#include "scenes/screens/VipScreens.h"

#include <algorithm>
#include <cmath>

#include "art/sounds/GameSounds.h"
#include "art/sprites/HudSprites.h"
#include "scenes/parts/ScreenParts.h"
#include "ui/OwnCanvas.h"
#include "device/HapticPlay.h"
#include "device/SoundPlay.h"
#include "inventory/screens/MoneyHolder.h"
#include "inventory/screens/OutfitSelector.h"
#include "inventory/screens/SelectorStrip.h"
#include "inventory/screens/SkipRVLoader.h"
#include "inventory/screens/TieSelector.h"
#include "level/VipCustomerPhase.h"
#include "localization/LocalizationService.h"
#include "level/VipOutiftChoicePhase.h"
#include "level/VipRewardsPhase.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "ui/GameplayBackground.h"
#include "ui/HintSprites.h"
#include "ui/SpriteFlyier.h"
#include "ui/UiTheme.h"
#include "common/CanvasOrder.h"

using namespace UiTheme;
using namespace ScreenParts;

namespace {
constexpr int kVipCanvasOrder = CanvasOrder::EndScreens;  // with the other end screens
constexpr Color kGold = Color::FromHex(0xF2B705);
constexpr Color kNight = Color::FromHex(0x2B1E4A);

// A card that, on "FinishSelection", gives a little hop and stays; it is whole from the start.
std::shared_ptr<AnimatorController> FinishSelectionController() {
    // The controller is built on the first call and shared afterwards, so an edit here changes
    // both choice cards.
    static std::shared_ptr<AnimatorController> c = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("FinishSelection");
        auto hop = std::make_shared<AnimationClip>("Finish", 0.35f);
        hop->AddTrack("hop", {{0, 0}, {0.14f, 1}, {0.35f, 0}});
        c->AddState("Idle", Hold("Idle", "hop", 0));
        c->AddState("Finish", hop);
        c->AddTransition("Idle", "Finish").When("FinishSelection");
        // A trigger during the hop starts Finish over, so picking again quickly still gives a hop
        // for the new choice.
        c->AddTransition("Finish", "Finish").When("FinishSelection");
        c->AddTransition("Finish", "Idle").AfterExitTime(1.0f);
        return c;
    }();
    return c;
}

// The two cards fly together and melt into one on "Morph" (and stay merged); "Reset" parts them again.
std::shared_ptr<AnimatorController> VoltronController() {
    static std::shared_ptr<AnimatorController> c = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Morph");
        c->AddTrigger("Reset");
        auto morph = std::make_shared<AnimationClip>("Morph", 0.7f);
        // The dip to -0.08 is a wind-up: the cards first move slightly apart, from 190 to 205.2
        // units off centre, and grow to 1.056 before rushing together. The value reaches 1 at 0.55
        // s and holds there until the clip ends.
        morph->AddTrack("merge", {{0, 0}, {0.12f, -0.08f}, {0.55f, 1}, {0.7f, 1}});
        c->AddState("Apart", Hold("Apart", "merge", 0));
        c->AddState("Morph", morph);
        // Merged holds the end value of Morph, so nothing jumps when the clip runs out. The Morph
        // trigger moves the cards only from Apart, so a second merge needs a Reset first.
        c->AddState("Merged", Hold("Merged", "merge", 1));
        c->AddTransition("Apart", "Morph").When("Morph");
        c->AddTransition("Morph", "Merged").AfterExitTime(1.0f);
        // Reset works from any state, so it also covers a merge cut off midway: Apart holds merge
        // at 0, which puts the cards back at full size with no flash.
        c->AddTransition(AnimatorController::AnyState, "Apart").When("Reset");
        return c;
    }();
    return c;
}

// A text that wobbles on "Wobble".
std::shared_ptr<AnimatorController> WobbleController() {
    static std::shared_ptr<AnimatorController> c = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Wobble");
        auto wobble = std::make_shared<AnimationClip>("Wobble", 0.5f);
        wobble->AddTrack("wobble", {{0, 0}, {0.1f, 1}, {0.2f, -0.7f}, {0.3f, 0.4f}, {0.4f, -0.15f}, {0.5f, 0}});
        c->AddState("Still", Hold("Still", "wobble", 0));
        c->AddState("Wobble", wobble);
        c->AddTransition(AnimatorController::AnyState, "Wobble").When("Wobble");
        c->AddTransition("Wobble", "Still").AfterExitTime(1.0f);
        return c;
    }();
    return c;
}

// The gift box waits with a gentle rock; on "Open" its lid flies off and the bonus pops out.
std::shared_ptr<AnimatorController> GiftBoxController() {
    // No transition leads out of Opened or back to Closed, so by triggers alone a box opens once
    // per animator.
    static std::shared_ptr<AnimatorController> c = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Open");
        auto closed = std::make_shared<AnimationClip>("Closed", 1.6f, true);
        closed->AddTrack("rock", {{0, 0}, {0.4f, 1}, {0.8f, 0}, {1.2f, -1}, {1.6f, 0}});
        closed->AddTrack("lid", {{0, 0}, {1.6f, 0}});
        closed->AddTrack("reward", {{0, 0}, {1.6f, 0}});
        auto open = std::make_shared<AnimationClip>("Open", 0.9f);
        open->AddTrack("rock", {{0, 0}, {0.9f, 0}});
        // The tracks are staggered: the box is flattest at 0.12 s, the lid leaves at 0.18 s, and
        // the reward starts to grow at 0.3 s, overshoots to 1.25 at 0.6 s and settles at 1.
        open->AddTrack("squash", {{0, 0}, {0.12f, 1}, {0.3f, -0.4f}, {0.45f, 0}, {0.9f, 0}});
        open->AddTrack("lid", {{0, 0}, {0.18f, 0}, {0.6f, 1}, {0.9f, 1}});
        open->AddTrack("reward", {{0, 0}, {0.3f, 0}, {0.6f, 1.25f}, {0.9f, 1}});
        auto opened = std::make_shared<AnimationClip>("Opened", 0.1f, true);
        opened->AddTrack("lid", {{0, 1}, {0.1f, 1}});
        opened->AddTrack("reward", {{0, 1}, {0.1f, 1}});
        opened->AddTrack("squash", {{0, 0}, {0.1f, 0}});
        c->AddState("Closed", closed);
        c->AddState("Open", open);
        c->AddState("Opened", opened);
        c->AddTransition("Closed", "Open").When("Open");
        c->AddTransition("Open", "Opened").AfterExitTime(1.0f);
        return c;
    }();
    return c;
}

// Adds a new Animator to the target and gives it the controller. The caller still has to bind the
// tracks, and the names it passes to Bind must match those given to AddTrack.
Animator* AnimatorOn(GameObject* target, std::shared_ptr<AnimatorController> controller) {
    auto* animator = target->AddComponent<Animator>();
    animator->controller = std::move(controller);
    return animator;
}

// The golden crown of the VIP title, drawn from rounded shapes.
void Crown(Transform* parent, Vec2 at, float size) {
    RectTransform* crown = MakeRect(parent, "Crown", {0.5f, 0.5f}, at, {size, size});
    Picture(crown->transform(), "Band", {0.5f, 0.5f}, {0, -size * 0.22f}, {size * 0.9f, size * 0.28f},
            UiSprites::RoundedRect(24), kGold)
        ->type = UiImage::Type::Sliced;
    const float tips[] = {-0.36f, 0, 0.36f};
    for (int i = 0; i < 3; ++i) {
        const float x = tips[i] * size, h = (i == 1 ? 0.62f : 0.48f) * size;
        // Each spike is raised by half its height so that its foot sits on the middle of the band,
        // and the gem goes at the full height, on the tip. For size 100 the middle spike is 62
        // high: foot at -22, centre at 9, gem at 40.
        UiImage* spike = Picture(crown->transform(), "Spike" + std::to_string(i), {0.5f, 0.5f},
                                 {x, -size * 0.22f + h * 0.5f}, {size * 0.2f, h}, UiSprites::RoundedRect(12), kGold);
        spike->type = UiImage::Type::Sliced;
        Picture(crown->transform(), "Gem" + std::to_string(i), {0.5f, 0.5f}, {x, -size * 0.22f + h},
                {size * 0.2f, size * 0.2f}, UiSprites::Circle(48), i == 1 ? Palette::Coral : Palette::Sky);
    }
}

UiText* Shadowed(UiText* text) {
    auto* shadow = text->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = Color(0.1f, 0.05f, 0.2f, 0.55f);
    shadow->effectDistance = {0, -4};
    return text;
}

// One of the two choice cards: a white card with a frame and the chosen item's picture.
GameObject* ChoiceCard(Transform* parent, const char* name, float x, UiImage** image, Animator** animator) {
    // The inner panel is 28 units smaller than the card each way, which leaves a 14-unit frame
    // showing all round. The image and animator pointers are written through without a check, so
    // callers must pass both.
    RectTransform* card = MakeRect(parent, name, {0.5f, 0.5f}, {x, 0}, {300, 340});
    MakePanel(card->transform(), "Frame", Palette::Grape, 48);
    RectTransform* inner = MakeRect(card->transform(), "Inner", {0.5f, 0.5f}, {0, 0}, {272, 312});
    // Dark, as the strips' buttons are, so every icon reads as it does there.
    MakePanel(inner->transform(), "Panel", Palette::Ink, 40, false);
    *image = Picture(card->transform(), "Icon", {0.5f, 0.5f}, {0, 0}, {240, 240}, UiSprites::Circle(64),
                     Color::White());
    *animator = AnimatorOn(card->gameObject(), FinishSelectionController());
    Transform* t = card->transform();
    (*animator)->Bind("hop", [t](float f) { t->localScale = Vec3(1 + 0.12f * f); });
    card->gameObject()->SetActive(false);
    return card->gameObject();
}

// The VIP curtain: deep plum velvet with golden folds and a fringe along the bottom.
std::shared_ptr<Sprite> CurtainSprite() {
    const int w = 64, h = 64;
    auto t = Texture2D::Painted(w, h, TextureFormat::RGB24, true, [=](int x, int y) {
        // u divides by the full width, so a column 64 would equal column 0 and the five folds tile
        // sideways without a seam. v divides by h - 1, so the last row reaches exactly 1.
        const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / (h - 1);
        const float fold = 0.5f + 0.5f * std::cos(u * 6.2832f * 5);
        // The lighter purple is mixed in by fold and by height: the crest of a fold takes 0.55 of
        // it at v = 0 and all of it at v = 1, so the velvet darkens towards the fringe.
        Color c = Color::Lerp(Color::FromHex(0x3B1F5C), Color::FromHex(0x7A3E9D), fold * (0.55f + 0.45f * v));
        // The first five rows are replaced by the fringe, in stripes three texels wide: columns 0
        // to 2 are light gold, 3 to 5 plain gold, and so on.
        if (y < 5) c = (x / 3) % 2 ? kGold : Color::Lerp(kGold, Color::White(), 0.3f);
        c.a = 1;
        return c;
    });
    return Sprite::Create(t);
}
}  // namespace

namespace VipScreens {
void BuildCustomerScreen(Transform* parent, VipCustomerPhase* phase) {
    GameObject* root = OwnCanvas::Create("VipUI", parent, CanvasOrder::VipCustomer);
    phase->VipUI = root;

    RectTransform* title = MakeRect(root->transform(), "VIPTitleHolder", {0.5f, 1}, {-40, -250}, {640, 150});
    MakePanel(title->transform(), "Pill", kNight, 75);
    RectTransform* rim = MakeRect(title->transform(), "Rim", {0.5f, 0.5f}, {0, 0}, {616, 126});
    MakePanel(rim->transform(), "Panel", Color::FromHex(0x4A2F7A), 63, false);
    Crown(title->transform(), {-250, 6}, 110);
    UiText* name = Label(title->transform(), "Text", {0.5f, 0.5f}, {50, 0}, {470, 110}, 62, kGold, "vip_customer");
    name->autoSize = true;
    name->fontSizeMin = 28;
    // With wrapping off, a long translation shrinks on its one line, down to size 28, instead of
    // breaking into two.
    name->wrap = false;
    DOScale(title->transform(), 1.04f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    phase->VIPTitleHolder = title->gameObject();

    RectTransform* start = MakeRect(root->transform(), "StartGameVIPHolder", {0.5f, 0}, {0, 0}, {1080, 880});
    // The bottom pivot stands the group on the lower edge of the screen. The heights inside it all
    // add to kAboveBanner: the skip text at 0, the start button at 160, the bonus at 330 and the
    // offer at 470.
    start->pivot = {0.5f, 0};
    RectTransform* offer = MakeRect(start->transform(), "Offer", {0.5f, 0}, {0, kAboveBanner + 470}, {900, 150});
    MakePanel(offer->transform(), "Bubble", Palette::Paper, 60);
    UiText* offerText = Label(offer->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {840, 130}, 46, Palette::Ink, "vip_offer");
    offerText->autoSize = true;
    offerText->fontSizeMin = 24;
    RectTransform* bonusRect = MakeRect(start->transform(), "Bonus", {0.5f, 0}, {0, kAboveBanner + 330}, {900, 100});
    phase->StartVipTextBonus = Shadowed(MakeLabel(bonusRect->transform(), "", 68, Color::White(), TextAnchor::MiddleCenter, true));
    phase->StartVipTextBonus->wrap = false;
    phase->StartVipTextBonus->autoSize = true;
    phase->StartVipTextBonus->fontSizeMin = 30;
    phase->TextBonusColor = Palette::Sun;

    phase->StartButton = PhraseButton(start->transform(), "StartVip", "start", Palette::Leaf, {0.5f, 0}, {30, kAboveBanner + 160}, {620, 170});
    AdvertMark(phase->StartButton);
    phase->StartButtonUnavailable = phase->StartButton->gameObject()->AddComponent<GreyOutEffect>();
    phase->StartButtonUnavailable->SetEnabled(false);
    phase->StartButton->onClick.AddListener([phase] { phase->StartServingVip(); });
    DOScale(phase->StartButton->targetGraphic->transform(), 1.05f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    // SkipText fills in skipLabel, and Loader takes both the button and the label, so these calls
    // have to stay in this order.
    UiText* skipLabel = nullptr;
    phase->SkipButton = SkipText(start->transform(), "no_thanks", {0, kAboveBanner}, &skipLabel);
    phase->SkipButton->onClick.AddListener([phase] { phase->SkipVip(); });
    phase->SkipRVLoader = Loader(root, phase->SkipButton, skipLabel, 1.5f);
    phase->StartGameVIPHolder = start->gameObject();
    phase->VipEnterSound = GameSounds::MakePlayer(root->transform(), "vip_enter");
    // The title and the start group are switched off as well as the root, so activating the canvas
    // alone reveals neither: each has to be activated too.
    for (GameObject* o : {title->gameObject(), start->gameObject(), root}) o->SetActive(false);
}

void BuildOutfitChoice(Transform* hudCanvas, Transform* gameplayUi, VipOutiftChoicePhase* phase,
                       LevelControls* controls, IconSprite icons, const OutfitInventoryItemCollection* outfits,
                       const TieInventoryItemCollection* ties) {
    // The second argument carries only a type: the typed null pointer is never read, and its type
    // picks the selector component to put on the strip. One lambda can so build both strips and
    // return the right pointer type for each.
    auto strip = [&](const char* name, auto* selector) {
        SelectorStrip::Parts parts = SelectorStrip::Build(hudCanvas, name, 230, 36);
        auto* s = parts.Strip->gameObject()->AddComponent<std::remove_pointer_t<decltype(selector)>>();
        s->ItemsHolder = parts.Holder;
        s->ScrollRect = parts.ScrollView;
        s->IconSprite = icons;
        return s;
    };
    phase->OutfitSelector = strip("OutfitSelector", static_cast<OutfitSelector*>(nullptr));
    phase->TieSelector = strip("TieSelector", static_cast<TieSelector*>(nullptr));
    phase->OutfitSelector->CollectionOfAllItems = outfits;
    phase->TieSelector->CollectionOfAllItems = ties;
    phase->Controls = controls;
    phase->IconSprite = icons;

    RectTransform* choice = MakeRect(gameplayUi, "VipChoice", {0.5f, 0.5f}, {0, -280}, {900, 400});
    Animator* outfitAnimator = nullptr;
    Animator* tieAnimator = nullptr;
    // The cards are 300 wide and centred 190 units either side of the middle, which leaves a gap
    // of 80. The 100-unit plus disc bridges it and overlaps each card by 10.
    phase->ChoosenOutfitHolder = ChoiceCard(choice->transform(), "ChoosenOutfit", -190, &phase->ChoosenOutfitImage, &outfitAnimator);
    phase->ChoosenTieHolder = ChoiceCard(choice->transform(), "ChoosenTie", 190, &phase->ChoosenTieImage, &tieAnimator);
    phase->ChoosenOutfitAnimator = outfitAnimator;
    phase->ChoosenTieAnimator = tieAnimator;
    // The plus between the cards comes with the first of them.
    RectTransform* plus = MakeRect(phase->ChoosenOutfitHolder->transform(), "Plus", {0.5f, 0.5f}, {190, 0}, {100, 100});
    auto* plusDisc = plus->gameObject()->AddComponent<UiImage>();
    plusDisc->sprite = UiSprites::Circle(96);
    plusDisc->color = Palette::Sun;
    plusDisc->raycastTarget = false;
    Label(plus->transform(), "Text", {0.5f, 0.5f}, {0, 4}, {100, 100}, 80, Palette::Ink)->text = "+";
    RectTransform* flash = MakeRect(choice->transform(), "Flash", {0.5f, 0.5f}, {0, 0}, {520, 520});
    auto* flashImage = flash->gameObject()->AddComponent<UiImage>();
    flashImage->sprite = UiSprites::Circle(256);
    flashImage->color = Color(1, 0.95f, 0.7f, 0);
    flashImage->raycastTarget = false;

    // The merge: both cards slide into the middle, shrink and vanish in a flash of light.
    phase->VoltronAnimator = AnimatorOn(choice->gameObject(), VoltronController());
    Transform* outfitCard = phase->ChoosenOutfitHolder->transform();
    Transform* tieCard = phase->ChoosenTieHolder->transform();
    Transform* plusT = plus->transform();
    // The outfit comes first in reading order: on the left, or on the right in a right-to-left language.
    phase->VoltronAnimator->Bind("merge", [outfitCard, tieCard, plusT, flashImage](float f) {
        // The locale is read on each update, so a changed language takes effect the next time the
        // track is applied. In a right-to-left language side is -1, which puts the outfit at 190
        // and the tie at -190. The plus is mirrored too, because its position is relative to the
        // outfit card.
        const float side = Quillwerk::Localization::LocalizationService::CurrentLocale().IsRTL() ? -1.0f : 1.0f;
        // In a left-to-right language f = 0.25 gives x = 142.5, a card scale of 0.825 and a plus
        // at half size. At f = 0.5 the plus is gone, and at f = 1 both cards sit in the middle at
        // scale 0.3.
        const float x = side * 190 * (1 - f), scale = std::max(1 - 0.7f * f, 0.05f);
        RectTransform::Of(plusT->gameObject())->anchoredPosition = {side * 190, 0};
        RectTransform::Of(outfitCard->gameObject())->anchoredPosition = {-x, 0};
        RectTransform::Of(tieCard->gameObject())->anchoredPosition = {x, 0};
        outfitCard->localScale = tieCard->localScale = Vec3(scale);
        plusT->localScale = Vec3(std::max(1 - 2 * f, 0.0001f));
        // Two ramps meet at 0.7: alpha rises from 0 at f = 0.4 to 1 at f = 0.7 and is back to 0 at
        // f = 1. The clamp covers f below 0.4, the negative wind-up included, where the first ramp
        // is below zero.
        flashImage->color.a = std::clamp(f < 0.7f ? (f - 0.4f) / 0.3f : (1 - f) / 0.3f, 0.0f, 1.0f);
        flashImage->transform()->localScale = Vec3(0.4f + 0.8f * f);
    });

    RectTransform* instructions = MakeRect(gameplayUi, "Instructions", {0.5f, 1}, {0, -480}, {940, 120});
    phase->InstructionsText = Shadowed(MakeLabel(instructions->transform(), "", 64, Color::White(), TextAnchor::MiddleCenter, true));
    phase->InstructionsText->autoSize = true;
    phase->InstructionsText->fontSizeMin = 30;
    phase->InstructionsText->wrap = false;
    phase->InstructionsAnimator = AnimatorOn(phase->InstructionsText->gameObject(), WobbleController());
    Transform* text = phase->InstructionsText->transform();
    phase->InstructionsAnimator->Bind("wobble", [text](float f) {
        text->localScale = Vec3(1 + 0.08f * std::abs(f));
        text->SetLocalEulerAngles(Vec3(0, 0, 4 * f));
    });
    phase->InstructionsText->gameObject()->SetActive(false);

    Transform* root = phase->transform();
    phase->MergeSound = GameSounds::MakePlayer(root, "merge");
    phase->ConfirmChoiceSound = GameSounds::MakePlayer(root, "confirm_choice");
    phase->MergeHaptic = Haptic(phase->gameObject(), HapticType::Success);
}

void BuildRewardsScreen(Transform* parent, VipRewardsPhase* phase, MoneyHolder* money) {
    GameObject* root = OwnCanvas::Create("VipRewardsUI", parent, kVipCanvasOrder);
    phase->VipRewardsUI = root;
    // money may be null: the phase then gets no holder, and the flyer further down keeps its
    // default destination.
    phase->MoneyHolder = money ? money->gameObject() : nullptr;

    RectTransform* title = MakeRect(root->transform(), "Title", {0.5f, 1}, {0, -250}, {760, 140});
    MakePanel(title->transform(), "Pill", kNight, 70);
    Crown(title->transform(), {-300, 6}, 100);
    UiText* name = Label(title->transform(), "Text", {0.5f, 0.5f}, {50, 0}, {580, 110}, 58, kGold, "vip_customer");
    name->autoSize = true;
    name->fontSizeMin = 26;
    name->wrap = false;

    // The gift box at the bottom of the screen, clear of her and her shirt.
    RectTransform* boxRoot = MakeRect(root->transform(), "GiftBox", {0.5f, 0}, {0, 430}, {420, 420});
    // This fully transparent image is the button's tap area. It sits on the outer object, while
    // the rocking and squashing are applied to the Box child, so the area stays still during the
    // animation.
    auto* hit = boxRoot->gameObject()->AddComponent<UiImage>();
    hit->color = Color(1, 1, 1, 0);
    phase->GiftBoxButton = boxRoot->gameObject()->AddComponent<Button>();
    phase->GiftBoxButton->targetGraphic = hit;
    phase->GiftBoxButton->onClick.AddListener([phase] { phase->ClaimVipReward(); });
    GameSounds::Theme(phase->GiftBoxButton);
    RectTransform* box = MakeRect(boxRoot->transform(), "Box", {0.5f, 0}, {0, 0}, {420, 420});
    // With the pivot at its base the box rocks on its bottom edge, and a squash lowers the top
    // without lifting the box off its place.
    box->pivot = {0.5f, 0};
    Picture(box->transform(), "Glow", {0.5f, 0.5f}, {0, 20}, {560, 560}, UiSprites::Circle(256), Color(1, 0.86f, 0.45f, 0.35f));
    Picture(box->transform(), "Body", {0.5f, 0}, {0, 0}, {320, 250}, UiSprites::RoundedRect(36), Palette::Coral)->type = UiImage::Type::Sliced;
    Picture(box->transform(), "RibbonDown", {0.5f, 0}, {0, 0}, {64, 250}, UiSprites::RoundedRect(12), kGold)->type = UiImage::Type::Sliced;
    // The resting height 240 is repeated in the lid binding below, which overwrites this position
    // whenever the track is applied, so change both together.
    RectTransform* lid = MakeRect(box->transform(), "Lid", {0.5f, 0}, {0, 240}, {360, 90});
    Picture(lid->transform(), "Top", {0.5f, 0.5f}, {0, 0}, {360, 90}, UiSprites::RoundedRect(30), UiTheme::Darker(Palette::Coral, 0.08f))->type = UiImage::Type::Sliced;
    Picture(lid->transform(), "Ribbon", {0.5f, 0.5f}, {0, 0}, {68, 90}, UiSprites::RoundedRect(12), kGold)->type = UiImage::Type::Sliced;
    Picture(lid->transform(), "BowLeft", {0.5f, 0.5f}, {-52, 70}, {110, 80}, UiSprites::Circle(64), kGold);
    Picture(lid->transform(), "BowRight", {0.5f, 0.5f}, {52, 70}, {110, 80}, UiSprites::Circle(64), kGold);
    Picture(lid->transform(), "Knot", {0.5f, 0.5f}, {0, 62}, {54, 54}, UiSprites::Circle(64), UiTheme::Darker(kGold, 0.15f));
    UiText* tap = Shadowed(Label(boxRoot->transform(), "TapToOpen", {0.5f, 0}, {0, -70}, {800, 90}, 54, Color::White(), "tap_to_open"));
    tap->wrap = false;
    tap->autoSize = true;
    tap->fontSizeMin = 28;
    tap->autoSize = true;
    tap->fontSizeMin = 24;

    GameObject* pill = nullptr;
    // The reward is a zero-size anchor inside Box, so the pill grows out of this point and also
    // follows the box's rocking and squashing.
    RectTransform* rewardRoot = MakeRect(box->transform(), "Reward", {0.5f, 0}, {0, 330}, {0, 0});
    phase->RewardText = Pill(rewardRoot->transform(), "Amount", {0.5f, 0.5f}, {0, 0}, {360, 120}, HintSprites::Coin(128), Color::White(), &pill);
    auto* flyer = pill->AddComponent<SpriteFlyier>();
    if (money) flyer->Destination = RectTransform::Of(money->gameObject());
    flyer->NumberOfSpritesToGenerate = 18;
    phase->MoneySpriteFlyer = flyer;

    phase->GiftBoxAnimator = AnimatorOn(box->gameObject(), GiftBoxController());
    Transform* boxT = box->transform();
    Transform* lidT = lid->transform();
    Transform* rewardT = rewardRoot->transform();
    Transform* tapT = tap->transform();
    phase->GiftBoxAnimator->Bind("rock", [boxT](float f) { boxT->SetLocalEulerAngles(Vec3(0, 0, 3 * f)); });
    // The box widens as it flattens: f = 1 gives 1.12 by 0.88, and the rebound at -0.4 gives 0.952
    // by 1.048.
    phase->GiftBoxAnimator->Bind("squash", [boxT](float f) { boxT->localScale = Vec3(1 + 0.12f * f, 1 - 0.12f * f, 1); });
    // At f = 0.5 the lid is at (110, 430), turned by -20 degrees and at half size. The tap text
    // shrinks three times as fast and is gone by a third of the way. The floor of 0.0001 keeps the
    // scales above zero, since a zero scale cannot be inverted.
    phase->GiftBoxAnimator->Bind("lid", [lidT, tapT](float f) {
        RectTransform::Of(lidT->gameObject())->anchoredPosition = {220 * f, 240 + 380 * f};
        lidT->SetLocalEulerAngles(Vec3(0, 0, -40 * f));
        lidT->localScale = Vec3(std::max(1 - f, 0.0001f));
        tapT->localScale = Vec3(std::max(1 - 3 * f, 0.0001f));
    });
    phase->GiftBoxAnimator->Bind("reward", [rewardT](float f) { rewardT->localScale = Vec3(std::max(f, 0.0001f)); });

    Transform* sounds = root->transform();
    phase->BoxOpeningSound = GameSounds::MakePlayer(sounds, "box_open");
    phase->SuccessSound = GameSounds::MakePlayer(sounds, "success");
    phase->MoneyCountingSound = GameSounds::MakePlayer(sounds, "money_count");
    phase->ShowVipDesignSound = GameSounds::MakePlayer(sounds, "show_vip_design");
    phase->BoxOpeningHaptic = Haptic(root, HapticType::Success);
    root->SetActive(false);
}

GameplayBackground* BuildBackdrop(Transform* parent, Vec3 behindHer) {
    GameObject* object = GameObject::Create("VipBackdrop", parent);
    auto* background = object->AddComponent<GameplayBackground>();
    auto* curtain = GameObject::Create("Curtain", object->transform())->AddComponent<SpriteRenderer>();
    // The position is local to the backdrop object, so behindHer is not a world position unless
    // the parents are unmoved.
    curtain->transform()->localPosition = behindHer;
    curtain->size = Vec2(5.5f, 4.2f);
    background->Renderer = curtain;
    // The curtain is painted anew on each call, so build one backdrop and keep it.
    background->VipBackground = CurtainSprite();
    background->Hide();
    return background;
}
}  // namespace VipScreens
