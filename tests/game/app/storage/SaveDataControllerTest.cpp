/*
 * Runs the save controllers and LocalSaveCSharp against real files under the temporary root that
 * StorageTestRoot prepares. A controller hashes its logical name into a file name, loads its
 * record on first use, and writes it back as JSON, encrypted when a pass phrase is given. The
 * tests look at both sides: the record in memory and the raw bytes on disk, which they read,
 * replace or decrypt without going through the controller. Failures are followed through the
 * return value, the last error text, the log and the failure events.
 */
#include "app/storage/SaveDataController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Base/Debug.h"
#include "StorageTestRoot.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/LocalSaveCSharp.h"
#include "app/storage/PersistentSaveDataCSharpController.h"
#include "app/storage/PersistentSaveDataController.h"
#include "app/storage/TemporarySaveDataCSharpController.h"
#include "app/storage/TemporarySaveDataController.h"

namespace StorageTest {

// The defaulted equality lets a test compare a whole record with TestRecord{}, which is what a
// controller must hold when nothing usable was loaded. Error texts and events spell the type as
// StorageTest.TestRecord, so renaming it or moving it to another namespace breaks those checks.
struct TestRecord {
    std::string name;
    int count = 0;
    std::vector<int> list;
    bool operator==(const TestRecord&) const = default;
};
// Keys are written in this order, and the tests compare whole files as text, so reordering the
// fields changes the expected JSON.
ENGINE_JSON_RECORD(TestRecord, name, count, list)

}  // namespace StorageTest

namespace {

using StorageTest::TestRecord;
using Zelvin::Storage::LocalSaveCSharp;
using Zelvin::Storage::PersistentSaveDataController;
using Zelvin::Storage::PersistentSaveDataCSharpController;
using Zelvin::Storage::StorageError;
using Zelvin::Storage::TemporarySaveDataController;
using Zelvin::Storage::TemporarySaveDataCSharpController;
using Zelvin::Util::CryptoUtil;

constexpr std::string_view PASS = "controller test pass";
// SHA-256 of the logical name, from Python's hashlib.
constexpr std::string_view MAIN_NAME = "qVhD7MHAqWSS";
// The last five characters, 209e2, also serve as the IV seed of the encrypted file with this name.
constexpr std::string_view MAIN_HASH = "6b0f2b8227e0c307745e1fd57302d6fdfb52d32f62bfb50061c35ebe4b0209e2";

// Collects failed-load events as text. The handlers hold a pointer to this object, so it has to
// stay alive and in place for as long as a watched event can be raised.
struct FailureLog {
    std::vector<std::string> events;
    // The tag is copied into the handler, which lets one log tell several subscriptions apart. An
    // entry reads tag:type:file, for instance first:StorageTest.TestRecord: followed by the hashed
    // file name.
    void Watch(Zelvin::Storage::FailedLoadEvent& event, std::string tag) {
        (void)event.Subscribe([this, tag](std::string_view type, std::string_view file) {
            events.push_back(tag + ":" + std::string(type) + ":" + std::string(file));
        });
    }
};

class SaveDataControllerTest : public StorageTest::StorageTestRoot {};

TEST_F(SaveDataControllerTest, FilesAreNamedBySha256OfTheLogicalNameInTheirFolder) {
    PersistentSaveDataController<TestRecord> persistent(MAIN_NAME);
    PersistentSaveDataCSharpController<TestRecord> persistentCSharp(MAIN_NAME);
    TemporarySaveDataController<TestRecord> temporary(MAIN_NAME);
    TemporarySaveDataCSharpController<TestRecord> temporaryCSharp(MAIN_NAME);
    EXPECT_EQ(persistent.HashFileName(), MAIN_HASH);
    // Persistent and temporary controllers share one logical name and so one hash; only the folder
    // keeps their files apart. The different counts, 1 and 2, would reveal a mix-up.
    persistent.SetData({"p", 1, {}});
    temporary.SetData({"t", 2, {}});
    ASSERT_TRUE(persistent.Save().Ok());
    ASSERT_TRUE(temporary.Save().Ok());
    EXPECT_EQ(ReadRaw(DataFolder() + "/" + std::string(MAIN_HASH)), R"({"name":"p","count":1,"list":[]})");
    EXPECT_EQ(ReadRaw(CacheFolder() + "/" + std::string(MAIN_HASH)), R"({"name":"t","count":2,"list":[]})");
    // The plain and CSharp forms read the same files.
    EXPECT_EQ(persistentCSharp.Data().name, "p");
    // Neither CSharp controller called Load: the first Data() reads the file, which is why these
    // reads have to come after the saves.
    EXPECT_EQ(temporaryCSharp.Data().name, "t");
}

TEST_F(SaveDataControllerTest, MissingFileGivesNewRecordAndNoFileUntilSave) {
    PersistentSaveDataController<TestRecord> controller("fresh");
    // A missing file counts as a successful load, unlike an empty or damaged one, so a first start
    // raises no failure.
    EXPECT_TRUE(controller.Load());
    EXPECT_EQ(controller.Data(), TestRecord{});
    EXPECT_FALSE(controller.Exists());
    // Data() hands out the live record, so a change made through it is part of the next Save
    // without SetData.
    controller.Data().count = 5;
    ASSERT_TRUE(controller.Save().Ok());
    EXPECT_TRUE(controller.Exists());
    PersistentSaveDataController<TestRecord> again("fresh");
    EXPECT_EQ(again.Data().count, 5);
}

TEST_F(SaveDataControllerTest, EncryptedFileIsAesOfTheJsonUnderPathSeeds) {
    PersistentSaveDataController<TestRecord> controller(MAIN_NAME, true, std::string(PASS));
    controller.SetData({"名前", 7, {1, 2, 3}});
    ASSERT_TRUE(controller.Save().Ok());

    const std::string path = DataFolder() + "/" + std::string(MAIN_HASH);
    // Rebuilds the seeds by hand: the tail of the path is the IV seed, and the pass phrase
    // followed by that same tail is the other seed. Doing this outside the controller pins the
    // file format, so existing saves stay readable as long as the test passes.
    const std::string ivSeed = std::string(MAIN_HASH.substr(MAIN_HASH.size() - 5));
    auto plain = CryptoUtil::AESDecrypt(ReadRawBytes(path), ivSeed, std::string(PASS) + ivSeed);
    ASSERT_TRUE(plain.Ok());
    EXPECT_EQ(plain.Value(), R"({"name":"名前","count":7,"list":[1,2,3]})");

    PersistentSaveDataController<TestRecord> reader(MAIN_NAME, true, std::string(PASS));
    EXPECT_TRUE(reader.Load());
    EXPECT_EQ(reader.Data(), (TestRecord{"名前", 7, {1, 2, 3}}));
}

TEST_F(SaveDataControllerTest, EncryptedFileDoesNotOpenUnderAnotherNameOrPassPhrase) {
    PersistentSaveDataController<TestRecord> writer("original", true, std::string(PASS));
    writer.SetData({"secret", 1, {}});
    ASSERT_TRUE(writer.Save().Ok());

    PersistentSaveDataController<TestRecord> copy("copy", true, std::string(PASS));
    // The bytes are copied unchanged to the name that the second controller looks for. Since the
    // end of the file name goes into both seeds, the right pass phrase alone doesn't decrypt them
    // there.
    std::filesystem::copy_file(DataFolder() + "/" + writer.HashFileName(),
                               DataFolder() + "/" + copy.HashFileName());
    FailureLog log;
    log.Watch(copy.onFailedLoad, "first");
    // A second subscription to the same event checks that handlers add up instead of replacing
    // each other, and that they run in the order of subscription.
    log.Watch(copy.onFailedLoad, "second");
    EXPECT_FALSE(copy.Load());
    EXPECT_EQ(copy.Data(), TestRecord{});
    const std::string expected = "StorageTest.TestRecord:" + copy.HashFileName();
    EXPECT_EQ(log.events, (std::vector<std::string>{"first:" + expected, "second:" + expected}));

    PersistentSaveDataController<TestRecord> otherPass("original", true, "another pass phrase");
    EXPECT_FALSE(otherPass.Load());
    // rfind with start position 0 can only match at the very beginning, so a result of 0 means the
    // text starts with this prefix. The rest of the message is left open.
    EXPECT_EQ(
        otherPass.LastErrorText().rfind("Failed LoadEncrypt in saveController(StorageTest.TestRecord) : ", 0),
        0u);
    EXPECT_EQ(otherPass.LastErrorText().find("another pass phrase"), std::string::npos);
    EXPECT_EQ(otherPass.LastErrorText().find(PASS), std::string::npos);
}

TEST_F(SaveDataControllerTest, UnreadableFilesGiveNewRecordAndStayUntilTheNextSave) {
    struct Case {
        std::string_view name;
        std::string_view content;
    };
    // Each name doubles as the logical name of the controller, so each case works on a file of its
    // own. The last case is valid JSON: one field of the wrong kind is enough to reject the whole
    // record.
    const Case cases[] = {
        {"truncated", R"({"name":"a","cou)"},
        {"empty", ""},
        {"not an object", "[1,2]"},
        {"field of the wrong kind", R"({"name":5})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        PersistentSaveDataController<TestRecord> controller(c.name);
        const std::string path = DataFolder() + "/" + controller.HashFileName();
        WriteRaw(path, c.content);
        FailureLog log;
        log.Watch(controller.onFailedLoad, "load");
        EXPECT_FALSE(controller.Load());
        EXPECT_EQ(controller.Data(), TestRecord{});
        EXPECT_EQ(log.events.size(), 1u);
        EXPECT_EQ(
            controller.LastErrorText().rfind("Failed Load in saveController(StorageTest.TestRecord) : ", 0),
            0u);
        // A failed load must leave the damaged bytes as they were. Only the explicit Save below
        // replaces them, with the new record that the failed load left in memory.
        EXPECT_EQ(ReadRaw(path), c.content);
        ASSERT_TRUE(controller.Save().Ok());
        EXPECT_EQ(ReadRaw(path), R"({"name":"","count":0,"list":[]})");
    }
}

TEST_F(SaveDataControllerTest, DiagnosticsAndLogsNeverQuoteTheDecryptedContent) {
    std::vector<std::string> logged;
    // The handler writes into a local vector by reference, so it must be removed before that
    // vector goes out of scope.
    Engine::Debug::SetSink([&](Engine::LogType, std::string_view message) { logged.emplace_back(message); });
    PersistentSaveDataController<TestRecord> controller("damaged", true, std::string(PASS));
    const std::string path = DataFolder() + "/" + controller.HashFileName();
    const std::string ivSeed = LocalSaveCSharp::IvSeedOf(path);
    // Encrypted with the seeds the controller will use, so decryption succeeds and the JSON parser
    // is what fails, on text cut off after "count":. That is the case where an error message could
    // quote plain text.
    const auto cipher =
        CryptoUtil::AESEncrypt(R"({"name":"KEY-MATERIAL-42","count":)", ivSeed, std::string(PASS) + ivSeed);
    WriteRaw(path, std::string(cipher.begin(), cipher.end()));

    EXPECT_FALSE(controller.Load());
    // Taken out before the first ASSERT, because a failing ASSERT returns from the test at once
    // and would leave the sink pointing at a destroyed vector.
    Engine::Debug::SetSink({});
    ASSERT_FALSE(controller.LastErrorText().empty());
    EXPECT_EQ(controller.LastErrorText().find("KEY-MATERIAL-42"), std::string::npos);
    // One failed load logs exactly one message; the count also guards the index used below.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].find("KEY-MATERIAL-42"), std::string::npos);
    EXPECT_EQ(logged[0].find(PASS), std::string::npos);
}

TEST_F(SaveDataControllerTest, FailedSaveIsReturnedWithTheEventAndKeepsTheRecord) {
    // A file where the data folder should be: nothing can be written below it.
    WriteRaw(Engine::Application::PersistentDataPath() + "/Application", "blocker");
    PersistentSaveDataController<TestRecord> controller("blocked", true, std::string(PASS));
    controller.SetData({"kept", 3, {}});
    std::vector<std::string> events;
    (void)controller.onFailedSave.Subscribe([&](std::string_view type, std::string_view file) {
        events.push_back(std::string(type) + ":" + std::string(file));
    });
    auto status = controller.Save();
    ASSERT_FALSE(status.Ok());
    // The two spaces after SaveEncrypt are part of the expected text.
    EXPECT_EQ(status.GetError().message.rfind(
                  "Failed SaveEncrypt  in saveController(StorageTest.TestRecord) : ", 0),
              0u);
    // The event names the hashed file name alone, without its folder.
    EXPECT_EQ(events, (std::vector<std::string>{"StorageTest.TestRecord:" + controller.HashFileName()}));
    // The record stays in memory after a failed save, so the caller can try again without losing
    // data.
    EXPECT_EQ(controller.Data(), (TestRecord{"kept", 3, {}}));
}

TEST_F(SaveDataControllerTest, DeleteRemovesTheFileAndLeavesANewRecordInMemory) {
    PersistentSaveDataController<TestRecord> controller("deleted");
    controller.SetData({"x", 1, {}});
    ASSERT_TRUE(controller.Save().Ok());
    ASSERT_TRUE(controller.Delete().Ok());
    EXPECT_FALSE(controller.Exists());
    // A file appearing now is not read: the record is already in memory.
    WriteRaw(DataFolder() + "/" + controller.HashFileName(), R"({"name":"disk"})");
    EXPECT_EQ(controller.Data(), TestRecord{});
}

// Counts characters, not bytes: 記録データ is five characters but fifteen bytes in UTF-8, and セーブデータ,
// with six, loses only its first. A path of five characters or fewer is its own seed.
TEST_F(SaveDataControllerTest, IvSeedIsTheLastFiveCharactersOfThePath) {
    EXPECT_EQ(LocalSaveCSharp::IvSeedOf("/data/abcdef123"), "ef123");
    EXPECT_EQ(LocalSaveCSharp::IvSeedOf("abcde"), "abcde");
    EXPECT_EQ(LocalSaveCSharp::IvSeedOf("abc"), "abc");
    EXPECT_EQ(LocalSaveCSharp::IvSeedOf("/記録データ"), "記録データ");
    EXPECT_EQ(LocalSaveCSharp::IvSeedOf("/セーブデータ"), "ーブデータ");
}

TEST_F(SaveDataControllerTest, ShortPathUsesTheWholePathAsIvSeed) {
    // Seeds of a full path shorter than five characters.
    const auto previous = std::filesystem::current_path();
    // The path "ab" is relative, so the working directory decides where the file lands. It belongs
    // to the whole process and is restored before the ASSERT, which could otherwise leave later
    // tests in a directory that gets deleted.
    std::filesystem::current_path(_root);
    const bool saved = LocalSaveCSharp::SaveEncrypt("ab", TestRecord{"short", 1, {}}, PASS).Ok();
    std::filesystem::current_path(previous);
    ASSERT_TRUE(saved);
    // The file is opened by its full path, yet the seeds come from "ab", the path as it was passed
    // to SaveEncrypt.
    auto plain =
        CryptoUtil::AESDecrypt(ReadRawBytes((_root / "ab").string()), "ab", std::string(PASS) + "ab");
    ASSERT_TRUE(plain.Ok());
    EXPECT_EQ(plain.Value(), R"({"name":"short","count":1,"list":[]})");
}

}  // namespace
