/*
 * Checks how a table path becomes a loaded card table, once through an asset bundle and once
 * through a built-in resource. Card images are made in memory, packed into a bundle or registered
 * as a text asset, then read back through the loader or an accessor. The bundle route asks the
 * current asset delivery, which a fake stands in for and which counts storage checks and bundle
 * opens. Delivery and resources are shared by the whole process, so the tests that set them clear
 * them again at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/AssetBundleBuilder.h"
#include "Assets/TextAsset.h"
#include "Core/Resources.h"
#include "MasterDataFixture.h"
#include "masterdata/accessors/AssetBundleBinaryLoader.h"
#include "masterdata/accessors/CardLevelMasterAccessor.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/LocalResourcesBinaryLoader.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/tables/DTOCardContainer.h"

namespace {

using DTO::DTOCard;
using DTO::DTOCardContainer;
using TestSupport::FakeAssetDelivery;
using Zelvin::DTO::BinaryUtil;
using Zelvin::DTO::Bytes;
using Zelvin::MasterData::AssetBundleBinaryLoader;
using Zelvin::MasterData::IAssetDelivery;

// Images are joined with no header or separator, in the order of the ids. Rarity is ten times the
// id, so a test can tell that a whole record came through: id 7 must read back with rarity 70.
Bytes CardFile(std::initializer_list<int> ids) {
    Bytes file;
    for (int id : ids) {
        Bytes image = BinaryUtil::ObjectToBytes(DTOCard{.id = id, .rarity = id * 10});
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}

// The bundle "master" with the card table and raid table 3 under their asset names.
Bytes MasterBundle(const std::string& prefix = "Assets/AssetBundle/initial/master/") {
    Engine::AssetBundleBuilder builder("master");
    builder.AddBytes(prefix + "card.bytes", CardFile({1, 2}));
    builder.AddBytes(prefix + "battle/event/raid/3.bytes", CardFile({7}));
    auto built = builder.Build();
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns Bytes. A failed build is reported here and the caller goes on with an empty
    // bundle.
    EXPECT_TRUE(built);
    return built ? built.Value() : Bytes{};
}

class AssetBundleBinaryLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        delivery->SetBundle("master", MasterBundle());
        IAssetDelivery::SetCurrent(delivery);
    }
    void TearDown() override { IAssetDelivery::SetCurrent(nullptr); }

    // The same object is installed as the current delivery, so a flag changed in a test body
    // counts from the next Load on.
    std::shared_ptr<FakeAssetDelivery> delivery = std::make_shared<FakeAssetDelivery>();
    AssetBundleBinaryLoader loader;
};

TEST_F(AssetBundleBinaryLoaderTest, GivesNoneAndOpensNoBundleUntilStored) {
    delivery->ready = false;
    EXPECT_FALSE(loader.Load<DTOCardContainer>("card"));
    // Readiness is tested first: while ready is false, storage is not even asked.
    EXPECT_EQ(delivery->StorageChecks(), 0);
    delivery->ready = true;
    delivery->storedInitial = false;
    EXPECT_FALSE(loader.Load<DTOCardContainer>("card"));
    // A bundle that is not stored must stop the load before any attempt to open it.
    EXPECT_EQ(delivery->BundleOpens(), 0);
    delivery->storedInitial = true;
    EXPECT_TRUE(loader.Load<DTOCardContainer>("card"));
}

TEST_F(AssetBundleBinaryLoaderTest, MissingAssetGivesNoneAndTheBundleIsReused) {
    EXPECT_FALSE(loader.Load<DTOCardContainer>("card/level"));
    auto raid = loader.Load<DTOCardContainer>("battle/event/raid/3");
    ASSERT_TRUE(raid);
    EXPECT_EQ(raid->Item(7).rarity, 70);
    // The first load found no asset but had already opened the bundle, so two loads still count as
    // one open.
    EXPECT_EQ(delivery->BundleOpens(), 1);
}

TEST_F(AssetBundleBinaryLoaderTest, RawDataBundleGivesNone) {
    delivery->rawData = true;
    EXPECT_FALSE(loader.Load<DTOCardContainer>("card"));
}

TEST_F(AssetBundleBinaryLoaderTest, EveryLoadMakesANewTable) {
    auto first = loader.Load<DTOCardContainer>("card");
    auto second = loader.Load<DTOCardContainer>("card");
    ASSERT_TRUE(first && second);
    // Different pointers with equal contents show that the loader keeps no tables; sharing one
    // table per key is the job of the cache behind the manager.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->dataList(), second->dataList());
}

TEST(AssetBundleBinaryLoader, AssetNameJoinsFolderAndPathAsGiven) {
    struct Case {
        std::string bundlePath;
        std::string path;
        std::string asset;
    };
    // The join adds no slash: "tables" and "card" give tablescard.bytes. A folder path must
    // therefore bring its own trailing slash.
    const Case cases[] = {
        {"Assets/AssetBundle/initial/master/", "asset", "Assets/AssetBundle/initial/master/asset.bytes"},
        {"Assets/AssetBundle/initial/master/", "battle/event/raid/3",
         "Assets/AssetBundle/initial/master/battle/event/raid/3.bytes"},
        {"tables", "card", "tablescard.bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundlePath + " + " + c.path);
        AssetBundleBinaryLoader loader;
        loader.SetBundlePath(c.bundlePath);
        EXPECT_EQ(loader.AssetName(c.path), c.asset);
    }
    // The joined name is what the bundle is asked for.
    auto delivery = std::make_shared<FakeAssetDelivery>();
    delivery->SetBundle("master", MasterBundle("tables"));
    IAssetDelivery::SetCurrent(delivery);
    AssetBundleBinaryLoader loader;
    loader.SetBundlePath("tables");
    EXPECT_TRUE(loader.Load<DTOCardContainer>("card"));
    IAssetDelivery::SetCurrent(nullptr);
}

TEST(LocalResourcesBinaryLoader, ReadsTheBuiltInResourceUnderTheBasePath) {
    TestSupport::MasterDataFixture master;
    auto& manager = Zelvin::Game::MasterDataManager::Instance();
    manager.SettingLoader(Zelvin::Game::MasterDataLoaderType::RESOURCE);
    // The resource loader must take no notice of the bundle path. Only the base path counts, so
    // card is looked up as masterdata/card.
    manager.loader().SetBundlePath("ignored/");
    manager.SetBasePath("masterdata");
    Engine::Resources::Register("masterdata/card",
                                std::make_shared<Engine::TextAsset>("card", CardFile({5, 3})));
    // A decoy under the bare name: if the base path were dropped, Find(9) would give id 9 instead
    // of the record with id 0 that marks a miss.
    Engine::Resources::Register("card", std::make_shared<Engine::TextAsset>("card", CardFile({9})));

    EXPECT_EQ(Zelvin::Game::MasterDataAccessor::card->Find(3).rarity, 30);
    EXPECT_EQ(Zelvin::Game::MasterDataAccessor::card->Find(9).id, 0);
    // No resource is registered for this table, and a missing table reads as an empty one, not as
    // an error.
    EXPECT_EQ(Zelvin::Game::MasterDataAccessor::cardLevel->All().size(), 0u);
    Engine::Resources::Reset();
}

}  // namespace
