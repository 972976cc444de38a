#include "app/storage/ZipUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "StorageTestRoot.h"
#include "app/storage/StorageError.h"

namespace {

using Zelvin::Bytes;
using Zelvin::Storage::StorageError;
using Zelvin::Util::ZipUtil;

std::string Fixture(const std::string& name) {
    return std::string(STORAGE_TEST_DATA_DIR) + "/" + name;
}

Bytes ReadFixture(const std::string& name) {
    std::ifstream in(Fixture(name), std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    return Bytes(text.begin(), text.end());
}

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::vector<std::string> Names(const ZipUtil::Entries& entries) {
    std::vector<std::string> names;
    for (const auto& e : entries)
        names.push_back(e.name);
    return names;
}

class ZipUtilTest : public StorageTest::StorageTestRoot {};

TEST_F(ZipUtilTest, UnzipGivesFileEntriesInArchiveOrder) {
    auto entries = ZipUtil::Unzip(ReadFixture("plain.zip"));
    ASSERT_TRUE(entries.Ok()) << entries.GetError().message;
    EXPECT_EQ(Names(entries.Value()), (std::vector<std::string>{"dir/a.csv", "b.txt"}));
    EXPECT_EQ(entries.Value()[0].data, ToBytes("id,name\n1,alice\n"));
    EXPECT_EQ(entries.Value()[1].data, ToBytes("hello"));

    std::ifstream stream(Fixture("plain.zip"), std::ios::binary);
    EXPECT_EQ(Names(ZipUtil::Unzip(stream).Value()), Names(entries.Value()));
    EXPECT_EQ(Names(ZipUtil::Unzip(Fixture("plain.zip")).Value()), Names(entries.Value()));
}

TEST_F(ZipUtilTest, UnzipOfAMissingPathFailsAndCreatesNothing) {
    const std::string path = _root.string() + "/missing.zip";
    auto entries = ZipUtil::Unzip(path);
    ASSERT_FALSE(entries.Ok());
    EXPECT_EQ(entries.GetError().Code<StorageError>(), StorageError::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ZipUtilTest, PasswordProtectedArchiveNeedsItsPassword) {
    const Bytes archive = ReadFixture("protected.zip");
    auto opened = ZipUtil::Unzip(archive, "test-pass");
    ASSERT_TRUE(opened.Ok()) << opened.GetError().message;
    ASSERT_EQ(opened.Value().size(), 1u);
    EXPECT_EQ(opened.Value()[0].data, ToBytes("秘密の値"));
    EXPECT_FALSE(ZipUtil::Unzip(archive, "wrong-pass").Ok());
    EXPECT_FALSE(ZipUtil::Unzip(archive).Ok());
}

TEST_F(ZipUtilTest, FetchCsvReadsTheFirstFileEntry) {
    EXPECT_EQ(ZipUtil::FetchCSV(ReadFixture("plain.zip")).Value(), "id,name\n1,alice\n");
    auto none = ZipUtil::FetchCSV(ReadFixture("folders-only.zip"));
    ASSERT_FALSE(none.Ok());
    EXPECT_EQ(none.GetError().Code<StorageError>(), StorageError::ZipError);
}

TEST_F(ZipUtilTest, IsZipFileJudgesTheArchiveDirectory) {
    EXPECT_TRUE(ZipUtil::IsZipFile(ReadFixture("plain.zip")));
    EXPECT_TRUE(ZipUtil::IsZipFile(ReadFixture("protected.zip")));
    EXPECT_FALSE(ZipUtil::IsZipFile(Bytes{}));
    EXPECT_FALSE(ZipUtil::IsZipFile(ToBytes("PK not really an archive")));
    Bytes cut = ReadFixture("plain.zip");
    cut.resize(cut.size() - 10);
    EXPECT_FALSE(ZipUtil::IsZipFile(cut));
}

TEST_F(ZipUtilTest, ZipWritesArchivesThatReadBack) {
    const std::string out = _root.string() + "/out.zip";
    const ZipUtil::Entries files{{"日本語.csv", ToBytes("a,b\n")}, {"sub/x.bin", Bytes{0, 1, 2, 255}}};
    ASSERT_TRUE(ZipUtil::Zip(out, files).Ok());
    auto back = ZipUtil::Unzip(out);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(Names(back.Value()), (std::vector<std::string>{"日本語.csv", "sub/x.bin"}));
    EXPECT_EQ(back.Value()[1].data, (Bytes{0, 1, 2, 255}));

    // Replaced, and protected this time.
    ASSERT_TRUE(ZipUtil::Zip(out, ZipUtil::Entries{{"only", ToBytes("one")}}, "zip-pass").Ok());
    EXPECT_FALSE(ZipUtil::Unzip(out).Ok());
    auto opened = ZipUtil::Unzip(out, "zip-pass");
    ASSERT_TRUE(opened.Ok()) << opened.GetError().message;
    EXPECT_EQ(Names(opened.Value()), (std::vector<std::string>{"only"}));
}

TEST_F(ZipUtilTest, ZipOfPathsAddsFoldersWithTheirContent) {
    const std::string folder = _root.string() + "/pack";
    WriteRaw(folder + "/a.txt", "A");
    WriteRaw(folder + "/deep/b.txt", "B");
    WriteRaw(_root.string() + "/single.txt", "S");
    const std::string out = _root.string() + "/paths.zip";
    ASSERT_TRUE(ZipUtil::Zip(out, std::vector<std::string>{folder, _root.string() + "/single.txt"}).Ok());
    auto back = ZipUtil::Unzip(out);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(Names(back.Value()), (std::vector<std::string>{"pack/a.txt", "pack/deep/b.txt", "single.txt"}));
    EXPECT_FALSE(ZipUtil::Zip(out, std::vector<std::string>{_root.string() + "/none"}).Ok());
}

}  // namespace
