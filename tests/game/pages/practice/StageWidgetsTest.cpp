/*
 * Drives the practice play's widgets frame by frame in a headless app and checks what they show
 * and when they call back. The fixture builds the InGameState singleton and a few master records
 * afresh for each test. A test then changes that shared state, calls a widget or steps frames, and
 * reads texts, active flags and callback counts. Child objects are assigned by hand before a
 * widget is initialised or first stepped, because the tests create bare components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "HeadlessApp.h"
#include "MasterDataFixture.h"
#include "Tween/Tweens.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOItem.h"
#include "masterdata/records/DTOQuestMain.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/DeckCard.h"
#include "pages/practice/EventRehearsalBand.h"
#include "pages/practice/HudWidgets.h"
#include "pages/practice/InGameState.h"
#include "pages/practice/InGameUIManager.h"
#include "pages/practice/JewelBoard.h"
#include "pages/practice/MessageBalloon.h"
#include "ui/FacadeBundles.h"

namespace {

using Engine::GameObject;
using Platform::Tween::Tweens;

// Turns counted steps into seconds, so it has to match the time one Step() advances. The timing
// checks allow two frames, about 0.033 s.
constexpr double FRAME = 1.0 / 60.0;

// The play's widgets over stage 12, partner 9 (attribute 1) and cards of characters 9 and 3.
class StageWidgets : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // Disposed here as well as in TearDown, so the test starts with fresh state whatever ran
        // before it in this process.
        InGameState::Dispose();
        master.Put<DTO::DTOQuestMain>("quest/main", {{.id = 12, .turnLimit = 5, .maxSynchronize = 30}});
        master.Put<DTO::DTOChara>("chara", {{.id = 3, .name = "三"}, {.id = 9, .name = "九"}});
        // The cards cross the partner's character with its attribute: 1001 matches both, 1002 the
        // character, 1003 the attribute and 1004 neither.
        master.Put<DTO::DTOCard>("card", {{.id = 1001, .attribute = 1, .rarity = 3, .charaId = 9},
                                          {.id = 1002, .attribute = 2, .rarity = 2, .charaId = 9},
                                          {.id = 1003, .attribute = 1, .rarity = 1, .charaId = 3},
                                          {.id = 1004, .attribute = 3, .rarity = 1, .charaId = 3}});
        // Ticket 900 shares attribute 1 with jewel 101, so only its type keeps it out of the
        // popup's rows.
        master.Put<DTO::DTOItem>("item", {{.id = 101, .type = "Jewel", .attribute = 1, .rarity = 1},
                                          {.id = 102, .type = "Jewel", .attribute = 2, .rarity = 1},
                                          {.id = 103, .type = "Jewel", .attribute = 3, .rarity = 1},
                                          {.id = 900, .type = "Ticket", .attribute = 1}});
        auto& state = InGameState::instance();
        state._stage.stageId = 12;
        state.Game.partnerList = {{.charaId = 9, .attributeId = 1}};
        API::Game::TurnList turn;
        turn.number = 1;
        state.Game.turnList = {turn};
        auto* partner = GameObject::Create("partner")->AddComponent<InGame::CharacterController>();
        partner->characterData = {.charaId = 9, .attribute = 1, .isPartner = true};
        state.AddPartner(9, partner);
        state.SetPartner(partner);
    }
    void TearDown() override {
        // Tweens and their time scale are global. The talk test leaves the scale at 2.0, and
        // without this reset later timings in the same process would run at double speed.
        Tweens::KillAll();
        Tweens::SetTimeScale(1.0f);
        InGameState::Dispose();
        HeadlessApp::TearDown();
    }
    static GameObject* Mark(const std::string& name) { return GameObject::Create(name); }

    TestSupport::MasterDataFixture master;
};

TEST_F(StageWidgets, CardButtonsMarkThePreviousCardThePartnersOwnCardAndAMatchingAttribute) {
    struct Case {
        const char* name;
        int masterId;
        // Overrides the other marks: card 1001 shows the skill mark and glow 1 in the first case,
        // but just the cover in the last.
        bool previous;
        bool cover, skill;
        int glow;  // attribute glow shown, 0 for none
    } cases[] = {
        {"partner's card, same attribute", 1001, false, false, true, 1},
        {"partner's card, other attribute", 1002, false, false, true, 0},
        {"another character, same attribute", 1003, false, false, false, 1},
        {"another character, other attribute", 1004, false, false, false, 0},
        {"previous turn's card", 1001, true, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = GameObject::Create("card");
        auto* button = go->AddComponent<InGame::DeckCard>();
        button->_disable = Mark("disable");
        button->_skillImage = Mark("skill");
        for (int i = 0; i < 3; ++i)
            button->_attributeEffectList.emplace_back(Mark("glow"));
        auto card = std::make_shared<Card>();
        // Master 1001 becomes user card 1051, so the two kinds of id differ and a mix-up between
        // them would show.
        card->id = 50 + c.masterId;
        card->masterId = c.masterId;
        InGameState::instance().prevSelectedUserCardId = c.previous ? card->id : 0;
        button->Initialize(card);
        EXPECT_EQ(button->_disable->ActiveSelf(), c.cover);
        EXPECT_EQ(button->_skillImage->ActiveSelf(), c.skill);
        // Index i stands for attribute i + 1. Card 1003 has the partner's attribute 1 and lights
        // index 0; card 1004 has attribute 3 and lights none.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(button->_attributeEffectList[i]->ActiveSelf(), c.glow == i + 1) << "glow " << i + 1;
    }
}

TEST_F(StageWidgets, TheBoardCountsJewelsByAttributeAndThePopupListsEveryJewel) {
    auto& state = InGameState::instance();
    // Item 101 comes in two entries that have to be added up, 2 + 3 = 5. Item 103 has no entry and
    // must read "0".
    state.itemList = {
        {.itemId = 101, .number = 2}, {.itemId = 101, .number = 3}, {.itemId = 102, .number = 5}};
    auto* board = GameObject::Create("board")->AddComponent<JewelBoard>();
    for (int i = 0; i < 3; ++i) {
        board->_jewelCountList.emplace_back(GameObject::Create("count")->AddComponent<Engine::Text>());
        auto* point = Mark("point");
        point->GetTransform()->SetPosition({static_cast<float>(i), 1.0f, 0.0f});
        board->_jewelDropPointList.emplace_back(point);
    }
    // The board fills its counts and passes its drop points to the state in this frame, so both
    // lists have to be complete before it.
    Step();
    EXPECT_EQ(board->_jewelCountList[0]->GetText(), "5");
    EXPECT_EQ(board->_jewelCountList[1]->GetText(), "5");
    EXPECT_EQ(board->_jewelCountList[2]->GetText(), "0");
    EXPECT_FLOAT_EQ(state.GetJewelUIPosition(3).x, 2.0f) << "the landing point of attribute 3";
    state.itemList.push_back({.itemId = 103, .number = 1});
    // Changing itemList redraws nothing by itself. The event updates the count at once, with no
    // frame in between.
    state.UpdatedState.Invoke();
    EXPECT_EQ(board->_jewelCountList[2]->GetText(), "1");

    auto* popup = GameObject::Create("popup")->AddComponent<DropJewelPopup>();
    popup->_grid = Mark("grid");
    auto* row = GameObject::Create("row");
    auto* item = row->AddComponent<DropJewelPopupItem>();
    item->_count = GameObject::Create("count", row->GetTransform())->AddComponent<Engine::Text>();
    popup->_baseItem = item;
    // Replaces the earlier list, so four of 102 are all that is owned. Jewels 101 and 103 still
    // get their rows, with ×0.
    state.itemList = {{.itemId = 102, .number = 4}};
    popup->Initialize();
    auto* grid = popup->_grid->GetTransform();
    ASSERT_EQ(grid->ChildCount(), 3) << "one row per jewel of the master, none for other items";
    const char* counts[] = {"×0", "×4", "×0"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grid->GetChild(i)->GetGameObject()->GetComponentInChildren<Engine::Text>()->GetText(),
                  counts[i]);
}

TEST_F(StageWidgets, AFloatingGainShowsItsWholePartAndEndsAfterItsRiseAndHold) {
    auto* go = GameObject::CreateUI("exp");
    auto* text = go->AddComponent<InGameExpText>();
    text->_group = go->AddComponent<Engine::CanvasGroup>();
    text->_exp = GameObject::CreateUI("value", go->GetTransform())->AddComponent<Engine::Text>();
    Step();
    int frames = 0;
    bool done = false;
    // The fraction is cut off, not rounded: 12.9 shows "12", where rounding would give "13".
    text->AnimationStart(12.9f, [&] { done = true; });
    EXPECT_EQ(text->_exp->GetText(), "12");
    while (!done && frames < 300) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames * FRAME, InGameExpText::RISE_TIME + InGameExpText::HOLD, 2 * FRAME);
    EXPECT_FLOAT_EQ(text->_group->alpha, 0.0f);
}

TEST_F(StageWidgets, ATalkLineHoldsForTheLongerOfItsLineAndItsShowTimeInRealTime) {
    // The user is global, so the old pointer is put back at the end. The checks in between are
    // EXPECTs, which carry on after a failure, so that line is still reached.
    auto saved = LocalData::User;
    LocalData::User = std::make_shared<User>();
    LocalData::User->nickName = std::string("ミオ");
    auto* figure = GameObject::Create("member")->AddComponent<InGame::CharacterController>();
    figure->characterData = {.charaId = 3, .attribute = 1};
    auto* balloonObject = GameObject::Create("balloon");
    auto* balloon = balloonObject->AddComponent<MessageBalloon>();
    balloon->_messageText =
        GameObject::Create("text", balloonObject->GetTransform())->AddComponent<Engine::Text>();
    figure->Initialize(balloon, {});
    // Double speed separates scaled time from real time: the line's 1.3 s shrink to 0.65 s, or 39
    // frames, while a show time of 2.5 s still takes 150 frames. At speed 1.0 the two clocks would
    // look the same.
    Tweens::SetTimeScale(2.0f);
    struct Case {
        const char* name;
        const char* message;
        float showTime;
        double seconds;  // real seconds at speed 2.0
    } cases[] = {
        {"a line only: 1.3 s at the play's speed", "[:player:]さん\\nよろしく", 0.0f, 1.3 / 2.0},
        {"a hold longer than the line, in real time", "やあ", 2.5f, 2.5},
        {"no line and no hold", "", 0.0f, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InGameState::CharacterEventData step;
        step.message = c.message;
        step.showTime = c.showTime;
        int calls = 0;
        figure->StartAction(step, [&] { ++calls; });
        int frames = 0;
        while (calls == 0 && frames < 600) {
            Step();
            ++frames;
        }
        // Ten more frames would reveal a second callback. They are not added to frames, so the
        // time check is unaffected.
        Step(10);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(frames * FRAME, c.seconds, 2 * FRAME);
    }
    // The literal holds a backslash and an n, which become one real line break. Both player tags
    // are replaced, not just the first.
    EXPECT_EQ(MessageBalloon::PrepareLine("[:player:]さん\\nよろしく[:player:]"), "ミオさん\nよろしくミオ");
    EXPECT_TRUE(figure->GetGameObject()->ActiveSelf()) << "a figure with a line is shown";
    LocalData::User = saved;
}

TEST_F(StageWidgets, ABandThatCannotBeLoadedStillAnnouncesTheHitAndEndsItsStep) {
    // The error is reported inside the request itself, so it can arrive while the band is still
    // being set up.
    auto loader = FacadeBundles::InstalledLoader().Install(
        [](const std::string&, FacadeBundles::Finish, FacadeBundles::Error onError) { onError("gone"); });
    auto& state = InGameState::instance();
    Logic::Raid raid;
    raid.id = 5;
    raid._stageMaster.id = 7;
    raid._stageMaster.level = 2;
    struct Case {
        const char* name;
        bool hit, raid;
        int hits;
    } cases[] = {{"a hit with its raid", true, true, 1},
                 {"a hit without a raid", true, false, 1},
                 {"no hit", false, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state._isHitEventBattle = c.hit;
        state.eventRaid.reset();
        if (c.raid) state.eventRaid = raid;
        auto* hud = GameObject::Create("hud")->AddComponent<InGameUIManager>();
        hud->_eventRehearsalBand = GameObject::CreateUI("band")->AddComponent<EventRehearsalBand>();
        int hits = 0, calls = 0;
        // The listener captures this pass's counter by reference, so it has to be removed before
        // the counter goes out of scope.
        const auto token = state.HitEventBattle.AddListener([&] { ++hits; });
        Step();
        hud->StartAnimation({InGameState::UIEventType::EVENT_REHEARSAL_BAND}, [&] { ++calls; });
        Step(5);
        state.HitEventBattle.RemoveListener(token);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(hits, c.hits);
    }
}

TEST_F(StageWidgets, TheRaidOfferHidesALevelWithoutItsPicture) {
    auto& state = InGameState::instance();
    auto* popup = GameObject::CreateUI("offer")->AddComponent<EventRehearsalPopup>();
    popup->_level = GameObject::CreateUI("level")->AddComponent<Engine::Image>();
    // The number of entries decides, not their content, so null pictures will do. Levels 1 and 2
    // use indices 0 and 1; level 3 would need index 2 and level 0 index -1, so both hide the
    // image.
    popup->_levelImageList = {nullptr, nullptr};
    for (int level : {1, 2, 3, 0}) {
        SCOPED_TRACE(level);
        Logic::Raid raid;
        raid.id = 5;
        raid._stageMaster.id = 7;
        raid._stageMaster.level = level;
        state.eventRaid = raid;
        popup->Show();
        EXPECT_EQ(popup->_level->GetGameObject()->ActiveSelf(), level >= 1 && level <= 2);
    }
    state.eventRaid.reset();
    // Switched off by hand after the earlier Show() calls, so the check proves that Show() without
    // a raid does not switch it on.
    popup->GetGameObject()->SetActive(false);
    popup->Show();
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf()) << "nothing to offer without a raid";
}

}  // namespace
