/*
 * Builds the object trees of the rehearsal pages in code: list, detail, their tutorial forms,
 * execution, success, failure and the special notice. A builder takes a root, adds the page's
 * component, creates boxes, labels and buttons beneath it and stores pointers to them in the
 * component's fields. Parts that a page copies later are built under the same root and kept
 * inactive. Animator controllers are assembled here too, and their tracks find objects by name
 * path, so an object's name and its track must change together. Creation order matters as well,
 * because later siblings lie over earlier ones.
 */
#include "pages/rehearsal/RehearsalTemplates.h"

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/Graphic.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "model/Deck.h"
#include "pages/rehearsal/RehearsalDetailBackgroundAutoScaler.h"
#include "pages/rehearsal/RehearsalDetailBoostButton.h"
#include "pages/rehearsal/RehearsalDetailPsylliumPanel.h"
#include "pages/rehearsal/RehearsalDetailScene.h"
#include "pages/rehearsal/RehearsalDetailSceneAnimation.h"
#include "pages/rehearsal/RehearsalExecuteCutinAnimationController.h"
#include "pages/rehearsal/RehearsalExecuteOpeningAnimationController.h"
#include "pages/rehearsal/RehearsalExecuteScene.h"
#include "pages/rehearsal/RehearsalExecuteSceneAnimation.h"
#include "pages/rehearsal/RehearsalFailedScene.h"
#include "pages/rehearsal/RehearsalListAnimation.h"
#include "pages/rehearsal/RehearsalListScene.h"
#include "pages/rehearsal/RehearsalRewardListItem.h"
#include "pages/rehearsal/RehearsalRewardListPopup.h"
#include "pages/rehearsal/RehearsalSuccessScene.h"
#include "pages/rehearsal/RehearsalSuccessSceneAnimation.h"
#include "pages/rehearsal/TutorialRehearsalDetailController.h"
#include "pages/rehearsal/TutorialRehearsalListController.h"
#include "scene/AnimationController.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/Palette.h"
#include "ui/ReceiveEventPointPopup.h"
#include "ui/TemplateParts.h"
#include "ui/cards/CharacterConciergeView.h"
#include "ui/cards/CommonDeckSelectScroller.h"
#include "ui/cards/GallanLoveGauge.h"
#include "ui/cards/StatusWidgetTemplates.h"
#include "ui/icon/Icon.h"
#include "ui/rehearsal/GallanPowerGauge.h"
#include "ui/rehearsal/RehearsalListItem.h"
#include "ui/story/LoveStoryPopup.h"
#include "ui/story/LoveStoryPopupTemplate.h"

namespace Page::Rehearsal {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Gives the root its UI setup and a pale backing, then returns it so that the caller can add the
// page component in the same expression.
GameObject* Page(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    return &root;
}

// A template kept hidden under the page, for the page to copy.
template <class T>
T* HiddenCopy(GameObject& root, std::string_view name) {
    // Returns null when the template can't be made, which leaves the page's prefab field empty.
    auto* go = Engine::Instantiate(name, root.GetTransform());
    if (!go) return nullptr;
    go->SetActive(false);
    return go->GetComponent<T>();
}

}  // namespace

// Lays out a horizontal strip of stage cards. With 60 of padding, cards 300 wide and 24 between
// them, cards start at 60, 384, 708 and 1032, so the fourth is cut off by the 1136 wide area and
// hints at more to scroll.
void BuildRehearsalList(GameObject& root) {
    auto* page = Page(root)->AddComponent<RehearsalListScene>();
    auto* area = Box(root, "RehearsalList", Centre({0.0f, -10.0f}, {1136.0f, 400.0f}), Palette::CLEAR);
    // Clips the cards to the list's area while they scroll.
    area->AddComponent<Engine::RectMask2D>();
    auto* scroller = area->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
    scroller->spacing = 24.0f;
    scroller->padding.left = 60.0f;
    scroller->padding.right = 60.0f;
    page->_rehearsalListScroller = scroller;
    page->_rehearsalListItemWidth = 300.0f;
    page->_rehearsalListItemPrefab = HiddenCopy<RehearsalListItem>(root, RehearsalListItem::TEMPLATE);
    auto* animation = root.AddComponent<RehearsalListAnimation>();
    // The animation moves the scroll area itself, so it gets the same object that carries the
    // scroller.
    animation->_scrollView = area->GetTransform()->AsRect();
    page->_animationComponent = animation;
}

namespace {

// `index` counts from 0 while the names count from 1. Buttons are 130 wide and placed 140 apart:
// index 0 is "BoostButton1" at x 75, index 1 sits at 215 and index 2 at 355, with gaps of 10.
RehearsalDetailBoostButton* BoostButton(GameObject& parent, int index) {
    auto* button = Button(parent, "BoostButton" + std::to_string(index + 1),
                          TopLeft({75.0f + 140.0f * static_cast<float>(index), -30.0f}, {130.0f, 52.0f}),
                          Palette::TAB_OFF, "", {Size::CAPTION, Palette::INK});
    auto* go = button->GetGameObject();
    button->styledTextObject = go->GetComponentInChildren<Engine::Text>();
    auto* boost = go->AddComponent<RehearsalDetailBoostButton>();
    boost->_button = button;
    boost->_unselectedSprite = FlatSprite(Palette::TAB_OFF, "boost_off");
    boost->_selectedSprite = FlatSprite(Palette::PINK, "boost_on");
    boost->_unselectedArea = Rect(*go, "UnselectedArea", Stretch());
    auto* selected = Box(*go, "SelectedArea", BottomCentre({0.0f, 2.0f}, {110.0f, 4.0f}), Palette::WHITE);
    boost->_selectedArea = selected;
    // Starts in the unselected look: the white underline is off.
    selected->SetActive(false);
    return boost;
}

// The count, the tick and the two covers are handed to the panel component, which switches them.
// The covers are created after the other parts, so that they lie over the icon, the number and the
// button when shown.
RehearsalDetailPsylliumPanel* PsylliumPanel(GameObject& parent) {
    auto* go = Box(parent, "PsylliumPanel", TopLeft({150.0f, -30.0f}, {280.0f, 52.0f}), Palette::PANEL);
    auto* panel = go->AddComponent<RehearsalDetailPsylliumPanel>();
    auto* icon = Box(*go, "PsylliumImage", BottomLeft({28.0f, 26.0f}, {44.0f, 44.0f}), Palette::WHITE);
    panel->_psylliumImage = icon->GetComponent<Engine::Image>();
    Label(*go, "Caption", BottomLeft({110.0f, 26.0f}, {100.0f, 40.0f}), {Size::CAPTION, Palette::INK},
          "サイリウム");
    panel->_psylliumNumText = Label(*go, "PsylliumNumText", BottomLeft({180.0f, 26.0f}, {40.0f, 40.0f}),
                                    {Size::BODY, Palette::PINK});
    auto* button = Box(*go, "ToggleButton", BottomRight({-30.0f, 26.0f}, {44.0f, 44.0f}), Palette::MIST);
    // The button goes on the outer box, and the toggle sits inside it as a mere display of the
    // state.
    panel->_psylliumToggleButon = button->AddComponent<ButtonBase>();
    // The toggle takes no taps of its own: the button above decides whether it flips.
    auto* toggleGo = Rect(*button, "Toggle", Stretch());
    auto* toggle = toggleGo->AddComponent<Engine::Toggle>();
    auto* check = Box(*toggleGo, "Check", Stretch({-12.0f, -12.0f}), Palette::PINK);
    // With the tick out of raycasts, a tap on it lands on the button's box behind it.
    check->GetComponent<Engine::Image>()->raycastTarget = false;
    toggle->graphic = check->GetComponent<Engine::Image>();
    panel->_psylliumToggle = toggle;
    auto* effect = Box(*go, "InEffectView", Stretch(), Palette::VEIL);
    Label(*effect, "Text", Stretch(), {Size::CAPTION, Palette::PINK}, "効果発動中");
    panel->_inEffectView = effect;
    // Both covers start hidden, so a fresh panel looks usable until the component decides
    // otherwise.
    effect->SetActive(false);
    auto* locked = Box(*go, "LockedView", Stretch(), Palette::DIM);
    Label(*locked, "Text", Stretch(), {Size::CAPTION, Palette::WHITE}, "使用できません");
    panel->_lockedView = locked;
    locked->SetActive(false);
    return panel;
}

// Builds the popup together with the row it repeats. Rows of 88 with 8 between them start at 0, 96
// and 192, so the 250 high list shows two whole rows and 58 of the third.
RehearsalRewardListPopup* RewardListPopup(GameObject& root) {
    auto* go = Box(root, "RehearsalRewardListPopup", Centre({0.0f, 0.0f}, {640.0f, 250.0f}), Palette::CLEAR);
    auto* popup = go->AddComponent<RehearsalRewardListPopup>();
    auto* area = Box(*go, "List", Stretch(), Palette::CLEAR);
    area->AddComponent<Engine::RectMask2D>();
    auto* scroller = area->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Vertical;
    scroller->spacing = 8.0f;
    popup->_scroller = scroller;
    // Must stay equal to the row's height below, or rows would overlap or drift apart.
    popup->_rehearsalRewardListItemHeight = 88.0f;

    auto* row = Box(*go, "RehearsalRewardListItem", Centre({0.0f, 0.0f}, {620.0f, 88.0f}), Palette::WHITE);
    auto* item = row->AddComponent<RehearsalRewardListItem>();
    // Identifies this kind of cell to the scroller; a second kind of row would need an identifier
    // of its own.
    item->cellIdentifier = "rehearsal_reward";
    item->_rewardIconArea =
        Rect(*row, "RewardIconArea", BottomLeft({50.0f, 44.0f}, {72.0f, 72.0f}))->GetTransform();
    // The icon is made by template name in the next statement, so the name has to be registered by
    // then. The check avoids registering it twice.
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    item->_iconPrefab = Engine::InstantiateAs<Icon>(Icon::TEMPLATE, row->GetTransform());
    // Hidden because the row copies it as a prefab into RewardIconArea.
    if (auto* icon = item->_iconPrefab.Get()) icon->GetGameObject()->SetActive(false);
    item->_rewardIconSize = 72.0f;
    item->_descriptionText = Label(*row, "DescriptionText", BottomLeft({260.0f, 60.0f}, {300.0f, 32.0f}),
                                   {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    item->_progressSlider = Gauge(*row, "ProgressSlider", BottomLeft({260.0f, 24.0f}, {300.0f, 12.0f}));
    item->_progressText = Label(*row, "ProgressText", BottomRight({-70.0f, 44.0f}, {110.0f, 32.0f}),
                                {Size::BODY, Palette::PINK, Engine::TextAnchor::MiddleRight});
    // Stretched over the whole row, and its caption has the same place and size as the progress
    // text, so "received" appears where the progress stood.
    auto* got = Box(*row, "GotView", Stretch(), Palette::VEIL);
    Label(*got, "Text", BottomRight({-70.0f, 44.0f}, {110.0f, 32.0f}), {Size::LINE, Palette::GOLD}, "受取済");
    item->_gotView = got;
    got->SetActive(false);
    // Row and popup are both prefabs, so both are switched off separately: a copy of the popup
    // must not show its sample row once the popup is activated.
    row->SetActive(false);
    popup->_rehearsalRewardListItemPrefab = item;
    go->SetActive(false);
    return popup;
}

// The door: two leaves that fold away when it opens.
RehearsalDetailSceneAnimation* Door(GameObject& root, RehearsalDetailScene& page, GameObject& background,
                                    GameObject& sdArea, std::vector<GameObject*> fading) {
    // Adds the animation to the root and hands it the rectangles it moves. The objects in `fading`
    // must already exist.
    auto* animation = root.AddComponent<RehearsalDetailSceneAnimation>();
    // Placed by its right edge: it waits that far outside the screen's left edge, and opens with its
    // right edge just right of the middle.
    auto* door = Box(root, "Door", Centre({130.0f, -20.0f}, {260.0f, 420.0f}), Palette::HEADER_PLATE);
    // With the pivot on the right edge, x 130 places that edge 130 right of the middle; the 260
    // wide door then reaches from -130 to 130.
    door->GetTransform()->AsRect()->SetPivot({1.0f, 0.5f});
    auto* leaves = Rect(*door, "Leaves", Stretch({-16.0f, -16.0f}));
    // Offsets are half the leaf's size, 57 of 114 and 194 of 388, which sets the leaves flush into
    // the lower corners.
    Box(*leaves, "LeftLeaf", BottomLeft({57.0f, 194.0f}, {114.0f, 388.0f}), Palette::LILAC);
    Box(*leaves, "RightLeaf", BottomRight({-57.0f, 194.0f}, {114.0f, 388.0f}), Palette::LILAC);
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    // Squeezes the common parent of the leaves to a twentieth of its width, so both fold together
    // while the plate behind them keeps its size. "Leaves" is the child's name as seen from the
    // door, which carries the animator.
    layer.AddState("Open", 0.6f)
        .AddTrack(Engine::AnimationTrack::Scale("Leaves",
                                                {{0.0f, {1.0f, 1.0f, 1.0f}}, {1.0f, {0.05f, 1.0f, 1.0f}}}));
    auto* animator = door->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    animation->_doorRect = door->GetTransform()->AsRect();
    animation->_doorOpenAnimator = animator;
    animation->_backgroundRect = background.GetTransform()->AsRect();
    animation->_sdCharaAreaRect = sdArea.GetTransform()->AsRect();
    animation->_screenCanvasRect = root.GetTransform()->AsRect();
    animation->_doorStartDistanceFromLeftBorder = 40.0f;
    animation->_sdCharaFinishPosX = 420.0f;
    // A CanvasGroup fades an object together with all it contains, so the animation needs one
    // entry per area and not one per label.
    for (auto* go : fading)
        animation->_uiCanvasGroupList.emplace_back(go->AddComponent<Engine::CanvasGroup>());
    // Created as the last child of the root, so while active it lies over the page and the door.
    // It is clear, so showing it changes nothing visible.
    auto* mask = Box(root, "LockMask", Stretch(), Palette::CLEAR);
    animation->_lockMask = mask;
    mask->SetActive(false);
    page._animationComponent = animation;
    return animation;
}

}  // namespace

// Assembles the page from back to front: background, figure, the stage row at the top, the team
// panel at the right, the buttons at the bottom, and last the popup and the door.
void BuildRehearsalDetail(GameObject& root) {
    auto* page = Page(root)->AddComponent<RehearsalDetailScene>();
    auto* background = Box(root, "Background", Stretch(), Palette::TITLE_BACK);
    background->AddComponent<RehearsalDetailBackgroundAutoScaler>();

    auto* sdArea = Rect(root, "SdCharaArea", BottomLeft({250.0f, 250.0f}, {300.0f, 300.0f}));
    page->_sdCharaArea = sdArea;
    page->_sdCharaScale = 0.9f;
    page->_sdCharaOrderInLayer = 5;
    auto* speech = Box(root, "SpeechBalloon", TopLeft({250.0f, -225.0f}, {340.0f, 64.0f}), Palette::PANEL);
    page->_sdCharaSpeakingText = Label(*speech, "SdCharaSpeakingText", Stretch({-16.0f, -8.0f}),
                                       {Size::CAPTION, Palette::INK, Engine::TextAnchor::MiddleLeft});

    // Between the bars: the stage's card and the raid's gauge with the time left across the top.
    auto* top = Rect(root, "TopArea", TopLeft({568.0f, -132.0f}, {1136.0f, 90.0f}));
    auto* stageArea = Rect(*top, "RehearsalListItemArea", TopLeft({60.0f, -45.0f}, {90.0f, 90.0f}));
    // Shrinks the list page's card to fit here: 300 wide times 0.22 gives 66 inside the 90 wide
    // area.
    stageArea->GetTransform()->SetLocalScale({0.22f, 0.22f, 1.0f});
    page->_rehearsalListItemArea = stageArea->GetTransform();
    // The same template as on the list page, so a change to the card shows in both places.
    page->_rehearsalListItemPrefab = HiddenCopy<RehearsalListItem>(root, RehearsalListItem::TEMPLATE);
    auto* gaugeArea = Rect(*top, "GallanPowerGaugeArea", TopLeft({400.0f, -45.0f}, {520.0f, 72.0f}));
    page->_gallanPowerGaugeArea = gaugeArea->GetTransform();
    page->_gallanPowerGaugePrefab = HiddenCopy<GallanPowerGauge>(root, GallanPowerGauge::TEMPLATE);
    auto* time = Box(*top, "RemainingTime", TopRight({-150.0f, -28.0f}, {260.0f, 40.0f}), Palette::DIM);
    Label(*time, "Caption", BottomLeft({60.0f, 22.0f}, {110.0f, 40.0f}), {Size::CAPTION, Palette::WHITE},
          "残り時間");
    // The countdown component sits on the box and writes into the label created next, so _timeText
    // has to be set before it has anything to show.
    auto* countdown = time->AddComponent<Components::CountDownTimeText>();
    countdown->_timeText = Label(*time, "RemainingTimeText", BottomLeft({180.0f, 22.0f}, {140.0f, 40.0f}),
                                 {Size::LINE, Palette::SALE_YELLOW});
    page->_remainingTimeText = countdown;
    page->_rewardInfoButton = Button(*top, "RewardInfoButton", TopRight({-95.0f, -70.0f}, {150.0f, 34.0f}),
                                     Palette::GOLD, "報酬一覧", {Size::CAPTION, Palette::WHITE});

    // The right side: team, boosts, start.
    auto* side = Box(root, "TeamArea", BottomRight({-300.0f, 318.0f}, {560.0f, 290.0f}), Palette::PANEL);
    page->_deckNumber =
        Label(*side, "DeckNumber", TopLeft({70.0f, -22.0f}, {120.0f, 36.0f}), {Size::LINE, Palette::PINK});
    page->_deckName = Label(*side, "DeckName", TopLeft({230.0f, -22.0f}, {180.0f, 36.0f}),
                            {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    page->_deckPowerAttribute =
        Label(*side, "DeckPowerAttribute", TopRight({-260.0f, -22.0f}, {40.0f, 36.0f}),
              {Size::LINE, Palette::WHITE});
    page->_deckPowerNum = Label(*side, "DeckPowerNum", TopRight({-170.0f, -22.0f}, {130.0f, 36.0f}),
                                {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleRight});
    auto* pickerArea = Rect(*side, "DeckSelectScrollerArea", TopLeft({280.0f, -125.0f}, {560.0f, 170.0f}));
    page->_deckSelectScrollerArea = pickerArea->GetTransform();
    page->_deckSelectScrollerPrefab =
        Components::CommonDeckSelectScroller::BuildCommonDeckSelectScroller(root);
    page->_deckEditButton = Button(*side, "DeckEditButton", TopRight({-55.0f, -22.0f}, {90.0f, 34.0f}),
                                   Palette::LILAC, "編成", {Size::CAPTION, Palette::WHITE});
    auto* boosts = Rect(*side, "BoostArea", TopLeft({280.0f, -232.0f}, {560.0f, 60.0f}));
    // Pushed from left to right, so a button's place in the list equals its index. The two numbers
    // beside it start at 0.
    for (int i = 0; i < 3; ++i)
        page->_boostButtonInfoList.push_back({BoostButton(*boosts, i), 0, 0});
    auto* bonus =
        Box(*side, "EventSpecialBonusView", TopRight({-130.0f, -55.0f}, {240.0f, 28.0f}), Palette::VEIL);
    page->_eventSpecialBonusView = bonus;
    page->_eventSpecialBonusText =
        Label(*bonus, "EventSpecialBonusText", Stretch(), {Size::CAPTION, Palette::PINK});
    // Hidden at first, so no empty bonus plate shows before there is a text for it.
    bonus->SetActive(false);

    auto* bottom = Rect(root, "BottomArea", BottomRight({-300.0f, 133.0f}, {560.0f, 60.0f}));
    // The bottom row is tight: this panel covers x 10 to 290, the cancel button 293 to 357 and the
    // start button 360 to 560. Widening one means moving its neighbours.
    page->_psylliumPanel = PsylliumPanel(*bottom);
    page->_startButton = Button(*bottom, "StartButton", BottomRight({-100.0f, 30.0f}, {200.0f, 56.0f}),
                                Palette::PINK, "スタート", {Size::LINE, Palette::WHITE});
    // The area around the cancel button is what gets switched, so button and caption appear and
    // vanish together. It starts hidden.
    auto* cancel = Rect(*bottom, "CancelEventRehearsalButtonArea", TopLeft({325.0f, -30.0f}, {64.0f, 44.0f}));
    page->_cancelEventRehearsalButtonArea = cancel;
    page->_cancelEventRehearsalButton = Button(*cancel, "CancelEventRehearsalButton", Stretch(),
                                               Palette::INK_SOFT, "終了", {Size::CAPTION, Palette::WHITE});
    cancel->SetActive(false);

    page->_rehearsalRewardListPopupPrefab = RewardListPopup(root);
    // Comes last for two reasons: it takes the finished areas to fade, and the door and lock mask
    // it creates must lie over the rest of the page.
    Door(root, *page, *background, *sdArea, {top, side, bottom, speech});
}

namespace {

// Builds a tutorial page around a whole ordinary page. The controller component `Root` goes on the
// root, and the page named by `content` is made below it, inactive, and kept as _pagePrefab.
// `Root` must therefore have a field of that name, and the `content` template must be available by
// the time this runs. If it can't be made, the field stays empty.
template <class Root>
void BuildTutorial(GameObject& root, std::string_view content) {
    UiRoot(root);
    auto* page = root.AddComponent<Root>();
    auto* prefab = Engine::Instantiate(content, root.GetTransform());
    if (!prefab) return;
    prefab->SetActive(false);
    page->_pagePrefab = prefab;
}

}  // namespace

void BuildTutorialRehearsalList(GameObject& root) {
    BuildTutorial<TutorialRehearsalListController>(root, REHEARSAL_LIST_TEMPLATE);
}

void BuildTutorialRehearsalDetail(GameObject& root) {
    BuildTutorial<TutorialRehearsalDetailController>(root, REHEARSAL_DETAIL_TEMPLATE);
}

}  // namespace Page::Rehearsal

// The playback and its result pages.
namespace Page::Rehearsal {

namespace {

using Engine::AnimationTrack;
using Engine::AnimatorConditionMode;
using ParameterType = Engine::AnimatorControllerParameterType;

// Counterpart of HiddenCopy for a part that is already built: hides it and hands it back, so a
// builder's result can be stored in the same expression. Null passes through.
template <class T>
T* HiddenPart(T* part) {
    if (part) part->GetGameObject()->SetActive(false);
    return part;
}

ReceiveEventPointPopup* EventPointPopup(GameObject& root) {
    return Components::BuildReceiveEventPointPopup(root);
}

// Pictures of an animation only show: taps go through them to the page's buttons.
void PassTaps(GameObject& go) {
    // `true` takes in inactive children too. The opening's skill panel is already switched off
    // when this runs and would otherwise keep catching taps. Children added afterwards are not
    // covered, so call this once the tree is complete.
    for (auto* image : go.GetComponentsInChildren<Engine::Image>(true))
        image->raycastTarget = false;
    for (auto* text : go.GetComponentsInChildren<Engine::Text>(true))
        text->raycastTarget = false;
}

// Drawn above the SD figures, which sort by their renderers' order.
constexpr int OVER_FIGURES_ORDER = 20;
void OverFigures(GameObject& go) {
    auto* canvas = go.AddComponent<Engine::Canvas>();
    // A nested canvas otherwise sorts with its parent; the override is what makes its own order
    // count. At 20 it lies above the lead figure at 6 and the others at 5.
    canvas->overrideSorting = true;
    canvas->sortingOrder = OVER_FIGURES_ORDER;
}

// An animator over `go` running `controller`.
Engine::Animator* Animate(GameObject& go, std::shared_ptr<Engine::AnimatorController> controller) {
    // Track paths in the controller are resolved from `go`, so they name its children and not `go`
    // itself.
    auto* animator = go.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

// One state that grows `path` in from nothing and holds it: the result bands.
std::shared_ptr<Engine::AnimatorController> BandIn(const std::string& path, float seconds) {
    // Grows from 0.2 past full size to 1.1 at 40% and settles at 1.0 by 60%. Over two seconds that
    // is 0.8 and 1.2 seconds, which leaves 0.8 to read the caption. Code that waits for the state
    // to end, such as WaitAnimator, thus includes the reading time.
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddLayer("Base")
        .AddState("In", seconds)
        .AddTrack(AnimationTrack::Scale(path, {{0.0f, {0.2f, 0.2f, 1.0f}},
                                               {0.4f, {1.1f, 1.1f, 1.0f}},
                                               {0.6f, {1.0f, 1.0f, 1.0f}},
                                               {1.0f, {1.0f, 1.0f, 1.0f}}}));
    return controller;
}

// A band across the screen's middle with a caption, grown in by its animator.
// Over the figures on the execution page; the result pages keep them under their popups.
GameObject* Band(GameObject& parent, const std::string& name, const std::string& caption, Engine::Color color,
                 float seconds, bool overFigures = false) {
    // The outer object stays at full size and carries the animator, while the inner box named
    // "Band" is what grows. The name must match the path given to BandIn.
    auto* go = Rect(parent, name, Stretch());
    auto* band = Box(*go, "Band", Centre({0.0f, 235.0f}, {1136.0f, 100.0f}), color);
    Label(*band, "Text", Stretch(), {Size::LARGE + 20, Palette::WHITE}, caption);
    Animate(*go, BandIn("Band", seconds));
    if (overFigures) OverFigures(*go);
    // Runs after the caption is added, so that the text lets taps through as well.
    PassTaps(*go);
    // Kept inactive as a prefab: an animator that is switched off doesn't play, so the motion
    // starts when a copy is activated.
    go->SetActive(false);
    return go;
}

// Builds the figure with its speech balloon as a hidden prefab. Picture, name and line stay blank
// here; the view component holds the references for filling them.
Components::CharacterConciergeView* ConciergeView(GameObject& parent) {
    auto* panel = Box(parent, "CharacterConciergeView", Stretch(), Palette::CLEAR);
    auto* view = panel->AddComponent<Components::CharacterConciergeView>();
    view->_charaImage =
        Box(*panel, "CharaImage", BottomLeft({160.0f, 200.0f}, {300.0f, 400.0f}), Palette::MIST)
            ->GetComponent<Engine::Image>();
    auto* balloon = Box(*panel, "Balloon", BottomLeft({390.0f, 330.0f}, {280.0f, 130.0f}), Palette::WHITE);
    view->_charaNameText = Label(*balloon, "Name", TopLeft({140.0f, -20.0f}, {260.0f, 30.0f}),
                                 {Size::CAPTION, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    view->_serifText = Label(*balloon, "Serif", TopLeft({140.0f, -80.0f}, {260.0f, 90.0f}),
                             {Size::BODY, Palette::INK, Engine::TextAnchor::UpperLeft});
    // The figure covers a large part of the page, and a tap on it should still reach the page-wide
    // button.
    PassTaps(*panel);
    panel->SetActive(false);
    return view;
}

// The opening: the title card, then per skill a branch by "card_num" back to the check, and the
// close once "end" is set.
RehearsalExecuteOpeningAnimationController* Opening(GameObject& root) {
    using Opening = RehearsalExecuteOpeningAnimationController;
    // Builds the pictures first, then a controller that switches them, and last the component that
    // receives its events. Title and skill panels are siblings that fill the same area, so the
    // states show one or the other.
    auto* go = Box(root, "OpeningAnimation", Stretch(), Palette::VEIL);
    auto* title = Rect(*go, "TitlePanel", Stretch());
    auto* titleImage = Box(*title, "TitleImage", Centre({0.0f, 150.0f}, {640.0f, 120.0f}), Palette::WHITE);
    auto* lead =
        Box(*title, "MainMemberCardImage", Centre({-250.0f, -80.0f}, {260.0f, 320.0f}), Palette::MIST);
    auto* name = Label(*title, "MainMemberNameText", Centre({100.0f, -80.0f}, {360.0f, 50.0f}),
                       {Size::LARGE, Palette::INK});
    auto* skill = Rect(*go, "SkillPanel", Stretch());
    auto* skillBand = Box(*skill, "SkillBand", Centre({0.0f, 200.0f}, {800.0f, 80.0f}), Palette::PINK);
    auto* skillName = Label(*skillBand, "SkillNameText", Stretch(), {Size::LARGE, Palette::WHITE});
    // Collected in the order of the names, "Member1" first, so entry i is the picture that the
    // tracks below call Member(i + 1).
    std::vector<Engine::ObjectRef<Engine::Image>> members;
    for (int i = 0; i < Deck::MAX_SUB_CHARA; ++i) {
        auto* member =
            Box(*skill, "Member" + std::to_string(i + 1),
                Centre({-330.0f + 220.0f * static_cast<float>(i), -40.0f}, {200.0f, 260.0f}), Palette::MIST);
        members.emplace_back(member->GetComponent<Engine::Image>());
    }
    // Matches the first state, so the skill panel doesn't flash up before the animator takes over.
    skill->SetActive(false);

    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter(Opening::END_PARAMETER, ParameterType::Bool);
    controller->AddParameter(Opening::CARD_NUM_PARAMETER, ParameterType::Int);
    auto& layer = controller->AddLayer("Base");
    // Used by the two states that decide what comes next, Title and Check. Close is listed ahead
    // of the skill branches because both conditions can hold at once: the card number keeps its
    // value when the end is set. ExitTime 1.0 lets the current state play out first.
    auto branches = [](Engine::AnimatorState& state) {
        state.AddTransition("Close").ExitTime(1.0f).When(AnimatorConditionMode::If, Opening::END_PARAMETER);
        // Runs from 0 to MAX_SUB_CHARA inclusive, since a skill may involve no other member. A
        // card number outside that range matches no branch.
        for (int n = 0; n <= Deck::MAX_SUB_CHARA; ++n)
            state.AddTransition("Skill" + std::to_string(n))
                .ExitTime(1.0f)
                .When(AnimatorConditionMode::Equals, Opening::CARD_NUM_PARAMETER, static_cast<float>(n));
    };
    // Switches both panels explicitly, so that the result doesn't depend on what was visible
    // before. END_CHECK_EVENT comes at the end, just where the branch is taken, which gives the
    // listener a last chance to set the parameters.
    auto& titleState = layer.AddState("Title", OPENING_TITLE_SECONDS);
    titleState.AddTrack(AnimationTrack::Active("TitlePanel", {{0.0f, true}}))
        .AddTrack(AnimationTrack::Active("SkillPanel", {{0.0f, false}}))
        .AddTrack(AnimationTrack::Scale("TitlePanel/TitleImage",
                                        {{0.0f, {0.6f, 0.6f, 1.0f}}, {0.3f, {1.0f, 1.0f, 1.0f}}}))
        .AddEvent(1.0f, Opening::END_CHECK_EVENT);
    // Refers to "Close" and the "Skill" states before they are added; targets are given by name,
    // so the order doesn't matter but the spelling does.
    branches(titleState);
    for (int n = 0; n <= Deck::MAX_SUB_CHARA; ++n) {
        // One state per number of cards. With a card number of 2, Title leads to "Skill2", that
        // leads to Check, and Check branches again on the parameters as they then stand.
        auto& state = layer.AddState("Skill" + std::to_string(n), OPENING_SKILL_SECONDS);
        state.AddTrack(AnimationTrack::Active("TitlePanel", {{0.0f, false}}))
            .AddTrack(AnimationTrack::Active("SkillPanel", {{0.0f, true}}))
            .AddTrack(AnimationTrack::Scale("SkillPanel/SkillBand",
                                            {{0.0f, {0.1f, 1.0f, 1.0f}}, {0.25f, {1.0f, 1.0f, 1.0f}}}));
        // Switches all members in each state, on or off, so nothing is left over from the skill
        // before. For n = 2, Member1 and Member2 are on and the rest off; for n = 0 only the band
        // shows.
        for (int i = 0; i < Deck::MAX_SUB_CHARA; ++i)
            state.AddTrack(
                AnimationTrack::Active("SkillPanel/Member" + std::to_string(i + 1), {{0.0f, i < n}}));
        // The skill changes at the very start, while the band is still a tenth of its width, so
        // the new name opens with it. The voice follows during the opening, and the action comes
        // at the half, after the band has reached full width at 0.25.
        state.AddEvent(0.0f, Opening::CHANGE_SKILL_EVENT)
            .AddEvent(0.1f, Opening::SKILL_VOICE_EVENT)
            .AddEvent(0.5f, Opening::MARROW_ACTION_EVENT);
        // Goes by way of Check and never straight to another skill. This also lets the same number
        // of cards come twice in a row, since "Skill2" is left and entered anew.
        state.AddTransition("Check").ExitTime(1.0f);
    }
    auto& check = layer.AddState("Check", OPENING_CHECK_SECONDS);
    check.AddEvent(1.0f, Opening::END_CHECK_EVENT);
    branches(check);
    // Has no transition onwards: both panels go off, and END_EVENT reports the end when the state
    // has played out.
    layer.AddState("Close", OPENING_CLOSE_SECONDS)
        .AddTrack(AnimationTrack::Active("SkillPanel", {{0.0f, false}}))
        .AddTrack(AnimationTrack::Active("TitlePanel", {{0.0f, false}}))
        .AddEvent(1.0f, AnimationController::END_EVENT);

    // Must come before _animator is read back from the object further down.
    Animate(*go, controller);
    auto* opening = go->AddComponent<Opening>();
    opening->_mainMemberNameText = name;
    opening->_mainMemberCardImage = lead->GetComponent<Engine::Image>();
    // Hands the list over; `members` is not used after this.
    opening->_subMemberCardImageList = std::move(members);
    opening->_skillNameText = skillName;
    opening->_titleImage = titleImage->GetComponent<Engine::Image>();
    opening->_animator = go->GetComponent<Engine::Animator>();
    OverFigures(*go);
    PassTaps(*go);
    go->SetActive(false);
    return opening;
}

RehearsalExecuteCutinAnimationController* Cutin(GameObject& root) {
    using Cutin = RehearsalExecuteCutinAnimationController;
    // Builds a strip across the middle with the card on the left and the spoken line on the right,
    // and keeps it hidden as a prefab.
    auto* go = Box(root, "CutinAnimation", Stretch(), Palette::VEIL);
    auto* strip = Box(*go, "Strip", Centre({0.0f, 0.0f}, {1136.0f, 300.0f}), Palette::PINK);
    auto* card = Box(*strip, "CardImage", Centre({-300.0f, 0.0f}, {240.0f, 300.0f}), Palette::MIST);
    auto* serif = Box(*strip, "Serif", Centre({200.0f, 0.0f}, {560.0f, 160.0f}), Palette::WHITE);
    auto* text = Label(*serif, "SerifText", Stretch({-20.0f, -10.0f}), {Size::LINE, Palette::INK});
    // The strip opens from zero height within the first 15%. The balloon appears at
    // CUTIN_SERIF_AT, the same moment as START_SERIF_EVENT, so picture and event stay together
    // when the constant changes. END_EVENT closes the single state.
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddLayer("Base")
        .AddState("Cutin", CUTIN_SECONDS)
        .AddTrack(AnimationTrack::Scale("Strip", {{0.0f, {1.0f, 0.0f, 1.0f}}, {0.15f, {1.0f, 1.0f, 1.0f}}}))
        .AddTrack(AnimationTrack::Active("Strip/Serif", {{0.0f, false}, {CUTIN_SERIF_AT, true}}))
        .AddEvent(CUTIN_SERIF_AT, Cutin::START_SERIF_EVENT)
        .AddEvent(1.0f, AnimationController::END_EVENT);
    // Serif lies inside Strip, which is why its track is called "Strip/Serif"; moving it out of
    // the strip would break that path.
    Animate(*go, controller);
    auto* cutin = go->AddComponent<Cutin>();
    cutin->_cardImage = card->GetComponent<Engine::Image>();
    cutin->_serifText = text;
    OverFigures(*go);
    PassTaps(*go);
    go->SetActive(false);
    return cutin;
}

}  // namespace

// Puts the stage, the figures' areas and four hidden animation prefabs on one page. The scene
// component keeps the background and the skip button, and the animation component keeps all that
// moves.
void BuildRehearsalExecute(GameObject& root) {
    auto* page = Page(root)->AddComponent<RehearsalExecuteScene>();
    auto* background = Box(root, "StageBackgroundImage", Stretch(), Palette::TITLE_BACK);
    page->_stageBackgroundImage = background->GetComponent<Engine::Image>();
    auto* animation = root.AddComponent<RehearsalExecuteSceneAnimation>();
    page->_animationComponent = animation;
    // The lead walks in from the left edge to the middle; the others cheer on the right.
    auto* lead = Rect(root, "MainSdCharaArea", BottomLeft({-150.0f, 160.0f}, {300.0f, 300.0f}));
    animation->_mainSdCharaAreaRect = lead->GetTransform()->AsRect();
    animation->_mainSdCharaScale = 0.9f;
    // One above the other members' order, so the lead is drawn in front of them, yet well below
    // OVER_FIGURES_ORDER.
    animation->_mainSdCharaOrderInLayer = 6;
    animation->_mainSdCharaWalkFinishPosX = 420.0f;
    for (int i = 0; i < Deck::MAX_SUB_CHARA; ++i) {
        // Steps of 120 with areas 200 wide make the group overlap, and every second one stands 30
        // lower: (700, 220), (820, 190), (940, 220).
        auto* area = Rect(
            root, "SubSdCharaArea" + std::to_string(i + 1),
            BottomLeft({700.0f + 120.0f * static_cast<float>(i), 220.0f - 30.0f * static_cast<float>(i % 2)},
                       {200.0f, 200.0f}));
        animation->_subSdCharaAreaRectList.emplace_back(area->GetTransform()->AsRect());
    }
    animation->_subSdCharaScale = 0.6f;
    animation->_subSdCharaOrderInLayer = 5;
    // The fields hold GameObjects, so the controllers returned by the builders are turned back
    // into their objects.
    animation->_openingAnimationPrefab = Opening(root)->GetGameObject();
    animation->_cutinAnimationPrefab = Cutin(root)->GetGameObject();
    // `true` lifts the bands over the figures, which stay on stage while the result shows.
    animation->_successAnimationPrefab =
        Band(root, "SuccessAnimation", "リハーサル成功！", Palette::PINK, RESULT_ANIMATION_SECONDS, true);
    animation->_failedAnimationPrefab =
        Band(root, "FailedAnimation", "リハーサル失敗…", Palette::INK_SOFT, RESULT_ANIMATION_SECONDS, true);
    // Stays usable during the animations although they fill the screen, because their pictures let
    // taps through.
    page->_skipButton = Button(root, "SkipButton", TopRight({-90.0f, -40.0f}, {140.0f, 50.0f}),
                               Palette::INK_SOFT, "スキップ", {Size::BODY, Palette::WHITE});
}

// Builds the page that RehearsalSuccessSceneAnimation plays on, and fills that component's prefab,
// area and text fields. Its run-time fields stay empty until Initialize.
void BuildRehearsalSuccess(GameObject& root) {
    auto* page = Page(root)->AddComponent<RehearsalSuccessScene>();
    Box(root, "Background", Stretch(), Palette::TITLE_BACK);
    // Covers the page early in the order, so later parts lie over it. Pure display parts are
    // therefore taken out of raycasts, or a tap on them would not continue the page.
    auto* clickable = Box(root, "Clickable", Stretch(), Palette::CLEAR);
    page->_clickable = clickable->AddComponent<ButtonBase>();
    auto* concierge = Rect(root, "CharacterConciergeArea", BottomLeft({300.0f, 250.0f}, {520.0f, 420.0f}));
    page->_characterConciergeArea = concierge;
    page->_characterConciergePrefab = ConciergeView(root);
    auto* animation = root.AddComponent<RehearsalSuccessSceneAnimation>();
    page->_animationComponent = animation;
    // Without the last argument the band keeps the page's ordinary order, so popups can appear
    // above it.
    animation->_successAnimationPrefab =
        Band(root, "SuccessAnimation", "リハーサル成功！", Palette::PINK, RESULT_ANIMATION_SECONDS);

    auto* content = Rect(root, "UiContentArea", Stretch());
    page->_uiContentArea = content;
    auto* board = Box(*content, "Board", TopRight({-300.0f, -320.0f}, {520.0f, 260.0f}), Palette::PANEL);
    // Shares the board with the love gauge's area, whose centre is the same (0, -10) as the point
    // text. The two are shown in turn, never together: Initialize hides both, and each play method
    // brings in its own.
    auto* training = Rect(*board, "TrainingPointArea", Stretch());
    animation->_trainingPointArea = training;
    Label(*training, "Caption", TopLeft({150.0f, -50.0f}, {260.0f, 40.0f}),
          {Size::LINE, Palette::PINK, Engine::TextAnchor::MiddleLeft}, "トレーニングポイント");
    animation->_trainingPointText =
        Label(*training, "TrainingPointText", Centre({0.0f, -10.0f}, {400.0f, 60.0f}),
              {Size::LARGE + 8, Palette::INK});
    auto* gaugeArea = Rect(*board, "GallanLoveGaugeArea", Centre({0.0f, -10.0f}, {440.0f, 100.0f}));
    animation->_gallanLoveGaugeArea = gaugeArea;
    Label(*gaugeArea, "Caption", TopLeft({120.0f, 40.0f}, {240.0f, 40.0f}),
          {Size::LINE, Palette::PINK, Engine::TextAnchor::MiddleLeft}, "親愛度");
    // HiddenCopy looks the gauge up by name, so the widgets' templates have to be registered
    // first; the check skips this when they already are.
    if (!Engine::Templates::Contains(Components::GallanLoveGauge::TEMPLATE))
        Components::RegisterStatusWidgetTemplates();
    animation->_gallanLoveGaugePrefab =
        HiddenCopy<Components::GallanLoveGauge>(root, Components::GallanLoveGauge::TEMPLATE);
    animation->_gallanLoveGaugeScale = 1.0f;
    // Placed on the board and not inside either area, because both the point count and the love
    // gauge use it. Hiding an area therefore doesn't hide this text.
    animation->_upPointText = Label(*board, "UpPointText", BottomRight({-80.0f, 40.0f}, {160.0f, 44.0f}),
                                    {Size::NUMBER, Palette::PINK, Engine::TextAnchor::MiddleRight});
    animation->_upPointTextMoveDistance = 30.0f;
    // After the captions and numbers are in place, so that taps on the board reach the page-wide
    // button.
    PassTaps(*content);
    // An empty full-size holder, created after the content so that the special notice appears over
    // it.
    auto* special = Rect(root, "SpecialRehearsalAnimationArea", Stretch());
    animation->_specialRehearsalAnimationArea = special->GetTransform();

    // From the bottom centre: the special's notice moves it to x 0, under the band.
    auto* prompt =
        Box(root, "TouchScreenImage", BottomCentre({368.0f, 50.0f}, {300.0f, 44.0f}), Palette::DIM);
    Label(*prompt, "Text", Stretch(), {Size::BODY, Palette::WHITE}, "タップして次へ");
    PassTaps(*prompt);
    page->_touchScreenImage = prompt;
    // Hidden at first, so the prompt doesn't invite a tap before the page is ready for one.
    prompt->SetActive(false);
    // The popups are prefabs as well. HiddenPart switches them off here, whatever state their
    // builders leave them in.
    page->_loveStoryPopupPrefab = HiddenPart(Components::BuildLoveStoryPopup(root));
    page->_receiveEventPointPopupPrefab = HiddenPart(EventPointPopup(root));
    // Created last and left active, so the page starts fully covered and stays so until the scene
    // removes the mask.
    auto* mask = Box(root, "Mask", Stretch(), Palette::PALE);
    page->_mask = mask;
}

// Follows the success page's pattern, but its contents sit under one UiArea, so that the scene can
// switch or move them together.
void BuildRehearsalFailed(GameObject& root) {
    auto* page = Page(root)->AddComponent<RehearsalFailedScene>();
    Box(root, "Background", Stretch(), Palette::TITLE_BACK);
    auto* clickable = Box(root, "Clickable", Stretch(), Palette::CLEAR);
    page->_clickable = clickable->AddComponent<ButtonBase>();
    auto* ui = Rect(root, "UiArea", Stretch());
    page->_uiArea = ui;
    auto* concierge = Rect(*ui, "CharacterConciergeArea", BottomLeft({300.0f, 250.0f}, {520.0f, 420.0f}));
    page->_characterConciergeArea = concierge;
    page->_characterConciergePrefab = ConciergeView(root);
    auto* board = Box(*ui, "Board", TopRight({-300.0f, -320.0f}, {540.0f, 300.0f}), Palette::PANEL);
    auto* gaugeArea = Rect(*board, "GallanPowerGaugeArea", TopLeft({270.0f, -60.0f}, {500.0f, 72.0f}));
    page->_gallanPowerGaugeArea = gaugeArea->GetTransform();
    // The copy hangs under the root and not in the gauge area: it is a template, and the area
    // marks where the scene's own gauge goes.
    page->_gallanPowerGaugePrefab = HiddenCopy<GallanPowerGauge>(root, GallanPowerGauge::TEMPLATE);
    Label(*board, "RequiredCaption", TopLeft({150.0f, -150.0f}, {260.0f, 40.0f}),
          {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft}, "クリアまで あと");
    page->_requiredGallanPowerText =
        Label(*board, "RequiredGallanPowerText", TopRight({-130.0f, -150.0f}, {220.0f, 40.0f}),
              {Size::NUMBER, Palette::PINK, Engine::TextAnchor::MiddleRight});
    Label(*board, "TimeCaption", TopLeft({150.0f, -220.0f}, {260.0f, 40.0f}),
          {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft}, "残り時間");
    auto* time = Rect(*board, "RemainingTime", TopRight({-130.0f, -220.0f}, {220.0f, 40.0f}));
    // As on the detail page, the component sits on the holder and writes into the label below it.
    auto* countdown = time->AddComponent<Components::CountDownTimeText>();
    countdown->_timeText = Label(*time, "RemainingTimeText", Stretch(),
                                 {Size::NUMBER, Palette::INK, Engine::TextAnchor::MiddleRight});
    page->_remainingTimeText = countdown;
    Label(*ui, "TapHint", BottomRight({-200.0f, 50.0f}, {300.0f, 44.0f}), {Size::BODY, Palette::HINT},
          "タップして戻る");
    // Reaches the board, captions and countdown in one call. The concierge prefab is outside `ui`,
    // but its builder has already done the same for it.
    PassTaps(*ui);
    page->_failedAnimationPrefab =
        Band(root, "FailedAnimation", "リハーサル失敗…", Palette::INK_SOFT, RESULT_ANIMATION_SECONDS);
    // Last and active, as on the success page: it hides the page while it is being set up.
    auto* mask = Box(root, "Mask", Stretch(), Palette::PALE);
    page->_mask = mask;
}

// Uses UiRoot alone and not Page, as a backing image would cover the page on which the notice
// appears. At y 40 and 140 high it covers -30 to 110, clear of the result band at 185 to 285.
void BuildSpecialRehearsalLine(GameObject& root) {
    UiRoot(root);
    auto* band = Box(root, "Band", Centre({0.0f, 40.0f}, {1136.0f, 140.0f}), Palette::GOLD);
    Label(*band, "Text", Stretch(), {Size::LARGE + 12, Palette::WHITE}, "緊急リハーサル発生！");
    // The animator goes on the root itself, so GetComponent on a copy of this template finds it
    // directly.
    Animate(root, BandIn("Band", SPECIAL_NOTICE_SECONDS));
    PassTaps(root);
}

}  // namespace Page::Rehearsal
