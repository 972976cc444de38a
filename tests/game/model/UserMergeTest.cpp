/*
 * Checks how a held User takes in a server answer. UpdateValue merges: rows are matched by key and
 * replaced, appended or dropped, and UpdateDelegate fires along the way. Reset replaces the held
 * lists instead, and a few narrower methods handle cards, decks and event items. Each test reads a
 * held user and an answer from JSON, merges them, then checks contents, object identity or the
 * number of firings. The clocks stand at noon because challenge rows expire by the day.
 */
#include <gtest/gtest.h>

#include "ReadUser.h"

#include <stdexcept>

#include "MasterDataFixture.h"
#include "Time/Clock.h"
#include "masterdata/records/DTOChallenge.h"
#include "masterdata/records/DTOEventItem.h"
#include "model/DateTimeUtil.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"

namespace {

using ModelTest::Read;

class UserMerge : public ::testing::Test {
protected:
    void SetUp() override {
        // Item 501 belongs to event 8; the merge looks this up to stamp event items that arrive
        // without an event id.
        master.Put<DTO::DTOEventItem>("event/item", {{.id = 501, .eventId = 8}});
        // The type decides about expiry: rows of challenge 2 (Daily) lapse with the day, rows of
        // challenge 1 (Common) do not.
        master.Put<DTO::DTOChallenge>("challenge", {{.id = 1, .type = "Common"}, {.id = 2, .type = "Daily"}});
        Engine::Clock::SetNow(*Engine::DateTime::TryCreate(2026, 3, 10, 12, 0, 0));
        Zelvin::Game::GameDateTime::Reset(*Engine::DateTime::TryCreate(2026, 3, 10, 12, 0, 0));
        // DateTimeUtil is static as well, so it is reset both here and in TearDown to keep one
        // test's state out of the next.
        Utils::DateTimeUtil::Reset();
    }
    void TearDown() override {
        Utils::DateTimeUtil::Reset();
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        Engine::Clock::Reset();
    }
    TestSupport::MasterDataFixture master;
};

// Without a player id, or with an empty one, the answer counts as partial and its name and
// experience are ignored, even though they are present.
TEST_F(UserMerge, ProfileIsTakenOnlyWithAPlayerId) {
    struct Case {
        const char* incoming;
        const char* nickName;
        int experience;
    };
    const Case cases[] = {
        {R"({"nickName":"B","experience":50})", "A", 10},
        {R"({"playerId":"","nickName":"B","experience":50})", "A", 10},
        {R"({"playerId":"p1","nickName":"B","experience":50})", "B", 50},
    };
    for (const Case& c : cases) {
        // Read anew for each case, so that one merge cannot influence the next.
        auto held = Read(R"({"playerId":"p1","nickName":"A","experience":10,"introduction":"hi"})");
        held->UpdateValue(Read(c.incoming));
        EXPECT_EQ(held->nickName, std::optional<std::string>(c.nickName)) << c.incoming;
        EXPECT_EQ(held->experience, c.experience) << c.incoming;
    }
}

// A filled deletedAt removes the held row with that id and is otherwise ignored; its text need not
// be a date ("x" works). An empty one means not deleted, so card 4 is added. Replaced rows keep
// their place and new ones go to the end, hence the order 1, 4.
TEST_F(UserMerge, CardsAndTicketsWithDeletedAtAreRemovedNeverAdded) {
    auto held = Read(R"({"Card":[{"id":1},{"id":2,"flagProtection":1}],
                         "Ticket":[{"id":1},{"id":2}]})");
    auto incoming = Read(R"({"Card":[{"id":2,"deletedAt":"2026-01-01 00:00:00"},{"id":3,"deletedAt":"x"},
                                     {"id":1,"flagProtection":5},{"id":4,"deletedAt":""}],
                             "Ticket":[{"id":1,"deletedAt":"x"},{"id":3,"deletedAt":"x"},{"id":2,"masterId":9}]})");
    held->UpdateValue(incoming);
    ASSERT_EQ(held->Card.size(), 2u);
    EXPECT_EQ(held->Card[0]->id, 1);
    EXPECT_EQ(held->Card[1]->id, 4);
    // Compares pointers: the held list now shares the row object with the answer instead of
    // copying its fields.
    EXPECT_EQ(held->Card[0], incoming->Card[2]) << "the answer's own object";
    EXPECT_TRUE(held->Card[0]->isInit);
    using Lock = Zelvin::Game::EnumList::LockType;
    // flagProtection 5 is 4 + 1, two set bits, and unfolds into two locks in this order.
    EXPECT_EQ(held->Card[0]->cardLockList, (std::vector<Lock>{Lock::SELF, Lock::QUEST}));
    ASSERT_EQ(held->Ticket.size(), 1u);
    EXPECT_EQ(held->Ticket[0], incoming->Ticket[2]);
}

TEST_F(UserMerge, UpdateCardRemovesListedIdsAndFiresOnce) {
    auto held = Read(R"({"Card":[{"id":1},{"id":2},{"id":3}]})");
    int fired = 0;
    held->UpdateDelegate.AddListener([&] { ++fired; });
    // Passed by address, so it has to live until UpdateCard returns.
    const std::vector<int> removed{1, 3};
    // The answer holds no cards, so the removal can only come from the id list. Two rows go, yet
    // listeners hear of it once.
    held->UpdateCard(Read("{}"), &removed);
    ASSERT_EQ(held->Card.size(), 1u);
    EXPECT_EQ(held->Card[0]->id, 2);
    EXPECT_EQ(fired, 1);
}

// Each case lists what a listener sees at every firing, which pins down the order of the merge. In
// the second one the first firing comes after the cards but before the diamonds (paid 0), the next
// one sees paid 3, and the last closes the merge. An empty answer still fires twice.
TEST_F(UserMerge, DelegateFiresAfterCardsAndAtTheEndAndOnDiamonds) {
    struct Case {
        const char* incoming;
        std::vector<std::size_t> cardsSeen;
        std::vector<int> diamondsSeen;
    };
    const Case cases[] = {
        {R"({"Card":[{"id":1}],"Item":[{"masterId":4,"number":2}]})", {1, 1}, {0, 0}},
        {R"({"Card":[{"id":1}],"Currency":[{"paid":3,"free":4},{"paid":9,"free":9}]})", {1, 1, 1}, {0, 3, 3}},
        {R"({})", {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        auto held = std::make_shared<User>();
        std::vector<std::size_t> cards;
        std::vector<int> diamonds;
        // Captures held by reference; a copied shared_ptr would sit inside the user's own delegate
        // and keep the user alive for good.
        held->UpdateDelegate.AddListener([&] {
            cards.push_back(held->Card.size());
            diamonds.push_back(held->PaidDiamond());
        });
        held->UpdateValue(Read(c.incoming));
        EXPECT_EQ(cards, c.cardsSeen) << c.incoming;
        EXPECT_EQ(diamonds, c.diamondsSeen) << c.incoming;
        if (!held->Currency.empty()) {
            // Only the first Currency row counts; the 9 and 9 of the second are ignored.
            EXPECT_EQ(held->FreeDiamond(), 4);
        }
    }
}

TEST_F(UserMerge, AThrowingListenerNeitherStopsTheMergeNorTheOtherListeners) {
    auto held = std::make_shared<User>();
    int others = 0;
    // Registered first on purpose: the counter behind it is reached only if the exception is
    // caught for each listener separately.
    held->UpdateDelegate.AddListener([] { throw std::runtime_error("header gone"); });
    held->UpdateDelegate.AddListener([&] { ++others; });
    held->UpdateValue(Read(R"({"Card":[{"id":1}],"Shop":[{"id":3}]})"));
    // Two, for the firing after the cards and the one at the end, so the throw in the first did
    // not cut the merge short.
    EXPECT_EQ(others, 2);
    EXPECT_EQ(held->Shop.size(), 1u);
}

// A listener may register another while the delegate is firing. The running round must not call
// the newcomer, and adding it must not upset the loop over the listeners.
TEST_F(UserMerge, ListenerAddedDuringAFiringRunsFromTheNext) {
    auto held = std::make_shared<User>();
    int late = 0;
    bool added = false;
    held->UpdateDelegate.AddListener([&] {
        // Limits the registration to the first round, so that late counts a single listener.
        if (!added) {
            added = true;
            held->UpdateDelegate.AddListener([&] { ++late; });
        }
    });
    held->ForceUpdate();
    EXPECT_EQ(late, 0);
    held->ForceUpdate();
    EXPECT_EQ(late, 1);
}

// The key is event id plus master id. The answer's 501 is stamped with event 8 and so does not
// match the held 501 of event 0; it is appended. 999 has no master row, keeps event 0 and is
// appended too, making three.
TEST_F(UserMerge, ItemsAreKeyedByEventAndMasterAndEventItemsAreStamped) {
    auto held = Read(R"({"Item":[{"masterId":501,"number":1}]})");
    auto incoming = Read(R"({"Event":{"Item":[{"masterId":501,"number":7},{"masterId":999,"number":2}]}})");
    held->UpdateValue(incoming);
    ASSERT_EQ(held->Item.size(), 3u);
    EXPECT_EQ(held->Item[0]->number, 1) << "the ordinary item stays";
    EXPECT_EQ(held->Item[1]->eventId, 8);
    EXPECT_EQ(held->Item[1]->number, 7);
    EXPECT_EQ(held->Item[2]->eventId, 0) << "no master row";
}

// The user's own event item is stamped with event 8, so it overwrites the second row (2 becomes 5)
// and leaves the ordinary one alone. The event list is not emptied, and no listener is told, so a
// caller that needs a refresh has to fire it.
TEST_F(UserMerge, MoveEventItemKeepsAnOrdinaryItemOfTheSameId) {
    auto held = Read(R"({"Item":[{"masterId":501,"number":1},{"masterId":501,"eventId":8,"number":2}],
                         "Event":{"Item":[{"masterId":501,"number":5}]}})");
    int fired = 0;
    held->UpdateDelegate.AddListener([&] { ++fired; });
    held->MoveEventItemToUserItem();
    ASSERT_EQ(held->Item.size(), 2u);
    EXPECT_EQ(held->Item[0]->number, 1);
    EXPECT_EQ(held->Item[1]->number, 5);
    EXPECT_EQ(held->Event->Item->size(), 1u);
    EXPECT_EQ(fired, 0);
}

TEST_F(UserMerge, EventQuestRowsWithoutEventAreDroppedAndKeyedByEvent) {
    auto held = Read(R"({"Quest":{"Event":{"Stage":[{"id":1,"eventId":3,"clearCount":1}]}}})");
    auto incoming = Read(R"({"Quest":{"Event":{"Stage":[{"id":1,"clearCount":5}]}}})");
    // Stamping 0 leaves the row without an event, and the merge then drops it: the held clearCount
    // stays 1, not 5.
    incoming->SetEventIdToEventQuest(0);
    held->UpdateValue(incoming);
    ASSERT_EQ(held->Quest->Event->Stage.size(), 1u);
    EXPECT_EQ(held->Quest->Event->Stage[0]->clearCount, 1);

    // The same answer is stamped again and merged again. Id 1 now belongs to event 4, which
    // differs from the held event 3, so it becomes a second row.
    incoming->SetEventIdToEventQuest(4);
    held->UpdateValue(incoming);
    ASSERT_EQ(held->Quest->Event->Stage.size(), 2u);
    EXPECT_EQ(held->Quest->Event->Stage[1]->eventId, 4);
    EXPECT_EQ(held->Quest->Event->Stage[1]->clearCount, 5);
}

// An empty list in an answer means nothing new, not clear the list. The held Progress, Tutorial
// and Treasure rows must survive each answer.
TEST_F(UserMerge, EmptyReplacementsChangeNothing) {
    const char* held =
        R"({"Quest":{"Main":{},"Progress":[{"masterId":7}]},"Tutorial":[{"flagIntroduction":3}],
                           "Treasure":{"Stage":[{"masterId":1}]}})";
    const char* incomings[] = {
        R"({"Quest":{"Main":{"Stage":[{"id":1}]},"Progress":[]}})",
        R"({"Tutorial":[]})",
        R"({"Treasure":{"Stage":[],"Report":[{"reportNo":99}],"PatrolReward":[{"assetId":11}]}})",
    };
    for (const char* text : incomings) {
        auto user = Read(held);
        user->UpdateValue(Read(text));
        // at() throws on an empty list, so a wrongly cleared list fails the test instead of
        // reading out of bounds.
        EXPECT_EQ(user->Quest->Progress.at(0)->masterId, 7) << text;
        EXPECT_EQ(user->Tutorial.at(0)->flagIntroduction, 3) << text;
        EXPECT_EQ(user->Treasure->Stage->at(0)->masterId, 1) << text;
        EXPECT_FALSE(user->Treasure->Report) << text;
    }
    // The counterpart: a list with rows does replace the held one.
    auto user = Read(held);
    user->UpdateValue(
        Read(R"({"Tutorial":[{"flagIntroduction":11}],"Treasure":{"Stage":[{"masterId":2}]}})"));
    EXPECT_EQ(user->Tutorial.at(0)->flagIntroduction, 11);
    EXPECT_EQ(user->Treasure->Stage->at(0)->masterId, 2);
}

// With no event held, the user takes over the answer's Event object itself. With one held, that
// object stays and only its Status is replaced; the answer's Memory story is not carried over.
TEST_F(UserMerge, EventStatusReplacesStatusOrTakesTheWholeEvent) {
    auto without = std::make_shared<User>();
    auto incoming = Read(R"({"Event":{"Status":[{"point":30}],"Memory":{"Story":[{"id":1}]}}})");
    without->UpdateValue(incoming);
    EXPECT_EQ(without->Event, incoming->Event);

    auto with = Read(R"({"Event":{"Status":[{"point":10}],"Memory":{"Story":[]}}})");
    // Kept to prove below that the merge changed this object in place rather than swapping it.
    auto heldEvent = with->Event;
    with->UpdateValue(incoming);
    EXPECT_EQ(with->Event, heldEvent);
    EXPECT_EQ(with->Event->Status.at(0)->point, 30);
    EXPECT_TRUE(with->Event->Memory->Story->empty());
}

// Event rows of a battle end up in the Main lists, told apart by event id: stage 1 of event 0 and
// stage 1 of event 6 make two rows. The held Event object is left as it was.
TEST_F(UserMerge, EventRehearsalRowsGoIntoMain) {
    auto held = std::make_shared<User>();
    held->Reset(Read(R"({"Battle":{"Event":{"Stage":[]}}})"));
    auto heldEvent = held->Battle->Event;
    auto incoming = Read(R"({"Battle":{"Main":{"Stage":[{"id":1}]},
                                        "Event":{"Stage":[{"id":1}],"Raid":[{"id":2}],"Reward":[{"id":3}]}}})");
    // Has to run before the merge, because event rows that still carry event 0 are skipped, as the
    // last part of the test shows.
    incoming->SetEventIdToEventBattleData(6);
    held->UpdateValue(incoming);
    EXPECT_EQ(held->Battle->Main->Stage->size(), 2u);
    EXPECT_EQ(held->Battle->Main->Raid->at(0)->eventId, 6);
    EXPECT_EQ(held->Battle->Main->Reward->size(), 1u);
    EXPECT_EQ(held->Battle->Event, heldEvent);
    EXPECT_TRUE(held->Battle->Event->Stage->empty());

    auto unstamped = Read(R"({"Battle":{"Event":{"Stage":[{"id":9}]}}})");
    held->UpdateValue(unstamped);
    EXPECT_EQ(held->Battle->Main->Stage->size(), 2u) << "event rows of event 0 are skipped";
}

// Unlike UpdateValue, Reset lets an absent list clear the held one: cards become empty, Trophy and
// Quest null. The introduction keeps its old text. Present, Count and Twitter depend on the player
// id: kept for the same one, dropped when it changes.
TEST_F(UserMerge, ResetKeepsIntroductionAndReplacesTheListsEvenWhenAbsent) {
    auto held = Read(R"({"playerId":"p1","introduction":"old","Card":[{"id":1}],"Trophy":[{"masterId":1}],
                         "Quest":{},"Present":[{"id":4}],"Count":[{"masterId":1}],"Twitter":{"accessToken":"t"}})");
    int fired = 0;
    held->UpdateDelegate.AddListener([&] { ++fired; });
    held->Reset(Read(R"({"playerId":"p1","introduction":"new","nickName":"N"})"));
    EXPECT_EQ(held->introduction, std::optional<std::string>("old"));
    EXPECT_EQ(held->nickName, std::optional<std::string>("N"));
    EXPECT_TRUE(held->Card.empty());
    EXPECT_FALSE(held->Trophy);
    EXPECT_FALSE(held->Quest);
    EXPECT_EQ(held->Present.size(), 1u) << "same account: kept";
    EXPECT_TRUE(held->Twitter);
    EXPECT_EQ(fired, 1);

    held->Reset(Read(R"({"playerId":"p2"})"));
    EXPECT_TRUE(held->Present.empty()) << "another account";
    EXPECT_FALSE(held->Twitter);
    EXPECT_FALSE(held->Count);
}

// A null answer stands for an empty one. If the resets shared a single empty Exchange object, the
// ticket merged into the first user would turn up in the second, and would still be there after
// the next reset.
TEST_F(UserMerge, ResetWithoutAnAnswerGivesEachResetItsOwnRecords) {
    auto held = Read(R"({"playerId":"p1"})");
    held->Reset(nullptr);
    held->UpdateValue(
        Read(R"({"Exchange":{"Ticket":[{"masterId":7,"number":3}],"Detail":[{"ticketId":7}]}})"));
    ASSERT_EQ(held->Exchange->Ticket.size(), 1u);
    auto other = Read(R"({"playerId":"p2"})");
    other->Reset(nullptr);
    held->Reset(nullptr);
    for (const auto* user : {held.get(), other.get()}) {
        ASSERT_TRUE(user->Exchange);
        EXPECT_TRUE(user->Exchange->Ticket.empty());
        EXPECT_TRUE(user->Exchange->Detail.empty());
    }
    EXPECT_NE(held->Exchange, other->Exchange);
}

// The day starts at 05:00. Held: the daily row of 04:59 lapses while the common row of 1 March
// stays. Incoming: the row from 9 March is refused, and the one at exactly 05:00:00 already counts
// as today. That leaves the common row first and setting 3 second.
TEST_F(UserMerge, ChallengeRowsOfAPastDayAreNotMergedAndHeldOnesExpire) {
    // Now 12:00; the day's reset was 05:00.
    auto held = Read(
        R"({"Challenge":{"Achieve":[{"masterId":2,"challengeSettingId":1,"updatedAt":"2026-03-10 04:59:00"},
                                                 {"masterId":1,"challengeSettingId":1,"updatedAt":"2026-03-01 00:00:00"}]}})");
    auto incoming = Read(
        R"({"Challenge":{"Achieve":[{"masterId":2,"challengeSettingId":2,"updatedAt":"2026-03-09 06:00:00"},
                                                     {"masterId":2,"challengeSettingId":3,"updatedAt":"2026-03-10 05:00:00"}],
                                          "Progress":[{"masterId":2,"condition":"a","updatedAt":"garbage"}]}})");
    held->UpdateValue(incoming);
    ASSERT_EQ(held->Challenge->Achieve->size(), 2u);
    EXPECT_EQ(held->Challenge->Achieve->at(0)->masterId, 1) << "a common row never expires";
    EXPECT_EQ(held->Challenge->Achieve->at(1)->challengeSettingId, 3);
    EXPECT_EQ(held->Challenge->Progress->size(), 1u) << "an unreadable time never expires";
}

// Null is treated like {}: nothing is lost and both usual firings happen. The merge also creates
// the Challenge and Battle records with their lists.
TEST_F(UserMerge, AbsentIncomingUserCountsAsEmpty) {
    auto held = Read(R"({"playerId":"p","Card":[{"id":1}]})");
    int fired = 0;
    held->UpdateDelegate.AddListener([&] { ++fired; });
    held->UpdateValue(nullptr);
    EXPECT_EQ(held->Card.size(), 1u);
    EXPECT_EQ(fired, 2);
    ASSERT_TRUE(held->Challenge);
    ASSERT_TRUE(held->Battle && held->Battle->Main && held->Battle->Main->Stage);
}

// A deck is identified by deckNo together with masterId. 1/2 is replaced in place, 2/1 is
// appended, and 1/1 keeps card 10 although it shares its number with the replaced one.
TEST_F(UserMerge, DeckUpsertsByNumberAndKind) {
    auto held = Read(R"({"Deck":[{"deckNo":1,"masterId":1,"userCardId1":10},{"deckNo":1,"masterId":2}]})");
    held->UpdateDeck(
        Read(R"({"Deck":[{"deckNo":1,"masterId":2,"userCardId1":20},{"deckNo":2,"masterId":1}]})"));
    ASSERT_EQ(held->Deck.size(), 3u);
    EXPECT_EQ(held->Deck[0]->userCardId1, 10);
    EXPECT_EQ(held->Deck[1]->userCardId1, 20);
    EXPECT_EQ(held->Deck[2]->deckNo, 2);
}

}  // namespace
