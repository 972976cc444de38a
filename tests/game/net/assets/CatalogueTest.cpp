/*
 * Checks the way from a catalogue text to bundle files on disk. The first tests cover the plain
 * rules: error codes, type names, parsing, and the hashes that name and verify cached files. The
 * later ones fetch catalogues from a loopback server through the shared DownloadManager, where a
 * transfer ends in either the finish or the error callback. A catalogue that cannot be fetched,
 * parsed or accepted must leave the table already in use untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "app/storage/CryptoUtil.h"
#include "content/ContentHashes.h"
#include "net/assets/BundleCSV.h"
#include "net/assets/DownloadAssetFileUtil.h"
#include "net/assets/DownloadEventHandler.h"
#include "net/assets/DownloadManager.h"

namespace {

using Tools::DevFault;
using Zelvin::Game::DownloadManager;
using namespace Zelvin::Networking::DownloadAsset;
using Zelvin::Networking::HTTP::ErrorResponseData;
using Zelvin::Networking::HTTP::HTTPResult;

// How the transfer ended is looked at before the status code, so a 403 that timed out is a Timeout
// and a 404 that was aborted is Aborted. The status decides only for a plain Error.
TEST(DownloadAssetRecords, TransferFailuresMapToOneCodeInRuleOrder) {
    struct Case {
        std::optional<ErrorResponseData> error;
        ErrorType expected;
    };
    const std::vector<Case> cases = {
        {ErrorResponseData(403, "", HTTPResult::TimedOut), ErrorType::Timeout},
        {ErrorResponseData(404, "", HTTPResult::Aborted), ErrorType::Aborted},
        {ErrorResponseData(403, "", HTTPResult::Error), ErrorType::Error403},
        {ErrorResponseData(404, "", HTTPResult::Error), ErrorType::Error404},
        {ErrorResponseData(500, "", HTTPResult::ServerError), ErrorType::Unknown},
        {std::nullopt, ErrorType::Unknown},
    };
    // The -1 labels the case without any error data in a failure message.
    for (const auto& c : cases)
        EXPECT_EQ(ToErrorType(c.error), c.expected) << (c.error ? c.error->statusCode : -1);
}

// Matching is exact and case counts. The empty text stands for none, while the word "none" itself
// is not accepted.
TEST(DownloadAssetRecords, BundleTypeTextIsAnExactMemberName) {
    struct Case {
        std::string text;
        std::optional<BundleType> expected;
    };
    const std::vector<Case> cases = {
        {"", BundleType::none},   {"assetBundle", BundleType::assetBundle},
        {"zip", BundleType::zip}, {"master", BundleType::master},
        {"raw", BundleType::raw}, {"Raw", std::nullopt},
        {"none", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseBundleType(c.text), c.expected) << c.text;
    // Where ParseBundleType finds no match, the record falls back to none instead of failing.
    EXPECT_EQ(DownloadBundleInfo("a", "h", "Raw").type, BundleType::none);
}

// Chaining one handler to another passes on how a download ends, but not its progress.
TEST(DownloadAssetRecords, AddEventTakesFinishAndErrorButNotProgress) {
    std::vector<std::string> calls;
    // The target has no error callback of its own. Invoking its error event must still reach the
    // one that was added.
    DownloadEventHandler target([&](const DownloadBundleInfo&) { calls.push_back("t finish"); }, {});
    DownloadEventHandler other([&](const DownloadBundleInfo&) { calls.push_back("o finish"); },
                               [&](ErrorType, const std::string&) { calls.push_back("o error"); });
    other.AddProgressEvent([&](const ProgressInfo&) { calls.push_back("o progress"); });
    target.AddEvent(other);
    target.InvokeFinishEvent({});
    target.InvokeErrorFinishEvent(ErrorType::Aborted, "x");
    target.InvokeProgress({});
    // The target's own callback runs before the added one, and "o progress" is missing although
    // the target's progress was invoked.
    EXPECT_EQ(calls, (std::vector<std::string>{"t finish", "o finish", "o error"}));
    EXPECT_FLOAT_EQ((ProgressInfo{"b", 0.25f, 0.75f}.progressValue()), 0.5f);
}

TEST(DownloadAssetRecords, MasterRowsAreTrackedByPathAndNameWithoutCsv) {
    DTOMastarDataBundle row;
    row.name = "card.csv";
    // With an empty path the name stands alone, with no slash in front.
    EXPECT_EQ(row.identify(), "card");
    row.path = "master/card";
    row.name = "a.csv.csv";
    // Each trailing .csv is removed, not just the last, and the path is joined on with a slash.
    EXPECT_EQ(row.identify(), "master/card/a");
}

// Well-formed in every column, with hashes of 64 lowercase hex digits, so that it passes a
// download as well as a parse.
constexpr const char* GOOD_CATALOGUE =
    "id,name,hash,bundleType,size\n"
    "1,root,aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa,assetBundle,10\n"
    "2,initial/fonts,bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb,assetBundle,20\n"
    "3,raw/movie/opening_80000001,cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc,raw,30\n";

TEST(BundleCatalogue, KeysAndRowsFollowTheFileAndLookupsNeedAParse) {
    auto csv = std::make_shared<AssetBundleCSV>();
    EXPECT_FALSE(csv->isReady());
    // A lookup before any parse finds nothing. It does not throw.
    EXPECT_FALSE(csv->FindBundleInfo("root"));
    csv->Parse(GOOD_CATALOGUE);
    ASSERT_TRUE(csv->isReady());
    // The keys keep the order of the lines in the file; they are not sorted.
    EXPECT_EQ(csv->keys(), (std::vector<std::string>{"root", "initial/fonts", "raw/movie/opening_80000001"}));
    auto movie = csv->FindBundleInfo("raw/movie/opening_80000001");
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->hash, std::string(64, 'c'));
    EXPECT_EQ(movie->bundleType, "raw");
    EXPECT_EQ(movie->size, 30);
    EXPECT_FALSE(csv->FindBundleInfo("initial/none"));
    EXPECT_EQ(csv->infos().size(), 3u);
}

// A text that cannot become a table is reported by an exception. The test does not fix its type.
TEST(BundleCatalogue, BrokenTextsFailToParse) {
    const std::vector<std::string> broken = {
        "",
        "id,name,hash,bundleType,size\n1,a,h,raw,1\n2,a,h2,raw,2\n",  // repeated name
        "id,name,hash,bundleType,size\n1,a,h,raw\n",                  // short line
        "id,hash,bundleType,size\n1,h,raw,1\n",                       // no name column
    };
    for (const auto& text : broken) {
        auto csv = std::make_shared<AssetBundleCSV>();
        EXPECT_ANY_THROW(csv->Parse(text)) << text;
    }
}

// The hash becomes a file name in the cache, so its form is checked before any path is built from
// it.
TEST(BundleCacheFiles, OnlyWellFormedHashesBecomePaths) {
    const std::string good(64, 'a');
    struct Case {
        std::string hash;
        bool valid;
    };
    // Exactly 64 lowercase hex digits are valid. The cases with "../" and "/" are also 64
    // characters long (3 + 61 and 63 + 1), so only their characters can get them refused.
    const std::vector<Case> cases = {
        {good, true},
        {std::string(63, 'a'), false},
        {std::string(65, 'a'), false},
        {std::string(64, 'A'), false},
        {"../" + std::string(61, 'a'), false},
        {std::string(63, 'a') + "/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DownloadAssetFileUtil::IsValidHash(c.hash), c.valid) << c.hash;
        // An invalid hash gives an empty path, which callers can test for.
        EXPECT_EQ(DownloadAssetFileUtil::PrependDownloadAssetCachePath(c.hash).empty(), !c.valid) << c.hash;
        if (!c.valid) {
            EXPECT_FALSE(DownloadAssetFileUtil::SaveCache(c.hash, {}).Ok());
            EXPECT_FALSE(DownloadAssetFileUtil::DeleteCache(c.hash).Ok());
            EXPECT_FALSE(DownloadAssetFileUtil::Exists("x", c.hash));
        }
    }
}

// For the tests that write real files and so need the data root of a running app.
class BundleCacheFileTest : public TestSupport::HeadlessApp {};

TEST_F(BundleCacheFileTest, ListingHoldsHashNamedFilesOnlyAndSweepRemovesStagingFiles) {
    EXPECT_TRUE(DownloadAssetFileUtil::CreateInCacheAssetList().empty());
    const std::string a(64, 'a'), b(64, 'b');
    ASSERT_TRUE(DownloadAssetFileUtil::SaveCache(a, Zelvin::Bytes{1, 2}).Ok());
    // An ofstream creates no folders, so the cache folder has to exist before the partial file is
    // written by hand.
    std::filesystem::create_directories(DownloadAssetFileUtil::GetDownloadAssetCachePath());
    std::ofstream(DownloadAssetFileUtil::StagingPath(b)) << "partial";
    auto list = DownloadAssetFileUtil::CreateInCacheAssetList();
    // The staging file lies on disk at this moment but does not count as cached.
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.count(a));
    DownloadAssetFileUtil::SweepStagingFiles();
    EXPECT_FALSE(std::filesystem::exists(DownloadAssetFileUtil::StagingPath(b)));
    // The sweep takes only unfinished files; the finished bundle stays.
    EXPECT_TRUE(DownloadAssetFileUtil::ExistsInCache(a));
    ASSERT_TRUE(DownloadAssetFileUtil::DeleteRootDirectory().Ok());
    // Listing still works once the folder itself is gone.
    EXPECT_TRUE(DownloadAssetFileUtil::CreateInCacheAssetList().empty());
}

// The name is hashed in front of the content, so a file with the right bytes is refused under
// another name.
TEST_F(BundleCacheFileTest, AcceptanceHashesTheNameThenTheBytes) {
    const std::string path = dataRoot.String() + "/file";
    // Each call replaces the whole file and closes it at the end of the statement, before
    // ValidateBundle opens it. Binary mode keeps the bytes as given.
    auto write = [&](const std::string& content) { std::ofstream(path, std::ios::binary) << content; };
    // SHA-256("abc") and SHA-256("") are published test vectors.
    const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    const std::string empty = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    struct Case {
        std::string name;
        std::string content;
        std::string hash;
        bool accepted;
    };
    // The first three cases all hash the same text, since "a" + "bc", "ab" + "c" and "" + "abc"
    // are each "abc". The name "b" makes it "bbc", and "x" with no content no longer matches the
    // hash of nothing.
    const std::vector<Case> cases = {
        {"a", "bc", abc, true},  {"ab", "c", abc, true},  {"", "abc", abc, true},
        {"b", "bc", abc, false},  // same bytes, other name
        {"", "", empty, true},   {"x", "", empty, false}, {"a", "bc", std::string(abc.size(), 'B'), false},
    };
    std::string upper = abc;
    for (auto& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (auto c : cases) {
        write(c.content);
        DTOAssetBundle row;
        row.name = c.name;
        row.hash = c.hash;
        EXPECT_EQ(DownloadAssetFileUtil::ValidateBundle(row, path), c.accepted) << c.name << "|" << c.content;
    }
    write("bc");
    DTOAssetBundle row;
    row.name = "a";
    row.hash = upper;
    // This is the right hash in capital letters. The comparison is exact, so it fails.
    EXPECT_FALSE(DownloadAssetFileUtil::ValidateBundle(row, path));
    // The content tools' own hash function has to agree with the check made on a downloaded file.
    row.hash = Tools::AcceptanceHash("a", {'b', 'c'});
    EXPECT_TRUE(DownloadAssetFileUtil::ValidateBundle(row, path));
}

// Runs catalogue downloads against the loopback server, with a new DownloadManager for each test.
class CatalogueDownloadTest : public NetTest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        DownloadManager::Reset();
    }
    void TearDown() override {
        // The manager is shared by the whole process, so it is reset while the loopback base is
        // still up, and no transfer carries over into the next test.
        DownloadManager::Reset();
        LoopbackTest::TearDown();
    }

    // A download sets either finished or error. If both are unset, neither callback was called.
    struct Outcome {
        bool finished = false;
        std::optional<ErrorType> error;
        std::string bytes;
    };
    // Starts the transfer and steps the loop until one of the two callbacks has run. The timeout
    // has to be set before the download starts.
    Outcome Download(const std::shared_ptr<AssetBundleCSV>& csv, const std::string& path,
                     float timeout = 5.0f) {
        Outcome out;
        bool done = false;
        csv->set_timeout(timeout);
        csv->DownloadCSV(
            Url(path),
            [&](const Zelvin::Bytes& bytes) {
                out.finished = true;
                out.bytes.assign(bytes.begin(), bytes.end());
                done = true;
            },
            [&](ErrorType type) {
                out.error = type;
                done = true;
            });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return out;
    }
};

TEST_F(CatalogueDownloadTest, OutcomesOfOneDownload) {
    WriteContent("good.csv", GOOD_CATALOGUE);
    WriteContent("dup.csv", "id,name,hash,bundleType,size\n1,a,h,raw,1\n2,a,h,raw,1\n");
    WriteContent("slow.csv", GOOD_CATALOGUE);
    // Holds the answer back for 3 seconds. The 5 second limit of the other cases would outlast
    // that, but the 0.3 given for this path does not.
    server.InjectFault(DevFault::Stall("/slow.csv", 3.0));
    struct Case {
        std::string path;
        float timeout;
        bool finished;
        std::optional<ErrorType> error;
    };
    // The file dup.csv arrives without trouble and fails only in the parse, so it has a code of
    // its own, apart from the transfer errors.
    const std::vector<Case> cases = {
        {"/good.csv", 5.0f, true, std::nullopt},
        {"/dup.csv", 5.0f, false, ErrorType::CSVParseFailed},
        {"/missing.csv", 5.0f, false, ErrorType::Error404},
        {"/slow.csv", 0.3f, false, ErrorType::Timeout},
    };
    for (const auto& c : cases) {
        auto csv = std::make_shared<AssetBundleCSV>();
        auto out = Download(csv, c.path, c.timeout);
        EXPECT_EQ(out.finished, c.finished) << c.path;
        EXPECT_EQ(out.error, c.error) << c.path;
        if (c.finished) {
            // The callback gets the bytes as served, and by then the table can already answer
            // lookups.
            EXPECT_EQ(out.bytes, GOOD_CATALOGUE);
            EXPECT_TRUE(csv->IsExistsBundleInfo("initial/fonts"));
        }
    }
}

TEST_F(CatalogueDownloadTest, AFailedDownloadKeepsThePreviousTable) {
    auto csv = std::make_shared<AssetBundleCSV>();
    // Puts a table in use first. The failed download must neither empty it nor mark it as not
    // ready.
    csv->Parse(GOOD_CATALOGUE);
    auto out = Download(csv, "/missing.csv");
    EXPECT_EQ(out.error, ErrorType::Error404);
    EXPECT_TRUE(csv->IsExistsBundleInfo("root"));
}

// Damaged in transit yet still a table: a row whose hash is not a hash can never be fetched, and
// retrying that bundle would not mend it. The catalogue is refused (so its retry fetches it again)
// and the table in use stays; a failed parse keeps it too.
TEST_F(CatalogueDownloadTest, ACatalogueWithABrokenRowIsRefusedAndThePreviousTableKept) {
    std::string damaged = GOOD_CATALOGUE;
    // Finds the comma in front of the second row's hash, so an offset of 3 is the third character
    // of that hash.
    const auto hash = damaged.find(",bbbb");
    ASSERT_NE(hash, std::string::npos);
    // Inverting the bits turns 'b' (0x62) into 0x9D, which is no hex digit. Commas and line ends
    // stay as they were, so the text still splits into the same rows and columns.
    damaged[hash + 3] = static_cast<char>(~damaged[hash + 3]);
    WriteContent("damaged.csv", damaged);
    WriteContent("short.csv", "id,name,hash,bundleType,size\n1,b,abc,raw,1\n");
    WriteContent("dup.csv", "id,name,hash,bundleType,size\n1,a,h,raw,1\n2,a,h,raw,1\n");
    // The first two are tables with an unusable hash, and the third repeats a name and does not
    // parse. The caller sees the same code for all of them.
    for (const char* path : {"/damaged.csv", "/short.csv", "/dup.csv"}) {
        SCOPED_TRACE(path);
        auto csv = std::make_shared<AssetBundleCSV>();
        csv->Parse(GOOD_CATALOGUE);
        auto out = Download(csv, path);
        EXPECT_FALSE(out.finished);
        EXPECT_EQ(out.error, ErrorType::CSVParseFailed);
        EXPECT_TRUE(csv->IsExistsBundleInfo("root"));
        // This is the row that is damaged in damaged.csv. Finding it shows that the old table was
        // kept whole.
        EXPECT_TRUE(csv->IsExistsBundleInfo("initial/fonts"));
    }
}

// A transfer must not keep its catalogue alive, nor call back on behalf of one that is gone.
TEST_F(CatalogueDownloadTest, ACatalogueGoneBeforeItsTransferEndsCallsNothing) {
    WriteContent("good.csv", GOOD_CATALOGUE);
    int calls = 0;
    auto csv = std::make_shared<AssetBundleCSV>();
    csv->DownloadCSV(
        Url("/good.csv"), [&](const Zelvin::Bytes&) { ++calls; }, [&](ErrorType) { ++calls; });
    // Drops the only owner before the loop has been stepped, so the transfer ends without its
    // catalogue.
    csv.reset();
    // Waiting for the request to reach the server and for the manager to run empty shows that the
    // transfer really took place. Without this, zero calls would prove nothing.
    ASSERT_TRUE(StepUntil([&] {
        return server.RequestCount("/good.csv") == 1 && DownloadManager::Instance().requestQuantity() == 0;
    }));
    // A few more steps give a late callback the chance to show up.
    Step(3);
    EXPECT_EQ(calls, 0);
}

}  // namespace
