/*
 * Checks the path from a table request to a cached table. The manager joins folder and name into a
 * key, looks in the DTOCache, and on a miss asks its loader for the key with the base path in
 * front. Only a table that loads whole is cached, so a miss or a parse error leads to a new
 * request next time. Manager and cache are process-wide singletons, so most tests start with a
 * MasterDataFixture, whose loader records each request, and the loader type test calls Reset
 * itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "MasterDataFixture.h"
#include "masterdata/accessors/AssetBundleBinaryLoader.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/GachaStepMasterAccessor.h"
#include "masterdata/accessors/LocalResourcesBinaryLoader.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "masterdata/accessors/QuestEventTalkMasterAccessor.h"
#include "masterdata/accessors/QuestEventTalkTitleMasterAccessor.h"
#include "masterdata/accessors/TutorialTalkMasterAccessor.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/tables/DTOCardContainer.h"
#include "masterdata/tables/DTOItemContainer.h"

namespace {

using DTO::DTOCard;
using DTO::DTOCardContainer;
using TestSupport::MasterDataFixture;
using Zelvin::Game::DTOCache;
using Zelvin::Game::MasterDataAccessor;
using Zelvin::Game::MasterDataManager;
using QuestType = Zelvin::Game::EnumList::QuestType;

// Asks for the instance on each call, so this helper keeps no reference from one test to the next.
MasterDataManager& Manager() {
    return MasterDataManager::Instance();
}

TEST(MasterDataManager, KeyAndLoadPathOfEveryRequest) {
    struct Case {
        std::string csvName;
        std::string path;
        std::string basePath;
        std::string key;
        std::string loadPath;
    };
    const Case cases[] = {
        {"asset", "", "", "asset", "asset"},
        {"12", "quest/main/talk", "", "quest/main/talk/12", "quest/main/talk/12"},
        {"3", "battle/event/raid", "", "battle/event/raid/3", "battle/event/raid/3"},
        {"card", "", "master", "card", "master/card"},
        {"level", "card", "masterdata", "card/level", "masterdata/card/level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csvName + " in '" + c.path + "' under '" + c.basePath + "'");
        // A new fixture for each case starts the request log afresh, so the comparison below can
        // demand exactly one request.
        MasterDataFixture master;
        Manager().SetBasePath(c.basePath);
        // The table is put under the load path, not the key. For level in card under masterdata,
        // the loader is asked for masterdata/card/level while the cache holds card/level, so the
        // base path is no part of the key.
        master.Put<DTOCard>(c.loadPath, {{.id = 1}});
        auto table = Manager().FindOrLoad<DTOCardContainer>(c.csvName, c.path);
        ASSERT_TRUE(table);
        EXPECT_EQ(master.Loader().Requests(), std::vector<std::string>{c.loadPath});
        EXPECT_TRUE(DTOCache::Instance().Exists(c.key));
    }
}

TEST(MasterDataManager, AccessorsFormTheirKeysFromNumbersAndQuestTypes) {
    struct Case {
        const char* what;
        void (*use)();
        std::string key;
    };
    // Zero and negative numbers go into the key like any other; no value means "no number". With
    // MAIN the event number is left out, and for titles the title folder too: All(5, 101, MAIN)
    // asks for quest/event/talk/101, the same path as talk 101 with MAIN.
    const Case cases[] = {
        {"number 0", [] { (void)MasterDataAccessor::tutorialTalk->All(0); }, "tutorial/talk/0"},
        {"number -1", [] { (void)MasterDataAccessor::tutorialTalk->All(-1); }, "tutorial/talk/-1"},
        {"gacha step 7", [] { (void)MasterDataAccessor::gachaStep->Find(7, 1); }, "gacha/step/7"},
        {"story event talk", [] { (void)MasterDataAccessor::questEventTalk->All(12, 3, QuestType::EVENT); },
         "quest/event/talk/story/event12/3"},
        {"birthday event talk",
         [] { (void)MasterDataAccessor::questEventTalk->All(12, 3, QuestType::BIRTHDAY_EVENT); },
         "quest/event/talk/birthday/event12/3"},
        {"main quest type talk",
         [] { (void)MasterDataAccessor::questEventTalk->All(12, 3, QuestType::MAIN); }, "quest/event/talk/3"},
        {"event 0", [] { (void)MasterDataAccessor::questEventTalk->All(0, 1, QuestType::EVENT); },
         "quest/event/talk/story/event0/1"},
        {"birthday title",
         [] { (void)MasterDataAccessor::questEventTalkTitle->All(5, 101, QuestType::BIRTHDAY_EVENT); },
         "quest/event/talk/birthday/event5/title/101"},
        {"story title", [] { (void)MasterDataAccessor::questEventTalkTitle->All(5, 101, QuestType::EVENT); },
         "quest/event/talk/story/event5/title/101"},
        {"main quest type title",
         [] { (void)MasterDataAccessor::questEventTalkTitle->All(5, 101, QuestType::MAIN); },
         "quest/event/talk/101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MasterDataFixture master;
        // No table was put, so the query itself finds nothing, but the loader logs the path it was
        // asked for, which is all this test needs.
        c.use();
        EXPECT_EQ(master.Loader().Requests(), std::vector<std::string>{c.key});
    }
}

TEST(MasterDataManager, AsksTheLoaderUntilTheTableLoadsThenNeverAgain) {
    MasterDataFixture master;
    EXPECT_FALSE(Manager().FindOrLoad<DTOCardContainer>("card", ""));
    EXPECT_FALSE(Manager().FindOrLoad<DTOCardContainer>("card", ""));
    EXPECT_FALSE(DTOCache::Instance().Exists("card"));
    master.Put<DTOCard>("card", {{.id = 4}});
    auto first = Manager().FindOrLoad<DTOCardContainer>("card", "");
    auto second = Manager().FindOrLoad<DTOCardContainer>("card", "");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    // Two misses and one success make three loads. The fourth call came from the cache, which is
    // also why both pointers are equal.
    EXPECT_EQ(master.Loads("card"), 3);
}

TEST(MasterDataManager, KeyHeldWithAnotherTypeGivesNoneWithoutLoading) {
    MasterDataFixture master;
    master.Put<DTOCard>("card", {{.id = 1}});
    ASSERT_TRUE(Manager().FindOrLoad<DTOCardContainer>("card", ""));
    // The cache holds a card table under this key, so asking for items gives none. The load count
    // of 1 shows that the held key blocks a new load and that the card table is not replaced.
    EXPECT_FALSE(Manager().FindOrLoad<DTO::DTOItemContainer>("card", ""));
    EXPECT_EQ(master.Loads("card"), 1);
}

TEST(DTOCache, FirstTableStaysUnderItsKey) {
    MasterDataFixture master;
    auto first = std::make_shared<DTOCardContainer>();
    auto second = std::make_shared<DTOCardContainer>();
    DTOCache::Instance().AddContainer("card", first);
    DTOCache::Instance().AddContainer("card", second);
    // The second AddContainer is dropped without an error, so a caller that adds a table cannot
    // assume that its own object is the one later found.
    EXPECT_EQ(DTOCache::Instance().Find<DTOCardContainer>("card"), first);
    DTOCache::Instance().Remove("absent");
    EXPECT_TRUE(DTOCache::Instance().Exists("card"));
    DTOCache::Instance().Remove("card");
    EXPECT_FALSE(DTOCache::Instance().Exists("card"));
}

// A file that repeats a key leaves a half-filled table: it must reach neither the cache nor the
// accessor, and every later use fails with the same text until the file is mended.
TEST(MasterDataManager, ParseErrorCachesNothingAndFailsAgain) {
    MasterDataFixture master;
    // Id 2 stands before the repeated id 1, so it has already been read when the error comes.
    // Find(2) would succeed if the half-filled table leaked out.
    master.Put<DTOCard>("card", {{.id = 1}, {.id = 2}, {.id = 1}});
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            (void)MasterDataAccessor::card->Find(2);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // The text ends with the repeated key, here 1.
            EXPECT_STREQ(e.what(), "key already exists in the dictionary. : 1");
        }
        EXPECT_FALSE(DTOCache::Instance().Exists("card"));
    }
    // One load for each attempt: the failure is not remembered, the file is read and parsed again.
    EXPECT_EQ(master.Loads("card"), 2);
    // No Clear is needed after mending the file, because the failed attempts left nothing in the
    // accessor or the cache.
    master.Put<DTOCard>("card", {{.id = 1}, {.id = 2}});
    EXPECT_EQ(MasterDataAccessor::card->Find(2).id, 2);
    EXPECT_EQ(master.Loads("card"), 3);
}

TEST(MasterDataManager, SettingLoaderBuildsAFreshLoaderOfThatType) {
    MasterDataManager::Reset();
    auto& manager = MasterDataManager::Instance();
    // Points to the loader held at this moment. The next SettingLoader call puts another in its
    // place, so the pointer is used only up to there.
    auto* bundle = dynamic_cast<Zelvin::MasterData::AssetBundleBinaryLoader*>(&manager.loader());
    ASSERT_TRUE(bundle);
    bundle->SetBundleName("other");
    bundle->SetBundlePath("elsewhere/");

    manager.SettingLoader(Zelvin::Game::MasterDataLoaderType::RESOURCE);
    EXPECT_TRUE(dynamic_cast<Zelvin::MasterData::LocalResourcesBinaryLoader*>(&manager.loader()));
    EXPECT_EQ(manager.loader().bundleName(), "");

    manager.SettingLoader(Zelvin::Game::MasterDataLoaderType::ASSET_BUNDLE);
    ASSERT_TRUE(dynamic_cast<Zelvin::MasterData::AssetBundleBinaryLoader*>(&manager.loader()));
    // The names "other" and "elsewhere/" set earlier must not return: switching back gives a new
    // loader with its default names, so custom names have to be set again after each SettingLoader
    // call.
    EXPECT_EQ(manager.loader().bundleName(), "master");
    EXPECT_EQ(manager.loader().bundlePath(), "Assets/AssetBundle/initial/master/");

    // The cast value 7 must also end with an asset bundle loader in place, not with an exception
    // or the lack of a loader.
    manager.SettingLoader(static_cast<Zelvin::Game::MasterDataLoaderType>(7));
    EXPECT_TRUE(dynamic_cast<Zelvin::MasterData::AssetBundleBinaryLoader*>(&manager.loader()));
    MasterDataManager::Reset();
}

TEST(MasterDataManager, IsReadyAsksStorageOnlyOncePrepared) {
    auto delivery = std::make_shared<TestSupport::FakeAssetDelivery>();
    // The bundle has no bytes, yet IsReady turns true below, so the answer depends on the state of
    // storage and not on the bundle's contents.
    delivery->SetBundle("master", {});
    Zelvin::MasterData::IAssetDelivery::SetCurrent(delivery);
    delivery->ready = false;
    EXPECT_FALSE(MasterDataManager::IsReady());
    EXPECT_EQ(delivery->StorageChecks(), 0);
    delivery->ready = true;
    // This is a different flag from storedInitial, which the loader tests switch to hold back a
    // Load.
    delivery->stored = false;
    EXPECT_FALSE(MasterDataManager::IsReady());
    delivery->stored = true;
    EXPECT_TRUE(MasterDataManager::IsReady());
    Zelvin::MasterData::IAssetDelivery::SetCurrent(nullptr);
    // With no current delivery the answer is false, so IsReady may be called before one is set.
    EXPECT_FALSE(MasterDataManager::IsReady());
}

}  // namespace
