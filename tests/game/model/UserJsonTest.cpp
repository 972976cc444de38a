/*
 * Checks how a User travels to and from JSON, how it is copied and how its treasure part answers
 * questions. Most tests read a text through ModelTest::Read and compare the members or write the
 * user out again. Absent, null and empty values must stay distinct from set ones, and unknown
 * members are dropped. Runtime members such as listeners and cached master rows stay out of the
 * JSON and out of copies.
 */
#include "model/User.h"

#include <gtest/gtest.h>

#include "ReadUser.h"

#include "Json/JsonUtility.h"

namespace {

using ModelTest::Read;

// A new user is not blank: the deck number is 1, playerId is an empty text, and Treasure and
// Exchange exist while Quest does not. Reading back must keep these differences, and a second
// write must give the same text.
TEST(UserJson, FreshUserRoundTripsWithItsCreationValues) {
    User fresh;
    auto back = Read(fresh.ToJson());
    EXPECT_EQ(back->CurrentDeckNo, 1);
    EXPECT_EQ(back->playerId, std::optional<std::string>(""));
    EXPECT_TRUE(back->Card.empty());
    EXPECT_TRUE(back->Deck.empty());
    EXPECT_TRUE(back->Currency.empty());
    EXPECT_FALSE(back->Trophy.has_value());
    EXPECT_FALSE(back->Quest);
    ASSERT_TRUE(back->Treasure);
    EXPECT_FALSE(back->Treasure->Stage.has_value());
    ASSERT_TRUE(back->Exchange);
    EXPECT_EQ(back->tutorialNoneStory, Zelvin::Game::EnumList::TutorialNoneStory::STORY1);
    EXPECT_EQ(back->ToJson(), fresh.ToJson());
}

// WholeForm fills in missing members with their creation values and puts them in declaration
// order, so playerId comes first although the input begins with tutorialAt. The result must equal
// what reading and writing a user gives.
TEST(UserJson, WholeFormOfAPartialDocument) {
    auto whole = User::WholeForm(Engine::Json::parse(R"({"tutorialAt": "", "playerId": "p1", "Extra": 1})"));
    ASSERT_TRUE(whole.Ok());
    EXPECT_EQ(whole.Value().begin().key(), "playerId");
    EXPECT_EQ(whole.Value()["playerId"], "p1");
    EXPECT_EQ(whole.Value()["CurrentDeckNo"], 1);
    EXPECT_EQ(whole.Value()["tutorialAt"], "");
    EXPECT_FALSE(whole.Value().contains("Extra"));
    EXPECT_EQ(whole.Value().dump(), Read(whole.Value().dump())->ToJson());
    EXPECT_FALSE(User::WholeForm(Engine::Json::parse(R"({"experience": "many"})")).Ok());
}

// The member is called friend_ because friend is a C++ keyword, yet the JSON name has no
// underscore. Its neighbours are checked too, so moving a member in the declaration breaks this
// test.
TEST(UserJson, MembersComeInDeclarationOrderAndFriendKeepsItsName) {
    auto json = Engine::JsonUtility::ToJsonValue(User{});
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0], "playerId");
    EXPECT_EQ(keys[1], "nickName");
    auto friendAt = std::find(keys.begin(), keys.end(), "friend");
    ASSERT_NE(friendAt, keys.end());
    EXPECT_EQ(*(friendAt - 1), "story");
    EXPECT_EQ(*(friendAt + 1), "actionStock");
    EXPECT_EQ(keys.back(), "tutorialNoneStory");
    for (const char* hidden : {"UpdateDelegate", "CardSort", "maxLevel", "master", "stageMst", "series"})
        EXPECT_EQ(std::find(keys.begin(), keys.end(), hidden), keys.end()) << hidden;
}

// An absent text and an empty one are different states, and both have to survive being written and
// read again.
TEST(UserJson, AbsentEmptyAndSetTextsStayApart) {
    struct Case {
        const char* text;
        std::optional<std::string> tutorialAt;
    };
    for (const Case& c :
         {Case{R"({})", std::nullopt}, Case{R"({"tutorialAt":""})", std::string()},
          Case{R"({"tutorialAt":"2026-01-02 03:04:05"})", std::string("2026-01-02 03:04:05")}}) {
        auto user = Read(c.text);
        EXPECT_EQ(user->tutorialAt, c.tutorialAt) << c.text;
        EXPECT_EQ(Read(user->ToJson())->tutorialAt, c.tutorialAt) << c.text;
    }
}

TEST(UserJson, UnknownMembersAreIgnoredAndLargePotentialBitsStayExact) {
    // This is 2^60 + 1, the same number as in the text below. A double has 53 bits of precision
    // and would lose the final 1, so the value has to stay an integer all the way.
    const std::int64_t bits = (std::int64_t{1} << 60) + 1;
    auto user = Read(R"({"unknown":{"a":1},"friend":7,"Card":[{"id":3,"flagPotential":1152921504606846977,
                        "maxLevel":99,"cardLockList":[1,3]}]})");
    EXPECT_EQ(user->friend_, 7);
    ASSERT_EQ(user->Card.size(), 1u);
    EXPECT_EQ(user->Card[0]->flagPotential, bits);
    EXPECT_EQ(user->Card[0]->maxLevel, 0) << "not a JSON member";
    EXPECT_EQ(user->Card[0]->cardLockList.size(), 2u);
    auto again = Read(user->ToJson());
    EXPECT_EQ(again->Card[0]->flagPotential, bits);
}

// Wrong member types and broken syntax both come back as a failed result, which callers must check
// before taking the value.
TEST(UserJson, WrongTypeIsAnErrorNotAThrow) {
    EXPECT_FALSE(User::FromJson(R"({"experience":"many"})").Ok());
    EXPECT_FALSE(User::FromJson(R"({"Card":{}})").Ok());
    EXPECT_FALSE(User::FromJson("{").Ok());
}

// Rows and nested objects are new in the copy, so clearing or counting on one side leaves the
// other alone. The cached master row is reset to its default, and ForceUpdate on the copy does not
// reach the original's listener.
TEST(UserJson, CopySharesNothingAndHasNoListeners) {
    auto user = Read(R"({"playerId":"p","Card":[{"id":1}],"Quest":{"Main":{"Stage":[{"id":4}]}}})");
    int fired = 0;
    user->UpdateDelegate.AddListener([&] { ++fired; });
    user->Card[0]->master.id = 77;  // a cache
    auto copy = user->Copy();
    EXPECT_EQ(copy->UpdateDelegate.ListenerCount(), 0);
    ASSERT_EQ(copy->Card.size(), 1u);
    EXPECT_NE(copy->Card[0], user->Card[0]);
    EXPECT_EQ(copy->Card[0]->master.id, 0);
    EXPECT_NE(copy->Quest, user->Quest);
    copy->Quest->Main->Stage[0]->clearCount = 9;
    EXPECT_EQ(user->Quest->Main->Stage[0]->clearCount, 0);
    copy->ForceUpdate();
    EXPECT_EQ(fired, 0);
}

// A null inside a list keeps its place as a null pointer: the list has two entries and the first
// is empty. Code that walks Card has to test each entry.
TEST(UserJson, NullMembersReadAsAbsent) {
    auto user = Read(R"({"Quest":null,"Trophy":null,"tutorialAt":null,"Card":[null,{"id":2}]})");
    EXPECT_FALSE(user->Quest);
    EXPECT_FALSE(user->Trophy);
    EXPECT_FALSE(user->tutorialAt);
    ASSERT_EQ(user->Card.size(), 2u);
    EXPECT_FALSE(user->Card[0]);
}

// Without reports or rewards the answers are null, false or an empty list.
TEST(TreasureView, AnswersWithoutStagesOrReports) {
    Logic::Treasure treasure;
    EXPECT_FALSE(treasure.CurrentStage());
    EXPECT_FALSE(treasure.CurrentReport());
    EXPECT_FALSE(treasure.IsReportComplete());
    EXPECT_TRUE(treasure.ItemReward().empty());

    // Report 1 has its five comic ids filled but is not the current one. Report 99 is, and its
    // comicId5 of 0 leaves it incomplete.
    auto read = Engine::JsonUtility::FromJson<Logic::Treasure>(
        R"({"Report":[{"reportNo":1,"comicId1":1,"comicId2":1,"comicId3":1,"comicId4":1,"comicId5":1},
                      {"reportNo":99,"comicId1":1,"comicId2":2,"comicId3":3,"comicId4":4,"comicId5":0}],
            "PatrolReward":[{"assetId":4,"referenceId":1},{"assetId":11,"referenceId":2},{"assetId":4,"referenceId":3}]})");
    ASSERT_TRUE(read.Ok());
    auto& t = read.Value();
    ASSERT_TRUE(t.CurrentReport());
    EXPECT_EQ(t.CurrentReport()->reportNo, 99);
    EXPECT_FALSE(t.IsReportComplete());
    // CurrentReport points into the held data, so this write is what completes the report.
    t.CurrentReport()->comicId5 = 5;
    EXPECT_TRUE(t.IsReportComplete());
    // The reward with assetId 11 is the comic one; the two with assetId 4 are items.
    ASSERT_TRUE(t.ComicReward());
    EXPECT_EQ(t.ComicReward()->referenceId, 2);
    auto items = t.ItemReward();
    ASSERT_EQ(items.size(), 2u);
    // ItemReward returns a list of its own, so emptying it leaves the three held rewards in place.
    items.clear();
    EXPECT_EQ(t.PatrolReward->size(), 3u);
}

}  // namespace
