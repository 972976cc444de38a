// Every fault of the network against every user of the content host, seen as the player sees
// it: the settings file retries by itself, the downloads ask with their retry popup, and after
// the retry the work finishes with the right content. No cell may hang: each ends within the
// frame limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "BuildConfig/BundleScramble.h"
#include "Core/Application.h"
#include "NetFaults.h"
#include "NetTestSupport.h"
#include "RecordingPresenter.h"
#include "app/AC.h"
#include "app/Config.h"
#include "content/ContentBuilder.h"
#include "model/LocalData.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/AssetBundleDownloadErrorDialog.h"
#include "net/assets/DownloadAssetFileUtil.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"

namespace {

using NetTest::NetFault;
using Zelvin::Game::DownloadAssetManager;
using Zelvin::Game::DownloadManager;
using namespace Zelvin::Networking::DownloadAsset;

constexpr const char* SETTINGS =
    R"({"apiServerUrl":"http://api.test/api","webViewUrl":"http://web.test","isCrypto":1})";

// What the player got from one cell: the popup titles in order, then whether the work ended.
struct Outcome {
    std::vector<std::string> popups;
    bool finished = false;
};

class NetworkFaultTest : public NetTest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        Config::ContentHost() = server.BaseUrl();
        BuildContent();
        WriteContent(SettingsPath(), SETTINGS);
        Fresh();
    }
    void TearDown() override {
        LocalData::Url.reset();
        AppliDownloadAssetManager::Initialize();
        DownloadAssetManager::Reset();
        DownloadManager::Reset();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        LoopbackTest::TearDown();
    }

    void BuildContent() {
        Tools::ContentOptions options;
        options.scrambleKey = BuildConfig::BUNDLE_SCRAMBLE_KEY;
        options.scrambleLength = BuildConfig::BUNDLE_SCRAMBLE_LENGTH;
        Tools::ContentBuilder builder(options);
        for (const std::string version : {"1", "2"}) {
            auto& set = builder.AddResourceVersion(version);
            set.AddAssetBundle("initial/common", "initial").AddText("note", "common v" + version);
            set.AddRawBundle("raw/movie/opening", "partial",
                             {'o', 'p', static_cast<std::uint8_t>(version[0])});
            set.AddMasterTable("card", {'c', 'v'});
        }
        auto built = builder.Build(contentRoot.String());
        ASSERT_TRUE(built.Ok()) << built.GetError().message;
        report = std::move(built).Value();
    }
    // A new run of the client: no settings read, no downloads cached, nothing on screen.
    void Fresh() {
        if (AC::Exists()) {
            Engine::Object::Destroy(AC::Instance()->GetGameObject());
            Step();
            AC::DestoryInstance();
        }
        LocalData::Url.reset();
        DownloadManager::Reset();
        DownloadAssetManager::Reset();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        (void)DownloadAssetFileUtil::DeleteRootDirectory();
        DownloadManager::Instance().timeout = Config::TIME_OUT;
        auto& facade = DownloadAssetManager::Instance();
        facade.Initialize(DownloadAssetManager::DownloadLocation::Remote);
        facade.SettingConnectParam(server.BaseUrl() + "/assets", "1");
        facade.set_timeout(5.0f);
        AppliDownloadAssetManager::Initialize();
        // The client's error dialog: any failure a catalogue controller reports opens the retry popup.
        AssetBundleDownloadErrorDialog::RegisterOnControllers();
        presenter.Clear();
        server.ClearFaults();
        server.ResetCounters();
    }
    [[nodiscard]] static std::string SettingsPath() {
        return "App/Client/" + Engine::Application::Version() + "/setting.json";
    }
    const Tools::BuiltBundle& Bundle(const std::string& version, const std::string& name) const {
        return *report.Find(version, name, {});
    }
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Steps until `finished` or a popup opens; presses OK on every popup (the retry), up to a
    // few times. Fails the cell on a hang.
    Outcome Drive(const std::function<bool()>& finished) {
        Outcome outcome;
        for (int round = 0; round < 12; ++round) {
            const bool ended = StepUntil([&] { return finished() || !presenter.open.empty(); });
            EXPECT_TRUE(ended) << "no end and no popup within the frame limit";
            if (!ended) return outcome;
            if (presenter.open.empty()) break;
            outcome.popups.push_back(presenter.open.back().title);
            // A player reads the popup before pressing it.
            RunFor(0.5);
            presenter.PressOk();
        }
        outcome.finished = finished();
        return outcome;
    }

    // One user of the network: where its fault goes, and how it starts its work.
    struct User {
        const char* name;
        std::string path;
        std::function<std::function<bool()>()> start;
        // Checks the content the work gave once it finished.
        std::function<void()> check;
        // Retry popups a failure opens before the work ends: the settings file retries by
        // itself, a bundle of the first-start download has its own popup and the error dialog's.
        std::size_t popupsOnFailure = 0;
        // The bundle served, for users whose bytes a hash checks.
        const Tools::BuiltBundle* served = nullptr;
        bool afterCatalogues = false;
    };

    std::vector<User> Users() {
        const auto& common = Bundle("1", "initial/common");
        const auto& raw = Bundle("1", "raw/movie/opening");
        auto settingsRead = std::make_shared<int>(0);
        auto executed = std::make_shared<int>(0);
        auto rawDone = std::make_shared<bool>(false);
        return {
            {"settings file", "/" + SettingsPath(),
             [this, settingsRead] {
                 *settingsRead = 0;
                 AC::Instance()->DownloadSettingFile([settingsRead] { ++*settingsRead; });
                 return std::function<bool()>([settingsRead] { return *settingsRead > 0; });
             },
             [] {
                 ASSERT_TRUE(LocalData::Url);
                 EXPECT_EQ(LocalData::Url->webViewUrl, "http://web.test");
             },
             0},
            {"catalogue", "/" + report.catalogues.at({"1", "initial"}),
             [executed] {
                 *executed = 0;
                 AppliDownloadAssetManager::Instance().ExecuteAll([executed] { ++*executed; });
                 return std::function<bool()>([executed] { return *executed > 0; });
             },
             [this, &common] { ExpectStored(common); }, 1},
            {"bundle download", "*" + common.hash,
             [executed] {
                 *executed = 0;
                 AppliDownloadAssetManager::Instance().ExecuteAll([executed] { ++*executed; });
                 return std::function<bool()>([executed] { return *executed > 0; });
             },
             [this, &common] { ExpectStored(common); }, 2, &common},
            {"raw file download", "*" + raw.hash,
             [rawDone] {
                 *rawDone = false;
                 AppliDownloadAssetManager::Instance().DownloadBundle(
                     std::vector<std::string>{"raw/movie/opening"},
                     [rawDone](const std::map<std::string, DownloadBundleInfo>&) { *rawDone = true; }, true);
                 return std::function<bool()>([rawDone] { return *rawDone; });
             },
             [this, &raw] { ExpectStored(raw); }, 1, &raw, true},
        };
    }
    // The cached file holds exactly the bytes the catalogue's hash names.
    void ExpectStored(const Tools::BuiltBundle& bundle) const {
        const std::string cached = DownloadAssetFileUtil::PrependDownloadAssetCachePath(bundle.hash);
        EXPECT_EQ(Read(cached), Read((contentRoot.Path() / bundle.path).string())) << bundle.name;
    }

    Tools::ContentReport report;
    TestSupport::RecordingPresenter presenter;
};

TEST_F(NetworkFaultTest, EveryFaultEndsInTheRetryTheUserOffersAndTheRightContent) {
    for (const auto& user : Users()) {
        for (NetFault fault : NetTest::ALL_NET_FAULTS) {
            SCOPED_TRACE(std::string(user.name) + " / " + NetTest::NetFaultName(fault));
            // The settings file and the catalogues carry no hash to check them against.
            if (fault == NetFault::WrongHash && !user.served) continue;
            Fresh();
            if (user.afterCatalogues) {
                int done = 0;
                AppliDownloadAssetManager::Instance().ExecuteAll([&] { ++done; });
                ASSERT_TRUE(StepUntil([&] { return done > 0; }));
                presenter.Clear();
                server.ResetCounters();
            }
            std::string served;
            std::string original;
            if (fault == NetFault::WrongHash) {
                // A well-formed bundle of another version where the catalogue's hash points.
                served = (contentRoot.Path() / user.served->path).string();
                original = Read(served);
                const auto& other = Bundle("2", user.served->name);
                std::ofstream(served, std::ios::binary | std::ios::trunc)
                    << Read((contentRoot.Path() / other.path).string());
            } else {
                server.InjectFault(*NetTest::DevFaultFor(fault, user.path));
            }
            auto finished = user.start();
            Outcome outcome;
            if (fault == NetFault::WrongHash) {
                // Refused until the content host is mended; then the player's retry lands.
                ASSERT_TRUE(StepUntil([&] { return finished() || !presenter.open.empty(); }));
                EXPECT_FALSE(finished()) << "a bundle with the wrong bytes was taken";
                std::ofstream(served, std::ios::binary | std::ios::trunc) << original;
            }
            outcome = Drive(finished);
            std::string seen;
            for (const auto& title : outcome.popups)
                seen += "[" + title + "]";
            std::cout << user.name << " | " << NetTest::NetFaultName(fault) << " | "
                      << (seen.empty() ? "-" : seen) << " | "
                      << (outcome.finished ? "finished" : "NOT finished") << "\n";

            const bool fails = fault != NetFault::SlowWithinTimeout;
            EXPECT_EQ(outcome.popups.size(), fails ? user.popupsOnFailure : 0u);
            for (const auto& popup : presenter.popups) {
                EXPECT_EQ(popup.text, AppliDownloadAssetManager::ERROR_TEXT);
            }
            // One more request than the clean run when the first one failed: the retry.
            if (fails && !user.served) {
                EXPECT_GE(server.RequestCount(user.path), 2u);
            }
            ASSERT_TRUE(outcome.finished);
            user.check();
            EXPECT_TRUE(presenter.open.empty());
        }
    }
}

}  // namespace
