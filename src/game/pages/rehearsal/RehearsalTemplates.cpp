#include "pages/rehearsal/RehearsalTemplates.h"

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/CanvasGroup.h"
#include "UI/Graphic.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "pages/rehearsal/RehearsalDetailBackgroundAutoScaler.h"
#include "pages/rehearsal/RehearsalDetailBoostButton.h"
#include "pages/rehearsal/RehearsalDetailPsylliumPanel.h"
#include "pages/rehearsal/RehearsalDetailScene.h"
#include "pages/rehearsal/RehearsalDetailSceneAnimation.h"
#include "pages/rehearsal/RehearsalListAnimation.h"
#include "pages/rehearsal/RehearsalListScene.h"
#include "pages/rehearsal/RehearsalRewardListItem.h"
#include "pages/rehearsal/RehearsalRewardListPopup.h"
#include "pages/rehearsal/TutorialRehearsalDetailController.h"
#include "pages/rehearsal/TutorialRehearsalListController.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/CommonDeckSelectScroller.h"
#include "ui/icon/Icon.h"
#include "ui/rehearsal/GallanPowerGauge.h"
#include "ui/rehearsal/RehearsalListItem.h"

namespace Page::Rehearsal {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

GameObject* Page(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    return &root;
}

// A template kept hidden under the page, for the page to copy.
template <class T>
T* HiddenCopy(GameObject& root, std::string_view name) {
    auto* go = Engine::Instantiate(name, root.GetTransform());
    if (!go) return nullptr;
    go->SetActive(false);
    return go->GetComponent<T>();
}

}  // namespace

void BuildRehearsalList(GameObject& root) {
    auto* page = Page(root)->AddComponent<RehearsalListScene>();
    auto* area = Box(root, "RehearsalList", Centre({0.0f, -10.0f}, {1136.0f, 400.0f}), Palette::CLEAR);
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
    animation->_scrollView = area->GetTransform()->AsRect();
    page->_animationComponent = animation;
}

namespace {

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
    selected->SetActive(false);
    return boost;
}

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
    panel->_psylliumToggleButon = button->AddComponent<ButtonBase>();
    // The toggle takes no taps of its own: the button above decides whether it flips.
    auto* toggleGo = Rect(*button, "Toggle", Stretch());
    auto* toggle = toggleGo->AddComponent<Engine::Toggle>();
    auto* check = Box(*toggleGo, "Check", Stretch({-12.0f, -12.0f}), Palette::PINK);
    check->GetComponent<Engine::Image>()->raycastTarget = false;
    toggle->graphic = check->GetComponent<Engine::Image>();
    panel->_psylliumToggle = toggle;
    auto* effect = Box(*go, "InEffectView", Stretch(), Palette::VEIL);
    Label(*effect, "Text", Stretch(), {Size::CAPTION, Palette::PINK}, "効果発動中");
    panel->_inEffectView = effect;
    effect->SetActive(false);
    auto* locked = Box(*go, "LockedView", Stretch(), Palette::DIM);
    Label(*locked, "Text", Stretch(), {Size::CAPTION, Palette::WHITE}, "使用できません");
    panel->_lockedView = locked;
    locked->SetActive(false);
    return panel;
}

RehearsalRewardListPopup* RewardListPopup(GameObject& root) {
    auto* go = Box(root, "RehearsalRewardListPopup", Centre({0.0f, 0.0f}, {640.0f, 250.0f}), Palette::CLEAR);
    auto* popup = go->AddComponent<RehearsalRewardListPopup>();
    auto* area = Box(*go, "List", Stretch(), Palette::CLEAR);
    area->AddComponent<Engine::RectMask2D>();
    auto* scroller = area->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Vertical;
    scroller->spacing = 8.0f;
    popup->_scroller = scroller;
    popup->_rehearsalRewardListItemHeight = 88.0f;

    auto* row = Box(*go, "RehearsalRewardListItem", Centre({0.0f, 0.0f}, {620.0f, 88.0f}), Palette::WHITE);
    auto* item = row->AddComponent<RehearsalRewardListItem>();
    item->cellIdentifier = "rehearsal_reward";
    item->_rewardIconArea =
        Rect(*row, "RewardIconArea", BottomLeft({50.0f, 44.0f}, {72.0f, 72.0f}))->GetTransform();
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    item->_iconPrefab = Engine::InstantiateAs<Icon>(Icon::TEMPLATE, row->GetTransform());
    if (auto* icon = item->_iconPrefab.Get()) icon->GetGameObject()->SetActive(false);
    item->_rewardIconSize = 72.0f;
    item->_descriptionText = Label(*row, "DescriptionText", BottomLeft({260.0f, 60.0f}, {300.0f, 32.0f}),
                                   {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    item->_progressSlider = Gauge(*row, "ProgressSlider", BottomLeft({260.0f, 24.0f}, {300.0f, 12.0f}));
    item->_progressText = Label(*row, "ProgressText", BottomRight({-70.0f, 44.0f}, {110.0f, 32.0f}),
                                {Size::BODY, Palette::PINK, Engine::TextAnchor::MiddleRight});
    auto* got = Box(*row, "GotView", Stretch(), Palette::VEIL);
    Label(*got, "Text", BottomRight({-70.0f, 44.0f}, {110.0f, 32.0f}), {Size::LINE, Palette::GOLD}, "受取済");
    item->_gotView = got;
    got->SetActive(false);
    row->SetActive(false);
    popup->_rehearsalRewardListItemPrefab = item;
    go->SetActive(false);
    return popup;
}

// The door: two leaves that fold away when it opens.
RehearsalDetailSceneAnimation* Door(GameObject& root, RehearsalDetailScene& page, GameObject& background,
                                    GameObject& sdArea, std::vector<GameObject*> fading) {
    auto* animation = root.AddComponent<RehearsalDetailSceneAnimation>();
    // Placed by its right edge: it waits that far outside the screen's left edge, and opens with its
    // right edge just right of the middle.
    auto* door = Box(root, "Door", Centre({130.0f, -20.0f}, {260.0f, 420.0f}), Palette::HEADER_PLATE);
    door->GetTransform()->AsRect()->SetPivot({1.0f, 0.5f});
    auto* leaves = Rect(*door, "Leaves", Stretch({-16.0f, -16.0f}));
    Box(*leaves, "LeftLeaf", BottomLeft({57.0f, 194.0f}, {114.0f, 388.0f}), Palette::LILAC);
    Box(*leaves, "RightLeaf", BottomRight({-57.0f, 194.0f}, {114.0f, 388.0f}), Palette::LILAC);
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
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
    for (auto* go : fading)
        animation->_uiCanvasGroupList.emplace_back(go->AddComponent<Engine::CanvasGroup>());
    auto* mask = Box(root, "LockMask", Stretch(), Palette::CLEAR);
    animation->_lockMask = mask;
    mask->SetActive(false);
    page._animationComponent = animation;
    return animation;
}

}  // namespace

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
    stageArea->GetTransform()->SetLocalScale({0.22f, 0.22f, 1.0f});
    page->_rehearsalListItemArea = stageArea->GetTransform();
    page->_rehearsalListItemPrefab = HiddenCopy<RehearsalListItem>(root, RehearsalListItem::TEMPLATE);
    auto* gaugeArea = Rect(*top, "GallanPowerGaugeArea", TopLeft({400.0f, -45.0f}, {520.0f, 72.0f}));
    page->_gallanPowerGaugeArea = gaugeArea->GetTransform();
    page->_gallanPowerGaugePrefab = HiddenCopy<GallanPowerGauge>(root, GallanPowerGauge::TEMPLATE);
    auto* time = Box(*top, "RemainingTime", TopRight({-150.0f, -28.0f}, {260.0f, 40.0f}), Palette::DIM);
    Label(*time, "Caption", BottomLeft({60.0f, 22.0f}, {110.0f, 40.0f}), {Size::CAPTION, Palette::WHITE},
          "残り時間");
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
    for (int i = 0; i < 3; ++i)
        page->_boostButtonInfoList.push_back({BoostButton(*boosts, i), 0, 0});
    auto* bonus =
        Box(*side, "EventSpecialBonusView", TopRight({-130.0f, -55.0f}, {240.0f, 28.0f}), Palette::VEIL);
    page->_eventSpecialBonusView = bonus;
    page->_eventSpecialBonusText =
        Label(*bonus, "EventSpecialBonusText", Stretch(), {Size::CAPTION, Palette::PINK});
    bonus->SetActive(false);

    auto* bottom = Rect(root, "BottomArea", BottomRight({-300.0f, 133.0f}, {560.0f, 60.0f}));
    page->_psylliumPanel = PsylliumPanel(*bottom);
    page->_startButton = Button(*bottom, "StartButton", BottomRight({-100.0f, 30.0f}, {200.0f, 56.0f}),
                                Palette::PINK, "スタート", {Size::LINE, Palette::WHITE});
    auto* cancel = Rect(*bottom, "CancelEventRehearsalButtonArea", TopLeft({325.0f, -30.0f}, {64.0f, 44.0f}));
    page->_cancelEventRehearsalButtonArea = cancel;
    page->_cancelEventRehearsalButton = Button(*cancel, "CancelEventRehearsalButton", Stretch(),
                                               Palette::INK_SOFT, "終了", {Size::CAPTION, Palette::WHITE});
    cancel->SetActive(false);

    page->_rehearsalRewardListPopupPrefab = RewardListPopup(root);
    Door(root, *page, *background, *sdArea, {top, side, bottom, speech});
}

namespace {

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
