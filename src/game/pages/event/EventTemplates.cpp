/*
 * Builds the story event's banner, popups and pages in code. Each builder is given a root object,
 * hangs components, boxes and labels under it, and stores the references through which the page
 * classes later write; texts that depend on the player are left blank. RegisterEventTemplates
 * hands the builders to Engine::Templates by name. The map comes in two parts: BuildMapPage makes
 * the scroll view with empty content, and BuildMap makes the map itself, with its episode icons
 * placed from JSON parameters.
 */
#include "pages/event/EventTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Json/JsonUtility.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "UI/Scrollbar.h"
#include "UI/Text.h"
#include "pages/event/EventCompletionPopup.h"
#include "pages/event/EventEntryConditionPopup.h"
#include "pages/event/EventStoryBanner.h"
#include "pages/event/EventStoryButton.h"
#include "pages/event/EventStoryMapIcon.h"
#include "pages/event/EventStoryMapScene.h"
#include "pages/event/EventStoryOpenStoryConfirmPopup.h"
#include "pages/event/EventStoryTopPage.h"
#include "pages/event/EventTopScene.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/icon/Icon.h"

namespace Page::Event {

// x and y run from the map's top left corner, y downward; BuildMapIcon turns y negative for the
// layout.
struct MapEpisode {
    int masterId = 0;
    float x = 0.0f;
    float y = 0.0f;
};
// A field added to the record has to be listed here too, or it is not read from the JSON.
ENGINE_JSON_RECORD(MapEpisode, masterId, x, y)
struct MapLayout {
    // The defaults equal the scroll view in BuildMapPage, so a map without readable parameters is
    // empty and exactly fills the view, with nothing to scroll.
    float width = 1136.0f;
    float height = 460.0f;
    std::vector<MapEpisode> episodes;
};
ENGINE_JSON_RECORD(MapLayout, width, height, episodes)

namespace {

using Engine::GameObject;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// The banner fills the home screen's banner area; the whole face enters the event.
void BuildBanner(GameObject& root) {
    Root(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::LILAC);
    root.AddComponent<EventStoryButton>();
    auto* banner = root.AddComponent<EventStoryBanner>();
    Label(root, "Title", TopLeft({150.0f, -28.0f}, {280.0f, 40.0f}), {Size::LINE, Palette::WHITE},
          "ストーリーイベント開催中");
    auto* plate = Box(root, "Remaining", BottomRight({-80.0f, 22.0f}, {140.0f, 32.0f}), Palette::PINK);
    banner->_remainingText = Label(*plate, "RemainingText", Stretch(), {Size::CAPTION, Palette::WHITE});
}

// One line of the entry popup; mark is a pointer to member, naming the field of
// EventEntryConditionPopup that receives the line's check image.
struct Condition {
    const char* name;
    const char* text;
    float y;
    Engine::ObjectRef<Engine::Image> EventEntryConditionPopup::*mark;
};

// y is relative to the popup's centre; the lines are 50 high and stand 60 apart, at 20 and -40,
// which keeps 10 units between them.
const Condition CONDITIONS[] = {
    {"Challenge", "ビギナーチャレンジの報酬をすべて受け取る", 20.0f,
     &EventEntryConditionPopup::_challangeImg},
    {"UserRank", "ランク5以上になる", -40.0f, &EventEntryConditionPopup::_userRankImg},
};

void BuildLimitPopup(GameObject& root) {
    Root(root, {600.0f, 220.0f});
    auto* body = root.AddComponent<EventEntryConditionPopup>();
    body->_checkOff = FlatSprite(Palette::MIST, "check_off");
    body->_checkOn = FlatSprite(Palette::PINK, "check_on");
    Label(root, "Lead", Centre({0.0f, 80.0f}, {580.0f, 40.0f}), {Size::BODY, Palette::INK},
          "イベントに参加するには以下の条件を満たしてください");
    for (const auto& condition : CONDITIONS) {
        auto* line = Rect(root, condition.name, Centre({0.0f, condition.y}, {560.0f, 50.0f}));
        auto* mark = Box(*line, "Check", BottomLeft({25.0f, 25.0f}, {36.0f, 36.0f}), Palette::WHITE);
        // Writes through the table's member pointer, so a new condition needs a row and a field
        // but no change to this loop.
        body->*condition.mark = mark->GetComponent<Engine::Image>();
        Label(*line, "Text", BottomLeft({300.0f, 25.0f}, {480.0f, 44.0f}),
              {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft}, condition.text);
    }
}

void BuildCompletePopup(GameObject& root) {
    Root(root, {600.0f, 200.0f});
    auto* body = root.AddComponent<EventCompletionPopup>();
    body->image = Box(root, "Image", Centre({0.0f, 40.0f}, {520.0f, 90.0f}), Palette::LILAC)
                      ->GetComponent<Engine::Image>();
    body->text = Label(root, "Text", Centre({0.0f, -60.0f}, {580.0f, 50.0f}), {Size::LINE, Palette::INK});
}

// Only a background and the scene component: the event's own layout is the separate TOP_TEMPLATE,
// built by BuildTop.
void BuildTopPage(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    root.AddComponent<EventTopScene>();
}

// A caption over a value, on a white plate.
Engine::Text* Figure(GameObject& parent, const std::string& name, const char* caption, const Place& place) {
    auto* plate = Box(parent, name, place, Palette::PANEL);
    Label(*plate, "Caption", TopLeft({80.0f, -16.0f}, {150.0f, 26.0f}),
          {Size::SMALL, Palette::HINT, Engine::TextAnchor::MiddleLeft}, caption);
    // The caption is fixed here; the value starts blank and is returned for the page to keep.
    return Label(*plate, "Value", BottomRight({-110.0f, 22.0f}, {200.0f, 36.0f}),
                 {Size::NUMBER, Palette::PINK, Engine::TextAnchor::MiddleRight});
}

// The next reward: its icon on the left, the points still missing on the right.
void RewardLine(GameObject& parent, const std::string& name, const char* caption, const Place& place,
                Engine::ObjectRef<GameObject>& iconArea, Engine::ObjectRef<Engine::Text>& missing) {
    auto* plate = Box(parent, name, place, Palette::PANEL);
    // Left empty: EventStoryTopPage clones an icon into it and scales that by this width of 90, so
    // resizing the area resizes the icon.
    iconArea = Rect(*plate, "IconArea", BottomLeft({55.0f, 55.0f}, {90.0f, 90.0f}));
    Label(*plate, "Caption", TopLeft({195.0f, -18.0f}, {160.0f, 26.0f}),
          {Size::SMALL, Palette::HINT, Engine::TextAnchor::MiddleLeft}, caption);
    auto* line = Rect(*plate, "Missing", BottomLeft({195.0f, 26.0f}, {160.0f, 32.0f}));
    Label(*line, "Lead", Stretch(), {Size::SMALL, Palette::INK, Engine::TextAnchor::MiddleLeft}, "あと");
    missing = Label(*line, "Value", Stretch(), {Size::LINE, Palette::PINK, Engine::TextAnchor::MiddleRight});
}

// A row joins a button's looks to the page field that will hold it, again by member pointer.
struct TopButton {
    const char* name;
    const char* label;
    Place place;
    Engine::ObjectRef<ButtonBase> EventStoryTopPage::*field;
    Engine::Color color;
};

// Columns are 180 apart and rows 100 apart, counted from the upper left cell, with offsets from
// the bottom right corner. Cell (1, 2) gives x = -370 + 180 = -190 and y = 430 - 200 = 230,
// leaving gaps of 20 between the 160 by 80 buttons.
Place TopCell(int column, int row) {
    return BottomRight(
        {-370.0f + 180.0f * static_cast<float>(column), 430.0f - 100.0f * static_cast<float>(row)},
        {160.0f, 80.0f});
}

// HowToButton stands outside the grid, at 540 above the top row's 430, and so has its own place
// and size.
const TopButton TOP_BUTTONS[] = {
    {"StoryButton", "ストーリー", TopCell(0, 0), &EventStoryTopPage::_storyButton, Palette::PINK},
    {"QuestButton", "イベントクエスト", TopCell(1, 0), &EventStoryTopPage::_questButton, Palette::PINK},
    {"RewardPageButton", "ポイント報酬", TopCell(0, 1), &EventStoryTopPage::_rewardPageButton,
     Palette::ORANGE},
    {"RankingPageButton", "ランキング報酬", TopCell(1, 1), &EventStoryTopPage::_rankingPageButton,
     Palette::ORANGE},
    {"ChallengeButton", "チャレンジ", TopCell(0, 2), &EventStoryTopPage::_challengeButton, Palette::LILAC},
    {"SpesialStatusButton", "特効", TopCell(1, 2), &EventStoryTopPage::_spesialStatusButton, Palette::LILAC},
    {"HowToButton", "遊び方", BottomRight({-90.0f, 540.0f}, {130.0f, 50.0f}),
     &EventStoryTopPage::_howToButton, Palette::HINT},
};

// The event's own top layout: the figures on the left, the doors on the right.
void BuildTop(GameObject& root) {
    UiRoot(root);
    auto* top = root.AddComponent<EventStoryTopPage>();
    auto* title = Box(root, "Title", TopLeft({300.0f, -110.0f}, {560.0f, 60.0f}), Palette::LILAC);
    Label(*title, "Text", Stretch(), {Size::LARGE, Palette::WHITE}, "ストーリーイベント");
    top->_eventdateText = Label(root, "EventDate", TopLeft({300.0f, -160.0f}, {560.0f, 30.0f}),
                                {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    top->_eventPt =
        Figure(root, "EventPoint", "イベントポイント", TopLeft({160.0f, -225.0f}, {280.0f, 80.0f}));
    top->_rankingPt = Figure(root, "Ranking", "現在の順位", TopLeft({450.0f, -225.0f}, {280.0f, 80.0f}));
    RewardLine(root, "NextReward", "次の報酬まで", TopLeft({160.0f, -330.0f}, {280.0f, 110.0f}),
               top->_nextRewardIcon, top->_nextRewardPt);
    RewardLine(root, "PickupReward", "注目報酬まで", TopLeft({450.0f, -330.0f}, {280.0f, 110.0f}),
               top->_pickupRewardIcon, top->_pickupRewardPt);
    top->_ticketNumber =
        Figure(root, "Ticket", "ストーリーチケット", TopLeft({160.0f, -435.0f}, {280.0f, 80.0f}));

    // Must run before the badge is built: the badge hangs under the challenge button that this
    // loop creates.
    for (const auto& entry : TOP_BUTTONS)
        top->*entry.field = Button(root, entry.name, entry.place, entry.color, entry.label);
    top->_challengeBadge = Box(*top->_challengeButton->GetGameObject(), "Badge",
                               TopRight({-10.0f, -10.0f}, {24.0f, 24.0f}), Palette::ALERT);

    // Built visible; Initialize hides the plate and shows it again only for a running raid. The
    // button sits on the plate itself, not on a child.
    auto* rehearsal = Box(root, "Rehearsal", TopLeft({450.0f, -435.0f}, {280.0f, 80.0f}), Palette::GOLD);
    top->_reheasal = rehearsal;
    top->_reheasalButton = rehearsal->AddComponent<ButtonBase>();
    Label(*rehearsal, "Caption", TopLeft({140.0f, -20.0f}, {260.0f, 30.0f}), {Size::BODY, Palette::WHITE},
          "緊急リハーサル発生中");
    auto* time = Label(*rehearsal, "RemainingTime", BottomLeft({140.0f, 22.0f}, {260.0f, 32.0f}),
                       {Size::LINE, Palette::WHITE});
    // The countdown has to sit on the same object as the text, because SetRehaersalButton finds it
    // by GetComponent on that text.
    time->GetGameObject()->AddComponent<Components::CountDownTimeText>()->_timeText = time;
    top->_remainingTimeText = time;

    // Registered on demand, so this builder does not depend on the icon's template having been set
    // up earlier.
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    auto* icon = Engine::InstantiateAs<Icon>(Icon::TEMPLATE, root.GetTransform());
    // Kept inactive as the pattern that PlaceReward clones and switches on; if it could not be
    // made, _icon is empty and no reward icons appear.
    if (icon) icon->GetGameObject()->SetActive(false);
    top->_icon = icon;
}

// The confirmation body: the question, the tickets before and after, the shortage note.
EventStoryOpenStoryConfirmPopup* BuildConfirmBody(GameObject& parent) {
    auto* body = Box(parent, "OpenStoryConfirm", Centre({0.0f, 0.0f}, {600.0f, 220.0f}), Palette::CLEAR);
    auto* confirm = body->AddComponent<EventStoryOpenStoryConfirmPopup>();
    confirm->confirmText =
        Label(*body, "ConfirmText", Centre({0.0f, 70.0f}, {580.0f, 40.0f}), {Size::LINE, Palette::INK});
    Label(*body, "Caption", Centre({-150.0f, 10.0f}, {240.0f, 34.0f}), {Size::BODY, Palette::HINT},
          "ストーリーチケット");
    confirm->ticketNumberBefore =
        Label(*body, "Before", Centre({20.0f, 10.0f}, {100.0f, 34.0f}), {Size::NUMBER, Palette::INK});
    Label(*body, "Arrow", Centre({90.0f, 10.0f}, {40.0f, 34.0f}), {Size::NUMBER, Palette::INK}, "→");
    confirm->ticketNumberAfter =
        Label(*body, "After", Centre({190.0f, 10.0f}, {160.0f, 34.0f}), {Size::NUMBER, Palette::PINK});
    // Stored as an object, not a text, since Create switches the whole note on or off and leaves
    // its wording alone.
    confirm->ticketShortMessage = Label(*body, "ShortMessage", Centre({0.0f, -60.0f}, {580.0f, 34.0f}),
                                        {Size::BODY, Palette::ALERT}, "ストーリーチケットが足りません")
                                      ->GetGameObject();
    // Off from the start, so the page opens without the question showing.
    body->SetActive(false);
    return confirm;
}

void BuildMapPage(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<EventStoryMapScene>();
    auto* view = Box(root, "EpisodeScroll", BottomLeft({568.0f, 270.0f}, {1136.0f, 460.0f}), Palette::VEIL);
    // Clips the map to the view; without it a map wider than 1136 would draw across the page.
    view->AddComponent<Engine::RectMask2D>();
    auto* content = Rect(*view, "Content", TopLeft({0.0f, 0.0f}, {1136.0f, 460.0f}));
    auto* rect = content->GetTransform()->AsRect();
    // With the pivot in the top left corner the content starts at the view's left edge, and a
    // wider map grows to the right.
    rect->SetPivot({0.0f, 1.0f});
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->content = rect;
    scroll->viewport = view->GetTransform()->AsRect();
    scroll->vertical = false;
    // A thin bar under the map shows how far along it the view is; the map does not scroll up
    // and down, so that bar stays hidden.
    auto* track = Box(root, "HorizontalBar", BottomLeft({568.0f, 36.0f}, {800.0f, 6.0f}), Palette::MIST);
    auto* bar = track->AddComponent<Engine::Scrollbar>();
    bar->handleRect = Box(*track, "Handle", Stretch(), Palette::PINK)->GetTransform()->AsRect();
    bar->SetDirection(Engine::Scrollbar::Direction::LeftToRight);
    scroll->SetHorizontalScrollbar(bar);
    auto* column = Box(root, "VerticalBar", TopRight({-4.0f, -200.0f}, {6.0f, 220.0f}), Palette::MIST);
    auto* vertical = column->AddComponent<Engine::Scrollbar>();
    vertical->handleRect = Box(*column, "Handle", Stretch(), Palette::PINK)->GetTransform()->AsRect();
    vertical->SetDirection(Engine::Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(vertical);
    column->SetActive(false);
    page->episodeScroll = scroll;
    auto* tickets = Box(root, "Tickets", TopRight({-150.0f, -110.0f}, {260.0f, 44.0f}), Palette::PANEL);
    Label(*tickets, "Caption", Stretch({-20.0f, 0.0f}),
          {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft}, "チケット");
    page->ticketNumber = Label(*tickets, "TicketNumber", Stretch({-20.0f, 0.0f}),
                               {Size::NUMBER, Palette::PINK, Engine::TextAnchor::MiddleRight});
    page->confirmTemplate = BuildConfirmBody(root);
}

// One episode: a frame that is the button, the label, the new mark and the lock with its price.
void BuildMapIcon(GameObject& map, const MapEpisode& place) {
    // An episode at y 120 lands at -120, since layout y grows upward; the name ends in the id,
    // such as "Episode12".
    auto* frame = Box(map, "Episode" + std::to_string(place.masterId),
                      TopLeft({place.x, -place.y}, {150.0f, 110.0f}), Palette::WHITE);
    frame->AddComponent<ButtonBase>();
    auto* icon = frame->AddComponent<EventStoryMapIcon>();
    icon->masterId = place.masterId;
    icon->frameImage = frame->GetComponent<Engine::Image>();
    icon->lockFrameSprite = FlatSprite(Palette::LOCKED, "episode_locked");
    icon->unlockFrameSprite = FlatSprite(Palette::LILAC, "episode_open");
    icon->episodeName = Label(*frame, "EpisodeName", Stretch(), {Size::LINE, Palette::WHITE});
    icon->newIcon = Box(*frame, "NewIcon", TopRight({-10.0f, 0.0f}, {56.0f, 24.0f}), Palette::ALERT);
    Label(*icon->newIcon, "Text", Stretch(), {Size::TINY, Palette::WHITE}, "NEW");
    // Lock and new mark are both left visible here, so whatever fills the icon has to settle each
    // of them.
    auto* lock = Box(*frame, "Lock", BottomCentre({0.0f, 18.0f}, {120.0f, 30.0f}), Palette::INK);
    icon->lockObject = lock;
    icon->needNum = Label(*lock, "NeedNum", Stretch(), {Size::CAPTION, Palette::WHITE});
}

void BuildMap(GameObject& root) {
    // The layout arrives as JSON in the template's parameters; text that does not parse falls back
    // to the default MapLayout rather than failing.
    auto layout = Engine::JsonUtility::FromJson<MapLayout>(Engine::Templates::CurrentParameters());
    const MapLayout map = layout ? layout.Value() : MapLayout{};
    auto* rect = Root(root, {map.width, map.height});
    // Anchors and pivot match the scroll content's pivot, so the map lies corner on corner with it
    // and episode positions count from that corner.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    for (const auto& episode : map.episodes)
        BuildMapIcon(root, episode);
}

}  // namespace

// Has to run before the first of these templates is asked for; a builder added above does nothing
// until it is given a name here.
void RegisterEventTemplates() {
    Engine::Templates::Register(std::string(BANNER_TEMPLATE), BuildBanner);
    Engine::Templates::Register(std::string(LIMIT_POPUP_TEMPLATE), BuildLimitPopup);
    Engine::Templates::Register(std::string(COMPLETE_POPUP_TEMPLATE), BuildCompletePopup);
    Engine::Templates::Register(std::string(TOP_PAGE_TEMPLATE), BuildTopPage);
    Engine::Templates::Register(std::string(TOP_TEMPLATE), BuildTop);
    Engine::Templates::Register(std::string(MAP_PAGE_TEMPLATE), BuildMapPage);
    Engine::Templates::Register(std::string(MAP_TEMPLATE), BuildMap);
}

}  // namespace Page::Event
