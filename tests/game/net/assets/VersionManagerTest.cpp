/*
 * Checks the saved record that decides whether a bundle or the catalogue has to be downloaded, and
 * the writer that puts this record on disk. A version manager changes its record in memory, the
 * save is handed over at the end of the frame, and DownloadAssetSaveWriter writes the file on its
 * own thread. A test that looks at the file therefore flushes its path first. A second manager
 * built with the same save name stands for the next start and must read back what the first one
 * recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "app/storage/PersistentFile.h"
#include "net/assets/DownloadAssetFileUtil.h"
#include "net/assets/DownloadAssetSaveWriter.h"
#include "net/assets/DownloadAssetVersionManager.h"

namespace {

using namespace Zelvin::Networking::DownloadAsset;

// This is the logical name given to the managers. The file on disk carries its digest instead, so
// ActualSavePath has to be changed together with it.
constexpr const char* SAVE_NAME = "InitialAssetBundleSaveData";
// 64 characters, the length of a SHA-256 digest in hex. The same value serves as the hash in a row
// and as the name of the cached file.
const std::string HASH_A(64, 'a');
const std::string HASH_B(64, 'b');

class VersionManagerTest : public TestSupport::HeadlessApp {
protected:
    static std::string ReadSave() {
        // Waits for the writer thread; without it the file could be absent or hold an earlier
        // state.
        EXPECT_TRUE(DownloadAssetSaveWriter::Instance().Flush(ActualSavePath()).Ok());
        std::ifstream in(ActualSavePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Named by the SHA-256 of the logical name (digest by openssl dgst).
    static std::string ActualSavePath() {
        return Zelvin::Storage::PersistentFile::GetPersistentPath() +
               "/41567d4c2af64639d9cd22f8cbffda0630f0cf0233d01917a9da28469e826a50";
    }
    // Puts the text on disk directly, past the writer. It has to run before the manager that
    // should read it is built, because the save is loaded at construction.
    static void WriteSave(const std::string& text) {
        std::filesystem::create_directories(Zelvin::Storage::PersistentFile::GetPersistentPath());
        std::ofstream(ActualSavePath(), std::ios::binary) << text;
    }
    static DTOAssetBundle Row(const std::string& name, const std::string& hash) {
        DTOAssetBundle row;
        row.name = name;
        row.hash = hash;
        row.bundleType = "assetBundle";
        return row;
    }
    static std::shared_ptr<AssetBundleCSV> Catalogue(const std::string& text) {
        auto csv = std::make_shared<AssetBundleCSV>();
        csv->Parse(text);
        return csv;
    }
};

// A bundle is left alone only if it has a record, its flag is 0, the recorded hash equals the
// row's and the file is in the cache. Each case but "current" breaks one of these. In "other hash"
// the file for the row's hash is there, but the record still names HASH_B, so the bundle is
// needed.
TEST_F(VersionManagerTest, NeedRuleOverRecordFlagHashAndFile) {
    struct Case {
        const char* what;
        bool record;
        int flag;
        std::string recordedHash;
        bool fileInCache;
        bool needed;
    };
    const std::vector<Case> cases = {
        {"no record, file there", false, 0, "", true, true},
        {"current", true, 0, HASH_A, true, false},
        {"current but file gone", true, 0, HASH_A, false, true},
        {"marked", true, 1, HASH_A, true, true},
        {"other hash", true, 0, HASH_B, true, true},
    };
    for (const auto& c : cases) {
        (void)DownloadAssetFileUtil::DeleteRootDirectory();
        // Cache and save are both removed, so each case starts with an empty record and is not
        // affected by the one before.
        std::filesystem::remove(ActualSavePath());
        InitialDownloadAssetVersionManager version(SAVE_NAME);
        // Sets the record in memory directly, because UpdateBundleVersion would clear the flag and
        // the "marked" case could not be built.
        if (c.record) version.data().versions.Update("b", c.recordedHash, c.flag);
        if (c.fileInCache) {
            ASSERT_TRUE(DownloadAssetFileUtil::SaveCache(HASH_A, Zelvin::Bytes{1}).Ok());
        }
        const auto row = Row("b", HASH_A);
        EXPECT_EQ(version.IsNeedDownloadBundle(row), c.needed) << c.what;
        // The overload that works from a listing of the cache taken beforehand must agree with the
        // one that gets only the row.
        EXPECT_EQ(version.IsNeedDownloadBundle(row, DownloadAssetFileUtil::CreateInCacheAssetList()),
                  c.needed)
            << c.what;
    }
}

TEST_F(VersionManagerTest, ANewCatalogueIsRecordedWithItsMarksInTheStoredForm) {
    InitialDownloadAssetVersionManager version(SAVE_NAME);
    EXPECT_TRUE(version.IsNeedDownloadCSV("v1"));
    auto csv = Catalogue("id,name,hash,bundleType,size\n1,a," + HASH_A + ",assetBundle,1\n2,b," + HASH_B +
                         ",raw,2\n");
    // Neither bundle has a record yet, so both are entered with the catalogue's hash and marked as
    // needed.
    ASSERT_TRUE(version.UpdateNeedDownloadFlag(*csv).Ok());
    const std::string csvName(64, 'c');
    ASSERT_TRUE(DownloadAssetFileUtil::SaveCache(csvName, Zelvin::Bytes{1}).Ok());
    ASSERT_TRUE(version.UpdateCSVData("v1", csvName).Ok());
    // The text is compared exactly, because field order and spelling, isNeedownload included, are
    // the stored form that later starts must read. Keys and values are two lists matched by
    // position: the first value belongs to "a", the second to "b". The field fileName holds the
    // bundle's hash.
    EXPECT_EQ(ReadSave(),
              "{\"resourceVersion\":\"v1\",\"versions\":{\"_keys\":[\"a\",\"b\"],\"_values\":[{"
              "\"isNeedownload\":1,\"fileName\":\"" +
                  HASH_A + "\"},{\"isNeedownload\":1,\"fileName\":\"" + HASH_B + "\"}]},\"csvFileName\":\"" +
                  csvName + "\"}");
    EXPECT_FALSE(version.IsNeedDownloadCSV("v1"));
    EXPECT_TRUE(version.IsNeedDownloadCSV("v2"));
    // Read back by a new manager, as at the next start.
    InitialDownloadAssetVersionManager again(SAVE_NAME);
    EXPECT_EQ(again.resourceVersion(), "v1");
    EXPECT_EQ(again.FetchHashFromSaveData("b"), HASH_B);
    EXPECT_EQ(again.data().versions.keys(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(VersionManagerTest, AnAcceptedDownloadIsSavedOnceAndAHashChangeMarksItAgain) {
    InitialDownloadAssetVersionManager version(SAVE_NAME);
    ASSERT_TRUE(DownloadAssetFileUtil::SaveCache(HASH_A, Zelvin::Bytes{1}).Ok());
    // Accepting a download records the hash with the flag at 0. With the file already in the
    // cache, the bundle then counts as current.
    ASSERT_TRUE(version.UpdateBundleVersion(Row("a", HASH_A)).Ok());
    EXPECT_FALSE(version.IsNeedDownloadBundle(Row("a", HASH_A)));
    ASSERT_TRUE(DownloadAssetSaveWriter::Instance().Flush(ActualSavePath()).Ok());
    // With the file removed, any further write would bring it back. That it is still missing after
    // the second flush shows that repeating the same update saves nothing.
    std::filesystem::remove(ActualSavePath());
    // Nothing changed: nothing is written.
    ASSERT_TRUE(version.UpdateBundleVersion(Row("a", HASH_A)).Ok());
    ASSERT_TRUE(DownloadAssetSaveWriter::Instance().Flush(ActualSavePath()).Ok());
    EXPECT_FALSE(std::filesystem::exists(ActualSavePath()));
    auto csv = Catalogue("id,name,hash,bundleType,size\n1,a," + HASH_B + ",assetBundle,1\n");
    // The catalogue now names HASH_B while the record has HASH_A. The record takes the new hash
    // and is marked again, although the old file is still cached.
    ASSERT_TRUE(version.UpdateNeedDownloadFlag(*csv).Ok());
    EXPECT_EQ(version.FetchHashFromSaveData("a"), HASH_B);
    EXPECT_EQ(version.FindFileSaveData("a")->isNeedownload, 1);
}

// Saves leave the frame for the writer thread; what is read back, deleted or reported must still
// follow the order of the calls.
TEST_F(VersionManagerTest, SavesWrittenAwayFromTheFrameKeepTheirOrder) {
    {
        InitialDownloadAssetVersionManager version(SAVE_NAME);
        for (int i = 0; i < 50; ++i) {
            std::string hash(64, '0');
            // The digits replace the start of the 64 zeros, so the length stays the same: 49 gives
            // "49" and 62 zeros. The hashes need not differ, and 1 and 10 give the same one; the
            // count of 50 below rests on the names b0 to b49.
            hash.replace(0, std::to_string(i).size(), std::to_string(i));
            ASSERT_TRUE(version.UpdateBundleVersion(Row("b" + std::to_string(i), hash)).Ok());
        }
        // A new manager right away (no wait) reads every record: the load waits for the writes.
        InitialDownloadAssetVersionManager again(SAVE_NAME);
        EXPECT_EQ(again.data().versions.keys().size(), 50u);
        // b49 was saved last, so finding it shows that the load did not stop at an earlier state
        // of the file.
        EXPECT_EQ(again.FindFileSaveData("b49")->isNeedownload, 0);
        // A delete is not undone by a write still on its way.
        ASSERT_TRUE(again.UpdateBundleVersion(Row("late", HASH_A)).Ok());
        again.DestorySaveData();
        // Gives a write that was still queued the chance to land before the file is looked for.
        // Checking without the flush could pass merely because the write was late.
        ASSERT_TRUE(DownloadAssetSaveWriter::Instance().Flush(ActualSavePath()).Ok());
        EXPECT_FALSE(std::filesystem::exists(ActualSavePath()));
    }
    // Only whole files: no temporary file is left beside the save.
    for (const auto& entry :
         std::filesystem::directory_iterator(Zelvin::Storage::PersistentFile::GetPersistentPath()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// Saves within one frame are made into bytes once, at its end; a manager that goes before then
// still leaves its last state.
TEST_F(VersionManagerTest, SavesOfOneFrameAreWrittenOnceAtItsEndAndNoneIsLost) {
    {
        InitialDownloadAssetVersionManager version(SAVE_NAME);
        ASSERT_TRUE(version.UpdateBundleVersion(Row("a", HASH_A)).Ok());
        ASSERT_TRUE(version.UpdateBundleVersion(Row("b", HASH_B)).Ok());
        // Two updates have been made, yet the writer has been given nothing: the save waits in the
        // frame until its end.
        EXPECT_TRUE(DownloadAssetSaveWriter::Instance().PendingPaths().empty());
        EXPECT_FALSE(std::filesystem::exists(ActualSavePath()));
        // Ends the frame, which turns both updates into a single save.
        Step();
        EXPECT_NE(ReadSave().find(HASH_B), std::string::npos);
        // No step follows, so this change is still unsaved when the manager is destroyed at the
        // end of the block. Its record reaches the file only if the manager hands it over on the
        // way out.
        ASSERT_TRUE(version.UpdateBundleVersion(Row("c", HASH_A)).Ok());
    }
    EXPECT_NE(ReadSave().find("\"c\""), std::string::npos);
}

TEST_F(VersionManagerTest, AWriteThatFailedIsReportedByTheNextSave) {
    auto& writer = DownloadAssetSaveWriter::Instance();
    const std::string folder = Zelvin::Storage::PersistentFile::GetPersistentPath() + "/gone";
    // The folder is missing, as after the data root was reset: the write fails and creates nothing.
    ASSERT_TRUE(writer.Write(folder + "/file", "first").Ok());
    // Write reported success because it only queues the text. The failure happens on the writer
    // thread and comes out at the next call that asks for the result.
    ASSERT_FALSE(writer.Flush(folder + "/file").Ok());
    // The writer must not create folders itself, or a late write would bring back a data root that
    // was just removed.
    EXPECT_FALSE(std::filesystem::exists(folder));
    // Each failure is reported once.
    EXPECT_TRUE(writer.Flush(folder + "/file").Ok());
    // The earlier failure was already reported by a flush, so this call succeeds; its own write
    // then fails and is reported below.
    ASSERT_TRUE(writer.Write(folder + "/file", "second").Ok());
    EXPECT_FALSE(writer.Flush(folder + "/file").Ok());
    // Once the folder is back, the next write lands whole.
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(writer.Write(folder + "/file", "third").Ok());
    ASSERT_TRUE(writer.Flush(folder + "/file").Ok());
    std::ifstream in(folder + "/file");
    // Only the last text is in the file: the two failed ones are neither kept nor written later.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "third");
}

TEST_F(VersionManagerTest, DamagedOrUnevenSaveFilesAndDestruction) {
    WriteSave("{not json");
    {
        InitialDownloadAssetVersionManager version(SAVE_NAME);
        EXPECT_TRUE(version.data().versions.keys().empty());
        // Text that cannot be parsed gives an empty record, and the damaged file is deleted while
        // the manager is being built.
        EXPECT_FALSE(std::filesystem::exists(ActualSavePath()));
    }
    WriteSave(
        "{\"resourceVersion\":\"v3\",\"versions\":{\"_keys\":[\"a\",\"b\"],\"_values\":[{\"isNeedownload\":0,"
        "\"fileName\":\"" +
        HASH_A + "\"}]},\"csvFileName\":\"\"}");
    InitialDownloadAssetVersionManager version(SAVE_NAME);
    // The save has two keys but one value. "b" has no partner and is dropped, while "a" keeps its
    // record.
    EXPECT_EQ(version.data().versions.keys(), (std::vector<std::string>{"a"}));
    // Records whose files are missing are listed by hash.
    EXPECT_EQ(version.CreateNotExistFileListInStorage(), (std::vector<std::string>{HASH_A}));
    // The record already has flag 0 and the matching hash, so the missing file was the one thing
    // that made "a" needed.
    ASSERT_TRUE(DownloadAssetFileUtil::SaveCache(HASH_A, Zelvin::Bytes{1}).Ok());
    EXPECT_TRUE(version.IsExistCacheFindFromSaveData("a"));
    EXPECT_FALSE(version.IsNeedDownloadBundle(Row("a", HASH_A)));
    // Clears the record in memory as well as the file. "a" is needed again although its cached
    // file is still there, and the resource version is back to empty.
    version.DestorySaveData();
    EXPECT_FALSE(std::filesystem::exists(ActualSavePath()));
    EXPECT_TRUE(version.IsNeedDownloadBundle(Row("a", HASH_A)));
    EXPECT_EQ(version.resourceVersion(), "");
}

TEST(LocalVersionManager, NeedsNothingAndStoresNothing) {
    // Built without a save name and outside the headless fixture, since local mode keeps no record
    // to load or write.
    LocalDownloadAssetVersionManager version;
    DTOAssetBundle row;
    row.name = "a";
    EXPECT_FALSE(version.IsNeedDownloadBundle(row));
    EXPECT_FALSE(version.IsNeedDownloadCSV("v"));
    EXPECT_TRUE(version.CreateNotExistFileListInStorage().empty());
    // A lookup still returns an entry, and its flag is 1 although the same bundle was just
    // reported as not needed. In local mode the answer has to come from IsNeedDownloadBundle, not
    // from this flag.
    EXPECT_EQ(version.FindFileSaveData("a")->isNeedownload, 1);
}

}  // namespace
