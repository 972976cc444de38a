/*
 * Follows the sound content from its JSON source to the built tree. ReadSoundSource turns
 * sound.json and a list of character ids into sheets, BuildSoundFiles turns sheets into files for
 * one delivery, and DecodeAll parses those files with the audio code and decodes every cue. A
 * second group of tests edits copies of the dev content and expects LoadContentSource to refuse
 * them with an exact message. The last test reads a content tree that must already be built under
 * BUILT_CONTENT_DIR.
 */
#include "content/SoundContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "Assets/AudioClip.h"
#include "Audio/AudioConfigFormat.h"
#include "Audio/CueSheetFormat.h"
#include "HeadlessApp.h"
#include "content/ContentSource.h"

using namespace Platform::Audio;

namespace {

// Every cue of every sheet, decoded; the sheet → cue names.
std::map<std::string, std::set<std::string>> DecodeAll(const std::vector<Tools::SoundFile>& files) {
    // Wave files are parsed in a pass of their own, so a sheet may stand before its .awb in the
    // list. The key is the name without its four-character ending: "02_mypage01.awb" is stored
    // under "02_mypage01", the same key its .acb yields below.
    std::map<std::string, std::vector<std::uint8_t>> waves;
    for (const auto& f : files) {
        if (f.name.ends_with(".awb"))
            waves[f.name.substr(0, f.name.size() - 4)] = ParseCueWaves(f.bytes).Value();
    }
    std::map<std::string, std::set<std::string>> out;
    for (const auto& f : files) {
        if (!f.name.ends_with(".acb")) continue;
        auto sheet = ParseCueSheet(f.bytes);
        // EXPECT and a continue, not ASSERT: an ASSERT macro returns without a value and so cannot
        // be used in a function that returns a map. One broken sheet is reported and the others
        // are still decoded.
        EXPECT_TRUE(sheet) << f.name;
        if (!sheet) continue;
        std::string name = f.name.substr(0, f.name.size() - 4);
        for (const auto& cue : sheet.Value().cues) {
            // A streamed cue lies in the .awb of the same name, any other in the sheet's own data.
            // If that .awb is absent, operator[] makes an empty entry, and the size check below
            // reports the cue.
            const auto& data = cue.streamed ? waves[name] : sheet.Value().data;
            EXPECT_LE(cue.offset + cue.size, data.size()) << name << "/" << cue.name;
            // EXPECT_LE records a failure but does not stop, so this skip is what keeps the
            // iterators below from running past the end of the data. The end is exclusive: offset
            // 100 with size 50 needs at least 150 bytes.
            if (cue.offset + cue.size > data.size()) continue;
            std::vector<std::uint8_t> bytes(data.begin() + static_cast<long>(cue.offset),
                                            data.begin() + static_cast<long>(cue.offset + cue.size));
            auto clip = Engine::AudioClip::FromBytes(cue.name, bytes);
            EXPECT_TRUE(clip) << name << "/" << cue.name << ": " << (clip ? "" : clip.GetError().message);
            if (clip) {
                // The decoded length may differ from the length the sheet states by at most 0.01,
                // which leaves room for rounding between the two.
                EXPECT_NEAR(clip.Value()->Length(), cue.length, 0.01) << cue.name;
            }
            // Reached by a cue that lies within its data even when its clip fails to decode; that
            // failure has been recorded by then, so the returned names alone do not prove that
            // decoding worked.
            out[name].insert(cue.name);
        }
    }
    return out;
}

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are on every platform, so the text searched by Edit
    // and written back differs from the file only in the replaced part.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Replaces the first `from` of a file by `to`; false when the file lacks it.
bool Edit(const std::filesystem::path& path, const std::string& from, const std::string& to) {
    std::string text = ReadText(path);
    auto at = text.find(from);
    // Returning before the write leaves the file untouched. The caller asserts on the result, so
    // dev content that no longer holds the searched text fails the test instead of letting an
    // unedited copy pass for an edited one.
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    WriteText(path, text);
    return true;
}

// The dev sheets expanded for characters 1 to 12. Names with {chara} take the id in two digits, so
// the last character's home sheet is "02_mypage12". A source that cannot be read is reported and
// gives an empty list.
std::vector<Tools::SoundSheet> DevSheets() {
    std::vector<int> charas;
    for (int id = 1; id <= 12; ++id)
        charas.push_back(id);
    auto sheets =
        Tools::ReadSoundSource(ReadText(std::filesystem::path(CONTENT_SOURCE_DIR) / "sound.json"), charas);
    EXPECT_TRUE(sheets) << sheets.GetError().message;
    return sheets ? sheets.Value() : std::vector<Tools::SoundSheet>{};
}

class SoundSourceTest : public ::testing::Test {
protected:
    // A fresh copy of the dev content source.
    std::filesystem::path CopyOfDevContent() {
        std::filesystem::path copy = _temp.Path() / "content";
        std::error_code ec;
        // The copy goes to the same path on each call, and filesystem::copy without an overwrite
        // option fails on files that already exist. The error_code overload keeps a first call,
        // with nothing to remove, from throwing.
        std::filesystem::remove_all(copy, ec);
        std::filesystem::copy(CONTENT_SOURCE_DIR, copy, std::filesystem::copy_options::recursive);
        return copy;
    }
    static Tools::ContentOptions Options() {
        Tools::ContentOptions options;
        options.appVersion = "1.0.3";
        return options;
    }
    TestSupport::TempDir _temp;
};

}  // namespace

TEST_F(SoundSourceTest, AContentLackingASheetOrCueTheClientNamesIsRefusedNamingIt) {
    // Each case makes one edit that breaks one reference, and the message names the sheet or cue
    // together with whatever refers to it. For example, turning "home_04_05" into "home_04_06" in
    // character 4's home table leaves row 5 asking for a cue that sheet "02_mypage04" does not
    // have. The delivery cases keep the sheet but take away one of its two places, since the title
    // page needs it in both or in a particular one.
    struct Case {
        const char* name;
        const char* file;  // edited in the copy; "" removes sound.json
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"a title call", "sound.json", R"(, "916104")", "",
         R"(cue sheet "00_gameTop" has no cue "916104", which the title page's calls names)"},
        {"the title's calls only built in", "sound.json", R"("00_gameTop", "delivery": "both")",
         R"("00_gameTop", "delivery": "builtIn")",
         R"(no downloaded cue sheet "00_gameTop", which the title page's calls names)"},
        {"the title's music only downloaded", "sound.json", R"("outgame", "delivery": "both")",
         R"("outgame", "delivery": "download")",
         R"(no built in cue sheet "outgame", which the title page's music names)"},
        {"a button sound", "sound.json", R"("common_yes", )", "",
         R"(cue sheet "game_se" has no cue "common_yes", which the title page's buttons names)"},
        {"the sheet home preloads", "sound.json", R"("name": "ingame")", R"("name": "ingame_x")",
         R"(no downloaded cue sheet "ingame", which the home page's preload names)"},
        {"a home line", "master/chara/concierge/home/4.csv", "home_04_05", "home_04_06",
         R"(cue sheet "02_mypage04" has no cue "home_04_06", which master table chara/concierge/home/4 (id 5) names)"},
        {"a character's home sheet", "sound.json", R"("02_mypage{chara}")", R"("02_home{chara}")",
         R"(no downloaded cue sheet "02_mypage01", which master table chara/concierge/home/1 (id 1) names)"},
        {"a login bonus voice", "master/login/bonus/setting/1.csv", "login_03", "login_99",
         R"(cue sheet "09_loginBonus" has no cue "login_99", which master table login/bonus/setting/1 (id 31) names)"},
        {"a music row", "master/bgm.csv", "2,bgm_common,bgm_story", "2,bgm_event,bgm_story",
         R"(no downloaded cue sheet "bgm_event", which master table bgm (id 2) names)"},
        {"a memory voice", "master/memory/voice/7.csv", "voice_07,memory_02", "voice_07,memory_03",
         R"(cue sheet "voice_07" has no cue "memory_03", which master table memory/voice/7 (id 107002) names)"},
        {"no sound source", "", "", "",
         R"(no built in cue sheet "00_gameTop", which the title page's calls names)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied anew for each case, so the edits do not add up and the message expected is the
        // result of this edit alone.
        auto source = CopyOfDevContent();
        if (std::string(c.file).empty()) {
            std::filesystem::remove(source / "sound.json");
        } else {
            ASSERT_TRUE(Edit(source / c.file, c.from, c.to));
        }
        auto builder = Tools::LoadContentSource(source.string(), Options());
        ASSERT_FALSE(builder.Ok());
        // The code tells the kind of failure and the message the place; the message is compared
        // whole, with the "sound.json: " prefix even where the edit was made in a master table.
        EXPECT_EQ(builder.GetError().Code<Tools::ContentError>(), Tools::ContentError::BadSource);
        EXPECT_EQ(builder.GetError().message, std::string("sound.json: ") + c.message);
    }
}

TEST(SoundContent, BadSoundSourcesAreRefusedNamingTheFault) {
    struct Case {
        const char* source;
        const char* message;
    } cases[] = {
        {"[]", "sound.json: not a JSON object"},
        {R"({"sheets": [{"name": "a", "delivery": "sometimes", "cues": ["x"]}]})",
         R"(sound.json: sheet "a": delivery is builtIn, download or both)"},
        {R"({"sheets": [{"name": "a", "cues": []}]})", R"(sound.json: sheet "a" lists no cues)"},
        {R"({"sheets": [{"name": "a", "cues": ["x"]}, {"name": "a", "cues": ["y"]}]})",
         R"(sound.json: sheet "a" is declared twice)"},
        {R"({"sheets": [{"name": "v{chara}", "cues": ["x"]}, {"name": "v02", "cues": ["y"]}]})",
         R"(sound.json: sheet "v02" is declared twice)"},
        {R"({"sheets": [{"name": "a", "cues": ["x{chara}", "x01"]}]})",
         R"(sound.json: sheet "a" lists the cue "x01" twice)"},
        {R"({"sheets": [{"name": "a", "category": "MUSIC", "cues": ["x"]}]})",
         R"(sound.json: sheet "a", cue "x": no category BGM, SE or VOICE)"},
        {R"({"sheets": [{"name": "a", "cues": [{"name": "x", "seconds": 60}]}]})",
         R"(sound.json: sheet "a", cue "x": placeholders last 5 seconds at most)"},
        {R"({"sheets": [{"name": "a", "cues": [{"name": "x", "seconds": "long"}]}]})",
         "sound.json: a field has the wrong type: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // With characters 1 and 2, "v{chara}" becomes "v01" and "v02", so a plain sheet "v02"
        // collides with it. In the same way "x{chara}" yields "x01" and collides with a plain cue
        // "x01". Duplicates are therefore judged after expansion.
        auto sheets = Tools::ReadSoundSource(c.source, {1, 2});
        ASSERT_FALSE(sheets);
        // rfind with position 0 can match only at the start, so this is a prefix test. The
        // wrong-type message needs it, as further text may follow its colon.
        EXPECT_EQ(sheets.GetError().message.rfind(c.message, 0), 0u) << sheets.GetError().message;
    }
}

TEST(SoundContent, TheDevSheetsDecodeAsTheMiddlewareReadsThem) {
    const auto sheets = DevSheets();
    auto downloaded = Tools::BuildSoundFiles(sheets, Tools::SoundDelivery::Download);
    ASSERT_TRUE(downloaded) << downloaded.GetError().message;
    // Besides giving the names, this call runs the checks inside DecodeAll on every downloaded
    // cue.
    auto decoded = DecodeAll(downloaded.Value());
    // Per-character sheets and cues, the id in two digits.
    EXPECT_TRUE(decoded["02_mypage12"].contains("home_12_20"));
    EXPECT_TRUE(decoded["game_se"].contains("practice_skill07"));
    EXPECT_TRUE(decoded["01_introduction"].contains("911067"));
    EXPECT_EQ(decoded["00_gameTop"].size(), 15u);  // the title after a return from home
    std::set<std::string> names;
    for (const auto& f : downloaded.Value())
        names.insert(f.name);
    EXPECT_TRUE(names.contains("sound.acf"));
    EXPECT_TRUE(names.contains("02_mypage01.awb"));  // a streamed line
    EXPECT_FALSE(names.contains("outgame.awb"));
    // The bundle name gets the folder in front and is put in lower case, while the file name
    // itself keeps its capitals.
    EXPECT_EQ(Tools::RawSoundBundleName("07_loveStoryOpen.acb"), "raw/audio/07_lovestoryopen.acb");

    auto builtIn = Tools::BuildSoundFiles(sheets, Tools::SoundDelivery::BuiltIn);
    ASSERT_TRUE(builtIn);
    auto local = DecodeAll(builtIn.Value());
    EXPECT_EQ(local["00_gameTop"].size(), 15u);
    EXPECT_FALSE(local.contains("02_mypage01"));
    const auto& config = builtIn.Value().front();
    // The audio config is expected as the first file. The ASSERT stops the test here if another
    // file leads, before its bytes are parsed as a config.
    ASSERT_EQ(config.name, "sound.acf");
    auto parsed = ParseAudioConfig(config.bytes);
    ASSERT_TRUE(parsed);
    std::vector<std::string> categories;
    for (auto& c : parsed.Value().categories)
        categories.push_back(c.name);
    // The order is compared too, so a config with the same three categories in another order
    // fails.
    EXPECT_EQ(categories, (std::vector<std::string>{"SE", "VOICE", "BGM"}));
    // Music loops, effects and voices play once.
    auto sheet =
        ParseCueSheet(std::find_if(builtIn.Value().begin(), builtIn.Value().end(), [](const auto& f) {
                          return f.name == "outgame.acb";
                      })->bytes);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet.Value().cues.at(0).loop);
}

TEST(SoundContent, TheBuiltTreeHoldsTheBuiltInSheetsInThePackageAndTheRestAsRawBundles) {
    std::filesystem::path root(BUILT_CONTENT_DIR);
    std::filesystem::path folder = root / "package" / "QVT" / "audio";
    for (const char* file :
         {"sound.acf", "00_gameTop.acb", "outgame.acb", "game_se.acb", "01_introduction.acb"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / file));
    }
    // A character's home sheet is delivered by download only, so it must not take up room in the
    // package.
    EXPECT_FALSE(std::filesystem::exists(folder / "02_mypage01.acb"));
    std::string partial;
    for (const auto& entry :
         std::filesystem::directory_iterator(root / "assets" / "1" / "Android" / "partial")) {
        std::string text = ReadText(entry.path());
        // The wanted listing is recognised by its header line, not by its file name. If no file
        // starts with it, the text stays empty and every bundle check below fails.
        if (text.rfind("id,name,hash,bundleType,size", 0) == 0) partial = text;
    }
    // The comma closes the name column, so a longer name that merely starts the same does not
    // match. The names are in lower case here, as in "00_gametop.acb", unlike the files in the
    // package.
    for (const char* bundle :
         {"raw/audio/sound.acf,", "raw/audio/outgame.acb,", "raw/audio/02_mypage04.acb,",
          "raw/audio/02_mypage04.awb,", "raw/audio/09_loginbonus.acb,", "raw/audio/00_gametop.acb,"}) {
        SCOPED_TRACE(bundle);
        EXPECT_NE(partial.find(bundle), std::string::npos);
    }
}
