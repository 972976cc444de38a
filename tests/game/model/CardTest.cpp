/*
 * Checks card levels, stats, picture names and potential boards, plus the bit and digest helpers
 * that the boards rest on. The fixture fills small master tables, and Make builds cards from raw
 * fields such as experience, talent and flags. A card then either computes its values directly
 * from those fields and the tables, or goes through Load first, which builds the board and sums
 * the opened cells. A test that replaces a table after it has been looked up clears the accessor
 * too, so that the next lookup sees the new rows.
 */
#include "model/Card.h"

#include <gtest/gtest.h>

#include <set>

#include "Json/JsonUtility.h"
#include "MasterDataFixture.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOCardLevel.h"
#include "masterdata/records/DTOCardPotentialReward.h"
#include "masterdata/records/DTOCardRarity.h"
#include "model/BitFlgMng.h"

namespace {

using Lock = Zelvin::Game::EnumList::LockType;

class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rarity decides the case: 1001 has three levels and a special picture, 1002 has fifty
        // levels, and 1005 has a single one. The rarities 0 and 4 of 1003 and 1004 have no row in
        // the rarity table below.
        master.Put<DTO::DTOCard>("card", {{.id = 1001,
                                           .rarity = 1,
                                           .hasSpecial = 1,
                                           .baseParam1 = 100,
                                           .baseParam2 = 200,
                                           .baseParam3 = 300,
                                           .maxParam1 = 1000,
                                           .maxParam2 = 2000,
                                           .maxParam3 = 3000},
                                          {.id = 1002, .rarity = 3, .baseParam1 = 123},
                                          {.id = 1003, .rarity = 0},
                                          {.id = 1004, .rarity = 4},
                                          {.id = 1005, .rarity = 2}});
        master.Put<DTO::DTOCardRarity>(
            "card/rarity", {{.id = 1, .maxLevel = 3}, {.id = 2, .maxLevel = 1}, {.id = 3, .maxLevel = 50}});
        master.Put<DTO::DTOCardLevel>("card/level", {{.id = 1, .totalExperience = 10},
                                                     {.id = 2, .totalExperience = 20},
                                                     {.id = 3, .totalExperience = 40}});
    }
    // Leaves the remaining fields at their defaults and does not call Load, so a test that needs
    // the board or its sums must do so itself.
    static Card Make(int masterId, int experience = 0, int talent = 0, std::int64_t flags = 0) {
        Card card;
        card.masterId = masterId;
        card.experience = experience;
        card.talent = talent;
        card.flagPotential = flags;
        return card;
    }
    TestSupport::MasterDataFixture master;
};

TEST_F(CardTest, LevelEdgesAndTheCapByTalent) {
    struct Case {
        int experience, level, total, next;
    };
    // Zero experience counts as level 1 although that level needs 10, while 5 gives level 0.
    // Experience 39 is one short of level 3 and stays at 2, and 1000 stops at level 3, where no
    // next total is left and 0 comes back.
    for (const Case& c : {Case{0, 1, 10, 20}, Case{5, 0, 0, 10}, Case{10, 1, 10, 20}, Case{39, 2, 20, 40},
                          Case{1000, 3, 40, 0}}) {
        Card card = Make(1001, c.experience);
        EXPECT_EQ(card.Level(), c.level) << c.experience;
        EXPECT_EQ(card.TotalExp(), c.total) << c.experience;
        EXPECT_EQ(card.NextLevelEp(), c.next) << c.experience;
    }
    for (int talent : {0, 1, 4}) {
        Card card = Make(1002, 0, talent);
        // The cap starts 20 below the rarity's maximum and rises by 5 for each talent step: 30, 35
        // and, at talent 4, the full 50.
        EXPECT_EQ(card.CurrentLevelMax(), 50 - 20 + 5 * talent);
    }
}

TEST_F(CardTest, StatsTruncateAndNewCardsShowTheirBase) {
    Card card = Make(1002);
    card.potentialParam1 = 0.99f;
    // The sum 123 + 0.99 is cut to 123, not rounded to 124.
    EXPECT_EQ(card.Mentality(), 123);
    Card fresh = Make(1001);
    fresh.Load(true);
    EXPECT_EQ(fresh.Mentality(), 100);
    EXPECT_EQ(fresh.Beauty(), 200);
    EXPECT_EQ(fresh.Vitality(), 300);
    // The total is the sum of the three stats, 100 + 200 + 300.
    EXPECT_FLOAT_EQ(fresh.TotalPerformance(), 600.0f);
    // Stats are numbered 1 to 3. A score outside that range is 0, but PotentialParam below falls
    // through to the third stat, so the two must not be assumed to treat a bad index alike.
    EXPECT_EQ(fresh.GetScore(0), 0.0f);
    EXPECT_EQ(fresh.GetScore(4), 0.0f);
    fresh.potentialParam3 = 2.5f;
    EXPECT_EQ(fresh.PotentialParam(0), 2.5f);
    EXPECT_EQ(fresh.PotentialParam(4), 2.5f);
    Card single = Make(1005, 30);  // a rarity whose maximum level is 1
    // A maximum of 1 leaves no step from first to last level to spread the growth over, so the
    // share from levels has to be 0 and not the result of a division by zero.
    EXPECT_EQ(single.LevelParam(1), 0.0f);
}

TEST_F(CardTest, LockBitsAndPictures) {
    Card card = Make(1001, 0, 1);
    // Five is binary 101, so the first and third lock bits are set and the list has two entries.
    // The comparison also fixes their order.
    card.flagProtection = 5;
    EXPECT_EQ(card.GetLockInfo(), (std::vector<Lock>{Lock::SELF, Lock::QUEST}));
    EXPECT_EQ(card.CardImageId(), "1001") << "the master row is not looked up yet";
    card.imageName = "";
    card.Load(true);
    // Talent 1 selects the picture with the suffix once the card is loaded, and toggling then
    // alternates between the two. The card with talent 0 further down has just one picture to
    // show, so its toggle stays put.
    EXPECT_EQ(card.CardImageId(), "1001_2");
    EXPECT_EQ(card.ToggleCardImageId(), "1001");
    EXPECT_EQ(card.ToggleCardImageId(), "1001_2");
    Card plain = Make(1001, 0, 0);
    plain.Load(true);
    EXPECT_EQ(plain.ToggleCardImageId(), "1001");
    EXPECT_EQ(plain.ToggleCardImageId(), "1001");
}

TEST_F(CardTest, LoadFromTheCacheBuildsTheMissingBoard) {
    // Mimics a card read back with isInit already true but without a board. Flags 3 open cells 1
    // and 2.
    auto read = Engine::JsonUtility::FromJson<Card>(R"({"masterId":1001,"isInit":true,"flagPotential":3})");
    ASSERT_TRUE(read.Ok());
    Card card = read.Value();
    card.Load(false);
    ASSERT_TRUE(card.PotentialMassList());
    EXPECT_EQ(card.PotentialMassList()->size(), 6u);
    // The shuffled order of the block decides which stats the two cells raise, so only the sum is
    // checked.
    EXPECT_GT(card.potentialParam1 + card.potentialParam2 + card.potentialParam3, 0.0f);
    const auto before = card.potentialParam1;
    // Changing the flags alone does not refresh the sums; only the forced Load recomputes them,
    // and with no cell open the first one drops to 0.
    card.flagPotential = 0;
    card.Load(false);
    EXPECT_EQ(card.potentialParam1, before) << "a loaded card with a board is left alone";
    card.Load(true);
    EXPECT_EQ(card.potentialParam1, 0.0f);
}

TEST(BitFlgMng, TargetBitsAndGroups) {
    struct Case {
        int id;
        std::int64_t bit;
        int group;
    };
    // Ids count from 1 and fill 60 bits per group: 60 is the top bit of group 1, and 61 starts
    // again at bit value 1 in group 2. Id 0 belongs to no group and has no bit.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{60, std::int64_t{1} << 59, 1}, Case{61, 1, 2},
                          Case{120, std::int64_t{1} << 59, 2}}) {
        EXPECT_EQ(BitFlgMng::GetTargetBit(c.id), c.bit) << c.id;
        EXPECT_EQ(BitFlgMng::GetBitGroupNo(c.id), c.group) << c.id;
    }
    EXPECT_TRUE(BitFlgMng::Is(61, 1));
    EXPECT_FALSE(BitFlgMng::Is(2, 1));
}

TEST(BitFlgMng, DigestAndTheQuicksortsTies) {
    // This digest serves as the third seed below, where it moves code 2 to the front.
    EXPECT_EQ(BitFlgMng::CalcMd5("10011", {0, 1, 2, 3}), "762e2a4a6be81459cc4c697f291d65b7");
    struct Case {
        const char* seed;
        std::vector<int> order;
    };
    // The first four hex digits of the seed are the sort keys of the four entries, lowest first.
    // 762e gives the keys 7, 6, 2 and 14, hence 2, 1, 0, 3. Equal keys do not keep their order:
    // 8220 puts entry 2 before entry 1, where a stable sort would give 3, 1, 2, 0. Swapping in
    // another sort would therefore rearrange the boards.
    for (const Case& c :
         {Case{"8220", {3, 2, 1, 0}}, Case{"aaaa", {2, 3, 0, 1}},
          Case{"762e2a4a6be81459cc4c697f291d65b7", {2, 1, 0, 3}}, Case{"0123", {0, 1, 2, 3}}}) {
        std::vector<int> list{0, 1, 2, 3};
        BitFlgMng::Execute(list, c.seed);
        EXPECT_EQ(list, c.order) << c.seed;
    }
}

TEST_F(CardTest, EachBlockHoldsEveryCodeOnceAndTheRewardLast) {
    for (int masterId : {1001, 1002}) {
        Card card = Make(masterId);
        auto board = BitFlgMng::GetBlockInfo(card);
        ASSERT_EQ(board.size(), masterId == 1001 ? 6u : 8u);
        std::set<int> ids;
        for (const auto& [block, cells] : board) {
            ASSERT_EQ(cells.size(), 5u);
            std::multiset<int> codes;
            for (std::size_t i = 0; i < 4; ++i) {
                codes.insert(cells[i].attributeId);
                EXPECT_EQ(cells[i].type,
                          std::optional<std::string>(cells[i].attributeId == 0 ? "all" : "normal"));
            }
            EXPECT_EQ(codes, (std::multiset<int>{0, 1, 2, 3})) << block;
            EXPECT_EQ(cells[4].position, 5);
            EXPECT_EQ(cells[4].type, std::optional<std::string>("reward"));
            for (const auto& cell : cells) {
                // Cell ids run on across blocks in steps of five, so position 3 of block 2 is cell
                // 8. The flag bits refer to these ids.
                EXPECT_EQ(cell.id, 5 * (block - 1) + cell.position);
                ids.insert(cell.id);
            }
        }
        EXPECT_EQ(*ids.rbegin(), static_cast<int>(board.size()) * 5);
        // The order must come out the same on each call, because a card stores just the opened
        // bits and not the layout they refer to.
        auto again = BitFlgMng::GetBlockInfo(card);
        for (const auto& [block, cells] : board)
            for (std::size_t i = 0; i < cells.size(); ++i)
                EXPECT_EQ(again[block][i].attributeId, cells[i].attributeId);
    }
    Card first = Make(1001);
    auto board = BitFlgMng::GetBlockInfo(first);
    EXPECT_EQ(board[1][0].attributeId, 2) << "the digest of 100114 puts Beauty first";
}

TEST_F(CardTest, AFullBoardAtTheTopLevelReachesTheMaximum) {
    // Experience 40 reaches level 3, the top for this rarity, and the flags set the lowest 30
    // bits, one for each cell of the six blocks.
    Card card = Make(1001, 40, 0, (std::int64_t{1} << 30) - 1);
    card.Load(true);
    EXPECT_EQ(card.Level(), 3);
    // One point of tolerance, since the stats add up fractions and then truncate, which may end at
    // 999.
    EXPECT_NEAR(card.Mentality(), 1000, 1);
    EXPECT_NEAR(card.Beauty(), 2000, 1);
    EXPECT_NEAR(card.Vitality(), 3000, 1);
}

TEST_F(CardTest, OpenRates) {
    auto rewards = [&](int blocks) {
        DTO::DTOCardPotentialReward row{.id = 1001};
        // The asset columns are separate fields, so pointers let the loop fill the first few of
        // them.
        int* assets[] = {&row.assetId1, &row.assetId2, &row.assetId3, &row.assetId4,
                         &row.assetId5, &row.assetId6, &row.assetId7, &row.assetId8};
        for (int i = 0; i < blocks; ++i)
            *assets[i] = 4;
        master.Put<DTO::DTOCardPotentialReward>("card/potential/reward", {row});
        Zelvin::Game::MasterDataAccessor::Clear();
    };
    rewards(6);
    Card all = Make(1001, 0, 0, (std::int64_t{1} << 30) - 1);
    EXPECT_EQ(BitFlgMng::GetPotentialOpenRate(all), 100);
    Card ten = Make(1001, 0, 0, (std::int64_t{1} << 10) - 1);
    // Ten of thirty cells are 33.3 percent, cut to 33.
    EXPECT_EQ(BitFlgMng::GetPotentialOpenRate(ten), 33);
    rewards(3);
    std::int64_t flags = 0;
    for (int id = 1; id <= 30; ++id)
        if (id % 5 != 0 || id <= 15) flags |= BitFlgMng::GetTargetBit(id);
    Card some = Make(1001, 0, 0, flags);
    EXPECT_EQ(BitFlgMng::GetPotentialOpenRate(some), 100);
}

TEST_F(CardTest, ABadRarityOrAMissingMasterGivesAnEmptyBoard) {
    for (int masterId : {1003, 1004, 9999}) {
        // All flag bits are set and a stale stat is planted, so the zeros below show that Load
        // resets the values even when it has no board to build. The list must be empty but
        // present.
        Card card = Make(masterId, 0, 0, -1);
        card.potentialParam1 = 7;
        card.Load(true);
        ASSERT_TRUE(card.PotentialMassList());
        EXPECT_TRUE(card.PotentialMassList()->empty()) << masterId;
        EXPECT_EQ(card.potentialParam1, 0.0f);
        EXPECT_EQ(card.potentialOpenRate, 0);
        EXPECT_TRUE(card.isInit);
    }
}

}  // namespace
