// The card list's order and filters, and the farewell cell rules, on small master tables.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"
#include "MasterDataFixture.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOCardLevel.h"
#include "masterdata/records/DTOCardRarity.h"
#include "masterdata/records/DTOChara.h"
#include "model/Card.h"
#include "model/User.h"
#include "pages/cards/CardListTemplate.h"
#include "pages/cards/CardSortMng.h"
#include "pages/cards/CardSortRules.h"
#include "pages/cards/CardSortToggle.h"

namespace {

using Page::CardTop::CardSortMng;
using Page::CardTop::CardSortToggle;
using Page::CardTop::SortCards;
using SortFilter = CardSortParam::Filter;

// Masters 101 (character 2, rarity 1, Mentality), 102 (character 1, rarity 2, Beauty) and 103
// (character 1, rarity 1, Vitality); stats equal their base (no level spread). Card 4 is a copy of
// card 1's master.
class CardSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        master.Put<DTO::DTOCard>("card", {{.id = 101,
                                           .attribute = 1,
                                           .rarity = 1,
                                           .charaId = 2,
                                           .baseParam1 = 100,
                                           .baseParam2 = 300,
                                           .baseParam3 = 200,
                                           .maxParam1 = 100,
                                           .maxParam2 = 300,
                                           .maxParam3 = 200},
                                          {.id = 102,
                                           .attribute = 2,
                                           .rarity = 2,
                                           .charaId = 1,
                                           .baseParam1 = 300,
                                           .baseParam2 = 100,
                                           .baseParam3 = 100,
                                           .maxParam1 = 300,
                                           .maxParam2 = 100,
                                           .maxParam3 = 100},
                                          {.id = 103,
                                           .attribute = 3,
                                           .rarity = 1,
                                           .charaId = 1,
                                           .baseParam1 = 200,
                                           .baseParam2 = 200,
                                           .baseParam3 = 300,
                                           .maxParam1 = 200,
                                           .maxParam2 = 200,
                                           .maxParam3 = 300}});
        // Character 1 comes first by name and by kana, so the descending NAME order starts with
        // character 2's cards, 1 and 4.
        master.Put<DTO::DTOChara>("chara", {{.id = 1, .name = "ミナト", .kana = "あいざわ"},
                                            {.id = 2, .name = "レン", .kana = "かみや"}});
        // Level 2 starts at 40 experience, so card 2 with exactly 40 is on level 2 while the other
        // three, with 0, stay on level 1.
        master.Put<DTO::DTOCardLevel>("card/level", {{1, 0}, {2, 40}, {3, 100}});
        master.Put<DTO::DTOCardRarity>("card/rarity", {{1, "N", 30, 1}, {2, "R", 40, 1}});
        // The player's order is 1, 2, 3, 4, but from oldest to newest the cards run 2, 3, 1, 4, so
        // sorting by creation time cannot be confused with leaving the list alone.
        cards = {Make(1, 101, 0, "2026-01-03 00:00:00"), Make(2, 102, 40, "2026-01-01 00:00:00"),
                 Make(3, 103, 0, "2026-01-02 00:00:00"), Make(4, 101, 0, "2026-01-04 00:00:00")};
    }
    // Sets just the card's own values. Attribute, rarity, character and stats come from the master
    // tables through masterId, so the id must be one that SetUp put there.
    static std::shared_ptr<Card> Make(int id, int masterId, int experience, const char* createdAt) {
        auto card = std::make_shared<Card>();
        card->id = id;
        card->masterId = masterId;
        card->experience = experience;
        card->createdAt = std::string(createdAt);
        return card;
    }
    // Reduces a list to its ids, so that expectations compare plain numbers and a failure prints
    // them.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Card>>& list) {
        std::vector<int> ids;
        for (const auto& card : list)
            ids.push_back(card->id);
        return ids;
    }

    // Declared before the cards, so the tables are destroyed after the cards that depend on them.
    TestSupport::MasterDataFixture master;
    std::vector<std::shared_ptr<Card>> cards;
};

// The direction turns the main key and leaves the tie-breakers alone. By rarity, cards 3, 1 and 4
// are equal: character 1's card 3 stands before character 2's cards 1 and 4 whether card 2 leads
// or ends the list.
TEST_F(CardSortTest, EachOrderSortsByItsKeyThenCharacterAndMasterAscendingInBothDirections) {
    struct Case {
        CardOrdrType order;
        std::vector<int> descending, ascending;
    };
    // Cards 1 and 4 (one master) keep the player's order in both directions.
    const Case cases[] = {
        {CardOrdrType::RARITY, {2, 3, 1, 4}, {3, 1, 4, 2}},
        {CardOrdrType::LEVEL, {2, 3, 1, 4}, {3, 1, 4, 2}},
        {CardOrdrType::GALLANP, {3, 1, 4, 2}, {2, 1, 4, 3}},
        {CardOrdrType::RECENT, {4, 1, 3, 2}, {2, 3, 1, 4}},
        {CardOrdrType::ATTRIBUTE_MENTAL, {2, 3, 1, 4}, {1, 4, 3, 2}},
        {CardOrdrType::ATTRIBUTE_BEAUTY, {1, 4, 3, 2}, {2, 3, 1, 4}},
        {CardOrdrType::ATTRIBUTE_VITAL, {3, 1, 4, 2}, {2, 1, 4, 3}},
        {CardOrdrType::NAME, {1, 4, 2, 3}, {2, 3, 1, 4}},
    };
    // GALLANP follows the sum of the three stats: 600 for cards 1 and 4, 500 for card 2 and 700
    // for card 3, hence 3, 1, 4, 2 descending. The three attribute orders each use one stat, such
    // as 300, 200 and 100 in baseParam1 for cards 2, 3 and 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(Page::CardTop::SortTitle(c.order));
        // The third argument is true for ascending; the empty list at the end means nothing is
        // hidden.
        EXPECT_EQ(Ids(SortCards(cards, c.order, false, {})), c.descending);
        EXPECT_EQ(Ids(SortCards(cards, c.order, true, {})), c.ascending);
    }
    // An order outside the eight keeps the player's order.
    EXPECT_EQ(Ids(SortCards(cards, static_cast<CardOrdrType>(9), false, {})), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(CardSortTest, FiltersHideAttributesAndCharacters) {
    // A filter names what to hide, not what to keep: attribute 2 belongs to card 2 alone, so the
    // other three remain.
    EXPECT_EQ(Ids(SortCards(cards, CardOrdrType::RARITY, false, {{CardSortType::ATTRIBUTE, 2}})),
              (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(Ids(SortCards(cards, CardOrdrType::RARITY, false, {{CardSortType::CHARA, 2}})),
              (std::vector<int>{2, 3}));
    // Hiding both characters leaves an empty list; there is no falling back to showing everything.
    EXPECT_TRUE(
        SortCards(cards, CardOrdrType::RARITY, false, {{CardSortType::CHARA, 1}, {CardSortType::CHARA, 2}})
            .empty());
}

TEST_F(CardSortTest, TheSavedOrderStaysOutOfThePlayersJson) {
    User user;
    // Filled with values other than the defaults, so the missing keys below cannot be put down to
    // an empty record.
    user.CardSort = CardSortParam{CardOrdrType::LEVEL, {{CardSortType::CHARA, 2}}, false};
    const std::string json = user.ToJsonValue().dump();
    EXPECT_EQ(json.find("CardSort"), std::string::npos);
    EXPECT_EQ(json.find("sortList"), std::string::npos);
    // A record read back (a restart) starts with none; the page then saves a fresh one.
    auto read = User::FromJsonValue(user.ToJsonValue());
    // The result has to be checked before Value is used on the next line.
    ASSERT_TRUE(read.Ok());
    EXPECT_FALSE(read.Value()->CardSort);
    EXPECT_TRUE(CardSortParam{}.isAllSelected);
}

// Builds the sort popup's body from its template in a headless app, with no card page around it.
// SetUp stops short of Create, because each test chooses whether the popup starts from a saved
// record or from none.
class CardSortPopupTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // Registered before Instantiate, which looks the body up by its template name.
        Page::CardTop::RegisterCardListTemplates();
        auto* body = Engine::Instantiate(Page::CardTop::SORT_TEMPLATE);
        ASSERT_TRUE(body);
        sort = body->GetComponent<CardSortMng>();
        ASSERT_TRUE(sort);
    }
    // Looks a toggle up by kind and id together, since attribute 2 and character 2 share a number.
    // Gives null for a pair the popup has no toggle for, so ask for ones it lays out.
    Engine::Toggle* Filter(CardSortType type, int id) const {
        for (auto& ref : sort->checkToggleList) {
            auto* entry = ref->GetGameObject()->GetComponent<CardSortToggle>();
            if (entry->type == type && entry->id == id) return ref.Get();
        }
        return nullptr;
    }
    // The label tells what the next press would do, not the present state: it offers to take all
    // off while the switch is on, and to put all in while it is off.
    std::string AllLabel() const {
        return sort->AllSort->GetGameObject()->GetComponentInChildren<Engine::Text>()->GetText();
    }

    // Points into the scene and does not own the popup; once its object is destroyed the pointer
    // must not be used.
    CardSortMng* sort = nullptr;
};

TEST_F(CardSortPopupTest, ASavedRecordShowsAsItIsAndReadsBackAsValues) {
    // The record contradicts itself on purpose: the switch is on although character 3 is hidden.
    // That shows whether Create restores each value separately.
    const CardSortParam saved{
        CardOrdrType::RECENT, {{CardSortType::CHARA, 3}, {CardSortType::ATTRIBUTE, 2}}, true};
    sort->Create(&saved);
    // Setting the switch does not run it: the hidden character stays hidden.
    EXPECT_FALSE(Filter(CardSortType::CHARA, 3)->IsOn());
    EXPECT_TRUE(Filter(CardSortType::CHARA, 4)->IsOn());
    EXPECT_FALSE(Filter(CardSortType::ATTRIBUTE, 2)->IsOn());
    EXPECT_TRUE(sort->AllSort->IsOn());
    EXPECT_EQ(AllLabel(), "全てはずす");
    // Starts on a different order from the saved one, so reading RECENT back proves that the
    // callback ran.
    CardOrdrType order = CardOrdrType::RARITY;
    std::vector<SortFilter> hidden;
    sort->Sort([&](CardOrdrType o, std::vector<SortFilter> h) {
        order = o;
        hidden = std::move(h);
    });
    EXPECT_EQ(order, CardOrdrType::RECENT);
    // The attribute comes first although the record listed the character first: the result is
    // collected from the toggles, not copied from the record.
    EXPECT_EQ(hidden, (std::vector<SortFilter>{{CardSortType::ATTRIBUTE, 2}, {CardSortType::CHARA, 3}}));
    // The values outlive the popup's toggles.
    Engine::Object::DestroyImmediate(sort->GetGameObject());
    // The list was moved into the test's own variable, so destroying the toggles does not touch
    // it.
    EXPECT_EQ(hidden.size(), 2u);
}

TEST_F(CardSortPopupTest, TheSwitchTurnsEveryCharacterButNoAttribute) {
    sort->Create(nullptr);
    // Here the change does run the switch's handler, unlike the restoring in Create, and it
    // reaches all twelve characters.
    sort->AllSort->SetIsOn(false);
    for (int id = 1; id <= 12; ++id)
        EXPECT_FALSE(Filter(CardSortType::CHARA, id)->IsOn()) << id;
    // Attributes are outside the switch's reach, so this one keeps the state it had after Create.
    EXPECT_TRUE(Filter(CardSortType::ATTRIBUTE, 1)->IsOn());
    EXPECT_EQ(AllLabel(), "全て入れる");
    sort->AllSort->SetIsOn(true);
    EXPECT_TRUE(Filter(CardSortType::CHARA, 7)->IsOn());
    EXPECT_EQ(AllLabel(), "全てはずす");
}

}  // namespace
