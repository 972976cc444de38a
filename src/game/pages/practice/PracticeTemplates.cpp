/*
 * Builds the practice page and its separately loaded pieces as object trees in code, in place of
 * authored prefabs. `BuildGame` adds the `InGameController` first and hands it to the section
 * builders, which create their objects and store the references in its fields. The cut-in, the
 * skill background and the emergency band are templates of their own with their own UI root.
 * Within a canvas the order of creation is also the order of drawing, later siblings on top, so
 * moving a builder call can change what covers what. `RegisterPracticeTemplates` binds the
 * builders to names and has to run before those names are used.
 */
#include "pages/practice/PracticeTemplates.h"

#include <string>

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/UITracks.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "pages/practice/BackgroundManager.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/CharacterManager.h"
#include "pages/practice/DeckCard.h"
#include "pages/practice/EventRehearsalBand.h"
#include "pages/practice/FastForwardButton.h"
#include "pages/practice/HudWidgets.h"
#include "pages/practice/InGameController.h"
#include "pages/practice/InGamePausePopup.h"
#include "pages/practice/InGameUIManager.h"
#include "pages/practice/JewelBoard.h"
#include "pages/practice/MessageBalloon.h"
#include "pages/practice/PlayMasks.h"
#include "scene/AnimationController.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/CharacterConciergeView.h"
#include "ui/cards/MissionListItem.h"
#include "ui/cards/QuestWidgetTemplates.h"
#include "ui/cards/SyncroIcon.h"
#include "ui/cards/SyncroTalk.h"
#include "ui/ingame/SynchroGauge.h"
#include "ui/rehearsal/GallanPowerGauge.h"
#include "ui/rehearsal/RehearsalListItem.h"

namespace Page::Practice {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Size of a deck card and the distance from one card to the next; the row's gap is the difference,
// 200 - 180 = 20.
constexpr Vector2 CARD{180.0f, 120.0f};
constexpr float CARD_STEP = 200.0f;
// Draw order of the page's three layers: the backgrounds under the figures (orders 0 to 2), the
// HUD over them, the end mask over everything.
constexpr int BACKGROUND_ORDER = -10;
constexpr int HUD_ORDER = 10;
constexpr int MASK_ORDER = 30;
constexpr float FIGURE_Y = 190.0f;
// Shrinks all that hangs under a figure's slot, offsets included: the drop point at local y 160
// ends up 96 above the slot.
constexpr float FIGURE_SLOT_SCALE = 0.6f;
// Passed on as a name, not as an object.
constexpr const char* FIGURE_TEMPLATE = "SdFigure";
// Attribute colours, Mentality, Beauty and Vitality.
constexpr Engine::Color ATTRIBUTES[] = {Palette::LILAC, Palette::PINK, Palette::ORANGE};
// Same order as `ATTRIBUTES`: index i stands for attribute i + 1. The lists filled from these two
// arrays are read by that rule in `JewelBoard::UpdateJewel` and `CharaStatus::Initialize`, so both
// arrays must be reordered together or not at all.
constexpr const char* ATTRIBUTE_NAMES[] = {"Mentality", "Beauty", "Vitality"};

// Gives an object its own canvas with its own place in the draw order. `overrideSorting` goes with
// the number so that a canvas nested under another one is sorted by `order` and not with its
// parent.
Engine::Canvas* Layer(GameObject& go, int order) {
    auto* canvas = go.AddComponent<Engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    return canvas;
}

// These fit between and above the three layers: HUD 10, cut-in 20, turn cover 25, opening and end
// mask 30, pause and rehearsal popups 40. A new layer needs a number that keeps this sequence, or
// the HUD could show through a cover.
constexpr int CUT_IN_ORDER = 20;
constexpr int SWITCH_ORDER = 25;
constexpr int PAUSE_ORDER = 40;
constexpr float OPENING_TIME = 1.6f;
constexpr float CUT_IN_TIME = 1.4f;

// A fade in, a hold and a fade out of `seconds`, reporting its end when `reportsEnd`; a loop
// otherwise.
AnimationController* Played(GameObject& go, const std::string& name, float seconds, bool reportsEnd) {
    // Starts invisible, so nothing flashes up before the animator writes its first alpha.
    go.AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = name;
    auto& layer = controller->AddLayer("Base");
    // Curve times are fractions of `seconds`. For the opening's 1.6 s the card fades in until 0.32
    // s, holds until 1.28 s and is gone at 1.6 s. The loop starts and ends at 0.6, so it repeats
    // without a jump.
    auto curve = reportsEnd ? Engine::AnimationCurve({{0.0f, 0.0f}, {0.2f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}})
                            : Engine::AnimationCurve({{0.0f, 0.6f}, {0.5f, 1.0f}, {1.0f, 0.6f}});
    auto& state = layer.AddState("Play", seconds).AddTrack(Engine::UITracks::CanvasGroupAlpha("", curve));
    // The end event at the last moment of the state is what a waiting callback depends on. A loop
    // gets none, so it must not be used where somebody waits for the end.
    if (reportsEnd) state.AddEvent(1.0f, AnimationController::END_EVENT);
    layer.defaultState = "Play";
    go.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    return go.AddComponent<AnimationController>();
}

// Switches a finished part off and returns it, so that a builder can hide its sample in the return
// statement. `part` must not be null.
template <class T>
T* Hidden(T* part) {
    part->GetGameObject()->SetActive(false);
    return part;
}

// The three backgrounds fill the same area and are stacked in order of creation: stage, skill,
// synchro. The synchro one is stored as an object and starts off, since being topmost it would
// cover the other two; the others are stored as images.
void BuildBackground(GameObject& root, InGameController& page) {
    auto* go = Rect(root, "BackgroundManager", Stretch());
    Layer(*go, BACKGROUND_ORDER);
    auto* background = go->AddComponent<BackgroundManager>();
    background->_stageBackground =
        Box(*go, "StageBackground", Stretch(), Palette::PALE)->GetComponent<Engine::Image>();
    background->_skillBackground =
        Box(*go, "SkillBackground", Stretch(), Palette::LILAC)->GetComponent<Engine::Image>();
    auto* syncro = Box(*go, "SyncroBackgroundBase", Stretch(), Palette::TITLE_BACK);
    syncro->SetActive(false);
    background->_syncroBackgroundBase = syncro;
    page._backgroundManager = background;
}

// Makes one sample balloon with its name plate and partner mark. The image's sprite at this point
// is the normal look that `MessageBalloon::Initialize` later records, so the synchro sprite is
// stored beside it and not set on the image.
MessageBalloon* BuildBalloon(GameObject& parent, const std::string& name, const Place& place) {
    auto* go = Box(parent, name, place, Palette::PANEL);
    auto* balloon = go->AddComponent<MessageBalloon>();
    balloon->_balloonImage = go->GetComponent<Engine::Image>();
    balloon->_syncroBalloon = FlatSprite(Palette::TITLE_BACK, "syncro_balloon");
    // A negative stretch size is a margin: in a 340 by 110 balloon the text gets 310 by 60. The
    // shift of 12 down on the next statement keeps it clear of the name plate on the top edge.
    balloon->_messageText = Label(*go, "Message", Stretch({-30.0f, -50.0f}),
                                  {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    balloon->_messageText->GetTransform()->AsRect()->SetAnchoredPosition({0.0f, -12.0f});
    auto* plate = Box(*go, "CharaStatus", TopLeft({120.0f, 0.0f}, {220.0f, 36.0f}), Palette::PINK);
    auto* status = plate->AddComponent<CharaStatus>();
    status->_nameText = Label(*plate, "Name", Stretch({-50.0f, 0.0f}), {Size::CAPTION, Palette::WHITE});
    status->_attributeImage = Rect(*plate, "Attribute", TopLeft({18.0f, -18.0f}, {28.0f, 28.0f}));
    // Filled in attribute order, because `CharaStatus::Initialize` switches on the mark whose
    // index + 1 equals the character's attribute. The marks share one spot, so a wrong order would
    // show a wrong colour, not a wrong position.
    for (int i = 0; i < 3; ++i)
        status->_attrList.emplace_back(
            Box(*status->_attributeImage, ATTRIBUTE_NAMES[i], Stretch(), ATTRIBUTES[i]));
    auto* partner = Box(*go, "PartnerIcon", TopRight({-50.0f, 0.0f}, {90.0f, 30.0f}), Palette::GOLD);
    Label(*partner, "Text", Stretch(), {Size::SMALL, Palette::INK}, "パートナー");
    status->_partnerIcon = partner;
    balloon->_charaStatus = status;
    return balloon;
}

// Splits the cast over two parents: the figures go under the page root, their balloons into the
// HUD, so that speech is drawn in the HUD's layer above the figures. The slot and the two balloons
// are single samples handed to the `CharacterManager`.
void BuildStage(GameObject& root, GameObject& hud, InGameController& page) {
    auto* go = Rect(root, "CharacterManager", Stretch());
    auto* cast = go->AddComponent<CharacterManager>();
    auto* slot = Rect(*go, "BaseChara", BottomCentre({0.0f, FIGURE_Y}, {160.0f, 40.0f}));
    slot->GetTransform()->SetLocalScale({FIGURE_SLOT_SCALE, FIGURE_SLOT_SCALE, FIGURE_SLOT_SCALE});
    auto* figure = slot->AddComponent<InGame::CharacterController>();
    figure->_baseSd = FIGURE_TEMPLATE;
    figure->_dropPoint = Rect(*slot, "DropPoint", Centre({0.0f, 160.0f}, {10.0f, 10.0f}));
    cast->_baseChara = figure;
    auto* balloons = Rect(hud, "Balloons", Stretch());
    // Places give the centre of a box, measured from the named corner. This one is 340 wide around
    // x = 440, so it covers 270 to 610 from the left edge; the right one covers 96 to 436 from the
    // right edge.
    cast->_baseMessageLeft =
        BuildBalloon(*balloons, "MessageLeft", TopLeft({440.0f, -160.0f}, {340.0f, 110.0f}));
    cast->_baseMessageRight =
        BuildBalloon(*balloons, "MessageRight", TopRight({-266.0f, -160.0f}, {340.0f, 110.0f}));
    page._characterManager = cast;
}

// Returns an inactive gauge as a sample for the HUD manager. It fills its parent, so the parent's
// size, 420 by 16 in `BuildHud`, sets the gauge's size.
SynchroGauge* BuildGauge(GameObject& parent) {
    auto* go = Box(parent, "SynchroGauge", Stretch(), Palette::CLEAR);
    auto* gauge = go->AddComponent<SynchroGauge>();
    gauge->_slider = Gauge(*go, "Slider", Stretch());
    auto* glow = Box(*go, "Effect", Stretch({8.0f, 8.0f}), Palette::GOLD);
    go->GetTransform()->SetAsFirstSibling();
    gauge->_effect = glow;
    // Puts the glow behind the slider. It is 8 larger each way, 428 by 24 around a 420 by 16 bar,
    // so a rim of 4 shows on each side; in front it would hide the bar.
    glow->GetTransform()->SetAsFirstSibling();
    return Hidden(gauge);
}

InGameExpText* BuildFloat(GameObject& parent, const std::string& name, const Place& place,
                          Engine::Color colour) {
    auto* go = Rect(parent, name, place);
    auto* text = go->AddComponent<InGameExpText>();
    // The group sits on the root of the float, so its alpha fades the label below it as well.
    text->_group = go->AddComponent<Engine::CanvasGroup>();
    text->_exp = Label(*go, "Value", Stretch(), {Size::NUMBER, colour});
    return text;
}

// Builds the board with a counter and a landing point per attribute, and makes the whole board a
// button. `JewelBoard` reads both lists by index, so each pass of the loop has to add to both.
void BuildBoard(GameObject& hud, InGameUIManager& manager, InGameController& page) {
    auto* board = Box(hud, "JewelBoard", TopLeft({130.0f, -140.0f}, {220.0f, 100.0f}), Palette::PANEL);
    auto* counts = board->AddComponent<JewelBoard>();
    Label(*board, "Caption", TopLeft({110.0f, -16.0f}, {200.0f, 26.0f}), {Size::SMALL, Palette::INK},
          "チャーム");
    for (int i = 0; i < 3; ++i) {
        // Gives x = -70, 0 and 70. Slots 60 wide then leave gaps of 10 and span -100 to 100 within
        // the 220 wide board.
        const float x = -70.0f + 70.0f * static_cast<float>(i);
        auto* slot = Box(*board, std::string("Jewel") + ATTRIBUTE_NAMES[i],
                         Centre({x, -12.0f}, {60.0f, 50.0f}), ATTRIBUTES[i]);
        counts->_jewelCountList.emplace_back(
            Label(*slot, "Count", Stretch(), {Size::LINE, Palette::WHITE}, "0"));
        counts->_jewelDropPointList.emplace_back(
            Rect(*slot, "DropPoint", Centre({0.0f, 0.0f}, {4.0f, 4.0f})));
    }
    // A tap on the board lists the collected jewels.
    auto* open = board->AddComponent<ButtonBase>();
    // The listener stays with the button, so it holds a reference that can be tested and not a
    // bare pointer to the page.
    Engine::ObjectRef<InGameController> pageRef(&page);
    open->onClick.AddListener([pageRef] {
        if (pageRef) pageRef->ShowJewelPopup();
    });
    manager._jewelBoard = board;
    manager._jewelBoardCounts = counts;
    auto* jewel = Box(*board, "JewelIcon", Centre({0.0f, 0.0f}, {0.5f, 0.5f}), Palette::GOLD);
    // Kept off: the HUD manager just receives a reference to it here.
    jewel->SetActive(false);
    manager._jewelIcon = jewel;
}

// Creates the floating gains and the running totals. The story and birthday versions share the
// same places, both as floats and as totals, so they would cover each other if shown together; the
// totals therefore start inactive.
void BuildEventPoints(GameObject& hud, InGameUIManager& manager) {
    manager._charaExp =
        BuildFloat(hud, "CharaExp", TopRight({-300.0f, -300.0f}, {200.0f, 40.0f}), Palette::PINK);
    manager._cardExp =
        BuildFloat(hud, "CardExp", TopRight({-300.0f, -340.0f}, {200.0f, 40.0f}), Palette::LILAC);
    manager._storyEventPoint =
        BuildFloat(hud, "StoryEventPoint", TopRight({-300.0f, -380.0f}, {200.0f, 40.0f}), Palette::ORANGE);
    manager._birthdayEventPoint =
        BuildFloat(hud, "BirthdayEventPoint", TopRight({-300.0f, -380.0f}, {200.0f, 40.0f}), Palette::GOLD);
    const std::pair<const char*, const char*> totals[] = {{"TotalStoryEventPoint", "イベントpt"},
                                                          {"TotalBirthdayEventPoint", "誕生日pt"}};
    for (int i = 0; i < 2; ++i) {
        auto* box = Box(hud, totals[i].first, TopLeft({130.0f, -225.0f}, {220.0f, 50.0f}), Palette::PANEL);
        Label(*box, "Caption", TopLeft({55.0f, -25.0f}, {100.0f, 40.0f}), {Size::SMALL, Palette::INK},
              totals[i].second);
        auto* text =
            Label(*box, "Value", TopLeft({160.0f, -25.0f}, {110.0f, 40.0f}), {Size::LINE, Palette::INK}, "0");
        (i == 0 ? manager._totalStoryEventPoint : manager._totalBirthdayEventPoint) = box;
        (i == 0 ? manager._totalStoryEventPointText : manager._totalBirthdayEventPointText) = text;
        box->SetActive(false);
    }
}

// Makes the sample card of the deck. The order of the statements sets the stacking: frames and
// glows are pushed to the back one after the other, and what follows is laid on top.
InGame::DeckCard* BuildDeckCard(GameObject& deck) {
    auto* button = Button(deck, "DeckCard", Centre({0.0f, 0.0f}, CARD), Palette::WHITE, "",
                          {Size::CAPTION, Palette::INK});
    auto* go = button->GetGameObject();
    auto* card = go->AddComponent<InGame::DeckCard>();
    card->_button = button;
    for (int i = 0; i < 3; ++i) {
        auto* frame = Box(*go, "Frame" + std::to_string(i + 1), Stretch({6.0f, 6.0f}),
                          i == 2 ? Palette::GOLD : Palette::MIST);
        // Moves each new frame behind the children that are already there, so the card's content
        // stays visible. The list keeps the order 1, 2, 3 although the stacking is reversed.
        frame->GetTransform()->SetAsFirstSibling();
        card->_frameList.emplace_back(frame);
    }
    for (int i = 0; i < 3; ++i) {
        // Glows go behind the frames and reach further out. Around a 180 by 120 card the frames
        // measure 186 by 126 and the glows 196 by 136, so a rim of 5 shows outside a frame.
        auto* glow =
            Box(*go, std::string("Glow") + ATTRIBUTE_NAMES[i], Stretch({16.0f, 16.0f}), ATTRIBUTES[i]);
        glow->GetTransform()->SetAsFirstSibling();
        card->_attributeEffectList.emplace_back(glow);
    }
    // Leaves 172 by 84 of the card, moved up by 10. The picture then ends 28 above the bottom
    // edge, just over the name line, which reaches up to 26.
    card->_cardImage =
        Box(*go, "CardImage", Stretch({-8.0f, -36.0f}), Palette::PALE)->GetComponent<Engine::Image>();
    card->_cardImage->GetTransform()->AsRect()->SetAnchoredPosition({0.0f, 10.0f});
    card->_name =
        Label(*go, "Name", BottomCentre({0.0f, 14.0f}, {170.0f, 24.0f}), {Size::SMALL, Palette::INK});
    // The three icons share one spot, in attribute order, and would cover one another if more than
    // one were on.
    for (int i = 0; i < 3; ++i)
        card->_attributeIconList.emplace_back(Box(*go, std::string("Attribute") + ATTRIBUTE_NAMES[i],
                                                  TopLeft({16.0f, -16.0f}, {24.0f, 24.0f}), ATTRIBUTES[i]));
    auto* skill = Box(*go, "Skill", TopRight({-30.0f, -14.0f}, {56.0f, 24.0f}), Palette::GOLD);
    Label(*skill, "Text", Stretch(), {Size::TINY, Palette::INK}, "SKILL");
    card->_skillImage = skill;
    // Comes last so that it dims everything else on the card.
    auto* cover = Box(*go, "Disable", Stretch(), Palette::DIM);
    Label(*cover, "Text", Stretch(), {Size::SMALL, Palette::WHITE}, "前回選択");
    card->_disable = cover;
    return card;
}

// Assembles the HUD layer and stores its parts in the `InGameUIManager`. The buttons built here
// reach the page or their own component through references tested at the tap.
void BuildHud(GameObject& root, InGameController& page) {
    auto* go = Rect(root, "InGameUIManager", Stretch());
    Layer(*go, HUD_ORDER);
    auto* hud = go->AddComponent<InGameUIManager>();
    page._inGameUIManager = hud;
    // Called before the panels are made, so the balloons are earlier siblings and the panels are
    // drawn over them.
    BuildStage(root, *go, page);
    auto* turn = Box(*go, "TurnCount", TopLeft({130.0f, -50.0f}, {220.0f, 60.0f}), Palette::PANEL);
    Label(*turn, "Caption", TopLeft({50.0f, -30.0f}, {90.0f, 40.0f}), {Size::SMALL, Palette::INK}, "ターン");
    auto* counter = turn->AddComponent<TurnCount>();
    counter->_count =
        Label(*turn, "Text", TopLeft({145.0f, -30.0f}, {130.0f, 50.0f}), {Size::LINE, Palette::INK});
    hud->_turnCount = turn;
    BuildBoard(*go, *hud, page);
    BuildEventPoints(*go, *hud);
    auto* effect = Box(*go, "Effect", BottomCentre({0.0f, 300.0f}, {200.0f, 260.0f}), Palette::VEIL);
    // A purely visual box over the stage; without this it would catch the taps meant for what lies
    // under it.
    effect->GetComponent<Engine::Image>()->raycastTarget = false;
    hud->_effect = effect;
    auto* title = Box(*go, "SyncroTitle", Centre({0.0f, 270.0f}, {420.0f, 60.0f}), Palette::PINK);
    hud->_syncroTitleText = Label(*title, "Text", Stretch(), {Size::LINE, Palette::WHITE});
    hud->_syncroTitle = title;
    auto* guide = Box(*go, "Guide", Centre({0.0f, 250.0f}, {520.0f, 50.0f}), Palette::INK_SOFT);
    // The partner's name is right-aligned and ends at x = -90 + 120 = 30; the fixed phrase is
    // left-aligned and starts at 130 - 100 = 30. The two therefore meet at the same point whatever
    // the length of the name.
    hud->_guideText = Label(*guide, "Partner", Centre({-90.0f, 0.0f}, {240.0f, 44.0f}),
                            {Size::LINE, Palette::GOLD, Engine::TextAnchor::MiddleRight});
    Label(*guide, "Text", Centre({130.0f, 0.0f}, {200.0f, 44.0f}),
          {Size::BODY, Palette::WHITE, Engine::TextAnchor::MiddleLeft}, "とのシンクロ");
    hud->_guideObject = guide;
    auto* gaugeArea = Rect(*go, "SyncroGaugeArea", Centre({0.0f, 300.0f}, {420.0f, 16.0f}));
    hud->_syncroGaugeArea = gaugeArea->GetTransform();
    hud->_syncroGaugePrefab = BuildGauge(*gaugeArea);
    auto* icons = Rect(*go, "SyncroIconList", TopRight({-150.0f, -200.0f}, {260.0f, 70.0f}));
    auto* iconList = icons->AddComponent<SyncroIconList>();
    auto* row = Rect(*icons, "Icons", Stretch());
    Row(*row, 10.0f);
    iconList->_iconList = row;
    // The sample icon hangs beside the row and not in it, so it takes no place in the row's
    // layout.
    iconList->_baseIcon = Components::BuildSyncroIcon(*icons);
    hud->_syncroIconList = iconList;
    auto* pause =
        Button(*go, "PauseButton", TopRight({-60.0f, -50.0f}, {90.0f, 60.0f}), Palette::LILAC, "ポーズ");
    Engine::ObjectRef<InGameController> pageRef(&page);
    pause->onClick.AddListener([pageRef] {
        if (pageRef) pageRef->PausePopup();
    });
    hud->_pauseButton = pause->GetGameObject();
    auto* tips =
        Button(*go, "TipsButton", TopRight({-260.0f, -50.0f}, {90.0f, 60.0f}), Palette::MIST, "ヒント");
    tips->onClick.AddListener([pageRef] {
        if (pageRef) pageRef->TipsPopup();
    });
    auto* fast =
        Button(*go, "FastButton", TopRight({-160.0f, -50.0f}, {90.0f, 60.0f}), Palette::ORANGE, "×1.3");
    auto* speed = fast->GetGameObject()->AddComponent<FastForwardButton>();
    // Takes the button's own caption, found among its children, so the "×1.3" set above is the
    // label handed to the speed button.
    speed->_label = fast->GetGameObject()->GetComponentInChildren<Engine::Text>();
    Engine::ObjectRef<FastForwardButton> speedRef(speed);
    fast->onClick.AddListener([speedRef] {
        if (speedRef) speedRef->ToggleTimeScale();
    });
    hud->_fastButton = fast->GetGameObject();
    // Built with an empty caption, since it carries two lines of its own: in the 70 high button
    // the heading covers 5 to 31 from the top and the countdown 35 to 61.
    auto* raid = Button(*go, "EventRehearsalButton", TopRight({-110.0f, -130.0f}, {180.0f, 70.0f}),
                        Palette::ALERT, "", {Size::SMALL, Palette::WHITE});
    Label(*raid->GetGameObject(), "Caption", TopLeft({90.0f, -18.0f}, {170.0f, 26.0f}),
          {Size::SMALL, Palette::WHITE}, "リハーサル");
    auto* countdown = raid->GetGameObject()->AddComponent<Components::CountDownTimeText>();
    countdown->_timeText = Label(*raid->GetGameObject(), "Time", TopLeft({90.0f, -48.0f}, {170.0f, 26.0f}),
                                 {Size::SMALL, Palette::WHITE});
    hud->_eventRehearsalButtonText = countdown;
    hud->_eventRehearsalButton = raid->GetGameObject();
    auto* band = Rect(*go, "EventRehearsalBand", Stretch());
    hud->_eventRehearsalBand = band->AddComponent<EventRehearsalBand>();
    auto* skillArea = Rect(*go, "SkillBgAnimationArea", Stretch());
    // Moved to the very back of the HUD, behind the balloons too, so that a skill background
    // placed here does not cover the controls.
    skillArea->GetTransform()->SetAsFirstSibling();
    hud->_skillBgAnimationArea = skillArea;

    auto* deckObject = Rect(*go, "Deck", BottomCentre({0.0f, 80.0f}, {1000.0f, 140.0f}));
    auto* deck = deckObject->AddComponent<InGame::DeckController>();
    // Passes the gap, not the step. Five cards would need 5 × 180 + 4 × 20 = 980 of the deck's
    // 1000.
    Row(*deckObject, CARD_STEP - CARD.x);
    deck->_baseDeck = BuildDeckCard(*deckObject);
    hud->_deckCtrl = deck;
}

}  // namespace

// Creates the three interludes, each on its own layer, and stores them in the page. The skill mask
// is an empty, active host into which `SkillAnimationMask::Show` instantiates the loaded cut-in;
// the other two are complete but switched off.
void BuildMasks(GameObject& root, InGameController& page) {
    auto* cutIns = Rect(root, "SkillAnimationMask", Stretch());
    Layer(*cutIns, CUT_IN_ORDER);
    page._skillAnimationMask = cutIns->AddComponent<SkillAnimationMask>();

    auto* opening = Box(root, "StartAnimationMask", Stretch(), Palette::BACKDROP);
    Layer(*opening, MASK_ORDER);
    auto* start = opening->AddComponent<StartAnimationMask>();
    // Must report its end: `StartAnimationMask` hands its callback to this animation, and with a
    // loop the stage would never get past the opening.
    start->_animationController = Played(*opening, "PracticeOpening", OPENING_TIME, true);
    start->_place =
        Label(*opening, "Place", Centre({0.0f, 40.0f}, {800.0f, 40.0f}), {Size::LINE, Palette::GOLD});
    start->_actionName =
        Label(*opening, "ActionName", Centre({0.0f, -20.0f}, {800.0f, 60.0f}), {Size::LARGE, Palette::WHITE});
    opening->SetActive(false);
    page._startAnimationMask = start;

    auto* sweep = Rect(root, "SwitchAnimationMask", Stretch());
    Layer(*sweep, SWITCH_ORDER);
    auto* mask = sweep->AddComponent<SwitchAnimationMask>();
    auto* cover = Box(*sweep, "Mask", Stretch(), Palette::POPUP_BAR);
    Label(*cover, "Text", Stretch(), {Size::LARGE, Palette::WHITE}, "NEXT TURN");
    mask->_mask = cover;
    // Starts inactive, so the first `Show` can come before the engine has called `Start`; that is
    // why `Show` and `Hide` call it themselves.
    sweep->SetActive(false);
    page._switchAnimationMask = mask;
}

// The tree that a skill turn loads. `SkillAnimationMask` finds the `AnimationController` by
// searching the children, then looks for the `SkillCutInContoller` from that object downwards, so
// the latter has to sit on the same object or below it.
void BuildCutIn(GameObject& root) {
    UiRoot(root);
    auto* go = Box(root, "SkillCutIn", Stretch(), Palette::DIM);
    // Reports its end, as the skill turn waits for it.
    Played(*go, "SkillCutIn", CUT_IN_TIME, true);
    auto* cutIn = go->AddComponent<SkillCutInContoller>();
    auto* band = Box(*go, "Band", Centre({0.0f, 0.0f}, {1136.0f, 260.0f}), Palette::POPUP_BAR);
    // The picture covers x = -480 to -180 and the texts -130 to 470, which leaves 50 between them
    // inside the band.
    cutIn->_cardImage = Box(*band, "CardImage", Centre({-330.0f, 0.0f}, {300.0f, 240.0f}), Palette::PALE)
                            ->GetComponent<Engine::Image>();
    Label(*band, "Title", Centre({170.0f, 70.0f}, {600.0f, 50.0f}), {Size::LARGE, Palette::WHITE}, "SKILL");
    cutIn->_description = Label(*band, "Description", Centre({170.0f, -20.0f}, {600.0f, 120.0f}),
                                {Size::BODY, Palette::WHITE, Engine::TextAnchor::UpperLeft});
}

// A pulsing veil behind the skill turn. It loops without an end event, which fits
// `SkillBgAnimation::Play`, as that passes an empty callback.
void BuildSkillBackground(GameObject& root) {
    UiRoot(root);
    auto* go = Box(root, "SkillBgObject", Stretch(), Palette::VEIL);
    // The veil fills its whole area, so it must not take part in hit tests.
    go->GetComponent<Engine::Image>()->raycastTarget = false;
    auto* background = go->AddComponent<SkillBgAnimation>();
    background->_animationController = Played(*go, "SkillBackground", 1.0f, false);
}

// Builds the pause dialog on the topmost layer. The layer itself stays active and just the dialog
// inside is switched, so opening it needs no change to the canvas.
void BuildPausePopup(GameObject& root, InGameController& page) {
    auto* layer = Box(root, "PauseLayer", Stretch(), Palette::CLEAR);
    Layer(*layer, PAUSE_ORDER);
    // The layer's image is invisible but covers the screen; left as a target it would swallow taps
    // while the dialog is closed.
    layer->GetComponent<Engine::Image>()->raycastTarget = false;
    auto* go = Box(*layer, "InGamePausePopup", Stretch(), Palette::DIM);
    auto* popup = go->AddComponent<InGamePausePopup>();
    // One group on the dialog's root, so its alpha applies to the dim backdrop and the body
    // together.
    popup->_canvasGroup = go->AddComponent<Engine::CanvasGroup>();
    auto* body = Box(*go, "Body", Centre({0.0f, 0.0f}, {900.0f, 520.0f}), Palette::POPUP_FRAME);
    // Centre coordinates again: 900 by 60 around (450, -30) covers exactly the top strip of the
    // 900 wide body.
    auto* bar = Box(*body, "TitleBar", TopLeft({450.0f, -30.0f}, {900.0f, 60.0f}), Palette::POPUP_BAR);
    Label(*bar, "Title", Stretch(), {Size::LARGE, Palette::WHITE}, "ポーズ");
    auto* talk = Rect(*body, "StageSynchroArea", TopLeft({200.0f, -110.0f}, {330.0f, 76.0f}));
    popup->_stageSynchroArea = talk->GetTransform();
    popup->_stageSyncroTalkPrefab = Components::BuildSyncroTalk(*body);
    Label(*body, "MissionCaption", TopLeft({120.0f, -175.0f}, {200.0f, 30.0f}),
          {Size::CAPTION, Palette::INK_SOFT}, "ミッション");
    auto* rows = Rect(*body, "MissionListArea", TopLeft({450.0f, -300.0f}, {840.0f, 240.0f}));
    // Three rows take 3 × 72 + 2 × 6 = 228 of the area's 240; a fourth would run out of it.
    Grid(*rows, {820.0f, 72.0f}, {0.0f, 6.0f});
    popup->_missionListArea = rows->GetTransform();
    // The sample row is built into the body, not into the list area, so the grid does not count it
    // as a mission.
    popup->_missionListItemPrefab = Components::BuildMissionRow(*body);
    // A table of the three buttons with the member function each one calls. At 240 wide and 280
    // apart they leave gaps of 40.
    const struct {
        const char* name;
        const char* label;
        float x;
        Engine::Color colour;
        void (InGamePausePopup::*action)();
    } buttons[] = {
        {"CancelQuestButton", "教育を終了", -280.0f, Palette::LOCKED, &InGamePausePopup::CancelQuest},
        {"SuspendButton", "中断", 0.0f, Palette::LILAC, &InGamePausePopup::Suspend},
        {"ResumeButton", "再開", 280.0f, Palette::PINK, &InGamePausePopup::Resume}};
    Engine::ObjectRef<InGamePausePopup> ref(popup);
    for (const auto& b : buttons) {
        auto* button = Button(*body, b.name, BottomCentre({b.x, 50.0f}, {240.0f, 64.0f}), b.colour, b.label);
        // The action is copied into the listener, because `b` refers to a local array that no
        // longer exists when the button is tapped.
        button->onClick.AddListener([ref, action = b.action] {
            if (auto* live = ref.Get()) (live->*action)();
        });
    }
    // Switched off once the whole tree is in place; the page opens it later through `_pausePopup`.
    go->SetActive(false);
    page._pausePopup = popup;
}

// Builds the dialog that announces an emergency rehearsal. It fills the fields of
// `EventRehearsalPopup` and attaches no click listeners; the three buttons are merely handed over.
// Some samples are built here as objects, others are passed as template names.
void BuildEventRehearsalPopup(GameObject& root, InGameController& page) {
    auto* layer = Rect(root, "EventRehearsalLayer", Stretch());
    Layer(*layer, PAUSE_ORDER);
    auto* go = Box(*layer, "EventRehearsalPopup", Stretch(), Palette::CLEAR);
    auto* popup = go->AddComponent<EventRehearsalPopup>();
    auto* backdrop = Box(*go, "Mask", Stretch(), Palette::DIM);
    // The backdrop has its own group and is a sibling of the body, so it can fade without the body
    // fading too.
    popup->_mask = backdrop->AddComponent<Engine::CanvasGroup>();
    auto* body = Box(*go, "Wrapper", Centre({0.0f, 0.0f}, {960.0f, 540.0f}), Palette::POPUP_FRAME);
    popup->_wrapper = body;
    auto* bar = Box(*body, "TitleBar", TopLeft({480.0f, -30.0f}, {960.0f, 60.0f}), Palette::ALERT);
    Label(*bar, "Title", Stretch(), {Size::LARGE, Palette::WHITE}, "緊急リハーサル発生！");
    auto* host = Rect(*body, "CharacterConciergeArea", TopLeft({150.0f, -290.0f}, {260.0f, 420.0f}));
    popup->_characterConciergeArea = host;
    auto* view = Box(*body, "CharacterConcierge", Centre({0.0f, 0.0f}, {260.0f, 420.0f}), Palette::MIST);
    auto* concierge = view->AddComponent<Components::CharacterConciergeView>();
    concierge->_charaNameText =
        Label(*view, "Name", BottomCentre({0.0f, 90.0f}, {240.0f, 30.0f}), {Size::CAPTION, Palette::INK});
    concierge->_serifText =
        Label(*view, "Serif", BottomCentre({0.0f, 40.0f}, {240.0f, 60.0f}), {Size::SMALL, Palette::INK});
    concierge->_charaImage = Box(*view, "Image", TopLeft({130.0f, -140.0f}, {240.0f, 260.0f}), Palette::PALE)
                                 ->GetComponent<Engine::Image>();
    // A sample only, so it is switched off; `host` above is the separate, empty area for the view.
    view->SetActive(false);
    popup->_characterConciergePrefab = view;
    auto* level = Box(*body, "Level", TopLeft({390.0f, -100.0f}, {120.0f, 50.0f}), Palette::GOLD);
    popup->_level = level->GetComponent<Engine::Image>();
    // Index 0 holds the sprite "level_1", index 2 "level_3". The attribute colours merely serve to
    // tell the levels apart.
    for (int i = 0; i < 3; ++i)
        popup->_levelImageList.push_back(FlatSprite(ATTRIBUTES[i], "level_" + std::to_string(i + 1)));
    auto* time = Label(*body, "RemainingTime", TopLeft({700.0f, -100.0f}, {300.0f, 40.0f}),
                       {Size::BODY, Palette::INK});
    // The countdown sits on the label's own object and writes to that same label.
    auto* countdown = time->GetGameObject()->AddComponent<Components::CountDownTimeText>();
    countdown->_timeText = time;
    popup->_remainingTimeText = countdown;
    popup->_gallanPowerGaugeArea =
        Rect(*body, "GallanPowerGaugeArea", TopLeft({620.0f, -160.0f}, {560.0f, 40.0f}));
    // A template name instead of an object, so the gauge has to be registered under it elsewhere
    // before the popup creates one.
    popup->_gallanPowerGaugePrefab = std::string(Page::Rehearsal::GallanPowerGauge::TEMPLATE);
    popup->_rehearsalListItemArea =
        Rect(*body, "RehearsalListItemArea", TopLeft({620.0f, -280.0f}, {600.0f, 160.0f}));
    popup->_rehearsalListItemPrefab = std::string(Page::Rehearsal::RehearsalListItem::TEMPLATE);
    // Measured from the right edge, the buttons cover 50 to 290, 310 to 550 and 590 to 790, which
    // leaves a wider gap before the one that gives up.
    popup->_startButton = Button(*body, "StartButton", BottomRight({-170.0f, 50.0f}, {240.0f, 64.0f}),
                                 Palette::PINK, "挑戦する");
    popup->_laterButton = Button(*body, "LaterButton", BottomRight({-430.0f, 50.0f}, {240.0f, 64.0f}),
                                 Palette::LILAC, "あとで");
    popup->_cancelButton = Button(*body, "CancelButton", BottomRight({-690.0f, 50.0f}, {200.0f, 64.0f}),
                                  Palette::LOCKED, "諦める");
    go->SetActive(false);
    page._eventRehearsalPopup = popup;
}

// The warning strip, a template of its own. It pulses in a loop of 1.2 s and sends no end event,
// so whoever shows it has to decide when to take it away.
void BuildBand(GameObject& root) {
    UiRoot(root);
    auto* go = Box(root, "EventEmergency", Centre({0.0f, 0.0f}, {1136.0f, 120.0f}), Palette::ALERT);
    // Lets taps through to the page while the strip is on the screen.
    go->GetComponent<Engine::Image>()->raycastTarget = false;
    Label(*go, "Text", Stretch(), {Size::LARGE, Palette::WHITE}, "緊急リハーサル発生！");
    Played(*go, "EventEmergency", 1.2f, false);
}

// Prepares the list that `DropJewelPopup::Initialize` fills. The sample row is a sibling of the
// grid, so the clones alone are laid out there and the sample can be switched off without leaving
// a hole.
void BuildJewelPopup(GameObject& root, InGameController& page) {
    auto* go = Rect(root, "DropJewelPopup", Centre({0.0f, 0.0f}, {640.0f, 220.0f}));
    auto* popup = go->AddComponent<DropJewelPopup>();
    auto* grid = Rect(*go, "Grid", Stretch());
    // Three cells fit a line of 640: 3 × 190 + 2 × 10 = 590, while a fourth would need 790. Two
    // lines take 190 of the 220 height.
    Grid(*grid, {190.0f, 90.0f}, {10.0f, 10.0f});
    popup->_grid = grid;
    auto* row = Box(*go, "DropJewelPopupItem", Centre({0.0f, 0.0f}, {190.0f, 90.0f}), Palette::WHITE);
    auto* item = row->AddComponent<DropJewelPopupItem>();
    item->_icon = Box(*row, "Icon", TopLeft({45.0f, -45.0f}, {70.0f, 70.0f}), Palette::MIST)
                      ->GetComponent<Engine::Image>();
    item->_count =
        Label(*row, "Count", TopLeft({135.0f, -45.0f}, {100.0f, 50.0f}), {Size::LINE, Palette::INK});
    popup->_baseItem = item;
    // Stays off until the page shows it, for instance after a tap on the jewel board.
    go->SetActive(false);
    page._jewelPopup = popup;
}

// Root builder of the game page. The controller has to exist before the section builders run, as
// each of them writes into it.
void BuildGame(GameObject& root) {
    UiRoot(root);
    auto* page = root.AddComponent<InGameController>();
    BuildBackground(root, *page);
    BuildHud(root, *page);
    BuildMasks(root, *page);
    BuildPausePopup(root, *page);
    BuildJewelPopup(root, *page);
    BuildEventRehearsalPopup(root, *page);
    auto* mask = Rect(root, "EndMaskLayer", Stretch());
    Layer(*mask, MASK_ORDER);
    // A button as large as the screen, so a tap anywhere leads on to the result. It starts off
    // because it would otherwise block the whole play; its layer can stay active, having no image
    // of its own.
    auto* end =
        Button(*mask, "EndMask", Stretch(), Palette::DIM, "タップして結果へ", {Size::LARGE, Palette::WHITE});
    Engine::ObjectRef<InGameController> ref(page);
    end->onClick.AddListener([ref] {
        if (ref) ref->QuestEnd();
    });
    end->GetGameObject()->SetActive(false);
    page->_endMask = end;
}

// Stores builder functions under their names; no object is created until a template is asked for.
void RegisterPracticeTemplates() {
    Engine::Templates::Register(std::string(GAME_TEMPLATE), BuildGame);
    Engine::Templates::Register(std::string(CUT_IN_TEMPLATE), BuildCutIn);
    Engine::Templates::Register(std::string(SKILL_BG_TEMPLATE), BuildSkillBackground);
    Engine::Templates::Register(std::string(BAND_TEMPLATE), BuildBand);
}

}  // namespace Page::Practice
