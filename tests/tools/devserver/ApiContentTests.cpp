/*
 * Checks how the dev server's API content is read and checked against the master tables. GameData
 * has to be loaded first, since Load, FromAccount, AddFriends, AddShop and AddQuest all take it to
 * look up ids. The good path uses the real dev content; the bad paths feed small JSON values built
 * in the test and compare the whole error message. The tests of the Add methods also check that a
 * refused value leaves the object as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "devserver/api/ApiContent.h"
#include "devserver/api/GameData.h"

namespace {

using Json = Tools::ApiContent::Json;

TEST(ApiContent, TheDevContentReadsAndNamedStatesReplaceTheNewPlayersMembers) {
    auto data = Tools::GameData::Load(CONTENT_MASTER);
    ASSERT_TRUE(data.Ok()) << data.GetError().message;
    auto content = Tools::ApiContent::Load(CONTENT_API, data.Value());
    ASSERT_TRUE(content.Ok()) << content.GetError().message;
    auto fresh = content.Value().StartingUser("new");
    auto stocked = content.Value().StartingUser("wellStocked");
    // Both are dereferenced below, so the test stops here if either state is missing. An unknown
    // state name yields an empty result and not the new player's data, as the last check shows.
    ASSERT_TRUE(fresh && stocked);
    EXPECT_EQ((*fresh)["tutorialAt"], "");
    EXPECT_NE((*stocked)["tutorialAt"], "");
    // Members a state does not name are the new player's.
    EXPECT_EQ((*stocked)["Chara"], (*fresh)["Chara"]);
    EXPECT_FALSE(content.Value().StartingUser("nobody"));
}

// The tutorial's guided practice and rehearsal start with team 1 of each kind, and a start takes a
// team of five: a new player's first teams are full.
TEST(ApiContent, ANewPlayersFirstPracticeAndRehearsalTeamsHoldFiveCards) {
    auto data = Tools::GameData::Load(CONTENT_MASTER);
    ASSERT_TRUE(data.Ok()) << data.GetError().message;
    auto content = Tools::ApiContent::Load(CONTENT_API, data.Value());
    ASSERT_TRUE(content.Ok()) << content.GetError().message;
    auto fresh = content.Value().StartingUser("new");
    ASSERT_TRUE(fresh);
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        const Json* first = nullptr;
        // masterId is the kind of team and deckNo its number within that kind. The default 0
        // matches neither, so a deck without one of these members is passed over.
        for (const auto& deck : (*fresh)["Deck"])
            if (deck.value("masterId", 0) == kind && deck.value("deckNo", 0) == 1) first = &deck;
        // Stops before the pointer is used when the new player has no team 1 of this kind.
        ASSERT_NE(first, nullptr);
        // A slot that is missing reads as 0 and fails just like one that is set to 0, so all five
        // members must be present and hold a card.
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_GT(first->value("userCardId" + std::to_string(slot), 0), 0) << "slot " << slot;
    }
}

TEST(ApiContent, AnIdTheMasterTablesLackStopsTheLoadNamingFileStateAndId) {
    auto data = Tools::GameData::Load(CONTENT_MASTER);
    ASSERT_TRUE(data.Ok());
    // A matching pair: the deck's userCardId1 is the card's own id, 1, and not its masterId, 1001.
    // The cases break one such link each, and the last check below loads the pair as it stands.
    const Json card = {{"id", 1}, {"masterId", 1001}};
    const Json deck = {{"id", 1}, {"masterId", 1}, {"userCardId1", 1}};
    struct Case {
        const char* name;
        Json account;
        std::string error;
    };
    // Each message gives the file name passed in, then the state ("newPlayer" or "states." and its
    // name), then the member and the id. In the team case the player owns only card 1, so deck 4
    // asking for card 9 is refused even though its masterId is fine.
    const Case cases[] = {
        {"unknown card",
         {{"newPlayer", {{"Card", {{{"id", 1}, {"masterId", 999999}}}}}}},
         "account.json: newPlayer: Card masterId 999999 is not in the master table card"},
        {"unknown item in a state",
         {{"newPlayer", {{"Card", {card}}}},
          {"states", {{"rich", {{"Item", {{{"id", 1}, {"masterId", 424242}, {"number", 1}}}}}}}}},
         "account.json: states.rich: Item masterId 424242 is not in the master table item"},
        {"unknown character",
         {{"newPlayer", {{"Chara", {{{"id", 1}, {"masterId", 0}}}}}}},
         "account.json: newPlayer: Chara masterId 0 is not in the master table chara"},
        {"team with a card the player lacks",
         {{"newPlayer", {{"Card", {card}}, {"Deck", {{{"id", 4}, {"masterId", 1}, {"userCardId2", 9}}}}}}},
         "account.json: newPlayer: Deck 4 holds card 9 the player does not have"},
        {"no new player", {{"states", Json::object()}}, "account.json: needs an object with newPlayer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto content = Tools::ApiContent::FromAccount(c.account, data.Value(), "account.json");
        ASSERT_FALSE(content.Ok());
        EXPECT_EQ(content.GetError().message, c.error);
    }
    // The counterpart to the cases: a valid card and a deck that holds it are accepted, which
    // shows that the refusals above come from the broken ids and not from the shape of the test
    // data.
    EXPECT_TRUE(Tools::ApiContent::FromAccount({{"newPlayer", {{"Card", {card}}, {"Deck", {deck}}}}},
                                               data.Value(), "a")
                    .Ok());
}

TEST(ApiContent, NpcPlayersNeedAnIdAndAMasterCard) {
    auto data = Tools::GameData::Load(CONTENT_MASTER);
    ASSERT_TRUE(data.Ok());
    auto content = Tools::ApiContent::Load(CONTENT_API, data.Value());
    ASSERT_TRUE(content.Ok());
    // The dev content must bring at least one NPC; otherwise the checks on NPC data would never
    // have run on real content.
    EXPECT_FALSE(content.Value().Npcs().empty());
    struct Case {
        const char* name;
        Json friends;
        std::string error;
    };
    // The name in the message is the NPC's playerId, which is why that is needed before the card
    // can be reported: with no playerId, the error can only say that an NPC lacks one.
    const Case cases[] = {
        {"no list", Json::object(), "friend.json: needs a list npcs"},
        {"no id", {{"npcs", {{{"cardId", 1001}}}}}, "friend.json: an NPC without a playerId"},
        {"unknown card",
         {{"npcs", {{{"playerId", "npc-x"}, {"cardId", 999999}}}}},
         "friend.json: NPC npc-x cardId 999999 is not in the master table card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object per case, so that the empty list checked below can be traced to this call
        // and not to an earlier one.
        Tools::ApiContent fresh;
        auto added = fresh.AddFriends(c.friends, data.Value(), "friend.json");
        ASSERT_FALSE(added.Ok());
        EXPECT_EQ(added.GetError().message, c.error);
        EXPECT_TRUE(fresh.Npcs().empty());
    }
}

TEST(ApiContent, GachaNoticesNeedAnIdAMasterGachaAndAnInformationType) {
    auto data = Tools::GameData::Load(CONTENT_MASTER);
    ASSERT_TRUE(data.Ok());
    auto content = Tools::ApiContent::Load(CONTENT_API, data.Value());
    ASSERT_TRUE(content.Ok());
    EXPECT_FALSE(content.Value().GachaInformation().empty());
    // A notice that fits the master tables. It stands before the bad one in the "unknown gacha"
    // case, so that case tells a refusal of the whole list from one that stops halfway and keeps
    // what it has read.
    const Json good = {{"id", 7}, {"typeId", 1}, {"referenceId", 2}};
    struct Case {
        const char* name;
        Json shop;
        std::string error;
    };
    // Two ids of a notice are looked up in different tables: referenceId in gacha, typeId in
    // information/type. Each of the last two cases keeps one of them valid, so the message shows
    // which lookup failed.
    const Case cases[] = {
        {"no list", Json::object(), "shop.json: needs a list gachaInformation"},
        {"no id",
         {{"gachaInformation", {{{"typeId", 1}, {"referenceId", 2}}}}},
         "shop.json: a gacha notice without an id"},
        {"unknown gacha",
         {{"gachaInformation", {good, {{"id", 8}, {"typeId", 1}, {"referenceId", 999}}}}},
         "shop.json: gacha notice 8 referenceId 999 is not in the master table gacha"},
        {"unknown type",
         {{"gachaInformation", {{{"id", 9}, {"typeId", 77}, {"referenceId", 2}}}}},
         "shop.json: gacha notice 9 typeId 77 is not in the master table information/type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tools::ApiContent fresh;
        auto added = fresh.AddShop(c.shop, data.Value(), "shop.json");
        ASSERT_FALSE(added.Ok());
        EXPECT_EQ(added.GetError().message, c.error);
        // A file with one bad notice adds none of them.
        EXPECT_TRUE(fresh.GachaInformation().empty());
    }
}

// "quest.json": the practice drops' roll rules; a bad block names what is wrong and keeps the
// rules read before.
TEST(ApiContent, TheJewelRollRulesNeedOrderedRangesOfRaritiesWithJewels) {
    auto data = Tools::GameData::Load(CONTENT_MASTER);
    ASSERT_TRUE(data.Ok());
    auto content = Tools::ApiContent::Load(CONTENT_API, data.Value());
    ASSERT_TRUE(content.Ok()) << content.GetError().message;
    // A reference into content, which therefore has to stay alive and unchanged while the rules
    // are read.
    const auto& rules = content.Value().JewelRollRules();
    EXPECT_EQ(rules.entries.max, 2);
    EXPECT_EQ(rules.rarity.max, 3);

    // Wraps three ranges into the shape AddQuest expects. The cases that lack the block or one of
    // its members are written out by hand, as this helper supplies all three.
    auto block = [](Json entries, Json rarity, Json number) {
        return Json{{"jewelRoll", {{"entries", entries}, {"rarity", rarity}, {"number", number}}}};
    };
    // The smallest range valid for all three members; a case puts it wherever it is not testing
    // anything.
    const Json one = {{"min", 1}, {"max", 1}};
    struct Case {
        const char* name;
        Json quest;
        std::string error;
    };
    // The lower limits differ: entries may start at 0, but number must start at 1, so {0, 1} is
    // refused for number. An entries max of 9 is over the limit of 8. The range 3 to 4 is refused
    // for its upper end alone, since every rarity in a range needs a jewel in the item table and 4
    // has none.
    const Case cases[] = {
        {"no block", Json::object(), "quest.json: needs an object jewelRoll"},
        {"no rarity",
         {{"jewelRoll", {{"entries", one}, {"number", one}}}},
         "quest.json: jewelRoll needs rarity {min, max} as whole numbers"},
        {"a decimal", block(one, one, {{"min", 1}, {"max", 2.5}}),
         "quest.json: jewelRoll needs number {min, max} as whole numbers"},
        {"max below min", block({{"min", 2}, {"max", 1}}, one, one),
         "quest.json: jewelRoll entries needs 0 <= min <= max"},
        {"no number", block(one, one, {{"min", 0}, {"max", 1}}),
         "quest.json: jewelRoll number needs 1 <= min <= max"},
        {"too many", block({{"min", 1}, {"max", 9}}, one, one),
         "quest.json: jewelRoll entries max is above 8"},
        {"a rarity without jewels", block(one, {{"min", 3}, {"max", 4}}, one),
         "quest.json: jewelRoll rarity 4 has no jewel in the master table item"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tools::ApiContent fresh;
        auto added = fresh.AddQuest(c.quest, data.Value(), "quest.json");
        ASSERT_FALSE(added.Ok());
        EXPECT_EQ(added.GetError().message, c.error);
        // A new object reports 2 here without any successful AddQuest, so a case with another max,
        // such as 9, would show up if a refused block were stored.
        EXPECT_EQ(fresh.JewelRollRules().entries.max, 2) << "the rules before stay";
    }
    Tools::ApiContent fresh;
    // The accepted case also proves that AddQuest replaces the rules: the entries max goes from 2
    // to 0.
    ASSERT_TRUE(fresh.AddQuest(block({{"min", 0}, {"max", 0}}, one, one), data.Value(), "quest.json").Ok());
    EXPECT_EQ(fresh.JewelRollRules().entries.max, 0) << "a card may drop nothing of a kind";
}

}  // namespace
