// The built dev content through the client's own road: every table the content build made is read
// through its registry field from the package's built-in resources, as the client reads them now.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MasterDataFixture.h"
#include "masterdata/accessors/CardRarityMasterAccessor.h"
#include "masterdata/accessors/DTOCache.h"
#include "masterdata/accessors/EventMasterMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterAccessorRows.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/PointMasterAccessor.h"

namespace {

namespace fs = std::filesystem;
using Zelvin::Game::MasterDataAccessor;
using QuestType = Zelvin::Game::EnumList::QuestType;

// How many records the accessor answers for the table `key`, or -1 when no pattern of A matches.
template <class A>
long RecordsThrough(A& accessor, const std::string& key) {
    // MatchTablePattern fills this with the numbers found in the key. The indexes below rely on a
    // Numbered pattern giving at least one number and the remaining kind at least two.
    std::vector<int> numbers;
    const std::vector<std::string> patterns = Zelvin::MasterData::TablePatterns<A>();
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        if (!Zelvin::MasterData::MatchTablePattern(patterns[p], key, &numbers)) continue;
        if constexpr (A::KIND == Zelvin::MasterData::AccessorKind::Plain) {
            return static_cast<long>(accessor.All().size());
        } else if constexpr (A::KIND == Zelvin::MasterData::AccessorKind::Numbered) {
            return static_cast<long>(accessor.All(numbers[0]).size());
        } else {
            // The pattern's place decides the quest type: the first stands for EVENT, a later one
            // for BIRTHDAY_EVENT. Reordering an accessor's patterns would therefore ask for the
            // wrong table. For example, All(12, 3, EVENT) requests
            // quest/event/talk/story/event12/3.
            const QuestType type = p == 0 ? QuestType::EVENT : QuestType::BIRTHDAY_EVENT;
            return static_cast<long>(accessor.All(numbers[0], numbers[1], type).size());
        }
    }
    // Minus one keeps a table that no pattern matches apart from one that was matched but holds 0
    // records.
    return -1;
}

class DevContent : public ::testing::Test {
protected:
    TestSupport::BuiltContentMasterData master{BUILT_CONTENT_DIR};
};

TEST_F(DevContent, EveryBuiltTableLoadsThroughItsAccessor) {
    const fs::path folder = fs::path(BUILT_CONTENT_DIR) / "package" / "Resources" /
                            std::string(Zelvin::Game::BUILTIN_TABLE_FOLDER);
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int tables = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // The key is the path below the folder without its extension, as in battle/event/raid/3.
        // generic_string gives forward slashes on Windows too, which the patterns need.
        const std::string key = fs::relative(entry.path(), folder).replace_extension().generic_string();
        SCOPED_TRACE(key);
        ++tables;
        long records = -1;
// Expands to one if statement for each registry row. The guard on records lets the first matching
// accessor answer and skips the rest.
#define DEV_CONTENT_ROW(KIND, NAME, ACCESSOR, FIELD, RECORD, FOLDER, OWN) \
    if (records < 0) records = RecordsThrough(*MasterDataAccessor::FIELD, key);
        CLIENT_MASTER_ACCESSORS(DEV_CONTENT_ROW)
#undef DEV_CONTENT_ROW
        ASSERT_GE(records, 0) << "no accessor reads this table";
        EXPECT_GT(records, 0);
        // The cache entry must stand under the key taken from the file name, which shows that the
        // accessor built the same key and did not just return some rows.
        EXPECT_TRUE(Zelvin::Game::DTOCache::Instance().Exists(key));
    }
    // An empty folder would run the loop zero times and fail nothing, so the number of files needs
    // a floor of its own.
    EXPECT_GT(tables, 168);
}

// The rows the player model reads first.
TEST_F(DevContent, HoldsThePlayerModelsFirstRows) {
    EXPECT_GT(MasterDataAccessor::point->Find(301).recoveryMinutes, 0);
    EXPECT_GT(MasterDataAccessor::point->Find(302).recoveryMinutes, 0);
    for (const auto& rarity : MasterDataAccessor::cardRarity->All())
        EXPECT_GE(rarity.maxLevel, 2) << rarity.id;
    EXPECT_FALSE(MasterDataAccessor::item->FindAllJewel().empty());
    EXPECT_FALSE(MasterDataAccessor::item->FindByType("Action").empty());
    EXPECT_FALSE(MasterDataAccessor::item->FindByType("Battle").empty());
    bool story = false, birthday = false;
    for (const auto& event : MasterDataAccessor::eventMaster->All()) {
        // Each flag can only turn true, so one row of each type is enough, wherever it stands in
        // the table.
        story = story || event.typeId == static_cast<int>(Zelvin::Game::EnumList::EventType::STORY);
        birthday = birthday || event.typeId == static_cast<int>(Zelvin::Game::EnumList::EventType::BIRTHDAY);
    }
    EXPECT_TRUE(story);
    EXPECT_TRUE(birthday);
}

}  // namespace
