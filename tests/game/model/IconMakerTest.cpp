/*
 * Checks the image name chosen for an asset type and reference id, including the types that look
 * up a rarity in a master table.
 */
#include "model/IconMaker.h"

#include <gtest/gtest.h>

#include "MasterDataFixture.h"
#include "masterdata/records/DTOTicket.h"
#include "masterdata/records/DTOTrophy.h"

namespace {

TEST(IconMaker, ImageNamesByAssetType) {
    TestSupport::MasterDataFixture master;
    master.Put<DTO::DTOTicket>("ticket", {{.id = 2, .rarity = 4}});
    master.Put<DTO::DTOTrophy>("trophy", {{.id = 6, .rarity = 3}});
    struct Case {
        int assetId, referenceId;
        const char* name;
    };
    // Most types join both numbers. Types 102, 105, 8 and 9 give a fixed name here, and a ticket
    // or trophy without a row counts as rarity 0.
    for (const Case& c : {Case{4, 5, "4_5"}, Case{2, 120001, "2_120001"}, Case{102, 7, "101_101001"},
                          Case{105, 1, "101_101001"}, Case{8, 3, "8_8001"}, Case{9, 44, "9_9001"},
                          Case{5, 2, "gacha_ticket_rare_4"}, Case{5, 9, "gacha_ticket_rare_0"},
                          Case{10, 6, "10_1003"}, Case{10, 9, "10_1000"}, Case{77, 1, "77_1"}})
        EXPECT_EQ(IconMaker::GetImageName(c.assetId, c.referenceId), c.name)
            << c.assetId << " " << c.referenceId;
}

}  // namespace
