/*
 * Checks reading and writing of zip archives against stored fixtures, against archives the code
 * writes itself, and against the zip and unzip programs. Round trips alone would miss an error
 * made the same way in both directions, so some tests also read header bytes directly or let the
 * external program do one half. Those programs must be installed for the password test to pass.
 */
#include "app/storage/ZipUtil.h"

#include <gtest/gtest.h>

#include <cstdio>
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

// A missing fixture gives empty bytes rather than an error, so the failure shows up later, in the
// test that uses them.
Bytes ReadFixture(const std::string& name) {
    std::ifstream in(Fixture(name), std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    return Bytes(text.begin(), text.end());
}

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// The names come in the order of the container, sorted by name, which need not be the order inside
// the archive.
std::vector<std::string> Names(const ZipUtil::Files& files) {
    std::vector<std::string> names;
    for (const auto& [name, data] : files)
        names.push_back(name);
    return names;
}

// Runs a command line; its standard output and whether it exited with 0.
std::pair<std::string, bool> RunCommand(const std::string& command) {
    std::FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return {"", false};
    std::string out;
    char buffer[4096];
    // Reads until the end of the output before pclose(), so that a command with much output is not
    // stopped by a full pipe.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    // pclose() returns the wait status, which is 0 just when the shell exited with 0. A command
    // that could not be found therefore gives false as well.
    return {out, ::pclose(pipe) == 0};
}

// Makes the path a single shell word even with spaces in it; the path must not contain a single
// quote itself.
std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// The general-purpose flags and the method of the first entry's local header.
std::pair<unsigned, unsigned> FirstEntryFlagsAndMethod(const Bytes& archive) {
    // The flags are at offset 6 and the method at offset 8, two bytes each with the low byte
    // first: the bytes 00 08 read as 0x0800. Ten bytes are thus the least that can be read.
    if (archive.size() < 10) return {0, 0};
    return {archive[6] | archive[7] << 8u, archive[8] | archive[9] << 8u};
}

class ZipUtilTest : public StorageTest::StorageTestRoot {};

TEST_F(ZipUtilTest, UnzipGivesEveryFileEntryByName) {
    auto files = ZipUtil::Unzip(ReadFixture("plain.zip"));
    ASSERT_TRUE(files.Ok()) << files.GetError().message;
    EXPECT_EQ(Names(files.Value()), (std::vector<std::string>{"b.txt", "dir/a.csv"}));
    EXPECT_EQ(files.Value().at("dir/a.csv"), ToBytes("id,name\n1,alice\n"));
    EXPECT_EQ(files.Value().at("b.txt"), ToBytes("hello"));

    // The source is chosen by type: Bytes and a stream are the archive itself, a string is the
    // path to one. All three must give the same entries.
    std::ifstream stream(Fixture("plain.zip"), std::ios::binary);
    EXPECT_EQ(ZipUtil::Unzip(stream).Value(), files.Value());
    EXPECT_EQ(ZipUtil::Unzip(Fixture("plain.zip")).Value(), files.Value());
}

TEST_F(ZipUtilTest, UnzipOfAMissingPathFailsAndCreatesNothing) {
    const std::string path = _root.string() + "/missing.zip";
    auto files = ZipUtil::Unzip(path);
    ASSERT_FALSE(files.Ok());
    EXPECT_EQ(files.GetError().Code<StorageError>(), StorageError::FileNotFound);
    // Opening for reading must not leave an empty file behind at the missing path.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ZipUtilTest, ProtectedArchivesOfEitherSchemeNeedTheirPassword) {
    for (const char* fixture : {"protected.zip", "protected-aes.zip"}) {
        SCOPED_TRACE(fixture);
        const Bytes archive = ReadFixture(fixture);
        auto opened = ZipUtil::Unzip(archive, "test-pass");
        ASSERT_TRUE(opened.Ok()) << opened.GetError().message;
        EXPECT_EQ(opened.Value(), (ZipUtil::Files{{"secret.txt", ToBytes("秘密の値")}}));
        EXPECT_FALSE(ZipUtil::Unzip(archive, "wrong-pass").Ok());
        // Without a password the call must fail as a whole, not return the entry with its
        // encrypted content.
        EXPECT_FALSE(ZipUtil::Unzip(archive).Ok());
    }
}

TEST_F(ZipUtilTest, FetchCsvReadsTheFirstFileEntryInArchiveOrder) {
    // dir/a.csv comes first in the archive although b.txt sorts first by name.
    EXPECT_EQ(ZipUtil::FetchCSV(ReadFixture("plain.zip")).Value(), "id,name\n1,alice\n");
    // An archive with folders but no file is an error, so that a caller can tell it from an empty
    // CSV.
    auto none = ZipUtil::FetchCSV(ReadFixture("folders-only.zip"));
    ASSERT_FALSE(none.Ok());
    EXPECT_EQ(none.GetError().Code<StorageError>(), StorageError::ZipError);
}

TEST_F(ZipUtilTest, IsZipFileJudgesTheArchiveDirectory) {
    EXPECT_TRUE(ZipUtil::IsZipFile(ReadFixture("plain.zip")));
    // The directory can be read without the password, so a protected archive counts as a zip file.
    EXPECT_TRUE(ZipUtil::IsZipFile(ReadFixture("protected.zip")));
    EXPECT_FALSE(ZipUtil::IsZipFile(Bytes{}));
    EXPECT_FALSE(ZipUtil::IsZipFile(ToBytes("PK not really an archive")));
    Bytes cut = ReadFixture("plain.zip");
    // The end record of an archive is at least 22 bytes long and stands last. Cutting 10 bytes
    // breaks it while the entries before it stay whole, so a check of the leading "PK" would still
    // accept this file.
    cut.resize(cut.size() - 10);
    EXPECT_FALSE(ZipUtil::IsZipFile(cut));
}

TEST_F(ZipUtilTest, ZipWritesArchivesThatReadBack) {
    const std::string out = _root.string() + "/out.zip";
    const ZipUtil::Files files{{"日本語.csv", ToBytes("a,b\n")}, {"sub/x.bin", Bytes{0, 1, 2, 255}}};
    ASSERT_TRUE(ZipUtil::Zip(out, files).Ok());
    auto back = ZipUtil::Unzip(out);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value(), files);

    // Replaced, and protected this time.
    ASSERT_TRUE(ZipUtil::Zip(out, ZipUtil::Files{{"only", ToBytes("one")}}, "zip-pass").Ok());
    EXPECT_FALSE(ZipUtil::Unzip(out).Ok());
    auto opened = ZipUtil::Unzip(out, "zip-pass");
    ASSERT_TRUE(opened.Ok()) << opened.GetError().message;
    EXPECT_EQ(Names(opened.Value()), (std::vector<std::string>{"only"}));
}

TEST_F(ZipUtilTest, ProtectedArchivesUseTheTraditionalSchemeBothWaysWithInfoZip) {
    // Written by zip -P, read here.
    const std::string folder = _root.string() + "/in";
    WriteRaw(folder + "/a.txt", "alpha");
    WriteRaw(folder + "/sub/b.csv", "id\n1\n");
    const std::string theirs = _root.string() + "/theirs.zip";
    // The cd makes the entry names relative, "a.txt" and "sub/b.csv", as the comparison below
    // expects. The space in the password shows that it is used whole.
    ASSERT_TRUE(RunCommand("cd " + Quoted(folder) + " && zip -q -P 'p@ss word' " + Quoted(theirs) +
                           " a.txt sub/b.csv")
                    .second)
        << "the zip program is needed (scripts/setup installs it)";
    auto read = ZipUtil::Unzip(theirs, "p@ss word");
    ASSERT_TRUE(read.Ok()) << read.GetError().message;
    EXPECT_EQ(read.Value(), (ZipUtil::Files{{"a.txt", ToBytes("alpha")}, {"sub/b.csv", ToBytes("id\n1\n")}}));
    EXPECT_FALSE(ZipUtil::Unzip(theirs, "wrong").Ok());

    // Written here, read by unzip -P.
    const std::string ours = _root.string() + "/ours.zip";
    ASSERT_TRUE(
        ZipUtil::Zip(ours, ZipUtil::Files{{"c.txt", ToBytes("gamma gamma gamma")}}, "p@ss word").Ok());
    const auto [flags, method] = FirstEntryFlagsAndMethod(ReadRawBytes(ours));
    EXPECT_EQ(flags & 1u, 1u);  // encrypted
    EXPECT_EQ(method, 8u);      // deflated, not the AES marker 99
    // With -p the content goes to standard output, where RunCommand can collect it, and no file is
    // extracted.
    auto extracted = RunCommand("unzip -P 'p@ss word' -p " + Quoted(ours) + " c.txt");
    ASSERT_TRUE(extracted.second) << "the unzip program is needed (scripts/setup installs it)";
    EXPECT_EQ(extracted.first, "gamma gamma gamma");
    EXPECT_FALSE(RunCommand("unzip -P wrong -p " + Quoted(ours) + " c.txt").second);
}

TEST_F(ZipUtilTest, EntryNamesAreStoredInTheEncodingAsked) {
    const std::string out = _root.string() + "/sjis.zip";
    ASSERT_TRUE(ZipUtil::Zip(out, ZipUtil::Files{{"名前.csv", ToBytes("x")}}, {}, "Shift_JIS").Ok());
    const Bytes archive = ReadRawBytes(out);
    // "名前" in Shift_JIS, right after the 30-byte local header, without the UTF-8 flag (bit 11).
    ASSERT_GT(archive.size(), 36u);
    // Two characters of two bytes each fill offsets 30 to 33; the ".csv" follows.
    EXPECT_EQ(Bytes(archive.begin() + 30, archive.begin() + 34), (Bytes{0x96, 0xBC, 0x91, 0x4F}));
    EXPECT_EQ(FirstEntryFlagsAndMethod(archive).first & 0x800u, 0u);

    // With no encoding named, the name is stored as UTF-8 and bit 11 has to say so, or other
    // programs may read it in a local encoding.
    ASSERT_TRUE(ZipUtil::Zip(out, ZipUtil::Files{{"名前.csv", ToBytes("x")}}).Ok());
    EXPECT_EQ(FirstEntryFlagsAndMethod(ReadRawBytes(out)).first & 0x800u, 0x800u);

    auto unknown =
        ZipUtil::Zip(_root.string() + "/none.zip", ZipUtil::Files{{"a", {}}}, {}, "no-such-encoding");
    ASSERT_FALSE(unknown.Ok());
    EXPECT_EQ(unknown.GetError().Code<StorageError>(), StorageError::InvalidEncoding);
    // The encoding is rejected without leaving a partial archive at the target path.
    EXPECT_FALSE(std::filesystem::exists(_root.string() + "/none.zip"));
}

TEST_F(ZipUtilTest, ExtractionBeyondItsLimitsFailsInsteadOfFillingMemory) {
    const std::string out = _root.string() + "/bomb.zip";
    // Zeros compress to almost nothing: 3 MiB of content in a few kilobytes.
    ZipUtil::Files files{{"a", Bytes(1u << 20)}, {"b", Bytes(1u << 20)}, {"c", Bytes(1u << 20)}};
    ASSERT_TRUE(ZipUtil::Zip(out, files).Ok());
    // The content is 3,145,728 bytes and the archive under 65,536, so the limits have to act on
    // the extracted size, not on that of the archive.
    ASSERT_LT(std::filesystem::file_size(out), 64u * 1024u);
    struct Case {
        const char* name;
        ZipUtil::Limits limits;
        bool fits;
    };
    // The limits are bytes per entry, bytes in total and number of entries, and each is inclusive.
    // Entries of 1,048,576 bytes pass a limit of that size and fail one of 1,048,575; the total of
    // 3,145,728 fails 3,145,727. Each failing case breaks one limit and leaves the other two wide
    // enough, so it shows that this limit is checked by itself.
    const Case cases[] = {
        {"defaults", {}, true},
        {"exactly the content", {1u << 20, 3u << 20, 3}, true},
        {"one entry too large", {(1u << 20) - 1, 1u << 30, 10}, false},
        {"too much in total", {1u << 20, (3u << 20) - 1, 10}, false},
        {"too many entries", {1u << 30, 1u << 30, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = ZipUtil::Unzip(out, {}, c.limits);
        EXPECT_EQ(read.Ok(), c.fits);
        if (!c.fits) {
            EXPECT_EQ(read.GetError().Code<StorageError>(), StorageError::ZipTooLarge);
        }
    }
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
    // A folder's own name starts the names of its entries, at any depth, while a single file is
    // stored under its bare name without the path leading to it.
    EXPECT_EQ(Names(back.Value()), (std::vector<std::string>{"pack/a.txt", "pack/deep/b.txt", "single.txt"}));
    // A path that does not exist fails the call instead of being skipped.
    EXPECT_FALSE(ZipUtil::Zip(out, std::vector<std::string>{_root.string() + "/none"}).Ok());
}

}  // namespace
