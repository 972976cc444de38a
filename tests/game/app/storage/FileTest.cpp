/*
 * Exercises file storage on a real disk at two levels: functions that take full paths, and
 * wrappers that resolve a relative name inside a data or cache folder. Tests of the first level
 * build their paths under the fixture's root and often check the raw bytes on disk, so a save and
 * a load that share the same mistake cannot hide it. The central rule is that a save writes a
 * temporary file beside the target and then renames it, so a failure at either step leaves the
 * target as it was. Open files are exclusive, which is why several tests close a handle before
 * they touch the path again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StorageTestRoot.h"
#include "app/storage/File.h"
#include "app/storage/LocalFile.h"
#include "app/storage/PersistentFile.h"
#include "app/storage/StorageError.h"
#include "app/storage/TemporaryFile.h"

using Zelvin::Bytes;
using Zelvin::Storage::File;
using Zelvin::Storage::LocalFile;
using Zelvin::Storage::PersistentFile;
using Zelvin::Storage::StorageError;
using Zelvin::Storage::TemporaryFile;

namespace {

class LocalFileTest : public StorageTest::StorageTestRoot {};

TEST_F(LocalFileTest, SaveCreatesFoldersAndReplacesTheWholeContent) {
    const std::string path = _root.string() + "/a/b/c/file.txt";
    ASSERT_TRUE(LocalFile::Save(path, std::string_view("0123456789")).Ok());
    // The second text is shorter on purpose: overwriting in place without truncation would leave
    // "abc3456789", ten bytes in place of three.
    ASSERT_TRUE(LocalFile::Save(path, std::string_view("abc")).Ok());
    EXPECT_EQ(ReadRaw(path), "abc");
    EXPECT_EQ(std::filesystem::file_size(path), 3u);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(LocalFileTest, TextIsUtf8WithoutByteOrderMark) {
    const std::string path = _root.string() + "/text.txt";
    ASSERT_TRUE(LocalFile::Save(path, std::string_view("セーブ")).Ok());
    // Three characters of three bytes each make nine bytes. A byte order mark would put EF BB BF
    // in front and make it twelve.
    EXPECT_EQ(ReadRawBytes(path), (Bytes{0xE3, 0x82, 0xBB, 0xE3, 0x83, 0xBC, 0xE3, 0x83, 0x96}));
    EXPECT_EQ(LocalFile::LoadString(path).Value(), "セーブ");
    // Neither byte survives text handling: 0x00 ends a C string, and 0xFF never occurs in valid
    // UTF-8. The byte overload must store both unchanged.
    const Bytes raw{0x00, 0xFF, 0x10};
    ASSERT_TRUE(LocalFile::Save(path, raw).Ok());
    EXPECT_EQ(LocalFile::LoadByte(path).Value(), raw);
}

// Loading a missing file is an error with its own code, while deleting a missing file or folder
// succeeds, so callers can delete without checking first.
TEST_F(LocalFileTest, MissingFilesFailToLoadAndDeleteQuietly) {
    const std::string path = _root.string() + "/missing";
    auto bytes = LocalFile::LoadByte(path);
    ASSERT_FALSE(bytes.Ok());
    EXPECT_EQ(bytes.GetError().Code<StorageError>(), StorageError::FileNotFound);
    EXPECT_FALSE(LocalFile::LoadString(path).Ok());
    EXPECT_TRUE(LocalFile::Delete(path).Ok());
    EXPECT_TRUE(LocalFile::DeleteDirectory(_root.string() + "/no/such/folder").Ok());
    EXPECT_FALSE(LocalFile::IsExistsFile(path));
    // A name of blanks alone counts as not existing.
    EXPECT_FALSE(File::IsExistFile("  "));
}

// A crash after the temporary file was written but before the rename leaves that file behind;
// the old content must still be what loads, and the next save must succeed.
TEST_F(LocalFileTest, StrayTemporaryFileFromACrashLeavesOldContentIntact) {
    const std::string path = _root.string() + "/record";
    ASSERT_TRUE(LocalFile::Save(path, std::string_view("old content")).Ok());
    WriteRaw(path + std::string(LocalFile::TEMPORARY_SUFFIX), "new con");
    // Load before the next save, while the stray file is still there, to show that loading ignores
    // it.
    EXPECT_EQ(LocalFile::LoadString(path).Value(), "old content");
    ASSERT_TRUE(LocalFile::Save(path, std::string_view("new content")).Ok());
    EXPECT_EQ(ReadRaw(path), "new content");
    EXPECT_FALSE(std::filesystem::exists(path + std::string(LocalFile::TEMPORARY_SUFFIX)));
}

TEST_F(LocalFileTest, FailedWriteLeavesOldContentIntact) {
    const std::string path = _root.string() + "/record";
    ASSERT_TRUE(LocalFile::Save(path, std::string_view("old content")).Ok());
    // The temporary file cannot be created: something else sits at its name.
    std::filesystem::create_directories(path + ".tmp/blocker");
    // The save has to stop at its first step. Falling back to writing straight into the target
    // would lose the old content, which the last check would catch.
    auto status = LocalFile::Save(path, std::string_view("new content"));
    EXPECT_FALSE(status.Ok());
    EXPECT_EQ(ReadRaw(path), "old content");
}

TEST_F(LocalFileTest, FailedRenameLeavesTargetAndRemovesTemporaryFile) {
    // A folder at the target cannot be replaced by a file.
    const std::string path = _root.string() + "/target";
    // Here the temporary file can be written and only the rename fails, so this covers the cleanup
    // after a late failure. The inner folder shows that the target was not emptied to make room.
    std::filesystem::create_directories(path + "/inside");
    auto status = LocalFile::Save(path, std::string_view("content"));
    EXPECT_FALSE(status.Ok());
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(LocalFileTest, TextIsReadInTheEncodingTheCallerNames) {
    const std::string path = _root.string() + "/sjis.csv";
    // "id,名前" in Shift_JIS.
    WriteRaw(path, "id,\x96\xbc\x91\x4f");
    EXPECT_EQ(LocalFile::LoadString(path, "Shift_JIS").Value(), "id,名前");
    auto file = File::OpenReadOnly(path);
    ASSERT_TRUE(file.Ok());
    EXPECT_EQ(file.Value().Read("Shift_JIS").Value(), "id,名前");
    // The handle must be released first: a path held open refuses a second open, and the load
    // below would then fail for that reason and not for its encoding.
    file.Value().Close();
    auto unknown = LocalFile::LoadString(path, "no-such-encoding");
    ASSERT_FALSE(unknown.Ok());
    EXPECT_EQ(unknown.GetError().Code<StorageError>(), StorageError::InvalidEncoding);
    // The failed read closed the file.
    EXPECT_TRUE(File::Open(path, File::FileMode::Open).Ok());
    // The raw bytes are copied without conversion, so the wrapper's load has to decode Shift_JIS
    // itself.
    ASSERT_TRUE(PersistentFile::Save("sjis.csv", ReadRawBytes(path)).Ok());
    EXPECT_EQ(PersistentFile::LoadString("sjis.csv", "Shift_JIS").Value(), "id,名前");
}

TEST_F(LocalFileTest, OpenFileIsNotShared) {
    const std::string path = _root.string() + "/locked";
    ASSERT_TRUE(LocalFile::Save(path, std::string_view("x")).Ok());
    auto first = File::OpenReadOnly(path);
    ASSERT_TRUE(first.Ok());
    // The first handle is still open, so even a second open from the same process is refused.
    auto second = File::Open(path, File::FileMode::Open);
    ASSERT_FALSE(second.Ok());
    EXPECT_EQ(second.GetError().Code<StorageError>(), StorageError::SharingViolation);
    // Nor is it replaced by a save while it is held.
    auto replaced = LocalFile::Save(path, std::string_view("new"));
    ASSERT_FALSE(replaced.Ok());
    EXPECT_EQ(replaced.GetError().Code<StorageError>(), StorageError::SharingViolation);
    // A rename could replace an open file on some platforms, so the refusal is confirmed by the
    // content as well as by the error code.
    EXPECT_EQ(ReadRaw(path), "x");
    first.Value().Close();
    // Closing twice must be harmless, and the open that follows shows that the lock is gone.
    first.Value().Close();
    EXPECT_TRUE(File::Open(path, File::FileMode::Open).Ok());
}

class FolderFileTest : public StorageTest::StorageTestRoot {};

// The persistent and temporary wrappers differ in their root, Data or Cache, and a name may
// contain subfolders, as "sub/x" does.
TEST_F(FolderFileTest, NamesJoinTheirFolder) {
    EXPECT_EQ(PersistentFile::GetPersistentPath(),
              Engine::Application::PersistentDataPath() + "/Application/Data");
    EXPECT_EQ(TemporaryFile::GetTemporaryPath(),
              Engine::Application::PersistentDataPath() + "/Application/Cache");
    EXPECT_EQ(PersistentFile::AppendPersistentPath("x").Value(), DataFolder() + "/x");
    EXPECT_EQ(TemporaryFile::AppendTemporaryPath("sub/x").Value(), CacheFolder() + "/sub/x");

    ASSERT_TRUE(PersistentFile::Save("x", std::string_view("data")).Ok());
    EXPECT_EQ(ReadRaw(DataFolder() + "/x"), "data");
    EXPECT_TRUE(PersistentFile::Exists("x"));
    EXPECT_EQ(PersistentFile::LoadString("x").Value(), "data");
    ASSERT_TRUE(PersistentFile::Delete("x").Ok());
    EXPECT_FALSE(PersistentFile::Exists("x"));
}

TEST_F(FolderFileTest, NamesThatLeaveTheFolderAreRefused) {
    // Each name breaks the rule differently. "a/../../b" goes down one level and up two, so it
    // ends outside the folder although it starts inside. The explicit length 3 keeps the embedded
    // zero; without it the view would end at "a", a valid name. The empty name would stand for the
    // folder itself.
    const std::string_view names[] = {
        "../escape", "a/../../b", "/etc/passwd", "a\\b", std::string_view("a\0b", 3), ""};
    for (auto name : names) {
        SCOPED_TRACE(std::string(name));
        auto path = PersistentFile::AppendPersistentPath(name);
        ASSERT_FALSE(path.Ok());
        // The refusal comes from joining the path, and the operations below must all report it as
        // a failure, with Exists answering false.
        EXPECT_EQ(path.GetError().Code<StorageError>(), StorageError::InvalidFileName);
        EXPECT_FALSE(TemporaryFile::Save(name, std::string_view("x")).Ok());
        EXPECT_FALSE(PersistentFile::LoadByte(name).Ok());
        EXPECT_FALSE(PersistentFile::Delete(name).Ok());
        EXPECT_FALSE(PersistentFile::Exists(name));
    }
    EXPECT_FALSE(std::filesystem::exists(_root / "escape"));
}

TEST_F(FolderFileTest, DeleteRootDirectoryEmptiesTheCacheUntilTheNextSave) {
    ASSERT_TRUE(TemporaryFile::Save("a", std::string_view("1")).Ok());
    ASSERT_TRUE(TemporaryFile::Save("b/c", std::string_view("2")).Ok());
    ASSERT_TRUE(PersistentFile::Save("kept", std::string_view("3")).Ok());
    // Removes the cache folder itself, including the nested "b/c". The data folder is its sibling
    // and must stay untouched, and the later save has to create the cache folder again.
    ASSERT_TRUE(TemporaryFile::DeleteRootDirectory().Ok());
    EXPECT_FALSE(std::filesystem::exists(CacheFolder()));
    EXPECT_TRUE(PersistentFile::Exists("kept"));
    ASSERT_TRUE(TemporaryFile::Save("a", std::string_view("4")).Ok());
    EXPECT_EQ(TemporaryFile::LoadString("a").Value(), "4");
}

}  // namespace

namespace {

// Reads go through a fixed buffer: sizes around its length and several of its lengths.
TEST_F(LocalFileTest, LoadByteReadsWholeFilesAcrossReadChunks) {
    constexpr size_t CHUNK = 64 * 1024;
    // An empty file, then one byte below, at and above the buffer length of 65536. 3 * CHUNK + 5
    // ends in a short read of 5 bytes, while 9 << 20 is exactly 144 full buffers, so the end only
    // shows as a read of nothing.
    for (size_t size : {size_t{0}, size_t{1}, CHUNK - 1, CHUNK, CHUNK + 1, 3 * CHUNK + 5, size_t{9} << 20}) {
        SCOPED_TRACE(size);
        const std::string path = _root.string() + "/bytes.bin";
        const Bytes content = StorageTest::PatternBytes(size);
        ASSERT_TRUE(LocalFile::Save(path, content).Ok());
        auto loaded = LocalFile::LoadByte(path);
        ASSERT_TRUE(loaded.Ok());
        EXPECT_TRUE(loaded.Value() == content);
    }
}

TEST_F(LocalFileTest, ReadAtStopsAtTheEndOfTheFile) {
    const std::string path = _root.string() + "/bytes.bin";
    const Bytes content = StorageTest::PatternBytes(100);
    ASSERT_TRUE(LocalFile::Save(path, content).Ok());
    auto file = File::OpenReadOnly(path);
    ASSERT_TRUE(file.Ok());
    std::uint8_t buffer[64];
    struct Case {
        std::uint64_t offset;
        size_t expected;
    };
    // The file has 100 bytes and the buffer 64. Offset 0 fills the buffer, and offset 40 leaves
    // 100 - 40 = 60 bytes. At offset 100 or beyond, the result is a successful read of zero bytes,
    // not an error.
    for (const Case c : {Case{0, 64}, Case{40, 60}, Case{99, 1}, Case{100, 0}, Case{5000, 0}}) {
        SCOPED_TRACE(c.offset);
        auto n = file.Value().ReadAt(c.offset, buffer);
        ASSERT_TRUE(n.Ok());
        ASSERT_EQ(n.Value(), c.expected);
        EXPECT_TRUE(std::equal(buffer, buffer + c.expected, content.begin() + static_cast<long>(c.offset)));
    }
    file.Value().Close();
    // A closed file is an error, unlike an offset past the end, which gives zero.
    EXPECT_FALSE(file.Value().ReadAt(0, buffer).Ok());
}

}  // namespace

TEST_F(LocalFileTest, FileNamesListsOnlyPlainFilesAndIsEmptyForAMissingFolder) {
    const std::string folder = _root.string() + "/listing";
    EXPECT_TRUE(LocalFile::FileNames(folder).empty());
    // Written in reverse order, because the expected list is sorted by name. Neither the folder
    // "sub" nor the file inside it may appear.
    WriteRaw(folder + "/b", "2");
    WriteRaw(folder + "/a", "1");
    std::filesystem::create_directories(folder + "/sub");
    WriteRaw(folder + "/sub/c", "3");
    EXPECT_EQ(LocalFile::FileNames(folder), (std::vector<std::string>{"a", "b"}));
}

TEST_F(LocalFileTest, MoveReplacesTheTargetAndFailsForAMissingSource) {
    const std::string from = _root.string() + "/from";
    const std::string to = _root.string() + "/to";
    WriteRaw(from, "new");
    WriteRaw(to, "old");
    ASSERT_TRUE(LocalFile::Move(from, to).Ok());
    EXPECT_EQ(ReadRaw(to), "new");
    EXPECT_FALSE(std::filesystem::exists(from));
    // The first move consumed the source, so the same call now fails, and it must do so without
    // removing the existing target.
    EXPECT_FALSE(LocalFile::Move(from, to).Ok());
    EXPECT_EQ(ReadRaw(to), "new");
}
