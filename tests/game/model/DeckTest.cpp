/*
 * Runs a five-slot team through its power sums, event bonus, team skills and rehearsal skill, and
 * the card text helpers through their wording. The fixture fills the master tables and puts five
 * held cards into the static LocalData::User. A Deck holds only user card ids, so its results come
 * from looking the ids up among those cards and then in the card master. Tests that need further
 * tables put them in before they ask the deck.
 */
#include "model/Deck.h"

#include <gtest/gtest.h>

#include "MasterDataFixture.h"
#include "masterdata/records/DTOBattleSkillDetail.h"
#include "masterdata/records/DTOCardSkill.h"
#include "masterdata/records/DTOEventSpecialCard.h"
#include "model/CardStaticClass.h"
#include "model/LocalData.h"

namespace {

using Attribute = Zelvin::Game::EnumList::AttributeType;

class DeckTest : public ::testing::Test {
protected:
    // The cards cover characters 1, 2, 3 and 12, two rarities of character 2, and talents 0, 1 and
    // 6. Columns left out of a row count as zero in the power sums, so master cards 21 and 121 add
    // nothing there.
    void SetUp() override {
        // Card master id = 10 x character + rarity.
        master.Put<DTO::DTOCard>(
            "card", {{.id = 13,
                      .attribute = 2,
                      .rarity = 3,
                      .charaId = 1,
                      .skillId = 7,
                      .baseParam1 = 10,
                      .baseParam2 = 20,
                      .baseParam3 = 30},
                     {.id = 22, .rarity = 2, .charaId = 2, .baseParam1 = 1, .baseParam2 = 2, .baseParam3 = 3},
                     {.id = 21, .rarity = 1, .charaId = 2},
                     {.id = 31, .rarity = 1, .charaId = 3, .baseParam1 = 5},
                     {.id = 121, .rarity = 1, .charaId = 12}});
        LocalData::User = std::make_shared<User>();
        for (auto [id, masterId, talent] :
             {std::tuple{1, 13, 0}, {2, 22, 6}, {3, 21, 0}, {4, 31, 1}, {5, 121, 0}}) {
            auto card = std::make_shared<Card>();
            card->id = id;
            card->masterId = masterId;
            card->talent = talent;
            LocalData::User->Card.push_back(card);
        }
    }
    // The user is static and would otherwise carry this test's cards into the next one.
    void TearDown() override { LocalData::Reset(); }
    // Slot one is the leader. An id of 0 leaves its slot empty.
    static Deck Team(std::array<int, 5> ids) {
        Deck deck;
        deck.userCardId1 = ids[0];
        deck.userCardId2 = ids[1];
        deck.userCardId3 = ids[2];
        deck.userCardId4 = ids[3];
        deck.userCardId5 = ids[4];
        return deck;
    }
    TestSupport::MasterDataFixture master;
};

TEST_F(DeckTest, PowerByAttributeOverTheHeldCards) {
    // Card 9 is not held and slot five is empty, so only cards 1, 2 and 4 add to the sums.
    const Deck deck = Team({1, 2, 9, 4, 0});
    EXPECT_EQ(deck.GetTotalPower(Attribute::Mentality), 10 + 1 + 5);
    EXPECT_EQ(deck.GetTotalPower(Attribute::Beauty), 20 + 2);
    EXPECT_EQ(deck.GetTotalPower(Attribute::Vitality), 30 + 3);
    EXPECT_EQ(deck.GetTotalPower(static_cast<Attribute>(0)), 0);
    EXPECT_FALSE(deck.IsFullMember());
    EXPECT_TRUE(Team({1, 2, 3, 4, 5}).IsFullMember());
    // Slots without a card stay in the list as empty entries, which keeps index and slot in step:
    // index 2 is the unheld card 9, index 4 the id 0.
    const auto cards = deck.CardList();
    EXPECT_FALSE(cards[2]);
    EXPECT_FALSE(cards[4]);
    // Filled slots are not enough: with none of the ids held, the team acts as an empty one.
    const Deck nobody = Team({70, 71, 72, 73, 74});
    EXPECT_EQ(nobody.GetTotalPower(Attribute::Mentality), 0);
    EXPECT_TRUE(nobody.getSkillList().empty());
    EXPECT_FALSE(Deck::Empty().IsFullMember());
}

TEST_F(DeckTest, EventBonusByTalent) {
    master.Put<DTO::DTOEventSpecialCard>("event/special/card/5",
                                         {{.id = 1, .cardId = 22, .value0 = 1, .value4 = 40},
                                          {.id = 2, .cardId = 31, .value0 = 2, .value1 = 3}});
    // Card 22 at talent 6 gives value4, 40, and card 31 at talent 1 gives value1, 3. The other
    // three cards have no row and add nothing.
    EXPECT_EQ(Team({1, 2, 3, 4, 5}).GetEventSpecialBonus(5), 40 + 3) << "talent 6 takes value4";
    EXPECT_EQ(Team({1, 2, 3, 4, 5}).GetEventSpecialBonus(6), 0) << "no table";
}

TEST_F(DeckTest, CombinationsArePrefixesExtendedByOneLaterId) {
    using Combo = std::array<int, 4>;
    // Sorted, the ids give {1,2,3}, then {1,2} and {1,3}, then the single ids. {2,3} is absent
    // because 2 alone is not a prefix of the sorted list. Unused places are filled with 0.
    std::vector<int> ids{3, 1, 2};
    EXPECT_EQ(Deck::getSubCharaIdComboList(ids),
              (std::vector<Combo>{
                  {1, 2, 3, 0}, {1, 2, 0, 0}, {1, 3, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}}));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3})) << "sorted in place";
    // Written one after the other, 1 and 2 read like 12. Both combinations must survive, so
    // duplicates cannot be told by joined digits alone.
    std::vector<int> joined{1, 2, 12};
    const auto combos = Deck::getSubCharaIdComboList(joined);
    EXPECT_NE(std::find(combos.begin(), combos.end(), Combo{1, 2, 0, 0}), combos.end());
    EXPECT_NE(std::find(combos.begin(), combos.end(), Combo{12, 0, 0, 0}), combos.end());
    // A repeated id may appear twice within a combination, but the single {2} it yields twice is
    // listed once.
    std::vector<int> twice{2, 2};
    EXPECT_EQ(Deck::getSubCharaIdComboList(twice), (std::vector<Combo>{{2, 2, 0, 0}, {2, 0, 0, 0}}));
    std::vector<int> none;
    EXPECT_TRUE(Deck::getSubCharaIdComboList(none).empty());
}

TEST_F(DeckTest, TeamSkillsOnePerCategoryByPriority) {
    master.Put<DTO::DTOBattleSkillMain>(
        "battle/skill/main/1", {{.id = 100, .category = 1, .priority = 2, .charaId1 = 2, .charaId2 = 3},
                                {.id = 101, .category = 1, .priority = 1, .charaId1 = 2},
                                {.id = 102, .category = 2, .priority = 5, .charaId1 = 3},
                                {.id = 103, .category = 2, .priority = 5, .charaId1 = 12}});
    // Character 1 leads 2, 3 and 12. In category 1 the lower priority number wins, so 101 beats
    // 100; in category 2 both rows have 5, and 102 comes before 103.
    const auto skills = Team({1, 2, 0, 4, 5}).getSkillList();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0].id, 101);
    EXPECT_EQ(skills[1].id, 102) << "equal priority: the first found stays";
    EXPECT_TRUE(Team({1, 0, 0, 0, 0}).getSkillList().empty()) << "only the leader";
    EXPECT_TRUE(Team({0, 2, 3, 4, 5}).getSkillList().empty()) << "no leader";
}

TEST_F(DeckTest, RehearsalSkillStrengthFromRarityPoints) {
    master.Put<DTO::DTOBattleSkillMain>("battle/skill/main/1", {{.id = 100, .charaId1 = 2, .charaId2 = 3}});
    master.Put<DTO::DTOBattleSkillDetail>("battle/skill/detail/1",
                                          {{.id = 1, .masterId = 100, .rarityPoint = 20, .value = 3},
                                           {.id = 2, .masterId = 100, .rarityPoint = 5, .value = 1},
                                           {.id = 3, .masterId = 100, .rarityPoint = 15, .value = 2},
                                           {.id = 4, .masterId = 999, .rarityPoint = 0, .value = 9}});
    // Leader rarity 3 (10), the rarity-2 card of character 2 (5) over the rarity-1 one, character 3 (1).
    const auto info = Team({1, 3, 2, 4, 5}).GetRehearsalSkillInfo(100);
    // The rows stand unsorted as 20, 5, 15, so the highest threshold within 16 has to be searched
    // for. Row 4 would fit any sum but belongs to another skill.
    EXPECT_EQ(info.skillValue, 2) << "16 points take the 15-point row";
    ASSERT_EQ(info.skillMemberList.size(), 2u);
    // The list holds the cards that fill the skill's characters, without the leader.
    EXPECT_EQ(info.skillMemberList[0]->id, 2);
    EXPECT_EQ(info.skillMemberList[1]->id, 4);
    const auto empty = Team({0, 2, 3, 4, 5}).GetRehearsalSkillInfo(100);
    EXPECT_EQ(empty.skillValue, 0);
    EXPECT_TRUE(empty.skillMemberList.empty());
}

TEST_F(DeckTest, CardTexts) {
    struct Case {
        int rate;
        const char* text;
    };
    // Each value sits on an edge: below 30 is low, including negatives, 30 starts the middle band,
    // 60 the high one, and only exactly 100 is certain. 101 gets an empty text.
    for (const Case& c :
         {Case{-5, "<color=#7cbaff>低確率で</color>"}, Case{29, "<color=#7cbaff>低確率で</color>"},
          Case{30, "<color=#7dc7cbff>中確率で</color>"}, Case{60, "<color=#FF6666FF>高確率で</color>"},
          Case{100, "<color=#ff0000>必ず</color>"}, Case{101, "<color=#000000FF></color>"}})
        EXPECT_EQ(CardStaticClass::GetRateString(c.rate), c.text) << c.rate;
    EXPECT_EQ(CardStaticClass::RarityValue(0), 0);
    EXPECT_EQ(CardStaticClass::RarityValue(3), 10);

    master.Put<DTO::DTOCardSkill>(
        "card/skill",
        {{.id = 7,
          .skillTypeId = 2,
          .description = "[:attribute1:] [:rate1:]\\n[:rarity1:][:number1:]/[:rate2:][:number2:]/[:number3:]",
          .rarity1 = 3,
          .number1 = 4,
          .rate1 = 59.9f,
          .number2 = 8,
          .rate2 = 100.0f}});
    auto card = LocalData::User->Card[0];
    // Rate 59.9 stays in the middle band, as rounding up to 60 would not. The backslash and n of
    // the table become a real line break, the space a no-break space, and number3, which the row
    // does not set, leaves its placeholder standing.
    EXPECT_EQ(CardStaticClass::SetPracticeSkillDiscriptionToInfo(*card),
              "<color=#ff7495>美</color>\u00A0<color=#7dc7cbff>中確率で</color>\n大4/<color=#ff0000>必ず</"
              "color>8/[:number3:]");
}

}  // namespace
