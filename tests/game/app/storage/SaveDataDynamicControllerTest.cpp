/*
 * Tests stores that keep one file per record type and find it through a table in the encrypted
 * main record. The first save of a type makes a new file name, writes the file and then records
 * type name and file name in ZelvinSaveData; later saves, loads and deletes look the name up
 * there. GameSaveData writes to the data folder and GameTemporarySaveData to the cache folder,
 * while both use the same table. Because the stores are process-wide, the fixture resets them
 * around each test and can also do so in the middle of one to force a read from disk.
 */
#include "app/storage/SaveDataDynamicController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "StorageTestRoot.h"
#include "app/storage/AppliSaveData.h"
#include "app/storage/AppliTemporarySaveData.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/StorageBuildConfig.h"
#include "app/storage/StorageError.h"

namespace StorageTest {

// Stands in for the session cache record of the player model.
struct SessionRecord {
    // Replaces the name otherwise built from namespace and type. It is the key stored in the
    // table, so changing it would cut existing entries off from their files.
    static constexpr std::string_view FULL_TYPE_NAME = "AppliTemporarySaveDataObject";
    int policyVer = 0;
    bool showReviewPopup = false;
    int lastUsedDeckNoInQuest = 1;
    std::vector<int> showTipsPageTypes;
    long long informationLatestDisplayTime = 0;
};
// The order here is the key order in the file, which one test compares as complete text.
ENGINE_JSON_RECORD(SessionRecord, policyVer, showReviewPopup, lastUsedDeckNoInQuest, showTipsPageTypes,
                   informationLatestDisplayTime)

struct PlainRecord {
    std::string text;
};
ENGINE_JSON_RECORD(PlainRecord, text)

}  // namespace StorageTest

namespace {

using StorageTest::PlainRecord;
using StorageTest::SessionRecord;
using Zelvin::Game::GameSaveData;
using Zelvin::Game::GameTemporarySaveData;
using Zelvin::Game::ZelvinSaveData;
using Zelvin::Storage::SaveDataDynamicController;
using Zelvin::Storage::SaveDataTypeName;
using Zelvin::Storage::StorageError;
using AppliTemporarySaveData = Zelvin::Game::BasicAppliTemporarySaveData<SessionRecord>;
using AppliSaveData = Zelvin::Game::BasicAppliSaveData<PlainRecord>;

// File name of the main record in the data folder; its last five characters are the IV seed.
constexpr std::string_view PRIMARY_HASH = "6b0f2b8227e0c307745e1fd57302d6fdfb52d32f62bfb50061c35ebe4b0209e2";

class SaveDataDynamicControllerTest : public StorageTest::StorageTestRoot {
protected:
    void SetUp() override {
        // The base goes first because it creates the data root. The two Appli stores are specific
        // to this file and not covered by ResetStores, so they are reset here.
        StorageTestRoot::SetUp();
        AppliTemporarySaveData::Reset();
        AppliSaveData::Reset();
    }
    void TearDown() override {
        AppliTemporarySaveData::Reset();
        AppliSaveData::Reset();
        StorageTestRoot::TearDown();
    }
    // Imitates a restart of the program: everything held in memory is dropped and the files stay.
    // Data() afterwards shows what was really saved.
    void Restart() {
        ResetStores();
        AppliTemporarySaveData::Reset();
        AppliSaveData::Reset();
    }
    // Reads the main record from disk, not from memory, and returns its JSON. If the file is
    // missing or doesn't decrypt, the result is a marker text, in which a search for an entry
    // finds nothing.
    std::string StoredMainRecord() const {
        const std::string ivSeed(PRIMARY_HASH.substr(PRIMARY_HASH.size() - 5));
        auto plain = Zelvin::Util::CryptoUtil::AESDecrypt(
            ReadRawBytes(DataFolder() + "/" + std::string(PRIMARY_HASH)), ivSeed,
            std::string(Zelvin::Storage::SAVE_PASS_PHRASE) + ivSeed);
        return plain.Ok() ? plain.Value() : "<unreadable>";
    }
};

TEST_F(SaveDataDynamicControllerTest, TypeNamesComeFromTheRecordOrItsNamespaces) {
    EXPECT_EQ(SaveDataTypeName<SessionRecord>(), "AppliTemporarySaveDataObject");
    EXPECT_EQ(SaveDataTypeName<PlainRecord>(), "StorageTest.PlainRecord");
    EXPECT_EQ(SaveDataTypeName<Zelvin::Game::SaveData::ZelvinSaveDataObject>(),
              "Zelvin.Game.SaveData.ZelvinSaveDataObject");
}

TEST_F(SaveDataDynamicControllerTest, FirstSessionSaveRecordsOneEntryLaterSavesReuseIt) {
    AppliTemporarySaveData::Data().policyVer = 3;
    AppliTemporarySaveData::Data().showTipsPageTypes = {1, 5};
    ASSERT_TRUE(AppliTemporarySaveData::Save().Ok());

    // This refers to the live table inside the main record, so it must not be used after a
    // Restart; the file name below is a copy.
    const auto& infos = ZelvinSaveData::Data().gameSaveDataInfos;
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].typeName, "AppliTemporarySaveDataObject");
    const std::string fileName = infos[0].fileName;
    // The name is generated and can't be predicted, so only its length is checked: 64 hex digits,
    // as CreateHash returns.
    EXPECT_EQ(fileName.size(), 64u);
    // Saving the session record must also have written the main record. Without the entry on disk,
    // the next start could not find the file.
    EXPECT_NE(
        StoredMainRecord().find(R"({"typeName":"AppliTemporarySaveDataObject","fileName":")" + fileName),
        std::string::npos);
    EXPECT_EQ(ReadRaw(CacheFolder() + "/" + fileName),
              R"({"policyVer":3,"showReviewPopup":false,"lastUsedDeckNoInQuest":1,"showTipsPageTypes":[1,5],)"
              R"("informationLatestDisplayTime":0})");

    // An unsaved change of the main record shows whether the second save writes it.
    ZelvinSaveData::Data().playerID = "not saved";
    AppliTemporarySaveData::Data().policyVer = 4;
    ASSERT_TRUE(AppliTemporarySaveData::Save().Ok());
    EXPECT_EQ(ZelvinSaveData::Data().gameSaveDataInfos.size(), 1u);
    // The type already has its entry, so the second save writes only the session file and leaves
    // the main record on disk alone.
    EXPECT_EQ(StoredMainRecord().find("not saved"), std::string::npos);

    Restart();
    // The value 4 is from the second save: the entry made by the first one still leads to the
    // right file after a restart.
    EXPECT_EQ(AppliTemporarySaveData::Data().policyVer, 4);
    EXPECT_EQ(AppliTemporarySaveData::Data().showTipsPageTypes, (std::vector<int>{1, 5}));
}

TEST_F(SaveDataDynamicControllerTest, ApplicationRecordLivesInTheDataFolder) {
    AppliSaveData::Data().text = "app";
    ASSERT_TRUE(AppliSaveData::Save().Ok());
    const auto info = GameSaveData::Controller().FindInfo<PlainRecord>();
    ASSERT_TRUE(info.has_value());
    // Read from the data folder under the name in the table; the same kind of record saved through
    // GameTemporarySaveData would be in the cache folder.
    EXPECT_EQ(ReadRaw(DataFolder() + "/" + info->fileName), R"({"text":"app"})");
    Restart();
    EXPECT_EQ(AppliSaveData::Data().text, "app");
}

TEST_F(SaveDataDynamicControllerTest, DeleteOfATypeWithoutEntryChangesNothing) {
    ASSERT_TRUE(GameTemporarySaveData::Delete<PlainRecord>().Ok());
    // The main record's file must not appear either: with no entry to remove, there is nothing to
    // write.
    EXPECT_FALSE(std::filesystem::exists(DataFolder() + "/" + std::string(PRIMARY_HASH)));
    EXPECT_TRUE(ZelvinSaveData::Data().gameSaveDataInfos.empty());
}

TEST_F(SaveDataDynamicControllerTest, DeleteRemovesTheFileAndTheEntry) {
    ASSERT_TRUE(GameTemporarySaveData::Save(PlainRecord{"x"}).Ok());
    // Copied before the delete, because the entry that holds the name is gone afterwards.
    const std::string fileName = GameTemporarySaveData::Controller().FindInfo<PlainRecord>()->fileName;
    EXPECT_TRUE(GameTemporarySaveData::Exists<PlainRecord>());
    ASSERT_TRUE(GameTemporarySaveData::Delete<PlainRecord>().Ok());
    EXPECT_FALSE(GameTemporarySaveData::Exists<PlainRecord>());
    EXPECT_FALSE(std::filesystem::exists(CacheFolder() + "/" + fileName));
    // Looks at the copy on disk: Delete has to save the main record too, or the entry would return
    // at the next start.
    EXPECT_EQ(StoredMainRecord().find(fileName), std::string::npos);
}

TEST_F(SaveDataDynamicControllerTest, UnreadableStoreLoadsAsNewRecordWithTheEvent) {
    ASSERT_TRUE(GameTemporarySaveData::Save(PlainRecord{"x"}).Ok());
    const std::string fileName = GameTemporarySaveData::Controller().FindInfo<PlainRecord>()->fileName;
    // Cut off in the middle of the JSON, so the file exists and has an entry but can't be parsed.
    WriteRaw(CacheFolder() + "/" + fileName, R"({"text":)");
    std::vector<std::string> events;
    (void)GameTemporarySaveData::Controller().onFailedLoad.Subscribe(
        [&](std::string_view type, std::string_view file) {
            events.push_back(std::string(type) + ":" + std::string(file));
        });
    EXPECT_EQ(GameTemporarySaveData::Load<PlainRecord>().text, "");
    EXPECT_EQ(events, (std::vector<std::string>{"StorageTest.PlainRecord:" + fileName}));

    // A recorded file that went missing is a new record, not a failure.
    std::filesystem::remove(CacheFolder() + "/" + fileName);
    EXPECT_EQ(GameTemporarySaveData::Load<PlainRecord>().text, "");
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SaveDataDynamicControllerTest, EncryptedStoreOpensOnlyWithItsPassword) {
    ASSERT_TRUE(GameSaveData::SaveEncrypt(PlainRecord{"hidden"}, "store password").Ok());
    const std::string fileName = GameSaveData::Controller().FindInfo<PlainRecord>()->fileName;
    // The raw file must not contain the text in readable form.
    EXPECT_EQ(ReadRaw(DataFolder() + "/" + fileName).find("hidden"), std::string::npos);
    EXPECT_EQ(GameSaveData::LoadEncrypt<PlainRecord>("store password").text, "hidden");
    int failures = 0;
    (void)GameSaveData::Controller().onFailedLoad.Subscribe(
        [&](std::string_view, std::string_view) { ++failures; });
    // Load calls read the file anew: the record opened just before with the right password is not
    // reused. A wrong password yields a new record and one event instead of an error value.
    EXPECT_EQ(GameSaveData::LoadEncrypt<PlainRecord>("wrong password").text, "");
    EXPECT_EQ(failures, 1);
}

TEST_F(SaveDataDynamicControllerTest, ExplicitFileNamesBypassTheTable) {
    ASSERT_TRUE(GameTemporarySaveData::Save("named-store", PlainRecord{"n"}).Ok());
    // A name chosen by the caller needs no lookup, so no entry is made. The caller must pass the
    // same name again to load, test or delete the file.
    EXPECT_TRUE(ZelvinSaveData::Data().gameSaveDataInfos.empty());
    EXPECT_EQ(GameTemporarySaveData::Load<PlainRecord>("named-store").text, "n");
    EXPECT_TRUE(GameTemporarySaveData::Exists("named-store"));
    ASSERT_TRUE(GameTemporarySaveData::Delete("named-store").Ok());
    EXPECT_FALSE(GameTemporarySaveData::Exists("named-store"));

    // A name that would lead out of the store's folder is rejected with an error code that callers
    // can check.
    auto refused = GameTemporarySaveData::Save("../outside", PlainRecord{"n"});
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.GetError().Code<StorageError>(), StorageError::InvalidFileName);
}

TEST_F(SaveDataDynamicControllerTest, FailedSaveIsReturnedWithTheEventOfTheNewFileName) {
    (void)ZelvinSaveData::Data();
    // With a plain file in place of the cache folder, nothing can be created below it. The data
    // folder is unaffected, so the main record could still be written and only the store's own
    // file fails.
    WriteRaw(CacheFolder(), "a file where the cache folder should be");
    std::vector<std::string> events;
    (void)GameTemporarySaveData::Controller().onFailedSave.Subscribe(
        [&](std::string_view type, std::string_view file) {
            events.push_back(std::string(type) + ":" + std::string(file));
        });
    auto status = GameTemporarySaveData::Save(PlainRecord{"x"});
    ASSERT_FALSE(status.Ok());
    EXPECT_EQ(status.GetError().message.rfind(
                  "Failed Save in SaveDataDynamicController(StorageTest.PlainRecord) : ", 0),
              0u);
    ASSERT_EQ(events.size(), 1u);
    // The generated name is unknown here, so the length stands in for it: 24 characters of type
    // name and colon plus 64 digits make 88.
    EXPECT_EQ(events[0].size(), std::string("StorageTest.PlainRecord:").size() + 64);
    // The entry is added only once the file is written; otherwise the table would point to a file
    // that was never created.
    EXPECT_TRUE(ZelvinSaveData::Data().gameSaveDataInfos.empty());
}

TEST_F(SaveDataDynamicControllerTest, CreateHashMakesANewNameEachTime) {
    // The same type name gives a different result on each call, so a file name can't be worked out
    // again from the type. That is why the table has to store it.
    const std::string a = SaveDataDynamicController::CreateHash("T");
    const std::string b = SaveDataDynamicController::CreateHash("T");
    EXPECT_EQ(a.size(), 64u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, b);
}

}  // namespace
