/*
 * Plays friend, gift, title and event story calls against the dev server and checks each outcome
 * from up to three sides: the answer, the user data the client holds, and the state the server
 * keeps. Who is calling matters throughout: Join and SwitchTo change the acting player, and the
 * same request then speaks for somebody else. Time matters as well, because gifts and events
 * depend on the server clock that the tests set themselves. Refusals are checked by taking a
 * snapshot, sending the bad requests and comparing afterwards. Two tests at the end need no server
 * and cover the state file and the account content.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GameEndpointsFixture.h"
#include "app/storage/GameTemporarySaveData.h"
#include "devserver/api/ApiContent.h"
#include "devserver/api/StateFile.h"
#include "front/AppliAPIManager.h"
#include "model/AppliTemporarySaveDataObject.h"
#include "model/LocalData.h"
#include "net/api/messages/EventProgress.h"
#include "net/api/messages/EventStoryLoginRequest.h"
#include "net/api/messages/EventStoryOpenStoryRequest.h"
#include "net/api/messages/FrienGiftRequest.h"
#include "net/api/messages/FriendAcceptRequest.h"
#include "net/api/messages/FriendHistoryRequest.h"
#include "net/api/messages/FriendRequest.h"
#include "net/api/messages/FriendRequestRequest.h"
#include "net/api/messages/ProfileTrophy.h"
#include "net/api/messages/ProfileView.h"
#include "net/api/messages/StoryView.h"

namespace {

using ApiTest::GameEndpointsTest;
using Json = nlohmann::ordered_json;

// NPC players of the dev content (friend.json): ミナト and カエデ at friend level 1.
constexpr const char* MINATO = "npc-0000-0001";
constexpr const char* KAEDE = "npc-0000-0002";
// Named only as the second player of a request for two, where the whole list must be refused.
constexpr const char* SORA = "npc-0000-0003";
// Event 1 runs in December; its story pass is event item 2 (the well-stocked player holds 3).
constexpr const char* IN_THE_EVENT = "2026-12-10 12:00:00";
constexpr int STORY_PASS = 2;

// Adds readers for friends, gifts, event items and episodes. Those returning values use EXPECT
// inside, because a failing ASSERT returns without a value and compiles only in void functions.
class SocialEndpointsTest : public GameEndpointsTest {
protected:
    // These objects outlive a single test. A gift left in LocalData, for example, would break the
    // check that none is there before five o'clock. The base fixture is torn down last.
    void TearDown() override {
        AppliAPIManager::Reset();
        LocalData::Reset();
        AppliTemporarySaveData::Reset();
        Zelvin::Game::GameTemporarySaveData::Reset();
        GameEndpointsTest::TearDown();
    }

    // The friend records the caller's friend list answers, by player id.
    std::optional<Logic::Friend> Listed(const std::string& id) {
        // This is a real request by the current player, so its answer can also deliver whatever is
        // due at that moment, such as a waiting gift.
        std::optional<API::FriendResponse> list;
        EXPECT_EQ((Call<API::FriendRequest>(API::FriendPost{}, &list)), 0);
        if (list && list->Friend)
            for (const auto& record : *list->Friend)
                if (record.playerId == id) return record;
        // Nothing comes back both for a failed call and for a player who is not listed. Tests that
        // dereference the result directly rely on the friendship having been made before.
        return std::nullopt;
    }
    // Two dev players who are friends; the first plays.
    std::pair<std::pair<std::string, std::string>, std::pair<std::string, std::string>> Friends() {
        // Account describes the player now acting, and its first member is the player id. It has
        // to be taken before Join moves on to the new player.
        const auto first = Account();
        Join("相手");
        const auto second = Account();
        // The second player asks and the first accepts, since an acceptance has to come from the
        // player who was asked. SwitchTo therefore sits between the two calls and leaves the first
        // one playing.
        EXPECT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{first.first}})), 0);
        SwitchTo(first);
        EXPECT_EQ((Call<API::FriendAcceptRequest>(API::FriendRequestPost{{second.first}})), 0);
        return {first, second};
    }
    // Reads the state directly instead of through a request, for either player and without
    // changing who is acting. An unknown id gives the gifts of a default state.
    [[nodiscard]] Json ServerGifts(const std::string& id) const {
        return api.FindGameState(id).value_or(Tools::DevGameState{}).gifts;
    }
    // Both ids must match, because the item is identified together with its event. Empty entries
    // are skipped, and 0 means that no such item is held.
    [[nodiscard]] int HeldEventItem(int masterId, int eventId) const {
        for (const auto& item : held->Item)
            if (item && item->masterId == masterId && item->eventId == eventId) return item->number;
        return 0;
    }
    using Stories = std::vector<std::pair<int, std::string>>;
    // {masterId, viewedAt} of the event's open episodes, as the story map asks for them.
    Stories OpenEpisodes(int eventId) {
        // Every level down to Story may be absent, and then the list is empty. A missing viewedAt
        // becomes "?", which keeps it apart from the empty text of an episode that is open but not
        // yet watched.
        std::optional<API::Memory::MemoryGetResponse> progress;
        EXPECT_EQ((Call<API::Memory::EventProgress>(API::Memory::EventProgressPost{eventId}, &progress)), 0);
        Stories stories;
        if (progress && progress->User && progress->User->Event && progress->User->Event->Memory &&
            progress->User->Event->Memory->Story)
            for (const auto& row : *progress->User->Event->Memory->Story)
                stories.emplace_back(row->masterId, row->viewedAt.value_or("?"));
        return stories;
    }
};

// Follows one gift through both accounts: the sender's points, the wait until five, the delivery,
// and finally the history on each side. The clock only moves forward, so the order of the steps is
// part of the test.
TEST_F(SocialEndpointsTest, AGiftSentByOnePlayerArrivesWithTheOthersFirstAnswerAfterFive) {
    const auto [first, second] = Friends();
    auto record = Listed(second.first);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->canSendGift);
    EXPECT_EQ(record->friendLevelId, 1);

    // Constant row 6: 10 friend points per gift; message 1 belongs to friend level 1.
    const int points = held->friend_;
    std::optional<API::FriendGiftResponse> sent;
    // The post holds two parallel lists, the receivers and one message id for each.
    ASSERT_EQ((Call<API::FrienGiftRequest>(API::FriendGiftPost{{second.first}, {1}}, &sent)), 0);
    // The sender earns the 10 points at once. The receiver's 10 come only with the delivery
    // further down.
    EXPECT_EQ(held->friend_, points + 10);
    ASSERT_TRUE(sent && sent->Friend && sent->Friend->size() == 1u);
    EXPECT_EQ((*sent->Friend)[0].playerId, second.first);
    EXPECT_FALSE((*sent->Friend)[0].canSendGift);
    // The flag in the gift's own answer could be set for that answer alone, so a fresh friend list
    // has to agree with it.
    EXPECT_FALSE(Listed(second.first)->canSendGift);

    // Sent before 05:00 the next day, it arrives then: not at 04:59:59.
    api.SetServerTime(std::string("2026-03-02 04:59:59"));
    SwitchTo(second);
    auto& front = AppliAPIManager::Instance();
    // The front has to be registered before the answer that brings the gift, because the test
    // reads LocalData::Gift to see what the front kept.
    Manager().AddEventHandler(&front);
    const int before = held->friend_;
    // This friend list is an answer at 04:59:59. It must not bring the gift, which the next line
    // checks in LocalData.
    ASSERT_TRUE(Listed(first.first));
    EXPECT_FALSE(LocalData::Gift && !LocalData::Gift->empty());

    // At 05:00 the next answer carries it, the front keeps it, and the friend points hold it.
    api.SetServerTime(std::string("2026-03-02 05:00:00"));
    std::optional<API::FriendResponse> history;
    // Kind 2 asks for the gifts received. The same call with 1, used further down, asks for those
    // sent.
    ASSERT_EQ((Call<API::FriendHistoryRequest>(API::FriendHistoryPost{2}, &history)), 0);
    ASSERT_TRUE(history && history->Gift && history->Gift->size() == 1u);
    EXPECT_EQ((*history->Gift)[0].count, 1);
    EXPECT_EQ((*history->Gift)[0].point, 10);
    ASSERT_TRUE(LocalData::Gift && LocalData::Gift->size() == 1u);
    EXPECT_EQ((*LocalData::Gift)[0].point, 10);
    EXPECT_EQ(held->friend_, before + 10);
    ASSERT_TRUE(history->Friend && history->Friend->size() == 1u);
    const auto& received = (*history->Friend)[0];
    EXPECT_EQ(received.playerId, first.first);
    EXPECT_EQ(received.status, 5);
    // The time shown is that of sending, although the gift was delivered later, at 05:00 on 2
    // March.
    EXPECT_EQ(received.createdAt, std::optional<std::string>(ApiTest::NOW));
    // The sender gave message id 1, and the receiver gets its text.
    EXPECT_EQ(received.message, std::optional<std::string>("いつもありがとう！"));
    EXPECT_EQ(received.nickName, std::optional<std::string>("主人公"));

    // It arrives once; a gift back is a new day's gift.
    std::optional<API::FriendResponse> again;
    ASSERT_EQ((Call<API::FriendRequest>(API::FriendPost{}, &again)), 0);
    // A missing gift list and an empty one both count as no delivery.
    EXPECT_FALSE(again->Gift && !again->Gift->empty());
    EXPECT_EQ(held->friend_, before + 10);
    // The right to send belongs to each direction separately, so receiving a gift does not use up
    // the receiver's own.
    EXPECT_TRUE(Listed(first.first)->canSendGift);

    // The sender's history lists it for seven days.
    SwitchTo(first);
    ASSERT_EQ((Call<API::FriendHistoryRequest>(API::FriendHistoryPost{1}, &history)), 0);
    ASSERT_EQ(history->Friend->size(), 1u);
    EXPECT_EQ((*history->Friend)[0].playerId, second.first);
    // The sender's gift was for the day before. Since 05:00 a new one may be sent to the same
    // friend.
    EXPECT_TRUE((*history->Friend)[0].canSendGift);
    // The seven days run from sending. Counted from the delivery at 05:00 on 2 March, the entry
    // would stay until 05:00 on 9 March and still be listed here.
    api.SetServerTime(std::string("2026-03-08 12:00:01"));
    ASSERT_EQ((Call<API::FriendHistoryRequest>(API::FriendHistoryPost{1}, &history)), 0);
    EXPECT_TRUE(history->Friend->empty());
}

// All refusals share code 10001, so the trace text tells the cases apart. KAEDE is deliberately
// not befriended, and MINATO has already had the day's gift.
TEST_F(SocialEndpointsTest, GiftsThatBreakARuleAreRefusedAndChangeNothing) {
    const auto [first, second] = Friends();
    ASSERT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{MINATO}})), 0);
    ASSERT_EQ((Call<API::FrienGiftRequest>(API::FriendGiftPost{{MINATO}, {0}})), 0);
    struct Case {
        const char* why;
        API::FriendGiftPost post;
    };
    // Each post breaks one rule. In the duplicate case, for instance, the friend could still
    // receive a gift, so only the repetition can be the cause. Message 2 is refused because it
    // belongs to friend level 2 and this friendship is at level 1.
    const Case cases[] = {
        {"again the same day", {{MINATO}, {0}}},
        {"not a friend", {{KAEDE}, {0}}},
        {"an unknown player", {{"nobody"}, {0}}},
        {"twice in one list", {{second.first, second.first}, {0, 0}}},
        {"a message of another level", {{second.first}, {2}}},
        {"an unknown message", {{second.first}, {99}}},
        {"one message too few", {{second.first}, {}}},
        {"nobody", {{}, {}}},
    };
    // Taken after the valid gift to MINATO, so that gift is part of the expected state and only
    // the refused posts could make a difference.
    const Json mine = ServerUser();
    const Json myGifts = ServerGifts(first.first);
    const Json theirs = ServerGifts(second.first);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ((Call<API::FrienGiftRequest>(c.post)), 10001);
    }
    EXPECT_EQ(ServerUser(), mine);
    EXPECT_EQ(ServerGifts(first.first), myGifts);
    EXPECT_EQ(ServerGifts(second.first), theirs);
    // A refused post must not use up the day's gift to that friend either.
    EXPECT_TRUE(Listed(second.first)->canSendGift);
}

TEST_F(SocialEndpointsTest, GiftsRaiseTheFriendshipLevelWhichDecidesTheMessages) {
    // Friend level 2 from 3 gifts; its message is 2. NPCs take requests at once.
    ASSERT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{MINATO, KAEDE}})), 0);
    const int points = held->friend_;
    ASSERT_EQ((Call<API::FrienGiftRequest>(API::FriendGiftPost{{MINATO, KAEDE}, {0, 0}})), 0);
    // One post to two friends pays for each of them: 2 times 10 points.
    EXPECT_EQ(held->friend_, points + 20);
    // Each day begins at 05:00. With the gift already sent, MINATO reaches three gifts on 3 March
    // while KAEDE stays at one. Message 1 is still right for the third gift, because the level
    // rises only through that gift.
    for (const char* day : {"2026-03-02 05:00:00", "2026-03-03 05:00:00"}) {
        api.SetServerTime(std::string(day));
        ASSERT_EQ((Call<API::FrienGiftRequest>(API::FriendGiftPost{{MINATO}, {1}})), 0) << day;
    }
    EXPECT_EQ(Listed(MINATO)->friendLevelId, 2);
    EXPECT_EQ(Listed(KAEDE)->friendLevelId, 1);
    api.SetServerTime(std::string("2026-03-04 05:00:00"));
    // At level 2 the old message no longer fits. The refusal leaves the day's gift unspent, so
    // message 2 goes through at the same server time.
    EXPECT_EQ((Call<API::FrienGiftRequest>(API::FriendGiftPost{{MINATO}, {1}})), 10001);
    EXPECT_EQ((Call<API::FrienGiftRequest>(API::FriendGiftPost{{MINATO}, {2}})), 0);
}

TEST_F(SocialEndpointsTest, TheFriendCapOfTheConstantTableRefusesRequestsAndAcceptances) {
    // The dev master tables with a cap of 2 (constant row 4).
    const auto root = std::filesystem::temp_directory_path() /
                      ("social-master-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                       "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // The copy below has no overwrite option and would fail on files that are already there.
    std::filesystem::remove_all(root);
    std::filesystem::copy(CONTENT_MASTER, root, std::filesystem::copy_options::recursive);
    // Replaces the copied table. The stream is a temporary and closes at the end of this
    // statement, so the rows are on disk before LoadGameData reads them.
    std::ofstream(root / "constant.csv") << "id,name,value\n1,DECK_MAX,5\n2,TALENT_MAX,4\n4,FRIEND_MAX,2\n"
                                            "6,FRIEND_GIFT_POINT,10\n";
    ASSERT_TRUE(api.LoadGameData(root.string()).Ok());
    // The folder can go at once only because the loaded tables stay in memory for the rest of the
    // test.
    std::filesystem::remove_all(root);

    const auto first = Account();
    Join("相手");
    const auto second = Account();
    ASSERT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{first.first}})), 0);
    SwitchTo(first);
    // A request received counts: one more relation fills the cap.
    ASSERT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{MINATO}})), 0);
    // A copy of the relations: the pending request from the second player and MINATO, which makes
    // 2 of 2.
    const auto before = api.FindGameState(first.first)->friends;
    EXPECT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{KAEDE}})), 10002);
    // A list is accepted or refused as a whole, so neither of the two players may be stored.
    EXPECT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{KAEDE, SORA}})), 10002);
    EXPECT_EQ(api.FindGameState(first.first)->friends, before);
    // Accepting counts friends only: one friend and one accepted fit.
    ASSERT_EQ((Call<API::FriendAcceptRequest>(API::FriendRequestPost{{second.first}})), 0);
    // Status 3 is that of a settled friendship, the same value the server's map holds for both
    // friends at the end.
    EXPECT_EQ(Listed(second.first)->status, 3);
    // A third player cannot ask a player at the cap.
    Join("三人目");
    // The newcomer has no relations yet, so here it is the cap of the player being asked that
    // refuses.
    EXPECT_EQ((Call<API::FriendRequestRequest>(API::FriendRequestPost{{first.first}})), 10002);
    // The refused request leaves no entry with the player who was asked.
    EXPECT_EQ(api.FindGameState(first.first)->friends,
              (std::map<std::string, int, std::less<>>{{MINATO, 3}, {second.first, 3}}));
}

// The post names the slot first and the title second. The titles stay on through the refusals and
// are then read by another player.
TEST_F(SocialEndpointsTest, ATitleIsWornInOneSlotAndOthersSeeIt) {
    // The well-stocked player owns titles 1 and 2; title 3 exists but is not owned.
    ASSERT_EQ((Call<API::ProfileTrophy>(API::ProfileTrophyPost{1, 1})), 0);
    EXPECT_EQ(held->trophyId1, 1);
    ASSERT_EQ((Call<API::ProfileTrophy>(API::ProfileTrophyPost{2, 2})), 0);
    EXPECT_EQ(held->trophyId2, 2);
    struct Case {
        const char* why;
        API::ProfileTrophyPost post;
    };
    // Slot 1 wears title 1 and slot 2 wears title 2 by now, so the pair {2, 1} would put title 1
    // on twice.
    const Case cases[] = {
        {"no such slot", {3, 1}},
        {"slot 0", {0, 1}},
        {"not owned", {1, 3}},
        {"no such title", {1, 99}},
        {"worn in the other slot", {2, 1}},
    };
    const Json before = ServerUser();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ((Call<API::ProfileTrophy>(c.post)), 10001);
    }
    EXPECT_EQ(ServerUser(), before);
    EXPECT_EQ(held->trophyId1, 1);

    // Kept before Join makes someone else the caller, so that the request below still names the
    // wearer.
    const std::string wearer = playerId;
    Join("見る人");
    std::optional<API::ProfileViewResponse> viewed;
    ASSERT_EQ((Call<API::ProfileView>(API::ProfileViewPost{wearer}, &viewed)), 0);
    // The profile comes as a friend record in a list of one, although the viewer and the wearer
    // are not friends.
    ASSERT_TRUE(viewed && viewed->Friend && viewed->Friend->size() == 1u);
    EXPECT_EQ((*viewed->Friend)[0].trophyId1, 1);
    EXPECT_EQ((*viewed->Friend)[0].trophyId2, 2);
}

// Leads one event from login to the third episode. The passes go from 3 to 1, and at each stage
// the requests that must not work yet are tried first.
TEST_F(SocialEndpointsTest, EventStoriesOpenInOrderWithStoryPasses) {
    // Episode 1 comes with the event login; 2 and 3 cost 2 passes each once the one before is watched.
    api.SetServerTime(std::string(IN_THE_EVENT));
    EXPECT_EQ((Call<API::Event::EventStoryOpenStoryRequest>(API::Event::EventStoryOpenStoryPost{1, 2})),
              10001);
    std::optional<API::Event::EventStoryLoginResponse> login;
    ASSERT_EQ((Call<API::Event::EventStoryLoginRequest>(API::Event::EventStoryLoginPost{1}, &login)), 0);
    ASSERT_TRUE(login && login->User && login->User->Event && login->User->Event->Memory &&
                login->User->Event->Memory->Story);
    ASSERT_EQ(login->User->Event->Memory->Story->size(), 1u);
    EXPECT_EQ((*login->User->Event->Memory->Story)[0]->masterId, 1);
    // Played at once: a second login hands it out no more.
    ASSERT_EQ((Call<API::Event::EventStoryLoginRequest>(API::Event::EventStoryLoginPost{1}, &login)), 0);
    // The second answer leaves out Memory altogether, yet the episode remains open, as the next
    // check shows.
    EXPECT_FALSE(login->User->Event->Memory);
    EXPECT_EQ(OpenEpisodes(1), (Stories{{1, ""}}));

    // The code is part of the case because a broken rule answers 10001 and too few passes answer
    // 10002.
    struct Case {
        const char* why;
        API::Event::EventStoryOpenStoryPost post;
        int code;
    };
    // Sends each bad request and then compares both the server's user data and the episodes as the
    // client would be told them.
    auto refuseAll = [&](const std::vector<Case>& cases) {
        const Json before = ServerUser();
        const auto stories = OpenEpisodes(1);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.why);
            EXPECT_EQ((Call<API::Event::EventStoryOpenStoryRequest>(c.post)), c.code);
        }
        EXPECT_EQ(ServerUser(), before);
        EXPECT_EQ(OpenEpisodes(1), stories);
    };
    // Posts name the event first and the episode second. At this point 3 passes are held and an
    // episode costs 2, so the price is not what refuses any of these.
    refuseAll({{"the one before is not watched", {1, 2}, 10001},
               {"already open", {1, 1}, 10001},
               {"the one before is not open", {1, 3}, 10001},
               {"no such episode", {1, 99}, 10001},
               {"the event does not run", {2, 1}, 10001},
               {"no such event", {9, 2}, 10001}});

    // Marks episode 1 as watched, which is the condition for opening episode 2.
    ASSERT_EQ((Call<API::Memory::StoryView>(API::Memory::StoryPost{1, 5})), 0);
    ASSERT_EQ(HeldEventItem(STORY_PASS, 1), 3);
    std::optional<API::Event::EventStoryOpenStoryResponse> opened;
    ASSERT_EQ(
        (Call<API::Event::EventStoryOpenStoryRequest>(API::Event::EventStoryOpenStoryPost{1, 2}, &opened)),
        0);
    // 3 passes minus the price of 2.
    EXPECT_EQ(HeldEventItem(STORY_PASS, 1), 1);
    ASSERT_TRUE(opened && opened->User && opened->User->Event && opened->User->Event->Memory &&
                opened->User->Event->Memory->Story);
    EXPECT_EQ(opened->User->Event->Memory->Story->size(), 2u);
    // Episode 1 now carries the server time at which it was watched. Episode 2 is open with an
    // empty time.
    EXPECT_EQ(OpenEpisodes(1), (Stories{{1, IN_THE_EVENT}, {2, ""}}));

    // Episode 3 needs 2 passes; one is left.
    ASSERT_EQ((Call<API::Memory::StoryView>(API::Memory::StoryPost{2, 5})), 0);
    // Episode 2 has been watched, so the order is satisfied and only the price stands in the way:
    // 1 pass against 2.
    refuseAll({{"one pass short", {1, 3}, 10002}});
    EXPECT_EQ(HeldEventItem(STORY_PASS, 1), 1);
}

// Writes a player's state to text and reads it back into new objects, so equality shows that both
// fields pass through the file format.
TEST(SocialStateFileTest, GiftsAndOpenedEpisodesSurviveARestart) {
    Tools::PlayerStore players;
    Tools::DevPlayer player;
    player.playerId = "p1";
    player.commonKey = "key";
    players.Restore(player);
    Tools::PlayerState states;
    // A reference into the states being written. It serves again below as the expected value.
    auto& state = states.Of("p1");
    state.gifts.push_back({{"playerId", "p2"}, {"sent", false}, {"at", ApiTest::NOW}, {"arrived", false}});
    // The stories are kept by event id, here event 1 with one open episode that has not been
    // watched.
    state.eventStories[1] = Json::array({{{"id", 1}, {"masterId", 1}, {"viewedAt", ""}}});
    auto read = Tools::StateFile::Read(Tools::StateFile::Write(players, states, {}));
    ASSERT_TRUE(read.Ok()) << read.GetError().message;
    const auto* kept = read.Value().states.Find("p1");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->gifts, state.gifts);
    EXPECT_EQ(kept->eventStories, state.eventStories);
}

// The ids in an account's prepared states are checked against the master tables while loading, and
// one unknown id refuses the whole content.
TEST(SocialContentTest, EventItemsAndTitlesOfAStateMustBeMasterRows) {
    auto data = Tools::GameData::Load(CONTENT_MASTER);
    ASSERT_TRUE(data.Ok());
    struct Case {
        const char* why;
        const char* user;
        const char* error;
    };
    // An empty error text marks a state that must load. The others give a part of the message they
    // must produce.
    const Case cases[] = {
        {"an event item", R"({"Item":[{"masterId":2,"number":1,"eventId":1}],"Trophy":[{"masterId":3}]})",
         ""},
        {"an unknown event item", R"({"Item":[{"masterId":99,"number":1,"eventId":1}]})", "event/item"},
        {"an unknown title", R"({"Trophy":[{"id":1,"masterId":99}]})", "Trophy masterId 99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Json account = {{"newPlayer", Json::object()}, {"states", {{"stocked", Json::parse(c.user)}}}};
        auto content = Tools::ApiContent::FromAccount(account, data.Value(), "account.json");
        if (*c.error == 0) {
            EXPECT_TRUE(content.Ok()) << content.GetError().message;
        } else {
            ASSERT_FALSE(content.Ok());
            EXPECT_NE(content.GetError().message.find(c.error), std::string::npos)
                << content.GetError().message;
            // The message also has to name the state at fault, so that whoever edits the content
            // can find it.
            EXPECT_NE(content.GetError().message.find("states.stocked"), std::string::npos);
        }
    }
}

}  // namespace
