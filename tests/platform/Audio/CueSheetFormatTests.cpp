/*
 * Checks the sheet, wave and config formats on bytes held in memory, with no audio running. What
 * the writers produce is read back and compared, and then damaged or hand-made input is parsed to
 * see that each defect gives its own error code. The damaged sheets are cut or patched from one
 * good sheet, so they depend on the byte layout of the header.
 */
#include "Audio/CueSheetFormat.h"

#include <gtest/gtest.h>

#include "Audio/AudioConfigFormat.h"
#include "SheetFixture.h"

using namespace Platform::Audio;

TEST(CueSheetFormat, WrittenSheetsReadBackCueForCue) {
    CueSheetWriter writer("outgame");
    writer.AddCue("mypage", 0, "BGM", true, 1.5f, {1, 2, 3});
    // The streamed cue sits between two others on purpose of the check below: its bytes go to the
    // waves and not to the sheet's data, and the offset of the cue after it must still be right.
    writer.AddCue("voice", 1, "VOICE", false, 0.5f, {4, 5}, true);
    writer.AddCue("tap", 2, "SE", false, 0.1f, {6});
    auto sheet = ParseCueSheet(writer.SheetBytes());
    ASSERT_TRUE(sheet) << sheet.GetError().message;
    EXPECT_EQ(sheet.Value().name, "outgame");
    ASSERT_EQ(sheet.Value().cues.size(), 3u);
    // Offsets count from the start of `data`, not from the start of the file.
    const auto& tap = sheet.Value().cues[2];
    EXPECT_EQ(tap.name, "tap");
    EXPECT_EQ(tap.category, "SE");
    EXPECT_EQ(
        std::vector<std::uint8_t>(sheet.Value().data.begin() + static_cast<long>(tap.offset),
                                  sheet.Value().data.begin() + static_cast<long>(tap.offset + tap.size)),
        std::vector<std::uint8_t>{6});
    EXPECT_TRUE(sheet.Value().cues[0].loop);
    EXPECT_TRUE(sheet.Value().cues[1].streamed);
    auto waves = ParseCueWaves(writer.WavesBytes());
    ASSERT_TRUE(waves);
    EXPECT_EQ(waves.Value(), (std::vector<std::uint8_t>{4, 5}));
}

TEST(CueSheetFormat, DamagedFilesAreRefusedWithTheirReason) {
    CueSheetWriter writer("s");
    writer.AddCue("a", 0, "SE", false, 0.1f, {1, 2, 3, 4});
    auto good = writer.SheetBytes();
    // Bytes 12 to 15 hold the index length and the index starts at byte 16, so 20 bytes keep just
    // the first four of it.
    auto truncated = std::vector<std::uint8_t>(good.begin(), good.begin() + 20);
    auto badVersion = good;
    // Byte 8 belongs to the version, behind the magic.
    badVersion[8] = 9;
    // The index is whole but promises 4 bytes for the cue, of which 2 are left.
    auto shortData = std::vector<std::uint8_t>(good.begin(), good.end() - 2);
    std::string index =
        R"({"cues":[{"name":"a","id":0,"offset":0,"size":1},{"name":"a","id":1,"offset":0,"size":1}]})";
    // Keeps the good header and adds an index of its own. The length is written low byte first: 90
    // characters give 90, 0, 0, 0. One data byte follows, so that offset 0 with size 1 is in range
    // for both cues and the repeated name is the only defect.
    std::vector<std::uint8_t> repeated(good.begin(), good.begin() + 12);
    for (int i = 0; i < 4; ++i)
        repeated.push_back(static_cast<std::uint8_t>(index.size() >> (8 * i)));
    repeated.insert(repeated.end(), index.begin(), index.end());
    repeated.push_back(0);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        CueSheetFormatError code;
    } cases[] = {
        {"empty", {}, CueSheetFormatError::BadMagic},
        {"companion instead of sheet", writer.WavesBytes(), CueSheetFormatError::BadMagic},
        {"unknown version", badVersion, CueSheetFormatError::BadVersion},
        {"index cut short", truncated, CueSheetFormatError::Truncated},
        {"cue data cut short", shortData, CueSheetFormatError::OutOfRange},
        {"cue named twice", repeated, CueSheetFormatError::BadIndex},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sheet = ParseCueSheet(c.bytes);
        // Has to be fatal, as the lines below read the error of a failed result.
        ASSERT_FALSE(sheet);
        EXPECT_EQ(sheet.GetError().Code<CueSheetFormatError>(), c.code);
        EXPECT_FALSE(sheet.GetError().message.empty());
    }
}

TEST(AudioConfigFormat, CategoriesKeepTheirOrderAndSettings) {
    std::string text = AudioTest::StandardConfig(0.25f);
    auto config = ParseAudioConfig(std::vector<std::uint8_t>(text.begin(), text.end()));
    ASSERT_TRUE(config) << config.GetError().message;
    ASSERT_EQ(config.Value().categories.size(), 3u);
    EXPECT_EQ(config.Value().categories[2].name, "BGM");
    EXPECT_FLOAT_EQ(config.Value().categories[2].releaseTime, 0.25f);
    EXPECT_EQ(config.Value().selectorCount, 2);

    // Whatever the rest would say, a document nested past the reader's bound is not read.
    const std::string nested =
        text.substr(0, text.rfind('}')) + R"(,"x":)" + std::string(1000, '[') + std::string(1000, ']') + "}";
    // Valid JSON is not enough: "[]" is refused because the top level has to be an object. The
    // last three break one category rule each: a repeated name, a volume of 2, and no name.
    // `nested` has to outlive the loop, since its case only points into it.
    struct Case {
        const char* text;
        ConfigError code;
    } bad[] = {
        {"not json", ConfigError::NotJson},
        {nested.c_str(), ConfigError::NotJson},
        {"[]", ConfigError::NotJson},
        {R"({"format":"other","version":1})", ConfigError::WrongFormat},
        {R"({"format":"sound-config","version":2})", ConfigError::WrongFormat},
        {R"({"format":"sound-config","version":1,"categories":[{"name":"SE"},{"name":"SE"}]})",
         ConfigError::BadCategory},
        {R"({"format":"sound-config","version":1,"categories":[{"name":"SE","volume":2}]})",
         ConfigError::BadCategory},
        {R"({"format":"sound-config","version":1,"categories":[{"volume":1}]})", ConfigError::BadCategory},
    };
    for (auto& c : bad) {
        SCOPED_TRACE(c.text);
        std::string t = c.text;
        auto parsed = ParseAudioConfig(std::vector<std::uint8_t>(t.begin(), t.end()));
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.GetError().Code<ConfigError>(), c.code);
    }
}
