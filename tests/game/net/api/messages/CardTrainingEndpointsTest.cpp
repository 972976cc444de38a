// Talents, the potential board, team labels and the gacha notices of the dev server, against the
// dev content's "cardTraining" player; each answer's User is merged into the User the client holds
// since login, as the screens do, and the client's own model reads the merged cards.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HeldUserTest.h"
#include "MasterDataFixture.h"
#include "model/BitFlgMng.h"
#include "model/User.h"
#include "net/api/messages/CardByeRequest.h"
#include "net/api/messages/CardLevelUpRequest.h"
#include "net/api/messages/CardLockReqest.h"
#include "net/api/messages/CardTalentByCardRequest.h"
#include "net/api/messages/CardTalentByItemRequest.h"
#include "net/api/messages/DeckLabelRequest.h"
#include "net/api/messages/EditDeckNameRequest.h"
#include "net/api/messages/EditDeckRequest.h"
#include "net/api/messages/GetInformation.h"
#include "net/api/messages/PotentialDataRequest.h"
#include "net/api/messages/PotentialRequest.h"

namespace {

// The starting clock of the tests in this file. The gacha notice test relies on it falling after
// the end of notice 4 and inside the terms of notices 1 to 3.
constexpr const char* NOW = "2026-03-01 12:00:00";

// The dev content's jewel of attribute a and rarity r is item 10 × a + r.
int JewelOf(int attribute, int rarity) {
    // Attribute 3 with rarity 2 gives item 32. Ids stay distinct only while the rarity has a
    // single digit.
    return 10 * attribute + rarity;
}

// Fixture that gives each test a fresh "cardTraining" player and two views to compare:
// ServerUser() reads what the server stores, while HeldCard() and HeldItems() read the client's
// merged copy. Call<Request> sends a post, returns the result code (0 for success) and can hand
// out the parsed answer. Tests of a change look at one or both views; refusals go through
// Refused().
class CardTrainingTest : public ApiTest::HeldUserTest {
protected:
    void SetUp() override {
        HeldUserTest::SetUp();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on content
        // that did not load.
        ASSERT_TRUE(api.LoadGameData(std::string(CONTENT_MASTER)).Ok());
        ASSERT_TRUE(api.LoadApiContent(std::string(CONTENT_API)).Ok());
        api.SetServerTime(std::string(NOW));
        // The starting state is chosen before Join, so the player who joins begins with the cards,
        // items and teams that the tests count on.
        ASSERT_TRUE(api.SetNewPlayerState("cardTraining").Ok());
        Join("育成係");
    }

    // One row of a refusal table. The post type is a parameter because each request has its own.
    template <class Post>
    struct Refusal {
        // Appears only in the failure trace, to tell the rows of one table apart.
        const char* why;
        Post post;
        // The tables expect 10002 where the player's stock or the card's cap stands in the way,
        // and 10001 for the other broken rules.
        int code;
    };
    // Each post is refused with its code and leaves the server's User as it was.
    template <class Request, class Post>
    void Refused(const std::vector<Refusal<Post>>& cases) {
        // Callers name both template arguments, because a braced list gives the compiler nothing
        // to deduce Post from. EXPECT rather than ASSERT lets the remaining rows run after one has
        // failed.
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(Request::API_NAME) + ": " + c.why);
            // Taken anew for each row, so a row that does change the User is reported under its
            // own name and does not fail the rows after it.
            const auto before = ServerUser();
            EXPECT_EQ(Call<Request>(c.post), c.code);
            EXPECT_EQ(ServerUser(), before);
        }
    }
    [[nodiscard]] nlohmann::ordered_json ServerUser() const {
        // Returns a copy, so a snapshot taken before a call is not touched by that call. A player
        // the server does not know yields the User of a default state instead of an exception.
        return api.FindGameState(playerId).value_or(Tools::DevGameState{}).user;
    }
    [[nodiscard]] std::shared_ptr<Card> HeldCard(int id) const {
        // Skips null entries and returns null when the card is not held, which is how the tests
        // check that a card has left the player.
        for (const auto& card : held->Card)
            if (card && card->id == id) return card;
        return nullptr;
    }
    [[nodiscard]] int HeldItems(int masterId) const {
        // An item without an entry counts as 0, the same as an entry whose number is 0.
        for (const auto& item : held->Item)
            if (item && item->masterId == masterId) return item->number;
        return 0;
    }

    // The client's model reads the merged cards from the built dev content.
    TestSupport::BuiltContentMasterData master{BUILT_CONTENT_DIR};
};

TEST_F(CardTrainingTest, DuplicatesRaiseTheTalentByTheirOwnTalentPlusOneAndLeaveThePlayer) {
    // Card 4 (master 1003, talent 0); duplicate 5 has talent 1, duplicate 12 talent 3.
    std::optional<API::CardTalentResponse> raised;
    // Duplicate 5 is worth its talent 1 plus one, so card 4 rises from 0 to 2.
    ASSERT_EQ((Call<API::CardTalentByCardRequest>(API::CardTalentPost{4, {5}, 0}, &raised)), 0);
    ASSERT_TRUE(raised && raised->User && !raised->User->Card.empty());
    EXPECT_EQ(raised->User->Card[0]->id, 4);
    EXPECT_EQ(HeldCard(4)->talent, 2);
    EXPECT_FALSE(HeldCard(5));
    // Two more steps reach the highest talent; the rest of the duplicate's worth is lost.
    ASSERT_EQ((Call<API::CardTalentByCardRequest>(API::CardTalentPost{4, {12}, 0})), 0);
    // Duplicate 12 is worth 3 + 1 = 4, but 2 + 4 stops at the highest talent, 4.
    EXPECT_EQ(HeldCard(4)->talent, 4);
    // The current level cap depends on talent: it is 20 for this card at talent 0 and meets the
    // absolute maximum only at talent 4.
    EXPECT_EQ(HeldCard(4)->CurrentLevelMax(), HeldCard(4)->MaxLevel());
    // Both duplicates must be gone from the client's list as well as the server's, which shows
    // that the merge removes cards and does not only update them.
    EXPECT_EQ(held->Card.size(), 10u);
    EXPECT_EQ(ServerUser()["Card"].size(), 10u);
    // At the highest talent nothing more is taken.
    const auto before = ServerUser();
    // Card 7 sits in a team, and at talent 0 this same post is refused with 10001. The answer
    // 10002 here shows that the talent cap is tested before the duplicates are.
    EXPECT_EQ((Call<API::CardTalentByCardRequest>(API::CardTalentPost{4, {7}, 0})), 10002);
    EXPECT_EQ(ServerUser(), before);
}

TEST_F(CardTrainingTest, TalentItemsOfTheCardsAttributeAndRarityPayTheStepAtItsTalent) {
    // Card 8 (master 2003: attribute 3, rarity 2) at talent 3: the fourth cost row, 8 roses 132.
    ASSERT_EQ(HeldItems(132), 10);
    // The item request leaves the duplicate list empty and uses the third field as the number of
    // steps. One step costs 8 of the 10 roses, leaving 2.
    ASSERT_EQ((Call<API::CardTalentByItemRequest>(API::CardTalentPost{8, {}, 1})), 0);
    EXPECT_EQ(HeldCard(8)->talent, 4);
    EXPECT_EQ(HeldItems(132), 2);
    // Index 7 is card 8: the server lists the cards by id from 1, and none has been removed here.
    EXPECT_EQ(ServerUser()["Card"][7]["talent"], 4);
}

TEST_F(CardTrainingTest, AFarewellPastTheTalentItemsLimitPartsWithTheCardAndKeepsTheLimit) {
    // Card 11 (master 2001: attribute 1, rarity 1) yields one rose 111; the player holds its 9999.
    ASSERT_EQ(HeldItems(111), 9999);
    // The yield of one rose would make 10000. The farewell still succeeds, and the surplus rose is
    // dropped.
    ASSERT_EQ((Call<API::CardByeRequest>(API::CardByePost{{11}})), 0);
    EXPECT_FALSE(HeldCard(11));
    EXPECT_EQ(HeldItems(111), 9999);
    EXPECT_EQ(ServerUser()["Item"][7]["number"], 9999);
}

TEST_F(CardTrainingTest, TheServersBoardIsTheLayoutTheClientBuilds) {
    // Card 9 (rarity 1, no block rewards) is closed; card 10 (rarity 2) has block 1's stat cells open.
    std::optional<API::PotentialDataResponse> boards;
    ASSERT_EQ((Call<API::PotentialDataRequest>(API::PotentialDataPost{{9, 10}}, &boards)), 0);
    ASSERT_TRUE(boards && boards->Potential && boards->Potential->Card);
    const auto& cards = *boards->Potential->Card;
    ASSERT_EQ(cards.size(), 2u);
    for (const auto& served : cards) {
        SCOPED_TRACE(served.userCardId);
        auto card = HeldCard(served.userCardId);
        // ASSERT stops here because the lines below dereference both the card and the served list.
        ASSERT_TRUE(card && served.pieceList);
        std::vector<Logic::PotentialPiece> built;
        // Joins the client's blocks into one list in the order they are iterated, so cell i of the
        // served list must be cell i of this one.
        for (const auto& [depth, cells] : BitFlgMng::GetBlockInfo(*card))
            built.insert(built.end(), cells.begin(), cells.end());
        // Equal sizes are required before the loop, which indexes the served list by the length of
        // the built one.
        ASSERT_EQ(served.pieceList->size(), built.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            const auto& s = (*served.pieceList)[i];
            const auto& b = built[i];
            SCOPED_TRACE(b.id);
            EXPECT_EQ(s.id, b.id);
            EXPECT_EQ(s.type, b.type);
            EXPECT_EQ(s.attributeId, b.attributeId);
            EXPECT_EQ(s.depth, b.depth);
            EXPECT_EQ(s.position, b.position);
            EXPECT_FLOAT_EQ(s.param1, b.param1);
            EXPECT_FLOAT_EQ(s.param2, b.param2);
            EXPECT_FLOAT_EQ(s.param3, b.param3);
            EXPECT_EQ(s.isOpen, b.isOpen);
            // Blocks from rarity + 2 on wait for talent.
            EXPECT_EQ(s.isLock, b.depth >= card->Master().rarity + 2);
        }
    }
    // At five cells a block, 30 cells make six blocks and 35 make seven. This is why block 7 and
    // position 6 are refused for card 9 in the refusal test.
    EXPECT_EQ(cards[0].pieceList->size(), 30u);
    EXPECT_EQ(cards[1].pieceList->size(), 35u);
    // Card 10's first reward cell may be opened now and names its reward.
    const auto& reward = (*cards[1].pieceList)[4];
    EXPECT_FALSE(reward.isPrev);
    EXPECT_EQ(reward.rewardId, 1);
}

TEST_F(CardTrainingTest, CellsOpenInTheirOrderPaidWithJewelsOrDiamondsAndRewardCellsPay) {
    auto card = HeldCard(9);
    ASSERT_TRUE(card);
    // A copy of the cell from before the request, so its price can still be compared once the card
    // has changed.
    const auto first = BitFlgMng::GetBlockInfo(*card).at(1)[0];
    // A "normal" cell is paid with jewels of its own attribute, any other type with jewels of the
    // card's attribute.
    const int attribute =
        first.type == std::optional<std::string>("normal") ? first.attributeId : card->Master().attribute;
    const int jewel = JewelOf(attribute, first.massPrice.jewelRarity1);
    const int jewels = HeldItems(jewel);
    ASSERT_EQ((Call<API::PotentialRequest>(API::PotentialPost{9, 1, 1, false})), 0);
    // Looked up again after the answer, so the checks hold whether the merge updates the card or
    // replaces it.
    card = HeldCard(9);
    // In block 1, position p sets bit p - 1: position 1 gives 1, and position 2 then gives 1 + 2 =
    // 3.
    EXPECT_EQ(card->flagPotential, 1);
    EXPECT_EQ(HeldItems(jewel), jewels - first.massPrice.jewelRarity1Num);
    // Tests the sum because the cell may raise any of the three parameters.
    EXPECT_GT(card->potentialParam1 + card->potentialParam2 + card->potentialParam3, 0.0f);

    // The second cell with diamonds, at its price.
    const int price = BitFlgMng::GetBlockInfo(*card).at(1)[1].massPrice.price;
    // With a price of 0 the balance check below would pass without any payment.
    ASSERT_GT(price, 0);
    ASSERT_EQ((Call<API::PotentialRequest>(API::PotentialPost{9, 1, 2, true})), 0);
    EXPECT_EQ(HeldCard(9)->flagPotential, 3);
    EXPECT_EQ(held->FreeDiamond(), 500 - price);

    // Card 10's first reward cell: 200 diamonds, and its reward of 20 diamonds.
    ASSERT_EQ((Call<API::PotentialRequest>(API::PotentialPost{10, 1, 5, true})), 0);
    // Positions 1 to 4 were open already (15), and position 5 adds 16.
    EXPECT_EQ(HeldCard(10)->flagPotential, 31);
    EXPECT_EQ(held->FreeDiamond(), 500 - price - 200 + 20);
    EXPECT_EQ(ServerUser()["Currency"][0]["free"], held->FreeDiamond());
}

TEST_F(CardTrainingTest, ATeamTakesAnAttributeLabelAndGivesItBack) {
    std::optional<API::LabelResponse> labelled;
    ASSERT_EQ((Call<API::DeckLabelRequest>(API::LabelPost{2, 1, 3}, &labelled)), 0);
    // The team screen merges the teams of the answer itself.
    held->UpdateDeck(labelled->User);
    ASSERT_TRUE(held->Deck.size() == 2u && held->Deck[1]);
    EXPECT_EQ(held->Deck[1]->attribute, 3);
    // The label must reach only the addressed team, not its neighbour.
    EXPECT_EQ(held->Deck[0]->attribute, 0);
    // Attribute 0 takes the label off and is valid, whereas 4 and -1 are refused.
    ASSERT_EQ((Call<API::DeckLabelRequest>(API::LabelPost{2, 1, 0}, &labelled)), 0);
    held->UpdateDeck(labelled->User);
    EXPECT_EQ(held->Deck[1]->attribute, 0);
}

TEST_F(CardTrainingTest, ATeamNameOfEightUnitsIsKept) {
    // Eight characters are accepted here, while the refusal test turns down nine.
    ASSERT_EQ((Call<API::EditDeckNameRequest>(API::EditDeckNamePost{1, "チームネーム八文", 1})), 0);
    EXPECT_EQ(ServerUser()["Deck"][0]["name"], "チームネーム八文");
    // U+1F338 takes four bytes in UTF-8 and a surrogate pair in UTF-16, so this shows that such a
    // character is stored whole.
    ASSERT_EQ((Call<API::EditDeckNameRequest>(API::EditDeckNamePost{1, "花\U0001F338", 1})), 0);
    EXPECT_EQ(ServerUser()["Deck"][0]["name"], "花\U0001F338");
}

TEST_F(CardTrainingTest, GachaNoticesInTheirTermComeHighestPriorityFirst) {
    // Asks the server anew on each call, so it follows the clock as the test moves it. It uses
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    auto ids = [&]() {
        std::optional<API::Gacha::GachaInfoResponse> notices;
        EXPECT_EQ((Call<API::Gacha::GetInformation>(Zelvin::Networking::API::NullPost{}, &notices)), 0);
        std::vector<int> shown;
        if (notices)
            for (const auto& notice : notices->Information)
                shown.push_back(notice.id);
        return shown;
    };
    // Notice 4 (priority 30) ended in January.
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3}));
    // Inside the term of notice 4, whose priority puts it ahead of 1, 2 and 3 despite its higher
    // id.
    api.SetServerTime(std::string("2026-01-15 12:00:00"));
    EXPECT_EQ(ids(), (std::vector<int>{4, 1, 2, 3}));
    // With all terms over, the request still answers 0 and the list is merely empty.
    api.SetServerTime(std::string("2031-01-01 00:00:00"));
    EXPECT_TRUE(ids().empty());
}

TEST_F(CardTrainingTest, TrainingStopsExactlyAtTheLevelCap) {
    // 4180 points bring card 4 exactly to level 20, its cap at talent 0. Reaching the cap is
    // allowed; a single point more is refused.
    ASSERT_EQ((Call<API::CardLevelUpRequest>(API::CardLevelUpPost{4, 4180})), 0);
    EXPECT_EQ(HeldCard(4)->Level(), 20);
    EXPECT_EQ(HeldCard(4)->Level(), HeldCard(4)->CurrentLevelMax());
    EXPECT_EQ((Call<API::CardLevelUpRequest>(API::CardLevelUpPost{4, 1})), 10002);
}

TEST_F(CardTrainingTest, TheLockFlipsOnlyThePlayersOwnBit) {
    // Card 9 carries the team bit (2) that the server set; the player's lock is bit 0.
    ASSERT_EQ(ServerUser()["Card"][8]["flagProtection"], 2);
    ASSERT_EQ((Call<API::CardLockReqest>(API::CardLockPost{9})), 0);
    EXPECT_EQ(ServerUser()["Card"][8]["flagProtection"], 3);
    // A flag of 3 has two bits set, and the client's model lists both locks.
    EXPECT_EQ(HeldCard(9)->GetLockInfo().size(), 2u);
    // The post carries no on or off value, so sending it again undoes the lock: 2 becomes 3, then
    // 2 again. The team bit must survive both calls.
    ASSERT_EQ((Call<API::CardLockReqest>(API::CardLockPost{9})), 0);
    EXPECT_EQ(ServerUser()["Card"][8]["flagProtection"], 2);
}

// Practice team 1 holds cards 1, 2, 3 and 7; card 8 joins, then takes card 7's slot.
TEST_F(CardTrainingTest, ASavedTeamMarksTheCardsItTakesAndFreesTheCardsItDrops) {
    // Reads the server's state on each call. Card id n sits at index n - 1, which holds as no card
    // is removed in this test. The default -1 keeps a missing flag apart from a cleared one.
    const auto flag = [&](int id) { return ServerUser()["Card"][id - 1].value("flagProtection", -1); };
    std::optional<API::UserResponse> saved;
    ASSERT_EQ((Call<API::EditDeckRequest>(API::EditDeckPost{1, "本命", 1, {1, 2, 3, 7, 8}}, &saved)), 0);
    // The team screen merges the teams of the answer itself.
    held->UpdateDeck(saved->User);
    ASSERT_TRUE(!held->Deck.empty() && held->Deck[0]);
    EXPECT_EQ(held->Deck[0]->userCardId5, 8);
    EXPECT_EQ(held->Deck[0]->name, std::optional<std::string>("本命"));
    EXPECT_EQ(flag(8), 2);
    EXPECT_EQ(flag(7), 2);
    ASSERT_TRUE(saved && saved->User);
    // The answer carries five cards, one for each slot, although only card 8 is new to the team.
    EXPECT_EQ(saved->User->Card.size(), 5u);
    // Card 10 takes the fourth slot from card 7, and card 8 stays. An empty name is accepted when
    // saving a team, though the rename request refuses it.
    ASSERT_EQ((Call<API::EditDeckRequest>(API::EditDeckPost{1, "", 1, {1, 2, 3, 10, 8}}, &saved)), 0);
    EXPECT_EQ(flag(7), 0);
    EXPECT_EQ(flag(10), 2);
    EXPECT_EQ(flag(1), 2);
}

TEST_F(CardTrainingTest, ABrokenRuleAnswersItsCodeAndChangesNothing) {
    // Taken once for the whole test, in addition to the snapshot that Refused() takes for each
    // row.
    const auto before = ServerUser();
    // Rows such as {5, 99} and {5, 6} pair a usable duplicate with a bad one: the whole request
    // must be refused without consuming card 5.
    Refused<API::CardTalentByCardRequest, API::CardTalentPost>({
        {"unknown card", {99, {5}, 0}, 10001},
        {"no duplicate", {4, {}, 0}, 10001},
        {"the card itself", {4, {4}, 0}, 10001},
        {"another master", {4, {11}, 0}, 10001},
        {"a duplicate twice", {4, {5, 5}, 0}, 10001},
        {"a duplicate not held", {4, {5, 99}, 0}, 10001},
        {"a locked duplicate", {4, {5, 6}, 0}, 10001},
        {"a duplicate in a team", {4, {7}, 0}, 10001},
    });
    // Card 8 is at talent 3, so one step is possible and two pass the highest talent, 4.
    Refused<API::CardTalentByItemRequest, API::CardTalentPost>({
        {"no step", {8, {}, 0}, 10001},
        {"past the highest talent", {8, {}, 2}, 10002},
        {"too few roses", {4, {}, 1}, 10002},
        {"unknown card", {99, {}, 1}, 10001},
    });
    // The fields are card, block, position and whether to pay with diamonds. The last row names
    // the cell that the test above opens with diamonds, so only the jewels are lacking.
    Refused<API::PotentialRequest, API::PotentialPost>({
        {"unknown card", {99, 1, 1, false}, 10001},
        {"no such block", {9, 7, 1, false}, 10001},
        {"no such position", {9, 1, 6, false}, 10001},
        {"before its predecessor", {9, 1, 3, false}, 10001},
        {"next block too early", {9, 2, 1, false}, 10001},
        {"block locked by talent", {10, 4, 1, false}, 10001},
        {"already open", {10, 1, 1, false}, 10001},
        {"reward cell without a reward", {9, 1, 5, true}, 10001},
        {"too few jewels", {10, 1, 5, false}, 10002},
    });
    Refused<API::PotentialDataRequest, API::PotentialDataPost>({
        {"unknown card", {{9, 99}}, 10001},
        {"none", {}, 10001},
    });
    // Card 4 (rarity 2, talent 0) stops at level 20, 4180 experience; the player has the points.
    Refused<API::CardLevelUpRequest, API::CardLevelUpPost>({
        {"a point past the level cap", {4, 4181}, 10002},
        {"no point", {4, 0}, 10001},
    });
    std::vector<int> many;
    for (int id = 1; id <= 21; ++id)
        many.push_back(id);
    Refused<API::CardByeRequest, API::CardByePost>({
        {"more than 20 cards", {many}, 10001},
    });
    // A 0 in the slot list is an empty slot. Team 1 must have all five filled; team 2 is refused
    // here because its first slot, the leader's, is empty.
    Refused<API::EditDeckRequest, API::EditDeckPost>({
        {"unknown team", {1, "", 9, {1, 2, 3, 7, 8}}, 10001},
        {"four slots", {1, "", 1, {1, 2, 3, 7}}, 10001},
        {"a card not held", {1, "", 1, {1, 2, 3, 7, 99}}, 10001},
        {"a card twice", {1, "", 1, {1, 2, 3, 7, 7}}, 10001},
        {"two of one master", {1, "", 1, {1, 2, 3, 7, 11}}, 10001},
        {"the main team not full", {1, "", 1, {1, 2, 3, 8, 0}}, 10001},
        {"no leader", {2, "", 1, {0, 2, 3, 0, 0}}, 10001},
    });
    Refused<API::EditDeckNameRequest, API::EditDeckNamePost>({
        {"an empty name", {1, "", 1}, 10001},
        {"only blanks", {1, "  ", 1}, 10001},
        {"nine characters", {1, "チームネーム九文字", 1}, 10001},
        {"eight characters and a pair", {1, "チームネーム八文\U0001F338", 1}, 10001},
    });
    Refused<API::DeckLabelRequest, API::LabelPost>({
        {"unknown team", {1, 9, 1}, 10001},
        {"unknown attribute", {1, 1, 4}, 10001},
        {"negative attribute", {1, 1, -1}, 10001},
    });
    // Compares with the state from before the first table, so it covers all the tables together.
    EXPECT_EQ(ServerUser(), before);
}

}  // namespace
