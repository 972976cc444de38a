#include "content/SoundContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "Assets/AudioClip.h"
#include "Audio/AudioConfigFormat.h"
#include "Audio/CueSheetFormat.h"

using namespace Platform::Audio;

namespace {

// Every cue of every sheet, decoded; the sheet → cue names.
std::map<std::string, std::set<std::string>> DecodeAll(const std::vector<Tools::SoundFile>& files) {
    std::map<std::string, std::vector<std::uint8_t>> waves;
    for (const auto& f : files) {
        if (f.name.ends_with(".awb"))
            waves[f.name.substr(0, f.name.size() - 4)] = ParseCueWaves(f.bytes).Value();
    }
    std::map<std::string, std::set<std::string>> out;
    for (const auto& f : files) {
        if (!f.name.ends_with(".acb")) continue;
        auto sheet = ParseCueSheet(f.bytes);
        EXPECT_TRUE(sheet) << f.name;
        if (!sheet) continue;
        std::string name = f.name.substr(0, f.name.size() - 4);
        for (const auto& cue : sheet.Value().cues) {
            const auto& data = cue.streamed ? waves[name] : sheet.Value().data;
            EXPECT_LE(cue.offset + cue.size, data.size()) << name << "/" << cue.name;
            if (cue.offset + cue.size > data.size()) continue;
            std::vector<std::uint8_t> bytes(data.begin() + static_cast<long>(cue.offset),
                                            data.begin() + static_cast<long>(cue.offset + cue.size));
            auto clip = Engine::AudioClip::FromBytes(cue.name, bytes);
            EXPECT_TRUE(clip) << name << "/" << cue.name << ": " << (clip ? "" : clip.GetError().message);
            if (clip) {
                EXPECT_NEAR(clip.Value()->Length(), cue.length, 0.01) << cue.name;
            }
            out[name].insert(cue.name);
        }
    }
    return out;
}

}  // namespace

TEST(SoundContent, TheDownloadableSheetsHoldTheCuesTheGameNames) {
    auto files = Tools::BuildSoundFiles(false);
    ASSERT_TRUE(files) << files.GetError().message;
    auto sheets = DecodeAll(files.Value());
    for (const char* sheet : {"outgame", "game_se", "01_introduction", "ingame", "03_practice", "02_mypage01",
                              "04_rehearsal01_normal", "04_rehearsal01_event", "05_growth", "06_challenge",
                              "07_loveStoryOpen", "09_loginBonus"}) {
        SCOPED_TRACE(sheet);
        EXPECT_TRUE(sheets.contains(sheet));
    }
    struct Case {
        const char* sheet;
        const char* cue;
    } cues[] = {{"outgame", "mypage"},
                {"game_se", "common_tap"},
                {"game_se", "common_yes"},
                {"game_se", "common_no"},
                {"game_se", "top"},
                {"game_se", "practice_skill02"},
                {"ingame", "rehearsalLose"},
                {"05_growth", "901001"},
                {"05_growth", "903002"},
                {"06_challenge", "902039"},
                {"07_loveStoryOpen", "901042"},
                {"01_introduction", "903067"},
                {"03_practice", "901105"}};
    for (auto& c : cues) {
        SCOPED_TRACE(std::string(c.sheet) + "/" + c.cue);
        EXPECT_TRUE(sheets[c.sheet].contains(c.cue));
    }
    const std::regex voice("9[0-9]{2}[0-9]{3}");
    for (const auto& cue : sheets["02_mypage02"])
        EXPECT_TRUE(std::regex_match(cue, voice)) << cue;
    std::set<std::string> names;
    for (const auto& f : files.Value())
        names.insert(f.name);
    EXPECT_TRUE(names.contains("sound.acf"));
    EXPECT_TRUE(names.contains("02_mypage01.awb"));  // a streamed line
    EXPECT_EQ(Tools::RawSoundBundleName("07_loveStoryOpen.acb"), "raw/audio/07_lovestoryopen.acb");
}

TEST(SoundContent, TheBuiltInSheetsAreInTheBuiltPackageFolder) {
    std::filesystem::path folder = std::filesystem::path(BUILT_CONTENT_DIR) / "package" / "QVT" / "audio";
    for (const char* file :
         {"sound.acf", "00_gameTop.acb", "outgame.acb", "game_se.acb", "01_introduction.acb"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / file));
    }
    auto files = Tools::BuildSoundFiles(true);
    ASSERT_TRUE(files);
    auto sheets = DecodeAll(files.Value());
    EXPECT_TRUE(sheets["00_gameTop"].contains("902104"));
    const auto& config = files.Value().front();
    ASSERT_EQ(config.name, "sound.acf");
    auto parsed = ParseAudioConfig(config.bytes);
    ASSERT_TRUE(parsed);
    std::vector<std::string> categories;
    for (auto& c : parsed.Value().categories)
        categories.push_back(c.name);
    EXPECT_EQ(categories, (std::vector<std::string>{"SE", "VOICE", "BGM"}));
}
