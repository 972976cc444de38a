/*
 * Writes small sound sheets and a configuration to temporary folders and sets the sound manager up
 * to use them. Tones are generated, packed into sheets by WriteSheet, and placed in a package
 * folder for built-in mode and a download folder for download mode. Test classes derive from
 * SoundTestBase, whose set-up installs a folder delivery but leaves starting the manager to the
 * test.
 */
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Assets/AudioClip.h"
#include "Audio/AudioConfigFormat.h"
#include "Audio/CueSheetFormat.h"
#include "Core/Application.h"
#include "HeadlessApp.h"
#include "media/ISoundAssetDelivery.h"
#include "media/SoundManager.h"

namespace SoundTest {

namespace fs = std::filesystem;

// Makes a mono 16-bit sine tone at 22050 samples a second: 0.5 s gives 11025 samples. The
// amplitude of 6000 stays far below the 16-bit limit of 32767, so the cast cannot overflow.
inline std::vector<std::uint8_t> ToneWav(double seconds) {
    auto frames = static_cast<std::size_t>(std::llround(seconds * 22050));
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(6000 * std::sin(static_cast<double>(i) * 0.1));
    return Engine::AudioClip::Create("tone", std::move(samples), 1, 22050)->EncodeToWav();
}

inline void Write(const fs::path& p, const std::vector<std::uint8_t>& b) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

struct Cue {
    std::string name;
    std::string category;
    bool loop;
    double seconds;
    bool streamed = false;
};

// Writes <folder>/<sheet>.acb (and .awb when a cue is streamed).
inline void WriteSheet(const fs::path& folder, const std::string& sheet, const std::vector<Cue>& cues) {
    Platform::Audio::CueSheetWriter writer(sheet);
    // Cue ids are the positions in the list, starting at 0.
    int id = 0;
    for (const auto& c : cues)
        writer.AddCue(c.name, id++, c.category, c.loop, static_cast<float>(c.seconds), ToneWav(c.seconds),
                      c.streamed);
    Write(folder / (sheet + ".acb"), writer.SheetBytes());
    if (writer.HasStreamedCues()) Write(folder / (sheet + ".awb"), writer.WavesBytes());
}

inline void WriteConfig(const fs::path& folder) {
    Platform::Audio::AudioConfigData config;
    // The order fixes the category indexes the tests expect: SE 0, VOICE 1, BGM 2. The last number
    // is the release time, so stopped music fades for 0.1 s, or 6 frames.
    config.categories = {{"SE", 1.0f, 0.0f}, {"VOICE", 1.0f, 0.0f}, {"BGM", 1.0f, 0.1f}};
    std::string text = Platform::Audio::WriteAudioConfig(config);
    Write(folder / "sound.acf", std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A package folder with the built-in sheets and a download folder with the downloadable ones.
class SoundTestBase : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // The flag is static and outlives a test, so it is set here and restored in TearDown.
        Zelvin::Game::Sound::SoundManager::useQvt = true;
        package = fs::path(packageDir.String());
        downloads = fs::path(downloadDir.String());
        Engine::Application::SetPackagePath(package.string());
        fs::path builtIn = package / "QVT" / "audio";
        WriteConfig(builtIn);
        WriteSheet(builtIn, "00_gameTop", {{"901104", "VOICE", false, 0.5}});
        WriteSheet(builtIn, "outgame", {{"mypage", "BGM", true, 1.0}});
        WriteSheet(builtIn, "game_se", {{"common_tap", "SE", false, 0.1}, {"top", "SE", false, 0.1}});
        fs::path raw = downloads / "raw" / "audio";
        WriteConfig(raw);
        WriteSheet(raw, "outgame", {{"mypage", "BGM", true, 1.0}});
        // "game_se" exists in both folders with different cues: "top" is only in the package and
        // "common_yes" only among the downloads.
        WriteSheet(raw, "game_se", {{"common_tap", "SE", false, 0.1}, {"common_yes", "SE", false, 0.1}});
        WriteSheet(raw, "ingame", {{"practice", "BGM", true, 1.0}, {"rehearsalLose", "SE", false, 0.5}});
        // The one sheet here with a streamed cue, so the only one that also gets an .awb file.
        WriteSheet(raw, "02_mypage01",
                   {{"901001", "VOICE", false, 0.5}, {"901002", "VOICE", false, 2.0, true}});
        WriteSheet(raw, "03_practice", {{"901105", "VOICE", false, 0.5}});
        delivery = std::make_shared<Zelvin::Game::Sound::FolderSoundAssetDelivery>(downloads.string());
        Zelvin::Game::Sound::ISoundAssetDelivery::Install(delivery);
    }
    void TearDown() override {
        Zelvin::Game::Sound::ISoundAssetDelivery::Install(nullptr);
        Zelvin::Game::Sound::SoundManager::useQvt = true;
        HeadlessApp::TearDown();
    }

    // Held as members so that the folders outlast TearDown of the test that uses them.
    TestSupport::TempDir packageDir;
    TestSupport::TempDir downloadDir;
    fs::path package;
    fs::path downloads;
    std::shared_ptr<Zelvin::Game::Sound::FolderSoundAssetDelivery> delivery;
};

}  // namespace SoundTest
