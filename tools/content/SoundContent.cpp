#include "content/SoundContent.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Assets/AudioClip.h"
#include "Audio/AudioConfigFormat.h"
#include "Audio/CueSheetFormat.h"

namespace Tools {
namespace {

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;
// Characters with voice sheets in the dev content.
constexpr int CHARAS[] = {1, 2, 3};

std::string Two(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// "9{chara:00}{line:000}"
std::string VoiceCue(int chara, int line) {
    char b[16];
    std::snprintf(b, sizeof b, "9%02d%03d", chara, line);
    return b;
}

Engine::Error Fail(std::string message) {
    return Engine::Error::From(ContentError::BadSource, std::move(message));
}

struct CueSpec {
    std::string name;
    std::string category;
    bool loop = false;
    double seconds = 0.3;
    double frequency = 440.0;
    bool ogg = false;
    bool streamed = false;
};

Engine::Result<std::vector<std::uint8_t>> Encode(const CueSpec& cue) {
    auto samples = SynthesizeTone(cue.seconds, RATE, cue.frequency);
    if (cue.ogg) return EncodeVorbis(samples, RATE);
    return Engine::AudioClip::Create(cue.name, std::move(samples), 1, RATE)->EncodeToWav();
}

Engine::Status AddSheet(std::vector<SoundFile>& out, const std::string& sheet,
                        const std::vector<CueSpec>& cues) {
    Platform::Audio::CueSheetWriter writer(sheet);
    int id = 0;
    for (const auto& cue : cues) {
        auto bytes = Encode(cue);
        if (!bytes) return bytes.GetError();
        writer.AddCue(cue.name, id++, cue.category, cue.loop, static_cast<float>(cue.seconds),
                      std::move(bytes).Value(), cue.streamed);
    }
    out.push_back({sheet + ".acb", writer.SheetBytes()});
    if (writer.HasStreamedCues()) out.push_back({sheet + ".awb", writer.WavesBytes()});
    return Engine::Success();
}

CueSpec Bgm(std::string name, double frequency) {
    return {std::move(name), "BGM", true, 2.0, frequency, true, false};
}
CueSpec Se(std::string name, double frequency, double seconds = 0.12) {
    return {std::move(name), "SE", false, seconds, frequency, false, false};
}
CueSpec Voice(int chara, int line, bool streamed = false) {
    return {
        VoiceCue(chara, line), "VOICE", false, 0.6, 300.0 + 40.0 * chara + line % 7 * 10.0, true, streamed};
}

std::vector<CueSpec> Voices(std::initializer_list<int> lines, bool streamLast = false) {
    std::vector<CueSpec> out;
    for (int chara : CHARAS) {
        std::size_t i = 0;
        for (int line : lines)
            out.push_back(Voice(chara, line, streamLast && ++i == lines.size()));
    }
    return out;
}

std::vector<CueSpec> ButtonSounds() {
    std::vector<CueSpec> out = {Se("top", 880),          Se("common_tap", 660),     Se("common_yes", 990),
                                Se("common_no", 330),    Se("mimawari_move", 520),  Se("mimawari_story", 600),
                                Se("mimawari_end", 700), Se("mimawari_photo", 1200)};
    return out;
}

}  // namespace

std::vector<std::int16_t> SynthesizeTone(double seconds, int rate, double frequency, double amplitude) {
    auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<std::int16_t> out(frames);
    const double fade = 0.01 * rate;
    for (std::size_t i = 0; i < frames; ++i) {
        double edge = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(frames - i) / fade});
        double v = amplitude * edge * std::sin(2.0 * PI * frequency * static_cast<double>(i) / rate);
        out[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

Engine::Result<std::vector<std::uint8_t>> EncodeVorbis(const std::vector<std::int16_t>& samples, int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        return Fail("the Vorbis encoder refuses mono at " + std::to_string(rate) + " Hz");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::vector<std::uint8_t> out;
    ogg_page page;
    ogg_packet packet;
    auto writePage = [&] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage();
    constexpr std::size_t CHUNK = 1024;
    std::size_t at = 0;
    bool eos = false;
    while (!eos) {
        std::size_t n = std::min(CHUNK, samples.size() - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i)
                buffer[0][i] = samples[at + i] / 32768.0f;
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        at += n;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage();
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&stream, &page) != 0)
                writePage();
            eos = true;
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

Engine::Result<std::vector<SoundFile>> BuildSoundFiles(bool builtIn) {
    std::vector<SoundFile> out;
    Platform::Audio::AudioConfigData config;
    config.categories = {{"SE", 1.0f, 0.0f}, {"VOICE", 1.0f, 0.1f}, {"BGM", 1.0f, 0.5f}};
    config.selectorCount = 1;
    std::string text = Platform::Audio::WriteAudioConfig(config);
    out.push_back({std::string(SOUND_CONFIG_FILE), std::vector<std::uint8_t>(text.begin(), text.end())});

    std::vector<std::pair<std::string, std::vector<CueSpec>>> sheets;
    sheets.emplace_back("outgame", std::vector<CueSpec>{Bgm("mypage", 262)});
    sheets.emplace_back("game_se", ButtonSounds());
    sheets.emplace_back("01_introduction", Voices({67}));
    if (builtIn) {
        sheets.emplace_back("00_gameTop", Voices({104}));
    } else {
        std::vector<CueSpec> se = ButtonSounds();
        se.push_back(Se("practice_up", 1040));
        se.push_back(Se("practice_jewel", 1320));
        // Named with the character's id, as the practice screen forms it.
        for (int chara : CHARAS)
            se.push_back(Se("practice_skill" + Two(chara), 700.0 + 50.0 * chara));
        sheets.back() = {"01_introduction", Voices({67})};
        sheets[1] = {"game_se", se};
        sheets.emplace_back("ingame", std::vector<CueSpec>{Bgm("practice", 294), Bgm("rehearsal", 330),
                                                           Bgm("rehearsalWin", 349), Bgm("mimawari", 392),
                                                           Se("rehearsalLose", 220, 1.0)});
        sheets.emplace_back("03_practice", Voices({105}));
        for (int chara : CHARAS) {
            sheets.emplace_back("02_mypage" + Two(chara),
                                std::vector<CueSpec>{Voice(chara, 201), Voice(chara, 202, true)});
            sheets.emplace_back("04_rehearsal" + Two(chara) + "_normal",
                                std::vector<CueSpec>{Voice(chara, 301)});
            sheets.emplace_back("04_rehearsal" + Two(chara) + "_event",
                                std::vector<CueSpec>{Voice(chara, 302)});
        }
        sheets.emplace_back("05_growth", Voices({1, 2}));
        sheets.emplace_back("06_challenge", Voices({39}));
        sheets.emplace_back("07_loveStoryOpen", Voices({42}));
        sheets.emplace_back("09_loginBonus", Voices({401}));
    }
    for (const auto& [sheet, cues] : sheets) {
        if (auto added = AddSheet(out, sheet, cues); !added) return added.GetError();
    }
    return out;
}

std::string RawSoundBundleName(const std::string& fileName) {
    std::string name = std::string(SOUND_RAW_FOLDER) + "/" + fileName;
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

Engine::Status AddSoundBundles(ContentBuilder& builder) {
    auto files = BuildSoundFiles(false);
    if (!files) return files.GetError();
    for (auto* set : builder.ResourceVersions()) {
        for (const auto& file : files.Value())
            set->AddRawBundle(RawSoundBundleName(file.name), std::string(CATALOGUE_PARTIAL), file.bytes);
    }
    return Engine::Success();
}

Engine::Status WriteBuiltInSound(const std::string& packageFolder) {
    auto files = BuildSoundFiles(true);
    if (!files) return files.GetError();
    std::filesystem::path folder = std::filesystem::path(packageFolder) / std::string(SOUND_BUILT_IN_FOLDER);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const auto& file : files.Value()) {
        std::ofstream out(folder / file.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
        if (!out)
            return Engine::Error::From(ContentError::WriteFailed,
                                       "cannot write " + (folder / file.name).string());
    }
    return Engine::Success();
}

}  // namespace Tools
