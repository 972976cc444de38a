/*
 * Checks the rules of InGameState by calling it directly, with master data and a rolled game built
 * by hand in place of a page and a server. SetUp puts a ten-turn game, its partners and its team
 * into the singleton, and most tests then change one part of it and read the results. A turn runs
 * in a fixed order: choose a card, read its gain, talk and drops, update the gauge, end the turn,
 * and prepare the next one. The singleton and LocalData::User outlive a test, so both are cleared
 * around each one.
 */
#include <gtest/gtest.h>

#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "MasterDataFixture.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOItem.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOQuestMainTalk.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/InGameState.h"

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
using Status = InGameState::InGameStatus;

// One turn of the rolled game without cards.
API::Game::TurnList TurnOf(int number, int partnerIndex = 0, int eventPoint = 0) {
    API::Game::TurnList turn;
    turn.number = number;
    turn.partnerIndex = partnerIndex;
    turn.eventPoint = eventPoint;
    return turn;
}

// A text that cannot be read fails the test but still gives an empty player, so the caller can go
// on without checking for null.
std::shared_ptr<User> ReadUser(std::string_view text) {
    auto user = User::FromJson(text);
    EXPECT_TRUE(user.Ok());
    return user.Ok() ? user.Value() : std::make_shared<User>();
}

// Stage 12 of the main quest: ten turns, a gauge of 30; two partners (character 7 of attribute 1,
// character 9 of attribute 2) and five team cards.
class PracticeRules : public TestSupport::HeadlessApp {
protected:
    struct TeamCard {
        int userCardId, masterId, rarity, attribute, charaId;
    };
    // The spread is chosen for the rules: rarities 1 to 4, attributes on and off the partners',
    // and card 104 showing character 7, who is also the first partner. That pairing makes turn 8
    // of the long test its skill turn.
    static constexpr TeamCard TEAM[] = {
        {101, 1001, 3, 1, 3}, {102, 1002, 2, 2, 4}, {103, 1003, 1, 3, 5},
        {104, 1004, 3, 2, 7}, {105, 1005, 4, 1, 6},
    };

    void SetUp() override {
        HeadlessApp::SetUp();
        // Another test may have left its gauge, turn or items in the singleton, so it is thrown
        // away before it is filled.
        InGameState::Dispose();
        std::vector<DTO::DTOCard> cards;
        for (const auto& c : TEAM)
            cards.push_back(
                {.id = c.masterId, .attribute = c.attribute, .rarity = c.rarity, .charaId = c.charaId});
        master.Put<DTO::DTOCard>("card", cards);
        std::vector<DTO::DTOItem> items;
        // Nine jewels whose ids can be read off: rarity 2 with attribute 3 is 203. The drop checks
        // compute the ids they expect in the same way.
        for (int rarity = 1; rarity <= 3; ++rarity)
            for (int attribute = 1; attribute <= 3; ++attribute)
                items.push_back({.id = 100 * rarity + attribute,
                                 .type = "Jewel",
                                 .attribute = attribute,
                                 .rarity = rarity});
        master.Put<DTO::DTOItem>("item", items);
        master.Put<DTO::DTOQuestMain>("quest/main", {{.id = 12,
                                                      .chapterId = 1,
                                                      .title = "練習",
                                                      .placeName = "教室",
                                                      .turnLimit = 10,
                                                      .maxSynchronize = 30,
                                                      .experienceCard = 50,
                                                      .experienceChara = 100}});
        // Only cards 101 and 102 belong to the saved player. Card 103 is in the team but not here,
        // so a later test can let the player gain it during the play.
        LocalData::User = ReadUser(R"({"Card":[{"id":101,"masterId":1001},{"id":102,"masterId":1002}]})");
        Logic::Stage stage;
        stage.stageId = 12;
        stage.questType = QuestType::MAIN;
        State().SetData(stage, 1);

        API::Game::JewelSet jewels;
        // Each list has its own rarity and number, 1, 2 or 3, so an item's id and count tell which
        // list it came from.
        jewels.normalList = {{1, 1}};
        jewels.synchronizeList = {{2, 2}};
        jewels.skillList = {{3, 3}};
        State().Game.partnerList = {{.charaId = 7, .attributeId = 1}, {.charaId = 9, .attributeId = 2}};
        for (int n = 1; n <= 10; ++n) {
            API::Game::TurnList turn;
            turn.number = n;
            // Turns count from 1 and the table from 0, so turn 2 reads entry 1 and gets the second
            // partner, character 9.
            turn.partnerIndex = PARTNER_OF_TURN[n - 1];
            for (const auto& c : TEAM)
                turn.cardList.push_back(
                    {.masterId = c.masterId, .userCardId = c.userCardId, .jewel = jewels});
            State().Game.turnList.push_back(turn);
        }
        // Figures are registered under the partner's character id, while the team's below go by
        // the user card id, the key that a choice is made with.
        for (const auto& partner : State().Game.partnerList) {
            auto* figure = Engine::GameObject::Create("partner")->AddComponent<InGame::CharacterController>();
            figure->characterData = {
                .charaId = partner.charaId, .attribute = partner.attributeId, .isPartner = true};
            State().AddPartner(partner.charaId, figure);
        }
        for (const auto& c : TEAM) {
            auto* figure = Engine::GameObject::Create("member")->AddComponent<InGame::CharacterController>();
            figure->characterData = {.userCardId = c.userCardId,
                                     .cardId = c.masterId,
                                     .charaId = c.charaId,
                                     .attribute = c.attribute};
            figure->card = std::make_shared<Card>();
            figure->card->id = c.userCardId;
            figure->card->masterId = c.masterId;
            State().AddCharacter(c.userCardId, figure);
        }
    }
    void TearDown() override {
        // Dropped before the app goes down, since the state was handed figures that live in the
        // app's scene.
        InGameState::Dispose();
        LocalData::Reset();
        HeadlessApp::TearDown();
    }
    static InGameState& State() { return InGameState::instance(); }

    static constexpr int PARTNER_OF_TURN[10] = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0};
    TestSupport::MasterDataFixture master;
};

// Plays the whole game by the table and checks every value a turn yields. The buff is won at the
// end of turn 6, holds for turns 7 to 9 and is gone again for turn 10.
TEST_F(PracticeRules, TenTurnsOfGainGaugeBuffTalkAndDrops) {
    enum Drop { NORMAL, SYNCHRO, SKILL_AND_SYNCHRO };
    struct Turn {
        int userCardId;
        // What the choice is worth, also on buffed turns where the gauge does not take it. Turn 7
        // is worth 6, yet the gauge falls from 30 to 20.
        float gain;
        float gaugeAfter;
        bool buffAfterTurnEnd;
        // Reads as 1 or 2 for normal or synchro, three digits of stage, the partner's slot and two
        // digits of character: 2012204 is synchro, stage 12, slot 2, character 4.
        int talk;
        Drop drop;
    };
    // Rarity 3/2/1 give 5/3/2, doubled on the partner's attribute; rarity 4 gives nothing. The
    // turn that fills the gauge is unbuffed; the three buff turns count it down 20, 10, 0.
    const Turn turns[] = {
        {101, 10, 10, false, 1012103, NORMAL}, {102, 6, 16, false, 1012204, NORMAL},
        {103, 2, 18, false, 1012105, NORMAL},  {104, 10, 28, false, 1012207, NORMAL},
        {105, 0, 28, false, 1012106, NORMAL},  {101, 10, 30, true, 1012103, NORMAL},
        {102, 6, 20, true, 2012204, SYNCHRO},  {104, 5, 10, true, 2012107, SKILL_AND_SYNCHRO},
        {103, 2, 0, false, 2012205, SYNCHRO},  {101, 10, 10, false, 1012103, NORMAL},
    };
    for (int i = 0; i < 10; ++i) {
        const Turn& t = turns[i];
        SCOPED_TRACE("turn " + std::to_string(i + 1));
        ASSERT_EQ(State().currentTurn, i + 1);
        ASSERT_FALSE(State().IsPrevSelectedCharacter(t.userCardId));
        // Gain, talk and drops are read between the choice and the gauge update, because they
        // depend on the buff as it stood when the card was chosen.
        State().SelecteDeck(t.userCardId);
        EXPECT_FLOAT_EQ(State().IncreaseSyncroPoint(), t.gain);
        EXPECT_EQ(State().TalkMasterId(), t.talk);
        const int partnerAttribute = State().PartnerData()->attributeId;
        const int chosenAttribute = State().SelectedCharacter()->characterData.attribute;
        std::vector<std::pair<int, int>> expected;
        // The skill's jewel takes the chosen card's attribute, the others the partner's. On turn 8
        // the card has 2 and the partner 1, so the drops are 302 three times and 201 twice, the
        // skill's first.
        if (t.drop == SKILL_AND_SYNCHRO) expected.push_back({300 + chosenAttribute, 3});
        if (t.drop == NORMAL) expected.push_back({100 + partnerAttribute, 1});
        if (t.drop != NORMAL) expected.push_back({200 + partnerAttribute, 2});
        std::vector<std::pair<int, int>> drops;
        for (const auto& item : State().DropItem())
            drops.push_back({item.itemId, item.number});
        EXPECT_EQ(drops, expected);
        EXPECT_EQ(State().IsSkillTurn(), t.drop == SKILL_AND_SYNCHRO);

        State().UpdateSyncroPoint();
        EXPECT_FLOAT_EQ(State().syncroPoint, t.gaugeAfter);
        // Turn 6 goes from 28 to 38, is held at 30 and becomes the turn that filled the gauge. The
        // buff itself only starts with the TurnEnd below.
        EXPECT_EQ(State().IsSyncroMaxCurrentTurn(), i + 1 == 6);
        State().TurnEnd();
        EXPECT_EQ(State().IsSyncroBuff(), t.buffAfterTurnEnd);
        EXPECT_EQ(State().prevSelectedUserCardId, t.userCardId);
        State().PrepareNextTurn();
    }
    EXPECT_EQ(State().currentTurn, 10) << "the counter never passes the limit";
}

TEST_F(PracticeRules, AGainOverTheMaximumStopsAtItAndMarksTheTurn) {
    master.Put<DTO::DTOQuestMain>("quest/main", {{.id = 12, .turnLimit = 10, .maxSynchronize = 8}});
    Logic::Stage stage;
    stage.stageId = 12;
    stage.questType = QuestType::MAIN;
    // Assigned directly rather than through SetData, so the game and the figures from SetUp stay
    // as they are and only the maximum changes.
    State()._stage = stage;
    State().currentTurn = 3;
    // Turn 3 has the first partner, whose attribute matches card 101, so the gain is 5 doubled to
    // 10, two more than the maximum of 8.
    State().SelecteDeck(101);
    ASSERT_FLOAT_EQ(State().IncreaseSyncroPoint(), 10.0f);
    State().UpdateSyncroPoint();
    EXPECT_FLOAT_EQ(State().syncroPoint, 8.0f);
    EXPECT_EQ(State().syncroMaxTurn, 3);
    EXPECT_TRUE(State().IsSyncroMaxCurrentTurn());
}

// Does without the prepared stage and team, since each case builds the few values that the number
// is made of.
class PracticeTalkNumber : public TestSupport::HeadlessApp {};

TEST_F(PracticeTalkNumber, DigitsOfStageSlotAndCharacter) {
    struct Case {
        bool buff;
        int stageId, slot, charaId;
        std::optional<std::int32_t> id;
    };
    // The stage is padded to three digits but may be longer: stage 5 gives 1 005 1 07 and stage
    // 1234 gives 2 1234 1 07. The last case would be 19999999107, above the 32-bit maximum of
    // 2147483647, so there is no id.
    const Case cases[] = {
        {false, 12, 2, 7, 1012207},
        {false, 5, 1, 7, 1005107},
        {true, 1234, 1, 7, 21234107},
        {false, 9999999, 1, 7, std::nullopt},  // past 32 bits: no table can exist
    };
    for (const auto& c : cases) {
        // A new state for each case keeps the figure and buff of the previous one out of the
        // number.
        InGameState::Dispose();
        auto& state = InGameState::instance();
        state._stage.stageId = c.stageId;
        state._isSynchroBuff = c.buff;
        auto* figure = Engine::GameObject::Create("member")->AddComponent<InGame::CharacterController>();
        figure->characterData.charaId = c.charaId;
        state.AddCharacter(1, figure);
        state.selectedUserCardId = 1;
        state.Game.partnerList = {{}, {}};
        // The slot in the id counts from 1 and the partner index from 0. Both partners are left
        // blank, because only the slot enters the number and not who stands there.
        state.Game.turnList = {TurnOf(1, c.slot - 1)};
        EXPECT_EQ(state.TalkMasterId(), c.id) << c.stageId;
        // Destroyed at once, so that figures do not pile up over the cases. The next round drops
        // the state that knew this one before it is used again.
        Engine::Object::DestroyImmediate(figure->GetGameObject());
    }
    InGameState::Dispose();
}

TEST_F(PracticeRules, TotalEventPointCountsPositiveTurnsUpToTheCurrentOne) {
    State().Game.turnList = {TurnOf(1, 0, 5), TurnOf(2, 0, -3), TurnOf(4, 0, 7), TurnOf(5, 0, 0),
                             TurnOf(6, 0, 100)};
    State().currentTurn = 5;
    // Turn 1 gives 5 and turn 4 gives 7. The current turn counts too, but turn 5 is worth 0 here.
    // Turns are found by their number, not by their place in the list, which has a gap at 3.
    EXPECT_EQ(State().TotalEventPoint(), 12) << "turn 2 negative, turn 3 missing, turn 6 not reached";
    EXPECT_EQ(State().EventPoint(), 0);
    State().currentTurn = 3;
    EXPECT_EQ(State().EventPoint(), 0) << "a missing turn gives nothing";
}

// Replaying sends the stored choices through the same gain and drop rules as a live turn, starting
// from turn 1 with an empty gauge.
TEST_F(PracticeRules, ResumeReplaysTheChosenTurns) {
    struct Case {
        const char* name;
        bool resumed;
        std::vector<int> chosen;
        int turnAfter;
        float gaugeAfter;
        std::size_t itemsAfter;
        int prevAfter;
    };
    const Case cases[] = {
        {"after two turns", true, {101, 102}, 3, 16, 2, 102},
        {"resumed with no choices", true, {}, 1, 0, 0, 0},
        {"not resumed", false, {101, 102}, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one state, so what a replay changes is put back by hand before the next.
        State().currentTurn = 1;
        State().syncroPoint = 0;
        State().itemList.clear();
        State().prevSelectedUserCardId = 0;
        State().Game.isResumed = c.resumed;
        State().Game.selectedUserCardIdList = c.chosen;
        int updates = 0;
        auto token = State().UpdatedState.AddListener([&] { ++updates; });
        State().Resume();
        // The listener refers to a counter that ends with this round, so it has to go before the
        // next replay fires the delegate.
        State().UpdatedState.RemoveListener(token);
        EXPECT_EQ(State().currentTurn, c.turnAfter);
        // Card 101 brings 10 on turn 1 and card 102 brings 6 on turn 2, which makes 16, with one
        // normal drop for each turn.
        EXPECT_FLOAT_EQ(State().syncroPoint, c.gaugeAfter);
        EXPECT_EQ(State().itemList.size(), c.itemsAfter);
        EXPECT_EQ(State().prevSelectedUserCardId, c.prevAfter);
        // Listeners hear of a replay once, at whatever length, and not at all when there was
        // nothing to replay.
        EXPECT_EQ(updates, c.chosen.empty() || !c.resumed ? 0 : 1);
    }
}

TEST_F(PracticeRules, GroupsKeepTheOrderOfFirstAppearance) {
    State().currentTurn = 2;   // partner slot 2
    State().SelecteDeck(104);  // character 7
    // The table's name ends in the talk id of this choice: normal, stage 12, slot 2, character 7.
    // Sequence 2 comes first in the rows, so its group leads although 1 is smaller, and row c
    // joins a although b lies between them.
    master.Put<DTO::DTOQuestMainTalk>("quest/main/talk/1012207", {{.id = 1, .sequence = 2, .meessage = "a"},
                                                                  {.id = 2, .sequence = 1, .meessage = "b"},
                                                                  {.id = 3, .sequence = 2, .meessage = "c"}});
    auto groups = State().EventGroupData();
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0].size(), 2u);
    EXPECT_EQ(groups[0][0].meessage, "a");
    EXPECT_EQ(groups[0][1].meessage, "c");
    EXPECT_EQ(groups[1][0].meessage, "b");

    State()._stage.questType = QuestType::REHEARSAL_MAIN;
    EXPECT_TRUE(State().EventGroupData().empty()) << "no talk table for other quest types";
}

// The stage's 100 and 50 points are spread over its ten turns, which gives bases of 10 for the
// character and 5 for the card before the bonuses are applied.
TEST_F(PracticeRules, ExperienceShownForTheTurn) {
    State().SelecteDeck(101);  // rarity 3, attribute 1 against partner attribute 1
    EXPECT_FLOAT_EQ(State().IncreaseCharaExperience(), 10.0f * 1.3f);
    EXPECT_FLOAT_EQ(State().IncreaseCardExperience(), 5.0f * 1.5f);
    State().SelecteDeck(102);  // rarity 2, attribute 2 against 1
    EXPECT_FLOAT_EQ(State().IncreaseCharaExperience(), 10.0f * 1.1f);
    EXPECT_FLOAT_EQ(State().IncreaseCardExperience(), 5.0f);
}

// The replies' changes reach the saved player one by one: what the saved player learnt meanwhile
// stays, and a card a reply deleted goes.
TEST_F(PracticeRules, LeavingMergesEachReplyOnceInOrder) {
    // Stands for a change that reaches the saved player while the play is running. It must survive
    // the merge, so leaving may not simply overwrite the saved player with the play's copy.
    LocalData::User->UpdateValue(ReadUser(R"({"Card":[{"id":103,"masterId":1003}]})"));
    State().MergeReply(
        ReadUser(R"({"Card":[{"id":102,"masterId":1002,"deletedAt":"2026-01-01 00:00:00"}]})"));
    State().MergeReply(ReadUser(R"({"Card":[{"id":101,"masterId":1001,"experience":40}]})"));
    // The play's own view follows a reply at once, so the deleted card is gone here while the
    // saved player still waits for UpdateUserValue.
    EXPECT_EQ(State().FindUserCard(102), nullptr);
    EXPECT_EQ(LocalData::User->FindCard(101)->experience, 0) << "untouched until leaving";

    State().UpdateUserValue();
    EXPECT_NE(LocalData::User->FindCard(103), nullptr) << "what reached the saved player meanwhile";
    EXPECT_EQ(LocalData::User->FindCard(102), nullptr) << "the deleted card";
    EXPECT_EQ(LocalData::User->FindCard(101)->experience, 40);
    // The replies were used up by the first call, so leaving a second time changes nothing.
    State().UpdateUserValue();
    EXPECT_EQ(LocalData::User->FindCard(101)->experience, 40) << "nothing merged twice";
}

TEST_F(PracticeRules, MissingTurnOrPartnerGivesNothingInsteadOfACrash) {
    // The game has turns 1 to 10, so nothing is found for 11, and what depends on the turn gives
    // null, empty or false.
    State().currentTurn = 11;
    State().SelecteDeck(101);
    EXPECT_EQ(State().TurnData(), nullptr);
    EXPECT_EQ(State().Partner(), nullptr);
    EXPECT_TRUE(State().DropItem().empty());
    EXPECT_FALSE(State().IsSkillTurn());
    State().currentTurn = 1;
    // Only indexes 0 and 1 have a partner. One bad index among the ten turns is enough to make the
    // whole game unplayable.
    State().Game.turnList[0].partnerIndex = 5;
    EXPECT_EQ(State().Partner(), nullptr);
    EXPECT_FALSE(State().IsPlayableGame());
    State().Game.turnList[0].partnerIndex = 0;
    EXPECT_TRUE(State().IsPlayableGame());
    // A playable game needs an entry for each turn up to the stage's limit of 10, so nine good
    // turns do not suffice.
    State().Game.turnList.pop_back();
    EXPECT_FALSE(State().IsPlayableGame()) << "turn 10 missing";
}

TEST_F(PracticeRules, StatusAndTimeScaleFireTheirDelegates) {
    std::vector<Status> seen;
    // Reads the status from inside the callback, which shows that the new value is already set
    // when the delegate fires.
    State().StatusChanged.AddListener([&] { seen.push_back(State().Status); });
    State().StatusChange(Status::TURN_START);
    State().StatusChange(Status::INPROGRESS);
    EXPECT_EQ(seen, (std::vector<Status>{Status::TURN_START, Status::INPROGRESS}));
    int speeds = 0;
    State().UpdatedTimeScale.AddListener([&] { ++speeds; });
    // The play starts at 1.5 without SetTimeScale being called, so adding a listener does not
    // report the current speed.
    EXPECT_FLOAT_EQ(State().timescale, 1.5f);
    State().SetTimeScale(1.3f);
    EXPECT_EQ(speeds, 1);
    EXPECT_FLOAT_EQ(State().timescale, 1.3f);
}

}  // namespace
