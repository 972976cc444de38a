/*
 * Plays sounds from the built dev content through AppliSoundManager, once from the sheets inside
 * the package and once in download mode. The fixture installs a delivery that reads the built
 * catalogue from disk and answers requests on the next frame, so the tests step the app after each
 * request. The delivery also records the requested names, which shows what the sound code asked
 * for. A sheet must be preloaded before a cue of it is played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Audio/AudioLibrary.h"
#include "Core/Application.h"
#include "HeadlessApp.h"
#include "media/AppliSoundManager.h"
#include "media/ISoundAssetDelivery.h"
#include "media/SoundManager.h"

using Zelvin::Game::AppliSoundManager;
using namespace Zelvin::Game::Sound;
namespace fs = std::filesystem;

namespace {

// The folder comes from the build as a macro, so the content must have been built before these
// tests run.
const fs::path CONTENT = BUILT_CONTENT_DIR;

// The raw bundles of the built partial catalogue, found by asset name as the catalogue lists them.
class CatalogueDelivery final : public ISoundAssetDelivery {
public:
    // Takes a file as a catalogue only if its first line equals the header exactly; the bundles
    // lying in the same folder are skipped this way. A row "7,raw/audio/x.acb,ab12,raw,300" maps
    // "raw/audio/x.acb" to the file "ab12" beside the catalogue.
    CatalogueDelivery() {
        for (const auto& entry : fs::directory_iterator(CONTENT / "assets" / "1" / "Android" / "partial")) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::string line;
            if (!std::getline(in, line) || line != "id,name,hash,bundleType,size") continue;
            while (std::getline(in, line)) {
                std::stringstream row(line);
                std::string id, name, hash, type;
                std::getline(row, id, ',');
                std::getline(row, name, ',');
                std::getline(row, hash, ',');
                std::getline(row, type, ',');
                // Names are stored as listed while lookups are lowercased, so the catalogue has to
                // list them in lower case.
                if (type == "raw") _files[name] = (entry.path().parent_path() / hash).string();
            }
        }
    }
    bool FindDownloadAssetInfo(const std::string& assetName) override {
        return _files.contains(Lower(assetName));
    }
    void DownloadBundle(const std::string& assetName, OnDownloaded ok, OnFailed ko) override {
        // Recorded before the lookup and with its case kept, so names that are not found show up
        // here too.
        requested.push_back(assetName);
        auto it = _files.find(Lower(assetName));
        AnswerNextFrame(it == _files.end() ? std::string{} : it->second, assetName, std::move(ok),
                        std::move(ko));
    }
    std::vector<std::string> requested;

private:
    static std::string Lower(std::string s) {
        // The unsigned char parameter matters: std::tolower is undefined for negative values,
        // which a plain char may hold.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    }
    std::map<std::string, std::string> _files;
};

class DevContentSoundTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Engine::Application::SetPackagePath((CONTENT / "package").string());
        delivery = std::make_shared<CatalogueDelivery>();
        // Installed before a test initialises the manager, since download mode requests its
        // configuration through it.
        ISoundAssetDelivery::Install(delivery);
    }
    void TearDown() override {
        ISoundAssetDelivery::Install(nullptr);
        HeadlessApp::TearDown();
    }
    // Returns whether the preload finished within the limit, not whether each sheet loaded. Errors
    // are gathered only if the caller passes a vector, so a test that cares must check it as well.
    bool PreLoad(std::vector<std::string> sheets, std::vector<std::string>* errors = nullptr) {
        bool done = false;
        AppliSoundManager::Instance()->PreLoad(
            CueSheetLoadParam{}, [&] { done = true; },
            [errors](const std::string& e) {
                if (errors) errors->push_back(e);
            },
            std::move(sheets));
        return RunUntil([&] { return done; }, 120);
    }
    std::shared_ptr<CatalogueDelivery> delivery;
};

}  // namespace

TEST_F(DevContentSoundTest, TheTitlePlaysFromTheBuiltInSheets) {
    auto* facade = AppliSoundManager::Instance();
    facade->Initialize(nullptr, true);
    // Built-in mode needs no download, so the manager is ready without a single step.
    ASSERT_TRUE(SoundManager::Instance()->IsInitialized());
    std::vector<std::string> errors;
    ASSERT_TRUE(PreLoad({"00_gameTop", "outgame", "game_se"}, &errors));
    EXPECT_TRUE(errors.empty());
    facade->PlayBGM("outgame", "mypage");
    auto tap = facade->PlaySe("top");
    std::shared_ptr<IAudioCtrl> call;
    facade->PlaySound("00_gameTop", "902104", nullptr, false, [&](auto c) { call = c; });
    Step();
    ASSERT_TRUE(tap && call);
    EXPECT_TRUE(SoundManager::Instance()->BGMCtrl(SoundManager::BGMType::Main)->IsPlaying());
    EXPECT_TRUE(call->IsPlaying());
    EXPECT_TRUE(RunUntil([&] { return call->IsPlayEnd(); }, 60));  // a half-second line
}

TEST_F(DevContentSoundTest, DownloadModeFetchesTheConfigurationAndPlaysDownloadedSheets) {
    auto* facade = AppliSoundManager::Instance();
    bool started = false;
    facade->Initialize([&] { started = true; }, false);
    ASSERT_TRUE(RunUntil([&] { return started; }, 10));
    // The configuration has to be the first request, because the categories come from it.
    EXPECT_EQ(delivery->requested.front(), "raw/audio/sound.acf");
    EXPECT_EQ(Platform::Audio::AudioLibrary::GetCategoryIndex("VOICE"), 1);

    // No error vector is passed here; the plays below show that the sheets arrived.
    ASSERT_TRUE(PreLoad({"ingame", "game_se", "02_mypage02", "07_loveStoryOpen"}));
    // The companion of the home lines is listed and fetched with its sheet.
    EXPECT_NE(std::find(delivery->requested.begin(), delivery->requested.end(), "raw/audio/02_mypage02.awb"),
              delivery->requested.end());
    facade->PlayBGM("ingame", "practice");
    auto skill = facade->PlaySe("practice_skill02");
    std::shared_ptr<IAudioCtrl> streamed, love;
    facade->PlaySound("02_mypage02", "home_02_20", nullptr, false, [&](auto c) { streamed = c; });
    facade->PlaySound("07_loveStoryOpen", "902042", nullptr, false, [&](auto c) { love = c; });
    Step();
    ASSERT_TRUE(skill && streamed && love);
    EXPECT_TRUE(skill->IsPlaying());
    EXPECT_TRUE(streamed->IsPlaying());
    EXPECT_TRUE(love->IsPlaying());
}
