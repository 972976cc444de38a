/*
 * Builds the object trees of three quest pages in code: the top page, the chapter and stage lists,
 * and the stage detail. Small helpers make rows, tabs, lists and popups; the page builders place
 * them and store pointers to them in the fields of the page's component. Several run-time parts
 * come in pairs: an area where a copy goes, and a template to copy. Row heights are shared
 * constants, so the built cells and the heights handed to the lists agree. RegisterQuestTemplates
 * makes the page builders known under their template names.
 */
#include "pages/quest/QuestTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "pages/quest/MissionDetailPopup.h"
#include "pages/quest/QuestChapterAndStageListScene.h"
#include "pages/quest/QuestChapterList.h"
#include "pages/quest/QuestChapterListAnimation.h"
#include "pages/quest/QuestChapterListItem.h"
#include "pages/quest/QuestStageDetailScene.h"
#include "pages/quest/QuestStageList.h"
#include "pages/quest/QuestStageListAnimation.h"
#include "pages/quest/QuestStageListStageItem.h"
#include "pages/quest/QuestStageListStoryItem.h"
#include "pages/quest/QuestTopScene.h"
#include "scene/ScreenFitting.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TabButton.h"
#include "ui/TemplateParts.h"
#include "ui/cards/CharacterConciergeView.h"
#include "ui/cards/CommonDeckSelectScroller.h"
#include "ui/cards/CommonDeckSelectScrollerItem.h"
#include "ui/cards/MissionIcon.h"
#include "ui/cards/MissionListItem.h"
#include "ui/cards/QuestWidgetTemplates.h"
#include "ui/cards/SyncroIcon.h"
#include "ui/cards/SyncroTalk.h"
#include "ui/icon/Icon.h"
#include "ui/ingame/SynchroGauge.h"

namespace Page::Quest {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Slot heights in the scrollers. The rows are built 10 units shorter, for example 140 for a slot
// of 150, while VerticalList sets the scroller's own spacing to 0.
constexpr float CHAPTER_HEIGHT = 150.0f;
constexpr float STAGE_HEIGHT = 150.0f;
constexpr float STORY_HEIGHT = 90.0f;
// Both lists get this size. In the stage list the heading takes 150 of the 380 units, leaving 230
// for the scroller.
constexpr Vector2 LIST{900.0f, 380.0f};
constexpr Vector2 TAB{200.0f, 56.0f};
const Place WHOLE = Stretch({-8.0f, -4.0f});

// Parts made once here and copied by the pages stay hidden under the root.
template <class T>
T* Hidden(GameObject& go, T* part) {
    go.SetActive(false);
    return part;
}

// Registers the icon template only if it is not there yet, so pages can be built in any order and
// more than once. The icon comes back switched off, and can be null when no copy could be made;
// callers have to check for that and switch it on.
Icon* IconTemplate(GameObject& root) {
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    auto* icon = Engine::InstantiateAs<Icon>(Icon::TEMPLATE, root.GetTransform());
    if (icon) icon->GetGameObject()->SetActive(false);
    return icon;
}

// Builds the chapter row that serves both as a cell of the chapter list and as the heading above
// the stages. Each use calls this separately and gets its own row, so a change to one, such as the
// heading's button colouring, leaves the other alone.
QuestChapterListItem* BuildChapterCell(GameObject& root) {
    auto* row = Box(root, "QuestChapterListItem",
                    TopLeft({LIST.x / 2.0f, -CHAPTER_HEIGHT / 2.0f}, {LIST.x, CHAPTER_HEIGHT - 10.0f}),
                    Palette::PANEL);
    // The button sits on the row itself, so the whole row takes the tap.
    row->AddComponent<ButtonBase>();
    auto* cell = row->AddComponent<QuestChapterListItem>();
    cell->cellIdentifier = "quest_chapter";
    cell->_clickable = row->GetComponent<ButtonBase>();
    auto* banner = Box(*row, "Banner", TopLeft({250.0f, -70.0f}, {480.0f, 120.0f}), Palette::MIST);
    cell->_image = banner->GetComponent<Engine::Image>();
    // The time left takes the upper line: event chapters carry their shortcut buttons below it.
    auto* missions = Box(*row, "Mission", TopRight({-170.0f, -92.0f}, {300.0f, 44.0f}), Palette::CLEAR);
    Label(*missions, "Caption", TopLeft({60.0f, -22.0f}, {120.0f, 40.0f}), {Size::CAPTION, Palette::INK_SOFT},
          "ミッション");
    cell->_missionObject = missions;
    cell->_missionProgressText = Label(*missions, "Progress", TopRight({-70.0f, -22.0f}, {140.0f, 40.0f}),
                                       {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleRight});
    auto* limit = Box(*row, "Limit", TopRight({-170.0f, -40.0f}, {300.0f, 40.0f}), Palette::CLEAR);
    Label(*limit, "Caption", TopLeft({50.0f, -20.0f}, {100.0f, 36.0f}), {Size::CAPTION, Palette::INK_SOFT},
          "残り");
    cell->_limitObject = limit;
    cell->_limitText = Label(*limit, "Text", TopRight({-90.0f, -20.0f}, {180.0f, 36.0f}),
                             {Size::BODY, Palette::PINK, Engine::TextAnchor::MiddleRight});
    cell->_interruptedIcon = Label(*row, "Interrupted", TopLeft({560.0f, -24.0f}, {120.0f, 32.0f}),
                                   {Size::CAPTION, Palette::ALERT}, "プレイ中")
                                 ->GetGameObject();
    auto* locked = Box(*row, "LockedView", Stretch(), Palette::VEIL);
    Label(*locked, "Text", Stretch(), {Size::LARGE, Palette::WHITE}, "LOCK");
    cell->_lockedView = locked;
    const Vector2 shortcut{150.0f, 44.0f};
    // This button and the challenge button below have the same place and size, so only one of them
    // can be shown at a time without covering the other. The story button's centre lies 160 units
    // further right; with widths of 150 that leaves a gap of 10.
    cell->_eventTopButton = Button(*row, "EventTopButton", BottomRight({-390.0f, 30.0f}, shortcut),
                                   Palette::ORANGE, "イベントTOP", {Size::CAPTION, Palette::WHITE});
    cell->_challengeButton = Button(*row, "ChallengeButton", BottomRight({-390.0f, 30.0f}, shortcut),
                                    Palette::ORANGE, "チャレンジ", {Size::CAPTION, Palette::WHITE});
    cell->_storyButton = Button(*row, "StoryButton", BottomRight({-230.0f, 30.0f}, shortcut), Palette::LILAC,
                                "ストーリー", {Size::CAPTION, Palette::WHITE});
    return Hidden(*row, cell);
}

// Builds the row that QuestStageListStageItem fills. The partner and mission templates are made
// under the row, so each copy of the row brings its own along and Initialize can make the visible
// parts from them.
QuestStageListStageItem* BuildStageCell(GameObject& root) {
    auto* row =
        Box(root, "QuestStageListStageItem",
            TopLeft({LIST.x / 2.0f, -STAGE_HEIGHT / 2.0f}, {LIST.x, STAGE_HEIGHT - 10.0f}), Palette::WHITE);
    row->AddComponent<ButtonBase>();
    auto* cell = row->AddComponent<QuestStageListStageItem>();
    // Must differ from the story cell's identifier: both kinds go into the same scroller, which
    // has to tell them apart when it reuses cells.
    cell->cellIdentifier = "quest_stage";
    cell->_clickable = row->GetComponent<ButtonBase>();
    cell->_placeNameText = Label(*row, "PlaceName", TopLeft({170.0f, -30.0f}, {300.0f, 36.0f}),
                                 {Size::CAPTION, Palette::INK_SOFT, Engine::TextAnchor::MiddleLeft});
    cell->_titleText = Label(*row, "Title", TopLeft({230.0f, -72.0f}, {420.0f, 44.0f}),
                             {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    auto* talk = Box(*row, "SyncroTalkArea", TopLeft({600.0f, -50.0f}, {330.0f, 76.0f}), Palette::CLEAR);
    cell->_syncroTalkArea = talk->GetTransform();
    cell->_syncroTalkTemplate = Components::BuildSyncroTalk(*row);
    cell->_syncroTalkScale = 1.0f;
    auto* marks = Box(*row, "MissionIconArea", TopLeft({110.0f, -112.0f}, {150.0f, 44.0f}), Palette::CLEAR);
    // Three marks with two gaps of 6 fit the 150 units if each is at most 46 wide.
    Row(*marks, 6.0f);
    cell->_missionIconArea = marks->GetTransform();
    cell->_missionIconTemplate = Components::BuildMissionIcon(*row);
    Label(*row, "ApCaption", TopRight({-130.0f, -112.0f}, {80.0f, 36.0f}), {Size::CAPTION, Palette::INK_SOFT},
          "消費AP");
    cell->_consumeApText = Label(*row, "ConsumeAp", TopRight({-50.0f, -112.0f}, {70.0f, 36.0f}),
                                 {Size::BODY, Palette::PINK, Engine::TextAnchor::MiddleRight});
    // Right of the synchro talk, so neither covers its caption.
    cell->_interruptedIcon = Label(*row, "Interrupted", TopRight({-70.0f, -64.0f}, {110.0f, 32.0f}),
                                   {Size::CAPTION, Palette::ALERT}, "プレイ中")
                                 ->GetGameObject();
    // A stage can be new and unfinished at once, so the two marks must not overlap: this one
    // reaches from 11 to 37 units below the row's top, the unfinished mark from 48 to 80.
    cell->_newIcon = Box(*row, "NewIcon", TopRight({-60.0f, -24.0f}, {56.0f, 26.0f}), Palette::PINK);
    Label(*cell->_newIcon.Get(), "Text", Stretch(), {Size::TINY, Palette::WHITE}, "NEW");
    return Hidden(*row, cell);
}

// The story row is 80 units high, and its parts are centred 40 below the top, the middle of the
// row. It has no templates to copy, so its component needs no Initialize step.
QuestStageListStoryItem* BuildStoryCell(GameObject& root) {
    auto* row =
        Box(root, "QuestStageListStoryItem",
            TopLeft({LIST.x / 2.0f, -STORY_HEIGHT / 2.0f}, {LIST.x, STORY_HEIGHT - 10.0f}), Palette::PALE);
    row->AddComponent<ButtonBase>();
    auto* cell = row->AddComponent<QuestStageListStoryItem>();
    cell->cellIdentifier = "quest_story";
    cell->_clickable = row->GetComponent<ButtonBase>();
    cell->_numberText =
        Label(*row, "Number", TopLeft({110.0f, -40.0f}, {140.0f, 40.0f}), {Size::BODY, Palette::LILAC});
    cell->_titleText = Label(*row, "Title", TopLeft({420.0f, -40.0f}, {460.0f, 40.0f}),
                             {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    cell->_newIcon = Box(*row, "NewIcon", TopRight({-60.0f, -40.0f}, {56.0f, 26.0f}), Palette::PINK);
    Label(*cell->_newIcon.Get(), "Text", Stretch(), {Size::TINY, Palette::WHITE}, "NEW");
    return Hidden(*row, cell);
}

// Makes a tab with its own flat sprites for the selected and unselected state. The position is
// left at zero because the row layout of the tab area places it.
Components::TabButton* BuildTab(GameObject& parent, const std::string& name, const std::string& label) {
    auto* go = Box(parent, name, TopLeft({0.0f, 0.0f}, TAB), Palette::WHITE);
    auto* button = go->AddComponent<ButtonBase>();
    button->styledTextObject = Label(*go, "Text", WHOLE, {Size::BUTTON, Palette::INK}, label);
    auto* tab = go->AddComponent<Components::TabButton>();
    tab->_button = button;
    tab->_selectedSprite = FlatSprite(Palette::PINK, "tab_selected");
    tab->_unselectedSprite = FlatSprite(Palette::WHITE, "tab_unselected");
    auto* corner = Rect(*go, "BadgeParent", TopRight({-6.0f, -6.0f}, {40.0f, 40.0f}));
    auto* badgeGo = GameObject::CreateUI("Badge", corner->GetTransform());
    Components::Badge::BuildTemplate(*badgeGo);
    badgeGo->SetActive(false);
    tab->_badge = badgeGo->GetComponent<Components::Badge>();
    return tab;
}

// Makes a masked area with a scroller in it: the mask cuts off cells that reach past the edges
// while scrolling.
Platform::Scroller::Scroller* VerticalList(GameObject& parent, const std::string& name, const Place& place) {
    auto* list = Box(parent, name, place, Palette::CLEAR);
    list->AddComponent<Engine::RectMask2D>();
    auto* scroller = list->AddComponent<Platform::Scroller::Scroller>();
    scroller->spacing = 0.0f;
    return scroller;
}

// Fills the page's two background fields through the reference parameters. Both callers run it
// before adding any other box, so the full-size picture ends up behind the rest of the page.
void Background(GameObject& root, Engine::ObjectRef<Engine::Image>& image,
                Engine::ObjectRef<Other::BackgroundAutoScaler>& scaler) {
    auto* bg = Box(root, "Background", Stretch(), Palette::PALE);
    image = bg->GetComponent<Engine::Image>();
    scaler = bg->AddComponent<Other::BackgroundAutoScaler>();
}

Components::CommonDeckSelectScroller::CommonDeckSelectScroller* BuildDeckPicker(GameObject& root) {
    return Components::CommonDeckSelectScroller::BuildCommonDeckSelectScroller(root);
}

// Builds the mission popup as a hidden template: the reward icon on top, the mission rows below.
// The rows are not made here; the popup only gets their area and the template to copy.
MissionDetailPopup* BuildMissionPopup(GameObject& root) {
    auto* body = Box(root, "MissionDetailPopup", Centre({0.0f, 0.0f}, {860.0f, 330.0f}), Palette::CLEAR);
    auto* popup = body->AddComponent<MissionDetailPopup>();
    Label(*body, "RewardCaption", TopLeft({80.0f, -24.0f}, {160.0f, 32.0f}),
          {Size::CAPTION, Palette::INK_SOFT}, "全達成報酬");
    auto* reward = Rect(*body, "RewardIcon", TopLeft({220.0f, -24.0f}, {48.0f, 48.0f}));
    // IconTemplate returns the icon switched off, so it is switched on here, while the popup as a
    // whole stays hidden. Without an icon _rewardIcon stays unset.
    if (auto* icon = IconTemplate(*reward)) {
        icon->GetGameObject()->SetActive(true);
        icon->GetTransform()->SetLocalScale({0.4f, 0.4f, 1.0f});
        popup->_rewardIcon = icon;
    }
    auto* rows = Box(*body, "MissionListArea", TopLeft({430.0f, -190.0f}, {840.0f, 260.0f}), Palette::CLEAR);
    // Rows of 80 with gaps of 6 mean that three take 252 of the 260 units.
    Grid(*rows, {820.0f, 80.0f}, {0.0f, 6.0f});
    popup->_missionListArea = rows->GetTransform();
    popup->_missionListItemTemplate = Components::BuildMissionRow(*body);
    return Hidden(*body, popup);
}

}  // namespace

// Builds the top page, with the character on the left and three large buttons on the right. The
// character's area stays empty here; its view is a hidden template that stretches to its parent,
// so a copy placed in the area takes the area's size.
void BuildQuestTop(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<QuestTopScene>();
    auto* area =
        Box(root, "CharacterConciergeArea", BottomLeft({300.0f, 330.0f}, {520.0f, 420.0f}), Palette::CLEAR);
    page->_characterConciergeArea = area->GetTransform();

    auto* panel = Box(root, "CharacterConciergeView", Stretch(), Palette::CLEAR);
    auto* view = panel->AddComponent<Components::CharacterConciergeView>();
    auto* picture = Box(*panel, "CharaImage", BottomLeft({180.0f, 210.0f}, {340.0f, 420.0f}), Palette::MIST);
    view->_charaImage = picture->GetComponent<Engine::Image>();
    auto* balloon = Box(*panel, "Balloon", BottomLeft({380.0f, 300.0f}, {300.0f, 150.0f}), Palette::WHITE);
    view->_charaNameText = Label(*balloon, "Name", TopLeft({150.0f, -22.0f}, {280.0f, 34.0f}),
                                 {Size::CAPTION, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    view->_serifText = Label(*balloon, "Serif", TopLeft({150.0f, -90.0f}, {280.0f, 100.0f}),
                             {Size::BODY, Palette::INK, Engine::TextAnchor::UpperLeft});
    page->_characterConciergeTemplate = Hidden(*panel, view);

    // The three buttons are 120 high and their centres 140 apart, which leaves gaps of 20.
    const Vector2 door{420.0f, 120.0f};
    page->_lessonButton = Button(root, "LessonButton", TopRight({-260.0f, -180.0f}, door), Palette::PINK,
                                 "レッスン", {Size::LARGE, Palette::WHITE});
    page->_rehearsalButton = Button(root, "RehearsalButton", TopRight({-260.0f, -320.0f}, door),
                                    Palette::LILAC, "リハーサル", {Size::LARGE, Palette::WHITE});
    page->_eventButton = Button(root, "EventButton", TopRight({-260.0f, -460.0f}, door), Palette::ORANGE,
                                "イベント", {Size::LARGE, Palette::WHITE});
    // The veil is a child of the event button, so it moves with the button and covers its face. It
    // is left switched on here, and the page reaches it through _eventLockObject.
    auto* lock = Box(*page->_eventButton->GetGameObject(), "EventLockObject", Stretch(), Palette::VEIL);
    Label(*lock, "Text", Stretch(), {Size::LINE, Palette::WHITE}, "開催中のイベントはありません");
    page->_eventLockObject = lock;
}

// Builds both lists of the page in the same rectangle. Only the chapter list starts out switched
// on; the stage list is fully connected but stays inactive until it is switched on, so the two do
// not cover each other.
void BuildQuestChapterAndStageList(GameObject& root) {
    UiRoot(root);
    auto* page = root.AddComponent<QuestChapterAndStageListScene>();
    Background(root, page->_backgroundImage, page->_backgroundScaler);
    page->_backgroundDefaultSprite = FlatSprite(Palette::PALE, "quest_bg_default");

    auto* tabs = Box(root, "TabArea", TopLeft({340.0f, -122.0f}, {640.0f, TAB.y}), Palette::CLEAR);
    // Three tabs of 200 and two gaps of 10 need 620 of the 640 units.
    Row(*tabs, 10.0f);
    page->_mainQuestButton = BuildTab(*tabs, "MainQuestButton", "メイン");
    page->_dailyQuestButton = BuildTab(*tabs, "DailyQuestButton", "日替わり");
    page->_eventQuestButton = BuildTab(*tabs, "EventQuestButton", "イベント");
    page->_dailyLock = Box(*page->_dailyQuestButton->GetGameObject(), "DailyLock", Stretch(), Palette::VEIL);
    page->_eventLock = Box(*page->_eventQuestButton->GetGameObject(), "EventLock", Stretch(), Palette::VEIL);

    // Chapters.
    auto* chapters =
        Box(root, "QuestChapterList", TopLeft({568.0f, -350.0f}, {LIST.x, LIST.y}), Palette::CLEAR);
    auto* chapterList = chapters->AddComponent<QuestChapterList>();
    chapterList->_chapterListScroller = VerticalList(*chapters, "ChapterListScroller", Stretch());
    chapterList->_chapterListItemTemplate = BuildChapterCell(root);
    // The field is named for a width, but in this vertical list the value is the row's height
    // along the scroll direction.
    chapterList->_chapterListItemWidth = CHAPTER_HEIGHT;
    auto* chapterAnimation = chapters->AddComponent<QuestChapterListAnimation>();
    chapterAnimation->_scrollView = chapterList->_chapterListScroller->GetTransform()->AsRect();
    chapterList->_animationComponent = chapterAnimation;
    page->_questChapterList = chapterList;

    // Stages, under their chapter's cell.
    auto* stages = Box(root, "QuestStageList", TopLeft({568.0f, -350.0f}, {LIST.x, LIST.y}), Palette::CLEAR);
    auto* stageList = stages->AddComponent<QuestStageList>();
    auto* head =
        Box(*stages, "ChapterListItemArea",
            TopLeft({LIST.x / 2.0f, -CHAPTER_HEIGHT / 2.0f}, {LIST.x, CHAPTER_HEIGHT}), Palette::CLEAR);
    stageList->_chapterListItemArea = head->GetTransform();
    stageList->_chapterListItemTemplate = BuildChapterCell(*stages);
    // The heading cannot be tapped, but it is not greyed out.
    stageList->_chapterListItemTemplate->_clickable->isEnableDisableColor = false;
    // The scroller starts where the heading ends. Its centre is -(150 + 380 - 150) / 2 - 75 = -265
    // and its height 230, so it covers 150 to 380 units below the top of the list area.
    stageList->_stageListScroller = VerticalList(
        *stages, "StageListScroller",
        TopLeft({LIST.x / 2.0f, -(CHAPTER_HEIGHT + LIST.y - CHAPTER_HEIGHT) / 2.0f - CHAPTER_HEIGHT / 2.0f},
                {LIST.x, LIST.y - CHAPTER_HEIGHT}));
    stageList->_stageListStageItemTemplate = BuildStageCell(*stages);
    // The heights must match the rows the two cell builders make, so both sides use the same
    // constants, which replace the defaults in QuestStageList.
    stageList->_stageListStageItemHeight = STAGE_HEIGHT;
    stageList->_stageListStoryItemTemplate = BuildStoryCell(*stages);
    stageList->_stageListStoryItemHeight = STORY_HEIGHT;
    auto* stageAnimation = stages->AddComponent<QuestStageListAnimation>();
    // The animation moves the whole list area, so heading and rows slide in together, and it
    // shares the list's scroller to find the visible rows.
    stageAnimation->_stageListAll = stages->GetTransform()->AsRect();
    stageAnimation->_stageListScroller = stageList->_stageListScroller;
    stageList->_animationComponent = stageAnimation;
    page->_questStageList = stageList;
    stages->SetActive(false);
}

// Builds the detail page: the stage on the left, the team on the right, the start button at the
// lower right. The templates are added under the root, while the areas for their copies lie inside
// the two panels.
void BuildQuestStageDetail(GameObject& root) {
    UiRoot(root);
    auto* page = root.AddComponent<QuestStageDetailScene>();
    Background(root, page->_backgroundImage, page->_backgroundScaler);

    auto* stage = Box(root, "StagePanel", TopLeft({290.0f, -330.0f}, {520.0f, 420.0f}), Palette::PANEL);
    page->_placeName = Label(*stage, "PlaceName", TopLeft({260.0f, -30.0f}, {480.0f, 34.0f}),
                             {Size::CAPTION, Palette::INK_SOFT, Engine::TextAnchor::MiddleLeft});
    page->_stageTitle = Label(*stage, "StageTitle", TopLeft({260.0f, -70.0f}, {480.0f, 44.0f}),
                              {Size::LARGE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    auto* talk = Box(*stage, "StageSynchroArea", TopLeft({185.0f, -140.0f}, {330.0f, 76.0f}), Palette::CLEAR);
    page->_stageSynchroArea = talk->GetTransform();
    page->_syncroTalkTemplate = Components::BuildSyncroTalk(root);
    auto* gaugeArea = Box(*stage, "SyncroArea", TopLeft({260.0f, -215.0f}, {480.0f, 24.0f}), Palette::CLEAR);
    page->_syncroArea = gaugeArea->GetTransform();
    // The gauge stretches to its parent, so a copy put into _syncroArea takes that area's 480 by
    // 24 units, whatever the size of the root where the template waits.
    auto* gauge = Box(root, "SynchroGauge", Stretch(), Palette::CLEAR);
    auto* synchro = gauge->AddComponent<SynchroGauge>();
    synchro->_slider = Gauge(*gauge, "Slider", Stretch());
    synchro->_effect = Box(*gauge, "Effect", Stretch({6.0f, 6.0f}), Palette::GOLD);
    page->_syncroGaugeTemplate = Hidden(*gauge, synchro);
    Label(*stage, "MissionCaption", TopLeft({80.0f, -270.0f}, {140.0f, 30.0f}),
          {Size::CAPTION, Palette::INK_SOFT}, "ミッション");
    auto* marks = Box(*stage, "MissionArea", TopLeft({240.0f, -270.0f}, {150.0f, 44.0f}), Palette::CLEAR);
    Row(*marks, 6.0f);
    page->_missionArea = marks->GetTransform();
    page->_missionIconTemplate = Components::BuildMissionIcon(root);
    page->_missionDetailButton =
        Button(*stage, "MissionDetailButton", TopRight({-90.0f, -270.0f}, {150.0f, 44.0f}), Palette::LILAC,
               "ミッション詳細", {Size::CAPTION, Palette::WHITE});
    Label(*stage, "ApCaption", TopLeft({80.0f, -350.0f}, {140.0f, 36.0f}), {Size::BODY, Palette::INK_SOFT},
          "消費AP");
    page->_apCostText = Label(*stage, "ApCost", TopLeft({230.0f, -350.0f}, {140.0f, 44.0f}),
                              {Size::LARGE, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    page->_missionDetailPopupTemplate = BuildMissionPopup(root);

    auto* team = Box(root, "TeamArea", TopRight({-300.0f, -300.0f}, {560.0f, 330.0f}), Palette::PANEL);
    page->_teamArea = team;
    page->_deckNumberText = Label(*team, "DeckNumber", TopLeft({80.0f, -30.0f}, {140.0f, 36.0f}),
                                  {Size::BODY, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    page->_deckNameText = Label(*team, "DeckName", TopLeft({300.0f, -30.0f}, {300.0f, 36.0f}),
                                {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    auto* bonus =
        Box(*team, "EventSpecialBonusView", TopLeft({280.0f, -66.0f}, {520.0f, 30.0f}), Palette::CLEAR);
    page->_eventSpecialBonusView = bonus;
    page->_eventSpecialBonusText = Label(*bonus, "Text", Stretch(), {Size::CAPTION, Palette::ORANGE});
    auto* pickerArea =
        Box(*team, "DeckSelectScrollerArea", TopLeft({280.0f, -170.0f}, {560.0f, 170.0f}), Palette::CLEAR);
    page->_deckSelectScrollerArea = pickerArea->GetTransform();
    page->_deckSelectScrollerTemplate = BuildDeckPicker(root);
    page->_deckSkillButton = Button(*team, "DeckSkillButton", BottomLeft({140.0f, 35.0f}, {200.0f, 50.0f}),
                                    Palette::INK_SOFT, "練習特技", {Size::CAPTION, Palette::WHITE});
    page->_deckEditButton = Button(*team, "DeckEditButton", BottomRight({-140.0f, 35.0f}, {200.0f, 50.0f}),
                                   Palette::INK_SOFT, "チーム編成", {Size::CAPTION, Palette::WHITE});
    page->_startStageButon = Button(root, "StartStageButon", BottomRight({-300.0f, 130.0f}, {360.0f, 80.0f}),
                                    Palette::PINK, "教育開始", {Size::LARGE, Palette::WHITE});
}

// Hands over the builder functions without calling them here; it must run before a page is
// requested by its template name.
void RegisterQuestTemplates() {
    Engine::Templates::Register(std::string(QUEST_TOP_TEMPLATE), BuildQuestTop);
    Engine::Templates::Register(std::string(QUEST_CHAPTER_AND_STAGE_LIST_TEMPLATE),
                                BuildQuestChapterAndStageList);
    Engine::Templates::Register(std::string(QUEST_STAGE_DETAIL_TEMPLATE), BuildQuestStageDetail);
}

}  // namespace Page::Quest
