/*
 * Builds a small content tree in two resource versions, serves it from a loopback server and
 * drives the asset download code through its facade, its two controllers and the front that
 * reports to a presenter. A test builds the content, connects the facade to a version, runs the
 * catalogue step and then downloads or loads bundles. Answers that need the network come through
 * callbacks while the test steps frames, so most waits step until a captured local changes. The
 * managers are singletons shared by the tests, which is why the fixtures reset them on both sides
 * of a test. Derived fixtures repeat the same flows with content read from the package folder and
 * with the popups of the first-start download.
 */
#include "net/assets/DownloadAssetManager.h"

#include "RecordingPresenter.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/AssetBundleDownloadErrorDialog.h"
#include "net/assets/DownloadAssetMasterDataDelivery.h"
#include "net/assets/DownloadAssetSoundDelivery.h"
#include "net/assets/DownloadAssetValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Assets/TextAsset.h"
#include "BuildConfig/BundleScramble.h"
#include "Core/Application.h"
#include "NetTestSupport.h"
#include "content/ContentBuilder.h"
#include "content/ContentHashes.h"
#include "net/assets/DownloadAssetFileUtil.h"
#include "net/assets/DownloadManager.h"

namespace {

using Zelvin::Game::DownloadAssetManager;
using Zelvin::Game::DownloadManager;
using namespace Zelvin::Networking::DownloadAsset;
using Zelvin::Networking::AssetBundle::DownloadLocation;
namespace fs = std::filesystem;

// Notes every event a controller's observers receive.
class NotingObserver : public IDownloadAssetEventHandler {
public:
    // Events are flattened to text, so a test can compare a whole sequence of calls with one
    // vector. Error codes are written as decimal numbers: a rule violation on a bundle becomes
    // "download error 10002 " followed by the message.
    void OnDownloadSuccess(const std::string& name) override { events.push_back("downloaded " + name); }
    void OnLoadSuccess(const LoadBundleData& data) override {
        events.push_back("loaded " + data.loader->identify());
    }
    void OnDownloadError(ErrorType type, const std::string& name) override {
        events.push_back("download error " + std::to_string(static_cast<int>(type)) + " " + name);
    }
    void OnLoadError(ErrorType type, const std::string& name) override {
        events.push_back("load error " + std::to_string(static_cast<int>(type)) + " " + name);
    }
    std::vector<std::string> events;
};

// Connects the tests to the built content. The helpers have an order: BuildContent fills report,
// Facade points the singleton at a version, DownloadCSV loads the catalogues, and BulkInitial or a
// load by name comes after that.
class DownloadAssetManagerTest : public NetTest::LoopbackTest {
protected:
    // The base fixture goes first because Facade needs its server. Both singletons are then reset
    // so that queues and catalogues of an earlier test do not carry over.
    void SetUp() override {
        LoopbackTest::SetUp();
        DownloadManager::Reset();
        DownloadAssetManager::Reset();
    }
    // Undoes SetUp in reverse: the facade goes before the download queue, loaded bundles are
    // unloaded once both managers are reset, and the base fixture ends last.
    void TearDown() override {
        DownloadAssetManager::Reset();
        DownloadManager::Reset();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        LoopbackTest::TearDown();
    }

    // Two resource versions; only "initial/common" changes between them.
    void BuildContent(bool initialToPartial = false) {
        Tools::ContentOptions options;
        options.scrambleKey = BuildConfig::BUNDLE_SCRAMBLE_KEY;
        options.scrambleLength = BuildConfig::BUNDLE_SCRAMBLE_LENGTH;
        // The flag does two things: it is passed to the builder and, further down, it adds
        // initial/bad, an initial bundle that depends on a partial one. The client is expected to
        // refuse that bundle at load time.
        options.allowInitialToPartial = initialToPartial;
        Tools::ContentBuilder builder(options);
        for (const std::string version : {"1", "2"}) {
            auto& set = builder.AddResourceVersion(version);
            set.AddAssetBundle("initial/common", "initial").AddText("note", "common v" + version);
            set.AddAssetBundle("initial/components/header", "initial", {"initial/common"})
                .AddText("title", "header");
            set.AddAssetBundle("partial/quest/shared", "partial").AddText("note", "shared");
            set.AddAssetBundle("page/quest/index", "partial",
                               {"initial/components/header", "partial/quest/shared"})
                .AddText("page", "quest");
            set.AddRawBundle("raw/movie/opening_80000001", "partial", {'o', 'p'});
            set.AddRawBundle("raw/movie/other", "partial", {'o', 't'});
            // The last byte is the version digit, so the master bundle changes between the
            // versions along with initial/common. Version "1" stores the bytes "cv1", which the
            // master data test reads back as text.
            set.AddMasterTable("card", {'c', 'v', static_cast<std::uint8_t>(version[0])});
            if (initialToPartial)
                set.AddAssetBundle("initial/bad", "initial", {"partial/quest/shared"}).AddText("x", "x");
        }
        auto built = builder.Build(contentRoot.String());
        // ASSERT_TRUE leaves BuildContent but not the test that called it. After a failed build
        // the test body goes on with report still unfilled, so the first failure in the log is the
        // one to read.
        ASSERT_TRUE(built.Ok()) << built.GetError().message;
        report = std::move(built).Value();
    }
    // Returns the one singleton, so a second call re-points the same object instead of making a
    // new one. A test that holds the references of two calls, as the version test does, holds the
    // same facade twice.
    DownloadAssetManager& Facade(const std::string& version = "1") {
        auto& facade = DownloadAssetManager::Instance();
        facade.Initialize(DownloadAssetManager::DownloadLocation::Remote);
        facade.SettingConnectParam(server.BaseUrl() + "/assets", version);
        facade.set_timeout(5.0f);
        return facade;
    }
    // Runs the catalogue step of both catalogues; the code of a failure, or None.
    ErrorType DownloadCSV(DownloadAssetManager& facade) {
        bool done = false;
        ErrorType result = ErrorType::None;
        facade.DownloadCSV([&] { done = true; },
                           [&](ErrorType type) {
                               result = type;
                               done = true;
                           });
        // EXPECT is used since ASSERT needs a void function. If the wait runs out, the returned
        // value is still None, but the test has already been marked as failed.
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return result;
    }
    // Needs prepared catalogues. With no preparation made or under way the controller answers
    // through the error handler, which is empty here, so a refusal would show up as a wait that
    // runs out, not as an error code.
    void BulkInitial(DownloadAssetManager&) {
        bool complete = false;
        DownloadAssetManager::initial()->DownloadInitialBundle(DownloadEventHandler(),
                                                               [&] { complete = true; });
        ASSERT_TRUE(StepUntil([&] { return complete; }));
    }
    // The path is relative to contentRoot: tests join it to that folder to delete the file, or put
    // a slash in front of it to match the request.
    std::string CataloguePath(const std::string& version, const std::string& catalogue) const {
        return report.catalogues.at({version, catalogue});
    }
    // Find's result is dereferenced without a check, so the name has to exist in the built
    // version. The catalogue argument can be left out when the name alone identifies the bundle.
    const Tools::BuiltBundle& Bundle(const std::string& version, const std::string& name,
                                     const std::string& catalogue = {}) const {
        return *report.Find(version, name, catalogue);
    }
    // The text of the first text asset of a loaded bundle.
    static std::string Text(const LoadBundleData& data) {
        auto asset = data.assetBundleLoader()->LoadAsset<Engine::TextAsset>();
        // A bundle without a text asset gives an empty string. Callers that wait for a non-empty
        // text treat that the same as no answer yet.
        return asset ? asset->Text() : "";
    }

    // Filled by BuildContent with the hashes, sizes and paths of what was built. CataloguePath and
    // Bundle read from it, so they have to be called after it.
    Tools::ContentReport report;
};

TEST_F(DownloadAssetManagerTest, FirstStartRunsEndToEnd) {
    BuildContent();
    auto& facade = Facade();
    EXPECT_FALSE(facade.IsReady());
    // False is expected at both ends of this test: here, where no catalogue is known yet, and
    // again after the bulk download, when the listed files are stored.
    EXPECT_FALSE(facade.IsExistInitialDownloadAsset());
    ASSERT_EQ(DownloadCSV(facade), ErrorType::None);
    EXPECT_TRUE(facade.IsReady());
    auto needed = DownloadAssetManager::initial()->CreateNeededDownloadAssetInfo();
    ASSERT_TRUE(needed);
    // The vectors are compared element by element, so the order of the list is part of the
    // expectation. The master bundle is listed together with the bundles of the initial catalogue.
    EXPECT_EQ(needed->files,
              (std::vector<std::string>{"initial/common", "initial/components/header", "master"}));
    // Partial movies other than the opening stay out of the bulk list.
    auto partialList = DownloadAssetManager::partial()->CreateNeededDownloadAssetInfo();
    ASSERT_TRUE(partialList);
    EXPECT_EQ(std::count(partialList->files.begin(), partialList->files.end(), "raw/movie/other"), 0);
    EXPECT_EQ(std::count(partialList->files.begin(), partialList->files.end(), "raw/movie/opening_80000001"),
              1);

    BulkInitial(facade);
    EXPECT_FALSE(facade.IsExistInitialDownloadAsset());
    EXPECT_TRUE(facade.IsExistInStorage("initial/components/header"));

    // A screen bundle by name, text-only error form: no transfer, loaded with its dependency.
    server.ResetCounters();
    std::string header;
    // Success and failure write to the same string. A failed load then appears in the comparison
    // with its error text instead of as an empty value with no reason.
    facade.LoadFromCacheOrDownload(
        "initial/components/header", [&](const LoadBundleData& data) { header = Text(data); },
        [&](const std::string& text) { header = "error " + text; });
    // No frame is stepped between the call and this check: a bundle whose files are stored is
    // answered inside LoadFromCacheOrDownload itself.
    EXPECT_EQ(header, "header");
    EXPECT_EQ(server.RequestCount(), 0u);
    std::shared_ptr<LoadBundleData> common;
    // initial/common was not asked for by name; it is in memory because initial/components/header
    // depends on it.
    EXPECT_TRUE(facade.TryGetLoadedBundle("initial/common", common));

    // A partial page over initial and partial dependencies is fetched on demand.
    std::string page;
    facade.LoadFromCacheOrDownload(
        "page/quest/index", [&](const LoadBundleData& data) { page = Text(data); },
        [&](const std::string& text) { page = "error " + text; });
    ASSERT_TRUE(StepUntil([&] { return !page.empty(); }));
    EXPECT_EQ(page, "quest");
    // Request addresses end in the content hash, so a wildcard in front of the hash picks out one
    // file whatever the folders are. The count of one shows that the partial dependency was
    // fetched together with the page, without being requested separately.
    EXPECT_EQ(server.RequestCount("*" + Bundle("1", "partial/quest/shared").hash), 1u);

    // Release and keeping a bundle with its dependencies across automatic release.
    facade.SetDontAutoReleaseFlagWithDependency("initial/components/header", false);
    facade.AutoRelease(false);
    EXPECT_TRUE(facade.TryGetLoadedBundle("initial/common", common));
    EXPECT_FALSE(facade.TryGetLoadedBundle("page/quest/index", common));

    // Cache destruction keeps the save data.
    facade.DestoryCache();
    EXPECT_FALSE(facade.TryGetLoadedBundle("initial/common", common));
    // The file is gone, yet the recorded hash and the catalogue row below still answer. A hash
    // from the save data therefore does not prove that the file is stored.
    EXPECT_FALSE(facade.IsExistInStorageFindFromSaveData("initial/common"));
    EXPECT_EQ(facade.FetchHashFromSaveData("initial/common"), Bundle("1", "initial/common").hash);
    EXPECT_TRUE(facade.FindDownloadAssetInfo("initial/common"));
}

TEST_F(DownloadAssetManagerTest, ASecondStartReusesTheCataloguesAndANewVersionRefetchesOnlyWhatChanged) {
    BuildContent();
    {
        auto& facade = Facade("1");
        ASSERT_EQ(DownloadCSV(facade), ErrorType::None);
        BulkInitial(facade);
    }
    // FindOrLoadBundle gives its result directly, without stepping. The pointer is held until the
    // end of the test, so the version 1 bundle is still referenced when version 2 of the same name
    // is loaded, and the last check shows that the new content is returned all the same.
    std::shared_ptr<LoadBundleData> loaded =
        DownloadAssetManager::Instance().FindOrLoadBundle("initial/common");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Text(*loaded), "common v1");

    server.ResetCounters();
    auto& again = Facade("1");
    ASSERT_EQ(DownloadCSV(again), ErrorType::None);
    // The counters were cleared just before, and the whole catalogue step of the same version ran
    // since then. Zero requests means that both catalogues came from storage.
    EXPECT_EQ(server.RequestCount(), 0u);

    auto& v2 = Facade("2");
    ASSERT_EQ(DownloadCSV(v2), ErrorType::None);
    auto needed = DownloadAssetManager::initial()->CreateNeededDownloadAssetInfo();
    // The master tables differ between the versions too.
    EXPECT_EQ(needed->files, (std::vector<std::string>{"initial/common", "master"}));
    BulkInitial(v2);
    // The counters have not been cleared since the second start, so these two counts cover the
    // complete move to version 2: one transfer for the changed bundle and none for the unchanged
    // one.
    EXPECT_EQ(server.RequestCount("*" + Bundle("2", "initial/common").hash), 1u);
    EXPECT_EQ(server.RequestCount("*" + Bundle("2", "initial/components/header").hash), 0u);
    auto renewed = v2.FindOrLoadBundle("initial/common");
    ASSERT_TRUE(renewed);
    EXPECT_EQ(Text(*renewed), "common v2");
}

TEST_F(DownloadAssetManagerTest, BrokenCataloguesAndManifestsFailPreparation) {
    BuildContent();
    const std::string initialCsv = CataloguePath("1", "initial");
    const auto& root = Bundle("1", "root", "initial");
    const std::string garbage = "not a bundle";
    // The hash is computed over the garbage bytes for the name root, so the file matches its
    // catalogue row and gets as far as being opened as a manifest. With a hash that did not match,
    // the case would not reach ManifestLoadFailed.
    const std::string garbageHash = Tools::AcceptanceHash("root", {garbage.begin(), garbage.end()});
    const std::string header = "id,name,hash,bundleType,size\n";
    struct Case {
        const char* what;
        std::string catalogue;
        ErrorType expected;
    };
    // Apart from the fault it is named after, a row is kept plausible: hash columns hold 64
    // characters, and the garbage file is listed with its true size, since "not a bundle" has 12
    // characters. The short row has three columns where the header has five.
    const std::vector<Case> cases = {
        {"duplicate name",
         header + "1,a," + std::string(64, 'a') + ",raw,1\n2,a," + std::string(64, 'b') + ",raw,1\n",
         ErrorType::CSVParseFailed},
        {"wrong column count", header + "1,a,b\n", ErrorType::CSVParseFailed},
        {"no root", header + "1,initial/x," + std::string(64, 'a') + ",raw,1\n", ErrorType::ManifestNotFind},
        {"root not an archive", header + "1,root," + garbageHash + ",assetBundle,12\n",
         ErrorType::ManifestLoadFailed},
    };
    // Stored next to the catalogue under its hash as file name, which is where the client asks for
    // a bundle. It is written once, because the loop below replaces the catalogue and leaves this
    // file alone.
    WriteContent(std::filesystem::path(initialCsv).parent_path().string() + "/" + garbageHash, garbage);
    // The cases share one catalogue path and one version, so the download directory is deleted at
    // the start of a pass. A catalogue stored by an earlier pass could otherwise be used in place
    // of the one just written.
    for (const auto& c : cases) {
        (void)DownloadAssetFileUtil::DeleteRootDirectory();
        WriteContent(initialCsv, c.catalogue);
        auto& facade = Facade();
        EXPECT_EQ(DownloadCSV(facade), c.expected) << c.what;
        EXPECT_FALSE(DownloadAssetManager::initial()->isReady()) << c.what;
        // A bad manifest file does not stay in the cache.
        EXPECT_FALSE(DownloadAssetFileUtil::ExistsInCache(garbageHash)) << c.what;
    }
    (void)root;
    // A missing catalogue: 404.
    std::filesystem::remove(contentRoot.Path() / initialCsv);
    (void)DownloadAssetFileUtil::DeleteRootDirectory();
    auto& facade = Facade();
    EXPECT_EQ(DownloadCSV(facade), ErrorType::Error404);
    // A screen request then fails preparation with its text and downloads nothing.
    std::string error;
    facade.LoadFromCacheOrDownload(
        "initial/common", [&](const LoadBundleData&) { error = "loaded"; },
        [&](const std::string& t) { error = t; });
    ASSERT_TRUE(StepUntil([&] { return !error.empty(); }));
    // The callback gets this fixed text when the catalogue cannot be prepared. Neither the bundle
    // name nor the HTTP status is part of it.
    EXPECT_EQ(error, "Failed Prepare");
}

TEST_F(DownloadAssetManagerTest, RuleAndLookupFailuresReachObserversAndCallers) {
    BuildContent(true);
    auto& facade = Facade();
    ASSERT_EQ(DownloadCSV(facade), ErrorType::None);
    auto initialObserver = std::make_shared<NotingObserver>();
    auto partialObserver = std::make_shared<NotingObserver>();
    // An observer is added to both controllers because a failure is announced on both, even when
    // the bundle belongs to one catalogue. The comparisons of the two event lists below rely on
    // this.
    DownloadAssetManager::initial()->eventHandlerContainer.Add(initialObserver);
    DownloadAssetManager::partial()->eventHandlerContainer.Add(partialObserver);

    std::vector<std::string> errors;
    facade.LoadFromCacheOrDownload(
        "initial/bad", [&](const LoadBundleData&) { errors.push_back("loaded"); },
        DownloadAssetManager::ErrorText([&](ErrorType type, const std::string& text) {
            errors.push_back(std::to_string(static_cast<int>(type)) + " " + text);
        }));
    const std::string rule =
        "dependency bundleError. initialBundle depends on partialBundle :  initial/bad on "
        "partial/quest/shared";
    // The answer is there without stepping: the dependency rule is checked before any transfer is
    // queued. The ErrorText wrapper delivers the code with the text, whereas a plain string
    // callback, as used for initial/none below, gets the text alone.
    EXPECT_EQ(errors, (std::vector<std::string>{"10002 " + rule}));
    EXPECT_EQ(initialObserver->events, (std::vector<std::string>{"download error 10002 " + rule}));
    EXPECT_EQ(partialObserver->events, initialObserver->events);
    // Gives a transfer that was queued by mistake some frames to reach the server; without them
    // the zero count below would prove little.
    Step(5);
    EXPECT_EQ(server.RequestCount("*" + Bundle("1", "initial/bad").hash), 0u);

    errors.clear();
    facade.LoadFromCacheOrDownload(
        "initial/none", [&](const LoadBundleData&) { errors.push_back("loaded"); },
        [&](const std::string& text) { errors.push_back(text); });
    EXPECT_EQ(errors, (std::vector<std::string>{"Not Find Bundle :initial/none"}));

    initialObserver->events.clear();
    partialObserver->events.clear();
    // This call has no error callback. The caller sees an empty result, and the reason goes to the
    // observers as load error 10001, which is why their lists were cleared just before.
    EXPECT_FALSE(facade.FindOrLoadBundle("initial/none"));
    EXPECT_EQ(initialObserver->events, (std::vector<std::string>{"load error 10001 initial/none"}));
    EXPECT_EQ(partialObserver->events, initialObserver->events);
    // Lookups by an unknown name return an empty string and do not fail, so callers have to test
    // for empty before they use a path or a hash.
    EXPECT_EQ(facade.GetRemotePath("initial/none"), "");
    EXPECT_EQ(facade.FetchHashFromSaveData("initial/none"), "");
}

TEST_F(DownloadAssetManagerTest, OneFailingDependencyOfThreeStopsTheBundleButNotTheOthers) {
    BuildContent();
    auto& facade = Facade();
    ASSERT_EQ(DownloadCSV(facade), ErrorType::None);
    // page/quest/index needs initial/common, initial/components/header and partial/quest/shared.
    server.InjectFault(Tools::DevFault::WithStatus("*" + Bundle("1", "initial/components/header").hash, 404));
    std::vector<std::string> outcome;
    facade.LoadFromCacheOrDownload(
        "page/quest/index", [&](const LoadBundleData&) { outcome.push_back("loaded"); },
        DownloadAssetManager::ErrorText([&](ErrorType type, const std::string& text) {
            outcome.push_back(std::to_string(static_cast<int>(type)) + " " + text);
        }));
    // Waits for the queue to become idle as well as for the first answer, because the failure is
    // reported while the other dependencies may still be in transfer.
    ASSERT_TRUE(StepUntil([&] { return !outcome.empty() && !DownloadManager::Instance().isDownloading(); }));
    // Extra time for a late answer, so that the count of "loaded" below would also catch a success
    // reported after the error.
    RunFor(0.5);
    ASSERT_FALSE(outcome.empty());
    // The first answer names the dependency that failed, not the page that was asked for, and 203
    // is the code that a 404 on a bundle arrives as. Later answers are left open apart from
    // "loaded".
    EXPECT_EQ(outcome.front(), "203 initial/components/header");
    EXPECT_EQ(std::count(outcome.begin(), outcome.end(), "loaded"), 0);
    // The page itself was not requested: its own transfer waits for the dependencies, so a failed
    // one stops it before it starts.
    EXPECT_EQ(server.RequestCount("*" + Bundle("1", "page/quest/index").hash), 0u);
}

// Downloads asked of a catalogue before it is prepared are answered: they run once a preparation
// under way succeeds, and are refused with the preparation code when none is under way or it
// fails. Before, they returned without a word and the caller waited for ever.
TEST_F(DownloadAssetManagerTest, DownloadsAskedBeforePreparationAreAnsweredWhenItEnds) {
    BuildContent();
    // The file name alone is enough, since the fault pattern below puts a wildcard in front of it.
    const std::string catalogue = fs::path(CataloguePath("1", "initial")).filename().string();
    struct Case {
        const char* what;
        bool prepare;          // a preparation is started before the requests
        bool brokenCatalogue;  // and it fails
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"none under way",
         false,
         false,
         {"by name: 100 Not Prepared : initial/common", "initial list: 100 Not Prepared",
          "listed: 100 Not Prepared : initial/common"}},
        {"under way and succeeds",
         true,
         false,
         {"by name: complete", "initial list: complete", "listed: complete"}},
        {"under way and fails",
         true,
         true,
         {"by name: 100 Not Prepared : initial/common", "initial list: 100 Not Prepared",
          "listed: 100 Not Prepared : initial/common"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        (void)DownloadAssetFileUtil::DeleteRootDirectory();
        DownloadManager::Reset();
        // Initialising the facade again has to leave the controller unprepared, also after the
        // pass in which preparation succeeded. The check on isReady below guards this, because the
        // cases mean nothing with a catalogue already loaded.
        Facade();
        auto controller = DownloadAssetManager::initial();
        ASSERT_FALSE(controller->isReady());
        if (c.brokenCatalogue) server.InjectFault(Tools::DevFault::WithStatus("*" + catalogue, 404));
        // Empty means no answer so far, which has to be told apart from None, the value for
        // success.
        std::optional<ErrorType> prepared;
        if (c.prepare)
            controller->Prepare([&] { prepared = ErrorType::None; },
                                [&](ErrorType type) { prepared = type; });
        // Preparation has to be still open at this point. If it had been answered inside the call,
        // the requests below would no longer test what happens while it is under way.
        ASSERT_FALSE(prepared) << "the catalogue is fetched first";

        std::vector<std::string> outcomes;
        // The request label is captured by value because the callbacks run long after this lambda
        // has returned. The success callback is left empty; success is recorded through the
        // separate completion callback.
        auto handler = [&outcomes](const std::string& request) {
            return DownloadEventHandler({}, [&outcomes, request](ErrorType type, const std::string& text) {
                outcomes.push_back(request + ": " + std::to_string(static_cast<int>(type)) + " " + text);
            });
        };
        auto complete = [&outcomes](const std::string& request) {
            return [&outcomes, request] { outcomes.push_back(request + ": complete"); };
        };
        // The three requests are the three ways into the controller: a list of names, the list it
        // works out itself, and a list supplied by the caller. None of them may be dropped
        // silently.
        controller->DownloadBundle(std::vector<std::string>{"initial/common"}, handler("by name"),
                                   complete("by name"));
        controller->DownloadInitialBundle(handler("initial list"), complete("initial list"));
        controller->DownloadInitialBundle(DownloadAssetInfo{{"initial/common"}, 0}, handler("listed"),
                                          complete("listed"));
        ASSERT_TRUE(StepUntil([&] { return outcomes.size() >= c.expected.size(); }, 600)) << "no hang";
        // The wait above ends as soon as enough answers are in. These further frames let a request
        // that is answered twice show up as an extra entry in the comparison.
        RunFor(0.2);
        // The order in which the three requests are answered is not part of the contract. The
        // expected lists are written in sorted order: "by name", "initial list", "listed".
        std::sort(outcomes.begin(), outcomes.end());
        EXPECT_EQ(outcomes, c.expected);
        if (c.prepare) {
            ASSERT_TRUE(prepared);
            EXPECT_EQ(*prepared == ErrorType::None, !c.brokenCatalogue);
        }
        // Stored in just one of the three cases, the one where a preparation was started and
        // succeeded; a refused request must not leave a file behind.
        EXPECT_EQ(controller->IsExistInStorage("initial/common"), c.prepare && !c.brokenCatalogue);
    }
}

// Catalogues and bundles shipped inside the application package (the same tree the content
// host serves, placed under the package folder).
class PackageModeTest : public DownloadAssetManagerTest {
protected:
    void SetUp() override {
        DownloadAssetManagerTest::SetUp();
        _oldPackage = Engine::Application::StreamingAssetsPath();
        // The package folder is a global setting of the application, so the old value is kept for
        // TearDown. Pointing it at contentRoot before the content exists is fine, as the tests
        // build into that folder before they read from it.
        Engine::Application::SetPackagePath(contentRoot.String());
    }
    // The facade is reset while the package path still points at the test tree. After that the
    // path is restored, and the base fixture tears down the rest.
    void TearDown() override {
        DownloadAssetManager::Reset();
        Engine::Application::SetPackagePath(_oldPackage);
        DownloadAssetManagerTest::TearDown();
    }
    // SettingConnectParam sets one base address for both catalogues, so a mixed setup needs a
    // second step. With Remote and StreamingAsset both first get the server address, then partial
    // is moved to "assets". The override applies to partial whenever the locations differ, so a
    // mixed setup here means a remote initial catalogue and a packaged partial one.
    DownloadAssetManager& PackageFacade(DownloadLocation initialAt, DownloadLocation partialAt) {
        auto& facade = DownloadAssetManager::Instance();
        facade.Initialize(initialAt, partialAt);
        facade.SettingConnectParam(
            initialAt == DownloadLocation::Remote || partialAt == DownloadLocation::Remote
                ? server.BaseUrl() + "/assets"
                : "assets",
            "1");
        if (partialAt != initialAt) DownloadAssetManager::partial()->SetBaseURL("assets");
        facade.set_timeout(5.0f);
        return facade;
    }
    std::string PackagePath(const std::string& name) const {
        return (contentRoot.Path() / Bundle("1", name).path).string();
    }
    // Loads one bundle through the facade; its text or raw bytes, or "error <code> <text>".
    std::string Load(DownloadAssetManager& facade, const std::string& name) {
        std::string result;
        facade.LoadFromCacheOrDownload(
            name,
            [&](const LoadBundleData& data) {
                // The loader's type tells raw files from asset bundles. Raw content is returned
                // byte for byte, so raw/movie/other gives "ot"; missing bytes become an empty
                // string.
                if (auto raw = std::dynamic_pointer_cast<RawBundleAssetLoader>(data.loader))
                    result = raw->bytes ? std::string(raw->bytes->begin(), raw->bytes->end()) : "";
                else
                    result = Text(data);
            },
            [&](ErrorType type, const std::string& text) {
                result = "error " + std::to_string(static_cast<int>(type)) + " " + text;
            });
        // An empty string stands for no answer yet, so this helper suits bundles with non-empty
        // content. An empty one would run into the end of the wait.
        EXPECT_TRUE(StepUntil([&] { return !result.empty(); })) << name;
        return result;
    }

private:
    // The package path that was in force before SetUp replaced it.
    std::string _oldPackage;
};

TEST_F(PackageModeTest, AFirstStartReadsEverythingFromThePackageAndDownloadsNothing) {
    BuildContent();
    auto& facade = PackageFacade(DownloadLocation::StreamingAsset, DownloadLocation::StreamingAsset);
    EXPECT_FALSE(DownloadAssetFileUtil::IsAllRemoteLocation());
    // Packaged content needs the catalogue step as well: the catalogue has to be read before names
    // can be resolved, even though nothing is transferred.
    EXPECT_TRUE(DownloadAssetManager::initial()->IsNeedDownloadCSV());
    ASSERT_EQ(DownloadCSV(facade), ErrorType::None);
    EXPECT_TRUE(facade.IsReady());
    BulkInitial(facade);
    EXPECT_FALSE(facade.IsExistInitialDownloadAsset());

    EXPECT_EQ(Load(facade, "initial/components/header"), "header");
    EXPECT_EQ(Load(facade, "page/quest/index"), "quest");
    EXPECT_EQ(Load(facade, "raw/movie/other"), "ot");
    // By catalogue row, as by name.
    std::string byRow;
    // Asks the controller directly with a catalogue row in place of a name. The lookup result is
    // dereferenced at once, so the partial catalogue has to be prepared and must contain the row.
    DownloadAssetManager::partial()->LoadFromCacheOrDownload(
        *DownloadAssetManager::partial()->FindAssetInfo("partial/quest/shared"),
        [&](const LoadBundleData& data) { byRow = Text(data); },
        [&](ErrorType, const std::string& text) { byRow = "error " + text; });
    ASSERT_TRUE(StepUntil([&] { return !byRow.empty(); }));
    EXPECT_EQ(byRow, "shared");
    EXPECT_EQ(server.RequestCount(), 0u);

    // Bundles are read in place: the cache holds the two catalogues and no bundle.
    EXPECT_EQ(DownloadAssetFileUtil::CreateInCacheAssetList().size(), 2u);
    EXPECT_EQ(facade.GetStoragePath("page/quest/index"), PackagePath("page/quest/index"));
    // The argument is a bundle name, not a path: it is resolved through the catalogue to the
    // hashed file in the package. A name that no catalogue contains gives an empty string, as
    // checked below.
    EXPECT_EQ(DownloadAssetFileUtil::PrependStreamingAssetsPath("initial/common"),
              PackagePath("initial/common"));
    EXPECT_TRUE(DownloadAssetFileUtil::ExistsInStreamingAssets("initial/common"));
    auto bytes = DownloadAssetFileUtil::LoadByteInStreamingAssets("raw/movie/other");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes.Value().begin(), bytes.Value().end()), "ot");
    EXPECT_EQ(DownloadAssetFileUtil::PrependStreamingAssetsPath("not/in/any"), "");
    EXPECT_FALSE(DownloadAssetFileUtil::LoadByteInStreamingAssets("not/in/any"));
    EXPECT_TRUE(facade.IsExistInStorage("initial/common"));

    // The catalogue is read from the package at every start, even when it is cached.
    auto& again = PackageFacade(DownloadLocation::StreamingAsset, DownloadLocation::StreamingAsset);
    // The cached copy of this catalogue is left in place and just the package file is deleted. The
    // failure that follows tells a read from the package apart from a read from the cache.
    fs::remove(contentRoot.Path() / CataloguePath("1", "partial"));
    EXPECT_NE(DownloadCSV(again), ErrorType::None);
}

TEST_F(PackageModeTest, AMissingPackageFileIsReportedAndNotStored) {
    BuildContent();
    auto& facade = PackageFacade(DownloadLocation::StreamingAsset, DownloadLocation::StreamingAsset);
    ASSERT_EQ(DownloadCSV(facade), ErrorType::None);
    // Deleted after the catalogue step, so the row is still known while its file is missing. The
    // load then fails on reading and not on the lookup of the name.
    fs::remove(PackagePath("partial/quest/shared"));
    EXPECT_FALSE(facade.IsExistInStorage("partial/quest/shared"));
    EXPECT_EQ(Load(facade, "partial/quest/shared"),
              "error " + std::to_string(static_cast<int>(ErrorType::Unknown)) + " partial/quest/shared");
    // The error callback does not mean that the queue is idle: downloading is still reported here,
    // after the answer has arrived.
    EXPECT_TRUE(facade.IsDownloading());
    EXPECT_FALSE(facade.IsExistInStorageFindFromSaveData("partial/quest/shared"));
}

TEST_F(PackageModeTest, EachCatalogueIsStoredWhereItsLocationSays) {
    BuildContent();
    auto& facade = PackageFacade(DownloadLocation::Remote, DownloadLocation::StreamingAsset);
    EXPECT_FALSE(DownloadAssetFileUtil::IsAllRemoteLocation());
    ASSERT_EQ(DownloadCSV(facade), ErrorType::None);
    BulkInitial(facade);
    // The page belongs to the packaged catalogue but depends on initial/components/header from the
    // remote one, so this load crosses both locations.
    EXPECT_EQ(Load(facade, "page/quest/index"), "quest");
    // Initial bundles came over the network into the cache, partial ones from the package.
    const auto& common = Bundle("1", "initial/common");
    // The same call gives a path in the download cache for a remote bundle and, below, a path in
    // the package for a packaged one. Callers need not know which location a catalogue uses.
    EXPECT_EQ(facade.GetStoragePath("initial/common"),
              DownloadAssetFileUtil::PrependDownloadAssetCachePath(common.hash));
    EXPECT_EQ(server.RequestCount("*" + common.hash), 1u);
    EXPECT_EQ(facade.GetStoragePath("partial/quest/shared"), PackagePath("partial/quest/shared"));
    EXPECT_EQ(server.RequestCount("*" + Bundle("1", "partial/quest/shared").hash), 0u);
    EXPECT_FALSE(DownloadAssetFileUtil::ExistsInCache(Bundle("1", "partial/quest/shared").hash));
}

class DownloadFrontTest : public DownloadAssetManagerTest {
protected:
    // The facade is connected but no catalogue is loaded, because the front's ExecuteAll runs the
    // catalogue step itself and counts it as progress.
    void SetUp() override {
        DownloadAssetManagerTest::SetUp();
        AppliDownloadAssetManager::Initialize();
        BuildContent();
        Facade();
    }
    // The front is initialised again before the base fixture resets the managers it works on.
    void TearDown() override {
        AppliDownloadAssetManager::Initialize();
        DownloadAssetManagerTest::TearDown();
    }
    // Runs the first-start download; true once its callback ran.
    bool ExecuteAll(int& calls) {
        AppliDownloadAssetManager::Instance().ExecuteAll([&] { ++calls; });
        return StepUntil([&] { return calls > 0 || !presenter.open.empty(); });
    }

    // Its popups list keeps every popup shown since the last Clear, while open holds those still
    // waiting for a button. Comparing the two shows whether a popup came back after it was
    // answered.
    TestSupport::RecordingPresenter presenter;
};

TEST_F(DownloadFrontTest, TheBulkDownloadCountsBundlesAndBytesAndSkipsWhatIsCurrent) {
    auto& front = AppliDownloadAssetManager::Instance();
    int told = 0;
    front.AddUpdateDelegate([&] { ++told; });
    int calls = 0;
    ASSERT_TRUE(ExecuteAll(calls));
    EXPECT_EQ(calls, 1);
    const auto size =
        static_cast<std::int64_t>(Bundle("1", "initial/common").size +
                                  Bundle("1", "initial/components/header").size + Bundle("1", "master").size);
    EXPECT_EQ(front.totalAsset(), 3);
    // Progress counts one more than the total of 3, because the finished catalogue step is
    // included here but not in totalAsset.
    EXPECT_EQ(front.downloadAsset(), 4);  // the catalogue step and three bundles
    EXPECT_EQ(front.totalSize(), size);
    EXPECT_EQ(front.downloadSize(), size);
    EXPECT_EQ(told, 5);  // catalogue step, list, three bundles
    EXPECT_TRUE(presenter.popups.empty());

    server.ResetCounters();
    calls = 0;
    ASSERT_TRUE(ExecuteAll(calls));
    EXPECT_EQ(calls, 1);
    // The total is still 3 on a run that sends no request, so it cannot be read as the number of
    // transfers made.
    EXPECT_EQ(front.totalAsset(), 3);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(DownloadFrontTest, TwoFailuresOpenOnePopupAndOkResumes) {
    server.InjectFault(Tools::DevFault::WithStatus("*" + Bundle("1", "initial/common").hash, 404));
    // The stall keeps this transfer running when the 404 on initial/common arrives, so there is a
    // second transfer for the failure to stop. A fault is used up by the request it hits, which is
    // why the retry after OK can succeed.
    server.InjectFault(Tools::DevFault::Stall("*" + Bundle("1", "initial/components/header").hash, 0.5));
    int calls = 0;
    ASSERT_TRUE(ExecuteAll(calls));
    // Frames that pump the network as the client's frames do, so the transfers the failure stopped
    // have reported before OK is pressed (an OK in the popup's own frame is the next test's case).
    StepUntil([] { return false; }, 12);
    ASSERT_EQ(presenter.popups.size(), 1u);
    EXPECT_EQ(presenter.popups[0].title, "エラー");
    // The text says that a download error has occurred and asks whether to retry; the buttons are
    // OK and Cancel.
    EXPECT_EQ(presenter.popups[0].text, "ダウンロードエラーが発生しました\nリトライしますか？");
    EXPECT_EQ(presenter.popups[0].okButtonTitle, "OK");
    EXPECT_EQ(presenter.popups[0].cancelButtonTitle, "キャンセル");
    EXPECT_EQ(calls, 0);
    presenter.PressOk();
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    EXPECT_EQ(presenter.popups.size(), 1u);
    // The same 4 as in a run without faults: the aborted attempts and their repetition are not
    // counted twice.
    EXPECT_EQ(AppliDownloadAssetManager::Instance().downloadAsset(), 4);
}

// The other transfers a failure stops report their abort from a later frame. An OK pressed in the
// frame the popup opens must still retry everything once: no popup comes back.
TEST_F(DownloadFrontTest, OkPressedInTheFrameThePopupOpensRetriesOnce) {
    for (const bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "with the error dialog" : "bulk popup alone");
        // A fresh start: nothing cached, a new queue, facade and front.
        DownloadManager::Reset();
        DownloadAssetManager::Reset();
        (void)DownloadAssetFileUtil::DeleteRootDirectory();
        Facade();
        AppliDownloadAssetManager::Initialize();
        // The checks at the end compare the number of popups, so those recorded in the earlier
        // pass have to go.
        presenter.Clear();
        server.ClearFaults();
        server.ResetCounters();
        // Registers on the controllers, so it has to come after the reset and Facade above, which
        // set up the ones this pass uses.
        if (dialog) AssetBundleDownloadErrorDialog::RegisterOnControllers();
        const std::string header = "*" + Bundle("1", "initial/components/header").hash;
        server.InjectFault(Tools::DevFault::WithStatus("*" + Bundle("1", "initial/common").hash, 404));
        server.InjectFault(Tools::DevFault::Stall(header, 0.5));
        int calls = 0;
        ASSERT_TRUE(ExecuteAll(calls));
        // The dialog opens its own popup beside that of the bulk download, hence two; without it
        // there is one.
        const std::size_t expected = dialog ? 2u : 1u;
        ASSERT_EQ(presenter.open.size(), expected);
        // No frame runs between the opening of the popups and these presses. The abort of the
        // stalled transfer has therefore not been reported yet, which is the situation under test.
        while (!presenter.open.empty())
            presenter.PressOk();
        // Ends on an unwanted popup as well, so a regression fails at the checks below with its
        // numbers and not through a long wait.
        ASSERT_TRUE(StepUntil([&] { return calls == 1 || !presenter.open.empty(); }));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(presenter.popups.size(), expected);
        EXPECT_EQ(AppliDownloadAssetManager::Instance().downloadAsset(), 4);
        // The stalled transfer was sent again once, not dropped and not sent twice.
        EXPECT_EQ(server.RequestCount(header), 2u);
    }
}

// A failure's report and a finished bundle's in one pump: the hash test of the finished one holds
// back the abort of the transfer the failure stopped, which reaches the downloader only after the
// player pressed OK. That abort belongs to the stop OK answered: it is sent again, and no second
// popup asks about it.
TEST_F(DownloadFrontTest, AnAbortHeldBehindAHashTestAfterOkOpensNoSecondPopup) {
    const std::string common = "*" + Bundle("1", "initial/common").hash;
    const std::string header = "*" + Bundle("1", "initial/components/header").hash;
    const std::string master = "*" + Bundle("1", "master").hash;
    // The three transfers are staggered by their faults: the 404 ends at once, master after 0.2
    // seconds, and the header would take 2 seconds, so it is still running when the failure stops
    // it.
    server.InjectFault(Tools::DevFault::WithStatus(common, 404));
    server.InjectFault(Tools::DevFault::Stall(header, 2.0));
    // Ends after the 404, before the client's next pump.
    server.InjectFault(Tools::DevFault::Stall(master, 0.2));

    // The network pump of the frames, held once the bulk download has sent its transfers.
    auto& manager = Engine::WebRequestManager::Instance();
    auto& front = AppliDownloadAssetManager::Instance();
    bool held = false;
    // Pumps as usual until the front knows its list, then does nothing. From that moment finished
    // transfers pile up unreported, so the 404 and the master bundle can later be delivered in a
    // single pump.
    Engine::Application::SetNetworkPump([&] {
        if (held) return;
        manager.Pump();
        held = front.totalAsset() > 0;
    });
    int calls = 0;
    front.ExecuteAll([&] { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return held; }));
    auto& validator = Zelvin::Networking::DownloadAsset::DownloadAssetValidator::Instance();
    // Holding the validator keeps finished bundles waiting for their hash test, so the test
    // decides when results go on to the downloader.
    validator.Hold(true);
    // The 404 and the master bundle have ended; the header still stalls.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Sleeps and steps no frame, because a frame could move the state on before both results are
    // in. The steady clock bounds the wait to 10 seconds, as there are no frames to count.
    while (manager.EndedCount() < 2 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(manager.EndedCount(), 2u);
    held = false;
    // From here a frame pumps without condition, so the next Step delivers both ended transfers
    // together.
    Engine::Application::SetNetworkPump([&] { manager.Pump(); });

    Step();  // the 404 opens the popup and stops the header; the master bundle waits for its test
    ASSERT_EQ(presenter.open.size(), 1u);
    ASSERT_EQ(validator.Waiting(), 1u);
    Step();  // the header's abort, behind that test
    // The queue is kept in order: the abort joins behind the master bundle although it has no file
    // to test. This is how an abort can arrive after the player's answer.
    ASSERT_EQ(validator.Waiting(), 2u);
    // OK has to come before the validator is released. The other way round the abort would reach
    // the downloader first, and the case would be the ordinary one.
    presenter.PressOk();
    validator.Hold(false);
    ASSERT_TRUE(StepUntil([&] { return calls == 1 || !presenter.open.empty(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(presenter.popups.size(), 1u);
    EXPECT_EQ(front.downloadAsset(), 4);
    // The common bundle was sent for the 404 and for the retry, the header for the stopped attempt
    // and for the retry. The master bundle was complete when the failure came, so its single
    // transfer is kept.
    EXPECT_EQ(server.RequestCount(common), 2u);
    EXPECT_EQ(server.RequestCount(header), 2u);
    EXPECT_EQ(server.RequestCount(master), 1u);
}

TEST_F(DownloadFrontTest, ACatalogueFailureIsRetriedOrAbandoned) {
    const std::string csv = "/" + CataloguePath("1", "initial");
    // The first pass answers the popup with OK, the second with Cancel. The download directory is
    // deleted in both, since a stored catalogue would not be requested and the fault would not be
    // hit.
    for (bool ok : {true, false}) {
        (void)DownloadAssetFileUtil::DeleteRootDirectory();
        Facade();
        AppliDownloadAssetManager::Initialize();
        presenter.Clear();
        server.InjectFault(Tools::DevFault::WithStatus(csv, 500));
        int calls = 0;
        ASSERT_TRUE(ExecuteAll(calls));
        ASSERT_EQ(presenter.open.size(), 1u) << ok;
        if (ok) {
            presenter.PressOk();
            ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
        } else {
            presenter.PressCancel();
            EXPECT_EQ(presenter.events.back(), "BackTopPage");
            // Time for a download that went on after Cancel to finish; the callback must not run
            // once the player has given up.
            RunFor(0.3);
            EXPECT_EQ(calls, 0);
        }
    }
}

TEST_F(DownloadFrontTest, RawFileAddresses) {
    int calls = 0;
    ASSERT_TRUE(ExecuteAll(calls));
    auto& front = AppliDownloadAssetManager::Instance();
    const auto& movie = Bundle("1", "raw/movie/opening_80000001");
    // The bulk download covers the initial list, and this movie belongs to the partial catalogue.
    // It is not stored yet, which an empty local path expresses.
    EXPECT_EQ(front.GetLocalRawPath("raw/movie/opening_80000001"), "");
    // The address is made of the base, the version, the platform folder, the catalogue and the
    // hash; the bundle's name does not appear in it.
    EXPECT_EQ(front.GetRemoteRawPath("raw/movie/opening_80000001"),
              server.BaseUrl() + "/assets/1/Android/partial/" + movie.hash);
    EXPECT_EQ(front.GetRemoteRawPath("raw/none"), "");
    bool done = false;
    front.DownloadBundle(
        std::vector<std::string>{"raw/movie/opening_80000001"},
        [&](const std::map<std::string, DownloadBundleInfo>&) { done = true; }, true);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(front.GetLocalRawPath("raw/movie/opening_80000001"),
              DownloadAssetFileUtil::PrependDownloadAssetCachePath(movie.hash));
    EXPECT_EQ(presenter.events.back(), "HideDownloadProgress");
}

TEST_F(DownloadFrontTest, SoundRawFilesComeThroughTheFacade) {
    Zelvin::Game::DownloadAssetSoundDelivery delivery;
    ASSERT_EQ(DownloadCSV(DownloadAssetManager::Instance()), ErrorType::None);
    EXPECT_TRUE(delivery.FindDownloadAssetInfo("raw/movie/other"));
    // Sound names files after mixed-case sheets; the catalogue keys them lower-case.
    EXPECT_TRUE(delivery.FindDownloadAssetInfo("raw/movie/Other"));
    EXPECT_FALSE(delivery.FindDownloadAssetInfo("raw/audio/none.acf"));
    std::vector<std::string> answers;
    // Reads the file behind the path and records its content, so a path that does not lead to the
    // downloaded bytes fails the comparison.
    auto ok = [&](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        answers.push_back(std::string(std::istreambuf_iterator<char>(in), {}));
    };
    auto ko = [&](const std::string& error) { answers.push_back("failed: " + error); };
    delivery.DownloadBundle("raw/movie/Other", ok, ko);
    delivery.DownloadBundle("raw/audio/none.acf", ok, ko);
    // Even the unknown name is not answered inside the call. Both answers come while frames are
    // stepped, so callers can rely on the call returning first.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    // The two answers may arrive in either order; sorted, "failed" comes before "ot".
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers[0], "failed: download of raw/audio/none.acf failed");
    EXPECT_EQ(answers[1], "ot");
}

TEST_F(DownloadFrontTest, MasterDataReadsTheStoredMasterBundle) {
    Zelvin::Game::DownloadAssetMasterDataDelivery delivery;
    EXPECT_FALSE(delivery.IsReady());
    // Before the catalogues are loaded the delivery returns nothing at once and starts no wait, so
    // callers need to check the result.
    EXPECT_FALSE(delivery.FindOrLoadBundle("master"));
    int calls = 0;
    ASSERT_TRUE(ExecuteAll(calls));
    EXPECT_TRUE(delivery.IsReady());
    EXPECT_TRUE(delivery.IsExistInStorage("master"));
    EXPECT_TRUE(delivery.IsExistInInitialStorage("master"));
    EXPECT_FALSE(delivery.IsExistInInitialStorage("page/quest/index"));
    auto bundle = delivery.FindOrLoadBundle("master");
    ASSERT_TRUE(bundle && bundle->assetBundleLoader);
    // A table is stored under its name between a fixed prefix and suffix. The builder's own
    // constants are used here, so the test follows if they change.
    auto table = bundle->assetBundleLoader->LoadTextAsset(std::string(Tools::MASTER_ASSET_PREFIX) + "card" +
                                                          std::string(Tools::MASTER_ASSET_SUFFIX));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Text(), "cv1");
    EXPECT_FALSE(delivery.FindOrLoadBundle("initial/none"));
}

}  // namespace
