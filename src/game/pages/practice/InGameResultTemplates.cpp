/*
 * Builds the object trees of the result screen and the two guided-play pages in code, and
 * registers them under their template names. BuildGameResult adds the controller first, then calls
 * one builder for each step; a builder makes a full-screen panel, attaches the step's component,
 * fills its references and appends the panel to the controller's _queueObjectList. The order of
 * those calls is therefore the order of the queue. Rows, gauges and popups that are copied at run
 * time are built once as inactive templates next to the place they are used. The guided result
 * holds an inactive copy of the whole result screen, and PlaceHeldPage turns such a held page into
 * a visible one.
 */
#include "pages/practice/InGameResultTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/practice/InGameResultCard.h"
#include "pages/practice/InGameResultCardListItem.h"
#include "pages/practice/InGameResultChara.h"
#include "pages/practice/InGameResultCharaListItem.h"
#include "pages/practice/InGameResultController.h"
#include "pages/practice/InGameResultMission.h"
#include "pages/practice/InGameResultUser.h"
#include "pages/practice/InGameResultUserLevelUp.h"
#include "pages/practice/InGameReward.h"
#include "pages/practice/TutorialInGameController.h"
#include "pages/practice/TutorialInGameResultController.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/ReceiveEventPointPopup.h"
#include "ui/TemplateParts.h"
#include "ui/cards/CardExpGauge.h"
#include "ui/cards/CharacterConciergeView.h"
#include "ui/cards/GallanLoveGauge.h"
#include "ui/cards/MissionListItem.h"
#include "ui/cards/QuestWidgetTemplates.h"
#include "ui/cards/SyncroTalk.h"
#include "ui/cards/UserLevel.h"
#include "ui/icon/Icon.h"
#include "ui/story/LoveStoryPopup.h"
#include "ui/story/LoveStoryPopupTemplate.h"

namespace Page::Practice {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Copied parts stay hidden where they are made.
template <class T>
T* Hidden(T* part) {
    // A copy of an inactive template has to be activated by the code that makes it, as
    // InGameResultUser::Initialize does with the level gauge. Null passes straight through, so a
    // failed lookup ends as an empty reference in the step instead of a crash here.
    if (part) part->GetGameObject()->SetActive(false);
    return part;
}

// Makes the widget registered under `name` below `parent` and keeps it hidden as a source for
// copies. The result is null both when the name gives no object and when the object has no T, so
// the steps test these references before copying.
template <class T>
T* WidgetTemplate(std::string_view name, GameObject& parent) {
    auto* made = Engine::Instantiate(name, parent.GetTransform());
    return made ? Hidden(made->GetComponent<T>()) : nullptr;
}

// A step over the whole page: itself the tap area, so a tap on any of its parts reaches it.
template <class Step>
Step* StepPanel(GameObject& root, const std::string& name, const std::string& caption,
                std::vector<Engine::ObjectRef<GameObject>>& queue, bool tapHint = true) {
    // The clear box covers the page without being seen. The button and the step sit on this same
    // object, so hiding the step also takes its tap area away and the next step's area can receive
    // the tap.
    auto* go = Box(root, name, Stretch(), Palette::CLEAR);
    auto* button = go->AddComponent<ButtonBase>();
    auto* step = go->AddComponent<Step>();
    step->_touchButton = button;
    // An empty caption leaves the pink band out altogether; the player step asks for this by
    // passing "".
    if (!caption.empty()) {
        auto* band = Box(*go, "Caption", TopLeft({250.0f, -120.0f}, {420.0f, 50.0f}), Palette::PINK);
        Label(*band, "Text", Stretch(), {Size::LINE, Palette::WHITE}, caption);
    }
    // A step that wants its hint somewhere else passes false and adds its own label, as
    // BuildUserStep does.
    if (tapHint)
        Label(*go, "TapHint", BottomCentre({0.0f, 30.0f}, {500.0f, 36.0f}), {Size::CAPTION, Palette::HINT},
              "タップで次へ");
    // The position in this list is the step's turn, so a builder that is called earlier gets its
    // step queued earlier. The panel waits inactive until the step's Excute shows it.
    queue.emplace_back(go);
    go->SetActive(false);
    return step;
}

// Builds the player step in two halves: the concierge character at the lower left, and at the
// right a board with the level gauge, training points and jewels. The texts left empty here are
// filled when the step runs.
void BuildUserStep(GameObject& root, InGameResultController& page) {
    auto* step = StepPanel<InGameResultUser>(root, "InGameResultUser", "", page._queueObjectList, false);
    auto* area = Rect(*step->GetGameObject(), "CharacterConciergeArea",
                      BottomLeft({300.0f, 280.0f}, {520.0f, 420.0f}));
    step->_characterConciergeArea = area->GetTransform();

    // The hidden concierge view lies in the same area that SetMember later copies it into, and it
    // stretches, so the copy covers the same 520 by 420 rectangle.
    auto* panel = Box(*area, "CharacterConciergeView", Stretch(), Palette::CLEAR);
    auto* view = panel->AddComponent<Components::CharacterConciergeView>();
    view->_charaImage =
        Box(*panel, "CharaImage", BottomLeft({170.0f, 210.0f}, {320.0f, 420.0f}), Palette::MIST)
            ->GetComponent<Engine::Image>();
    auto* balloon = Box(*panel, "Balloon", BottomLeft({400.0f, 330.0f}, {280.0f, 130.0f}), Palette::WHITE);
    view->_charaNameText = Label(*balloon, "Name", TopLeft({140.0f, -20.0f}, {260.0f, 30.0f}),
                                 {Size::CAPTION, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    view->_serifText = Label(*balloon, "Serif", TopLeft({140.0f, -80.0f}, {260.0f, 90.0f}),
                             {Size::BODY, Palette::INK, Engine::TextAnchor::UpperLeft});
    step->_characterConciergeTemplate = Hidden(view);

    auto* board =
        Box(*step->GetGameObject(), "Board", TopRight({-300.0f, -300.0f}, {540.0f, 400.0f}), Palette::PANEL);
    Label(*board, "LevelCaption", TopLeft({90.0f, -40.0f}, {160.0f, 36.0f}), {Size::LINE, Palette::PINK},
          "レベル");
    // The wrapper is an empty place for the gauge. The template itself hangs on the board, and
    // InGameResultUser::Initialize puts an active copy of it under the wrapper at position zero.
    auto* wrapper = Rect(*board, "UserLevelWrapper", TopLeft({270.0f, -100.0f}, {440.0f, 60.0f}));
    step->_userLeveWrapper = wrapper->GetTransform();
    step->_userLevelTemplate = WidgetTemplate<Components::UserLevel>(Components::UserLevel::TEMPLATE, *board);
    Label(*board, "TrainingCaption", TopLeft({150.0f, -190.0f}, {260.0f, 36.0f}),
          {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft}, "トレーニングポイント");
    step->_trainingPoint = Label(*board, "TrainingPoint", TopRight({-90.0f, -190.0f}, {140.0f, 36.0f}),
                                 {Size::NUMBER, Palette::PINK, Engine::TextAnchor::MiddleRight});
    Label(*board, "JewelCaption", TopLeft({150.0f, -250.0f}, {260.0f, 36.0f}),
          {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft}, "獲得チャーム");
    auto* jewels = Rect(*board, "JewelRow", TopLeft({270.0f, -325.0f}, {500.0f, 80.0f}));
    auto* reward = jewels->AddComponent<InGameReward>();
    // The icons get a list of their own inside the row. The icon template is made under the row
    // and not under this list, so the list's layout has nothing but the copies to arrange, 8 units
    // apart.
    auto* list = Rect(*jewels, "ItemList", Stretch());
    Row(*list, 8.0f);
    reward->_itemList = list->GetTransform();
    // Instantiating by name needs a registered builder, so the icon's is registered here if
    // nothing has done it yet. The check keeps a second build of this screen from registering it
    // again.
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    if (auto* icon = Engine::InstantiateAs<Icon>(Icon::TEMPLATE, jewels->GetTransform())) {
        // The scale is set on the template's own transform and shrinks the whole icon to 55
        // percent, picture and any parts under it alike.
        icon->GetTransform()->SetLocalScale({0.55f, 0.55f, 1.0f});
        reward->_itemIcon = Hidden(icon);
    }
    step->_inGameReward = reward;
    // The hint uses the same offset of -300 from the right edge as the board, which lines it up
    // under the board and keeps it clear of the character on the left.
    Label(*step->GetGameObject(), "TapHint", BottomRight({-300.0f, 40.0f}, {500.0f, 36.0f}),
          {Size::CAPTION, Palette::HINT}, "タップで次へ");
}

// Does by hand what StepPanel does for the others, because this step has no full-screen button:
// InGameResultUserLevelUp::Update reads the tap from the input itself, and only OK is a real
// button. It must still queue its panel and leave it inactive like the rest.
void BuildLevelUpStep(GameObject& root, InGameResultController& page) {
    auto* go = Box(root, "InGameResultUserLevelUp", Stretch(), Palette::DIM);
    auto* step = go->AddComponent<InGameResultUserLevelUp>();
    page._queueObjectList.emplace_back(go);
    go->SetActive(false);
    auto* rankup = Box(*go, "RankUp", Centre({0.0f, 20.0f}, {600.0f, 300.0f}), Palette::GOLD);
    Label(*rankup, "Title", Centre({0.0f, 60.0f}, {560.0f, 80.0f}), {Size::LARGE, Palette::WHITE},
          "RANK UP!");
    // Has no text yet; the step's Initialize writes the new level here each time the panel is
    // going to be shown.
    step->_level =
        Label(*rankup, "Level", Centre({0.0f, -40.0f}, {300.0f, 80.0f}), {Size::LARGE, Palette::WHITE});
    Label(*rankup, "Hint", Centre({0.0f, -120.0f}, {560.0f, 36.0f}), {Size::CAPTION, Palette::WHITE},
          "タップして詳細へ");
    step->_rankup = rankup;
    // The rank-up and detail panels share one centre. The step scales both to zero in Excute and
    // opens them one after the other, so they are not seen on top of each other.
    auto* detail = Box(*go, "Detail", Centre({0.0f, 20.0f}, {600.0f, 320.0f}), Palette::POPUP_FRAME);
    Label(*detail, "Title", TopLeft({300.0f, -40.0f}, {560.0f, 50.0f}), {Size::LARGE, Palette::PINK},
          "ランクアップ");
    struct Line {
        const char* name;
        const char* caption;
        float y;
    };
    // One pass of the loop builds a full line: caption, old value, arrow, new value. The first
    // pass makes LvCaption, LvFrom, LvArrow and LvTo at y -120, the second the Ap labels at y
    // -190.
    const Line lines[] = {{"Lv", "レベル", -120.0f}, {"Ap", "最大AP", -190.0f}};
    Engine::Text* texts[2][2] = {};
    for (int i = 0; i < 2; ++i) {
        const Line& line = lines[i];
        Label(*detail, std::string(line.name) + "Caption", TopLeft({130.0f, line.y}, {200.0f, 40.0f}),
              {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft}, line.caption);
        texts[i][0] = Label(*detail, std::string(line.name) + "From",
                            TopLeft({330.0f, line.y}, {100.0f, 40.0f}), {Size::NUMBER, Palette::INK});
        Label(*detail, std::string(line.name) + "Arrow", TopLeft({410.0f, line.y}, {60.0f, 40.0f}),
              {Size::LINE, Palette::HINT}, "→");
        texts[i][1] = Label(*detail, std::string(line.name) + "To",
                            TopLeft({490.0f, line.y}, {100.0f, 40.0f}), {Size::NUMBER, Palette::PINK});
    }
    // The first index is the line and the second is 0 for the old value or 1 for the new one, so
    // texts[1][0] is the old maximum AP. Reordering `lines` would swap the level and AP references
    // without any compile error.
    step->_lvFrom = texts[0][0];
    step->_lvTo = texts[0][1];
    step->_apFrom = texts[1][0];
    step->_apTo = texts[1][1];
    step->_detail = detail;
    // OK hangs on the step's panel and not on the detail, so it does not grow with the detail's
    // opening tween. The detail reaches from y 180 down to -140 and the button's upper edge is at
    // -178, which leaves 38 units between them.
    step->_okButton = Button(*go, "OkButton", Centre({0.0f, -210.0f}, {240.0f, 64.0f}), Palette::PINK, "OK");
}

void BuildCardStep(GameObject& root, InGameResultController& page) {
    auto* step = StepPanel<InGameResultCard>(root, "InGameResultCard", "カード経験値", page._queueObjectList);
    auto* list = Rect(*step->GetGameObject(), "CardList", Centre({0.0f, -20.0f}, {1100.0f, 380.0f}));
    // Five cards fit the list: 5 times 205 plus 4 gaps of 12 makes 1073 of its 1100 units.
    Row(*list, 12.0f);
    step->_cardList = list->GetTransform();

    // The row template is a child of the step, not of CardList, so the layout does not give it a
    // place among the copies.
    auto* go = Box(*step->GetGameObject(), "InGameResultCardListItem", Centre({0.0f, 0.0f}, {205.0f, 370.0f}),
                   Palette::PANEL);
    auto* row = go->AddComponent<InGameResultCardListItem>();
    row->_cardImage = Box(*go, "CardImage", TopLeft({102.0f, -130.0f}, {170.0f, 230.0f}), Palette::MIST)
                          ->GetComponent<Engine::Image>();
    Label(*go, "LvCaption", TopLeft({40.0f, -272.0f}, {60.0f, 30.0f}), {Size::CAPTION, Palette::INK_SOFT},
          "Lv");
    row->_levelText = Label(*go, "LevelText", TopLeft({95.0f, -272.0f}, {70.0f, 34.0f}),
                            {Size::NUMBER, Palette::INK, Engine::TextAnchor::MiddleLeft});
    row->_giveExpText = Label(*go, "GiveExpText", TopRight({-55.0f, -272.0f}, {90.0f, 34.0f}),
                              {Size::LINE, Palette::PINK, Engine::TextAnchor::MiddleRight});
    auto* wrapper = Rect(*go, "GaugeWrapper", TopLeft({102.0f, -330.0f}, {190.0f, 40.0f}));
    // Scaling the wrapper shrinks whatever is placed under it to 62 percent, while the gauge
    // template keeps its own size. The character row does the same with 0.8.
    wrapper->GetTransform()->SetLocalScale({0.62f, 0.62f, 1.0f});
    row->_gaugeWrapper = wrapper->GetTransform();
    row->_gaugeTemplate = WidgetTemplate<Components::CardExpGauge>(Components::CardExpGauge::TEMPLATE, *go);
    step->_cardItemTemplate = Hidden(row);
}

void BuildCharaStep(GameObject& root, InGameResultController& page) {
    auto* step = StepPanel<InGameResultChara>(root, "InGameResultChara", "親密度", page._queueObjectList);
    auto* list = Rect(*step->GetGameObject(), "CharaList", Centre({0.0f, -70.0f}, {1100.0f, 400.0f}));
    // The cell size equals the row template's size below. Two columns take 540 + 12 + 540 = 1092
    // of the 1100 units, and three lines take 316 of the 400; change the cell and the template
    // together.
    Grid(*list, {540.0f, 100.0f}, {12.0f, 8.0f});
    step->_charaList = list->GetTransform();

    auto* go = Box(*step->GetGameObject(), "InGameResultCharaListItem",
                   Centre({0.0f, 0.0f}, {540.0f, 100.0f}), Palette::PANEL);
    auto* row = go->AddComponent<InGameResultCharaListItem>();
    row->_memberImage = Box(*go, "MemberImage", TopLeft({50.0f, -50.0f}, {84.0f, 84.0f}), Palette::MIST)
                            ->GetComponent<Engine::Image>();
    // The name is drawn as a picture, unlike the labels around it. It starts inactive, so its
    // white box stays out of sight until something activates it.
    auto* name = Box(*go, "Name", TopLeft({190.0f, -26.0f}, {180.0f, 40.0f}), Palette::WHITE);
    name->SetActive(false);
    row->_name = name->GetComponent<Engine::Image>();
    row->_giveExpText = Label(*go, "GiveExpText", TopRight({-60.0f, -26.0f}, {110.0f, 34.0f}),
                              {Size::LINE, Palette::PINK, Engine::TextAnchor::MiddleRight});
    auto* wrapper = Rect(*go, "GaugeWrapper", TopLeft({300.0f, -68.0f}, {360.0f, 64.0f}));
    wrapper->GetTransform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    row->_gaugeWrapper = wrapper->GetTransform();
    row->_gaugeTemplate =
        WidgetTemplate<Components::GallanLoveGauge>(Components::GallanLoveGauge::TEMPLATE, *go);
    step->_charaItemTemplate = Hidden(row);

    // An empty area over the whole step, handed to it together with the hidden love-story popup
    // template.
    auto* content = Rect(*step->GetGameObject(), "MainContent", Stretch());
    step->_mainContent = content->GetTransform();
    step->_loveStoryPopupTemplate = Hidden(Components::BuildLoveStoryPopup(*step->GetGameObject()));
}

void BuildMissionStep(GameObject& root, InGameResultController& page) {
    auto* step =
        StepPanel<InGameResultMission>(root, "InGameResultMission", "ミッション", page._queueObjectList);
    auto* list = Rect(*step->GetGameObject(), "MissionList", Centre({0.0f, 20.0f}, {840.0f, 270.0f}));
    // A single column of missions: three lines of 80 with gaps of 8 need 256 of the list's 270
    // units.
    Grid(*list, {820.0f, 80.0f}, {0.0f, 8.0f});
    step->_missionList = list->GetTransform();
    step->_missionItemTemplate = Components::BuildMissionRow(*step->GetGameObject());
    auto* syncro = Rect(*step->GetGameObject(), "Syncro", BottomLeft({220.0f, 70.0f}, {330.0f, 76.0f}));
    step->_syncro = syncro->GetTransform();
    step->_syncroTalkTemplate = Components::BuildSyncroTalk(*step->GetGameObject());
}

void BuildEventPointPopup(GameObject& root, InGameResultController& page) {
    page._eventPointPopupTemplate = Hidden(Components::BuildReceiveEventPointPopup(root));
}

}  // namespace

void BuildGameResult(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    // The controller has to exist before the steps are built, since every step builder writes into
    // its queue or its template references.
    auto* page = root.AddComponent<InGameResultController>();
    // Made before the title, steps and buttons so that it lies behind them. It is inactive at
    // first, and the controller holds its image to work with later.
    auto* background = Box(root, "Background", Stretch(), Palette::WHITE);
    background->SetActive(false);
    page->_background = background->GetComponent<Engine::Image>();
    auto* title = Box(root, "Title", TopLeft({170.0f, -45.0f}, {300.0f, 60.0f}), Palette::PANEL);
    Label(*title, "Text", Stretch(), {Size::LARGE, Palette::INK}, "教育結果");
    auto* ap = Box(root, "ApBox", TopRight({-120.0f, -45.0f}, {200.0f, 50.0f}), Palette::PANEL);
    Label(*ap, "Caption", TopLeft({50.0f, -25.0f}, {90.0f, 40.0f}), {Size::CAPTION, Palette::INK_SOFT},
          "消費AP");
    page->_ap = Label(*ap, "Ap", TopRight({-40.0f, -25.0f}, {70.0f, 40.0f}), {Size::NUMBER, Palette::INK});

    // In the order they run; each is hidden once it has ended, the missions' stays.
    BuildUserStep(root, *page);
    BuildLevelUpStep(root, *page);
    BuildCardStep(root, *page);
    BuildCharaStep(root, *page);
    BuildMissionStep(root, *page);

    // These come after the steps because the mission panel stays up over the whole screen; made
    // earlier, the buttons would lie under its tap area. Both start inactive.
    page->_retryButton = Button(root, "RetryButton", BottomRight({-400.0f, 60.0f}, {240.0f, 70.0f}),
                                Palette::ORANGE, "もう一度");
    page->_endButton =
        Button(root, "EndButton", BottomRight({-140.0f, 60.0f}, {240.0f, 70.0f}), Palette::PINK, "終了");
    for (auto* button : {page->_retryButton.Get(), page->_endButton.Get()})
        button->GetGameObject()->SetActive(false);
    BuildEventPointPopup(root, *page);
}

// Builds the result screen from its template when this page is built, so GAME_RESULT_TEMPLATE must
// be registered by then. If that gives nothing, the controller is left with an empty _pagePrefab,
// for which PlaceHeldPage returns null.
void BuildTutorialGameResult(GameObject& root) {
    UiRoot(root);
    auto* page = root.AddComponent<TutorialInGameResultController>();
    auto* prefab = Engine::Instantiate(GAME_RESULT_TEMPLATE, root.GetTransform());
    if (!prefab) return;
    // Inactive because it is only a source to copy: the held page should not be seen or run beside
    // the copy made from it.
    prefab->SetActive(false);
    page->_pagePrefab = prefab;
}

void BuildTutorialGame(GameObject& root) {
    UiRoot(root);
    root.AddComponent<TutorialInGameController>();
}

GameObject* PlaceHeldPage(GameObject* prefab, GameObject& host) {
    auto* page = prefab ? Engine::Instantiate(prefab, host.GetTransform()) : nullptr;
    if (!page) return nullptr;
    // The copy is moved into place first and activated last, so it is not shown at any other
    // position.
    page->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    page->SetActive(true);
    return page;
}

// Stores builders under the three names and builds nothing yet. It has to run before one of these
// pages is instantiated by name.
void RegisterInGameResultTemplates() {
    Engine::Templates::Register(std::string(GAME_RESULT_TEMPLATE), BuildGameResult);
    Engine::Templates::Register(std::string(TUTORIAL_GAME_RESULT_TEMPLATE), BuildTutorialGameResult);
    Engine::Templates::Register(std::string(TUTORIAL_GAME_TEMPLATE), BuildTutorialGame);
}

}  // namespace Page::Practice
