/*
 * Turns the text of sound.json into cue sheets filled with generated tones and adds them to the
 * content being built. Reading expands "{chara}" into one sheet or cue per character id, then
 * compares the result with the sheets and cues that the client's constants and the master tables
 * ask for. Building synthesizes a tone for each cue, encodes it and packs it with its sheet,
 * separately for built-in and downloaded delivery. Failures travel back as results, and the ones
 * raised here start with the source file's name. Sheets should pass the check before they are
 * given to AddSound, which does not repeat it.
 */
#include "content/SoundContent.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "Assets/AudioClip.h"
#include "Audio/AudioConfigFormat.h"
#include "Audio/CueSheetFormat.h"
#include "Json/Json.h"
#include "masterdata/accessors/TableAccessors.h"
#include "masterdata/parsers/BinaryParser.h"
#include "masterdata/records/DTOBgm.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaConciergeHome.h"
#include "masterdata/records/DTOLoginBonusSetting.h"
#include "masterdata/records/DTOMemoryVoice.h"
#include "media/CueSheetNames.h"

namespace Tools {
namespace {

using Engine::Json;
using Names = Zelvin::Game::Sound::CueSheetNames;

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;
constexpr std::string_view CHARA_MARK = "{chara}";

Engine::Error Fail(std::string message) {
    return Engine::Error::From(ContentError::BadSource,
                               std::string(SOURCE_SOUND_FILE) + ": " + std::move(message));
}

// At least two digits: 7 becomes "07", while 123 stays "123".
std::string Two(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// Replaces every mark, so "{chara}_{chara}" becomes "07_07" for id 7. The loop ends because the
// inserted number never contains the mark itself.
std::string WithChara(std::string text, int chara) {
    for (auto at = text.find(CHARA_MARK); at != std::string::npos; at = text.find(CHARA_MARK))
        text.replace(at, CHARA_MARK.size(), Two(chara));
    return text;
}

// Used by ReadCue when a cue gives no length, or one of zero or less.
double DefaultSeconds(const std::string& category) {
    if (category == "BGM") return 2.0;
    if (category == "SE") return 0.12;
    return 0.5;
}

// A pitch of its own for each cue, so two placeholders are told apart by ear.
double Pitch(const std::string& name) {
    // FNV-1a over the name picks a whole frequency from 220 to 879 Hz. The pitch depends on the
    // name alone, so it stays the same between builds and sheets.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return 220.0 + static_cast<double>(h % 660u);
}

Engine::Result<std::vector<std::uint8_t>> Encode(const SoundCue& cue) {
    auto samples = SynthesizeTone(cue.seconds, RATE, Pitch(cue.name));
    // Effects as WAV, music and voices as Ogg Vorbis: the middleware reads both.
    if (cue.category != "SE") return EncodeVorbis(samples, RATE);
    return Engine::AudioClip::Create(cue.name, std::move(samples), 1, RATE)->EncodeToWav();
}

// Packs one sheet into an ".acb" file, plus an ".awb" file when any cue is streamed. If a cue
// fails to encode, nothing of this sheet is added to out.
Engine::Status AddSheetFiles(std::vector<SoundFile>& out, const SoundSheet& sheet) {
    Platform::Audio::CueSheetWriter writer(sheet.name);
    int id = 0;
    for (const auto& cue : sheet.cues) {
        auto bytes = Encode(cue);
        if (!bytes) return bytes.GetError();
        // Ids count from 0 in list order, so moving a cue within its sheet changes its id.
        writer.AddCue(cue.name, id++, cue.category, cue.category == "BGM", static_cast<float>(cue.seconds),
                      std::move(bytes).Value(), cue.streamed);
    }
    out.push_back({sheet.name + ".acb", writer.SheetBytes()});
    if (writer.HasStreamedCues()) out.push_back({sheet.name + ".awb", writer.WavesBytes()});
    return Engine::Success();
}

Engine::Result<SoundCue> ReadCue(const Json& item, const std::string& sheet, const std::string& category) {
    SoundCue cue;
    cue.category = category;
    // A bare string takes the sheet's category and the default length; an object can override
    // both. A field of the wrong type makes value() throw, which ReadSoundSource catches.
    if (item.is_string()) {
        cue.name = item.get<std::string>();
    } else if (item.is_object() && item.contains("name") && item["name"].is_string()) {
        cue.name = item["name"].get<std::string>();
        cue.category = item.value("category", category);
        cue.seconds = item.value("seconds", 0.0);
        cue.streamed = item.value("streamed", false);
    } else {
        return Fail("sheet \"" + sheet + "\": a cue is a name or an object with a \"name\"");
    }
    if (cue.name.empty()) return Fail("sheet \"" + sheet + "\": a cue has an empty name");
    // The sheet's own category is checked here too, through the cues that inherit it. It runs
    // before DefaultSeconds, which would give an unknown category the voice length.
    if (cue.category != "BGM" && cue.category != "SE" && cue.category != "VOICE")
        return Fail("sheet \"" + sheet + "\", cue \"" + cue.name + "\": no category BGM, SE or VOICE");
    if (cue.seconds <= 0.0) cue.seconds = DefaultSeconds(cue.category);
    if (cue.seconds > 5.0)
        return Fail("sheet \"" + sheet + "\", cue \"" + cue.name + "\": placeholders last 5 seconds at most");
    return cue;
}

template <class R>
std::vector<R> Rows(const std::vector<std::uint8_t>& bytes) {
    return Zelvin::DTO::BinaryParser<R>().Parse(bytes);
}

// The tables of a numbered family ("chara/concierge/home/#"), with their numbers.
std::vector<std::pair<int, const std::vector<std::uint8_t>*>> Family(const MasterContent& master,
                                                                     std::string_view pattern) {
    // The pointers refer to byte vectors inside master.tables, so the master content must outlive
    // the list and stay unchanged while it is used.
    std::vector<std::pair<int, const std::vector<std::uint8_t>*>> out;
    const std::string_view folder = pattern.substr(0, pattern.size() - 1);
    for (const auto& [key, bytes] : master.tables) {
        // The number is what follows the folder: "login/bonus/setting/12" is read from the 20th
        // character on and gives 12.
        if (Zelvin::MasterData::MatchTablePattern(pattern, key))
            out.emplace_back(std::atoi(key.c_str() + folder.size()), &bytes);
    }
    // Orders by number, so 2 comes before 10, which plain text order would reverse. This also
    // fixes which missing sound is reported first.
    std::sort(out.begin(), out.end());
    return out;
}

std::string Row(std::string_view table, int id) {
    return "master table " + std::string(table) + " (id " + std::to_string(id) + ")";
}

const char* DeliveryText(SoundDelivery delivery) {
    return delivery == SoundDelivery::BuiltIn ? "built in" : "downloaded";
}

}  // namespace

std::vector<std::int16_t> SynthesizeTone(double seconds, int rate, double frequency, double amplitude) {
    // The length must not be negative, because the count becomes unsigned. At 22050 Hz, 0.12
    // seconds gives 2646 samples.
    auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<std::int16_t> out(frames);
    const double fade = 0.01 * rate;
    for (std::size_t i = 0; i < frames; ++i) {
        // Ramps over 10 ms at both ends, 220.5 samples at 22050 Hz, so that the tone does not
        // click. The first sample is 0. A tone shorter than 20 ms never reaches its full
        // amplitude.
        double edge = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(frames - i) / fade});
        double v = amplitude * edge * std::sin(2.0 * PI * frequency * static_cast<double>(i) / rate);
        // The default amplitude of 0.3 peaks near 9830. An amplitude above 1 would leave the
        // 16-bit range.
        out[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

Engine::Result<std::vector<std::uint8_t>> EncodeVorbis(const std::vector<std::int16_t>& samples, int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    // Variable bit rate, one channel, at a low quality setting. On refusal only info has been set
    // up, so it alone is cleared.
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
    // Flushing forces the three header packets out into pages of their own, as Ogg Vorbis requires
    // audio to begin on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage();
    constexpr std::size_t CHUNK = 1024;
    std::size_t at = 0;
    bool eos = false;
    while (!eos) {
        // Feeds up to 1024 samples a round. 11025 samples take ten full rounds, one of 785 and a
        // last one with n at 0.
        std::size_t n = std::min(CHUNK, samples.size() - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            // The encoder wants floats from -1 to just below 1, in one buffer per channel; mono
            // fills only the first.
            for (std::size_t i = 0; i < n; ++i)
                buffer[0][i] = samples[at + i] / 32768.0f;
        }
        // A count of 0 tells the encoder that the input has ended, so this call must also run in
        // the round without samples. It lets the last blocks come out below and marks the final
        // packet.
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        at += n;
        // One write can release no block or several. Each goes through analysis and the bitrate
        // manager, and the resulting packets are gathered until a page is full.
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
        // Without this, a stream whose last page was not seen above would keep the loop running on
        // empty rounds. It writes what is still held and stops.
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&stream, &page) != 0)
                writePage();
            eos = true;
        }
    }
    // Cleared in reverse order of setup: the block and dsp state go before the info they were
    // built on.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

namespace {

Engine::Result<std::vector<SoundSheet>> ReadSheets(std::string_view json, const std::vector<int>& charaIds) {
    // With exceptions off, bad JSON comes back as a discarded value and is reported as an ordinary
    // failure.
    const Json source = Json::parse(json.begin(), json.end(), nullptr, false);
    if (source.is_discarded() || !source.is_object()) return Fail("not a JSON object");
    const Json sheets = source.value("sheets", Json());
    if (!sheets.is_array()) return Fail("\"sheets\" is not a list");
    std::vector<SoundSheet> out;
    std::set<std::string> seen;
    for (const auto& item : sheets) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string())
            return Fail("a sheet is an object with a \"name\"");
        const std::string name = item["name"].get<std::string>();
        const std::string delivery = item.value("delivery", std::string("download"));
        if (delivery != "builtIn" && delivery != "download" && delivery != "both")
            return Fail("sheet \"" + name + "\": delivery is builtIn, download or both");
        const Json cues = item.value("cues", Json());
        if (!cues.is_array() || cues.empty()) return Fail("sheet \"" + name + "\" lists no cues");
        SoundSheet sheet;
        // "both" differs from either single word, so it sets both flags.
        sheet.builtIn = delivery != "download";
        sheet.download = delivery != "builtIn";
        const std::string category = item.value("category", std::string("VOICE"));
        for (const auto& entry : cues) {
            auto cue = ReadCue(entry, name, category);
            if (!cue) return cue.GetError();
            sheet.cues.push_back(std::move(cue).Value());
        }
        // A mark in the sheet's name copies the whole sheet per character, and its cues take the
        // same id. With ids 7 and 12, "{chara}_home" becomes "07_home" and "12_home". Without ids
        // it makes no sheet.
        const bool perChara = name.find(CHARA_MARK) != std::string::npos;
        std::vector<SoundSheet> made;
        if (perChara) {
            for (int chara : charaIds) {
                SoundSheet one = sheet;
                one.name = WithChara(name, chara);
                for (auto& cue : one.cues)
                    cue.name = WithChara(cue.name, chara);
                made.push_back(std::move(one));
            }
        } else {
            sheet.name = name;
            std::vector<SoundCue> expanded;
            // Here the sheet stays single and only marked cues multiply, in place, so the order of
            // the list is kept. With no ids, a marked cue disappears.
            for (const auto& cue : sheet.cues) {
                if (cue.name.find(CHARA_MARK) == std::string::npos) {
                    expanded.push_back(cue);
                    continue;
                }
                for (int chara : charaIds) {
                    SoundCue one = cue;
                    one.name = WithChara(cue.name, chara);
                    expanded.push_back(std::move(one));
                }
            }
            sheet.cues = std::move(expanded);
            made.push_back(std::move(sheet));
        }
        // Duplicates are looked for after expansion because patterns can collide only then:
        // "{chara}_home" with id 7 clashes with a plain "07_home". A repeated id fails the same
        // way.
        for (auto& one : made) {
            if (!seen.insert(one.name).second) return Fail("sheet \"" + one.name + "\" is declared twice");
            std::set<std::string> cueNames;
            for (const auto& cue : one.cues) {
                if (!cueNames.insert(cue.name).second)
                    return Fail("sheet \"" + one.name + "\" lists the cue \"" + cue.name + "\" twice");
            }
            out.push_back(std::move(one));
        }
    }
    return out;
}

}  // namespace

Engine::Result<std::vector<SoundSheet>> ReadSoundSource(std::string_view json,
                                                        const std::vector<int>& charaIds) {
    try {
        // ReadSheets reads optional fields with value(), which throws on a wrong type; catching it
        // here keeps the Result the only way errors reach the caller.
        return ReadSheets(json, charaIds);
    } catch (const Json::type_error& error) {
        // A field of the wrong type ("seconds": "long").
        return Fail(std::string("a field has the wrong type: ") + error.what());
    }
}

// The same sheet and cue can appear more than once, each time with its own delivery and asker.
// CheckSoundNames stops at the first failure, so the order here decides which one is reported.
std::vector<SoundName> ClientSoundNames(const MasterContent& master) {
    std::vector<SoundName> out;
    auto add = [&out](std::string sheet, std::string cue, SoundDelivery delivery, std::string by) {
        out.push_back({std::move(sheet), std::move(cue), delivery, std::move(by)});
    };
    // The title runs on the built-in sheets, home on downloaded ones; a return from home to the
    // title stays on the downloaded ones.
    for (auto delivery : {SoundDelivery::BuiltIn, SoundDelivery::Download}) {
        for (const char* call : Names::TITLE_CALLS)
            add(Names::TITLE_CALL_SHEET, call, delivery, "the title page's calls");
        const std::string page = delivery == SoundDelivery::BuiltIn ? "the title page" : "the home page";
        add(Names::OUTGAME, Names::OUTGAME_BGM, delivery, page + "'s music");
        for (const char* button : Names::BUTTON_SOUNDS)
            add(Names::GAME_SE, button, delivery, page + "'s buttons");
    }
    // The empty cue asks only that the sheet exists among the downloads.
    add(Names::INGAME, "", SoundDelivery::Download, "the home page's preload");
    if (auto it = master.tables.find("chara"); it != master.tables.end()) {
        // Each character row asks for a built-in cue, so adding a character to the table also
        // needs its introduction in a built-in sheet.
        for (const auto& chara : Rows<::DTO::DTOChara>(it->second))
            add(Names::INTRODUCTION, Names::IntroductionCue(chara.id), SoundDelivery::BuiltIn,
                "the download page's profile of " + Row("chara", chara.id));
    }
    for (const auto& [chara, bytes] : Family(master, "chara/concierge/home/#")) {
        const std::string table = "chara/concierge/home/" + std::to_string(chara);
        for (const auto& line : Rows<::DTO::DTOCharaConciergeHome>(*bytes)) {
            // The sheet follows from the number in the table's key, not from the row. Rows without
            // a voice ask for nothing.
            if (!line.voice.empty())
                add(Names::HomeVoiceSheet(chara), line.voice, SoundDelivery::Download, Row(table, line.id));
        }
    }
    // All tables of this family share one sheet, and the number serves only the error text.
    for (const auto& [number, bytes] : Family(master, "login/bonus/setting/#")) {
        const std::string table = "login/bonus/setting/" + std::to_string(number);
        for (const auto& setting : Rows<::DTO::DTOLoginBonusSetting>(*bytes)) {
            if (!setting.voice.empty())
                add(Names::LOGIN_BONUS, setting.voice, SoundDelivery::Download, Row(table, setting.id));
        }
    }
    if (auto it = master.tables.find("bgm"); it != master.tables.end()) {
        for (const auto& bgm : Rows<::DTO::DTOBgm>(it->second)) {
            // The row names its own sheet. If its cue name is empty, only the sheet is checked.
            if (!bgm.cueSheetName.empty())
                add(bgm.cueSheetName, bgm.cueName, SoundDelivery::Download, Row("bgm", bgm.id));
        }
    }
    for (const auto& [chara, bytes] : Family(master, "memory/voice/#")) {
        const std::string table = "memory/voice/" + std::to_string(chara);
        for (const auto& voice : Rows<::DTO::DTOMemoryVoice>(*bytes)) {
            if (!voice.cueSheetName.empty())
                add(voice.cueSheetName, voice.cueName, SoundDelivery::Download, Row(table, voice.id));
        }
    }
    return out;
}

Engine::Status CheckSoundNames(const std::vector<SoundSheet>& sheets, const std::vector<SoundName>& names) {
    std::map<std::string, const SoundSheet*> byName;
    // Points into sheets, which outlives the map. Names are unique after ReadSoundSource; in
    // another list with repeats the last one would win.
    for (const auto& sheet : sheets)
        byName[sheet.name] = &sheet;
    for (const auto& name : names) {
        auto it = byName.find(name.sheet);
        // A sheet that exists but lacks the wanted delivery counts as missing, and the message
        // says which delivery was asked for.
        if (it == byName.end() || !it->second->In(name.delivery))
            return Fail("no " + std::string(DeliveryText(name.delivery)) + " cue sheet \"" + name.sheet +
                        "\", which " + name.by + " names");
        if (name.cue.empty()) continue;
        const auto& cues = it->second->cues;
        if (std::none_of(cues.begin(), cues.end(), [&](const SoundCue& c) { return c.name == name.cue; }))
            return Fail("cue sheet \"" + name.sheet + "\" has no cue \"" + name.cue + "\", which " + name.by +
                        " names");
    }
    return Engine::Success();
}

Engine::Result<std::vector<SoundFile>> BuildSoundFiles(const std::vector<SoundSheet>& sheets,
                                                       SoundDelivery delivery) {
    std::vector<SoundFile> out;
    Platform::Audio::AudioConfigData config;
    // These are the three categories ReadCue accepts. A new one has to be added in both places,
    // and DefaultSeconds would treat it like a voice.
    config.categories = {{"SE", 1.0f, 0.0f}, {"VOICE", 1.0f, 0.1f}, {"BGM", 1.0f, 0.5f}};
    config.selectorCount = 1;
    std::string text = Platform::Audio::WriteAudioConfig(config);
    // The configuration comes first and is written for each delivery, even when no sheet belongs
    // to it.
    out.push_back({std::string(SOUND_CONFIG_FILE), std::vector<std::uint8_t>(text.begin(), text.end())});
    for (const auto& sheet : sheets) {
        if (!sheet.In(delivery)) continue;
        if (auto added = AddSheetFiles(out, sheet); !added) return added.GetError();
    }
    return out;
}

std::string RawSoundBundleName(const std::string& fileName) {
    std::string name = std::string(SOUND_RAW_FOLDER) + "/" + fileName;
    // Going through unsigned char matters because tolower is undefined for negative values, which
    // bytes outside ASCII can be.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

Engine::Status AddSound(ContentBuilder& builder, const std::vector<SoundSheet>& sheets) {
    auto downloaded = BuildSoundFiles(sheets, SoundDelivery::Download);
    if (!downloaded) return downloaded.GetError();
    // The files are built once and added to every resource version, so their bytes must not be
    // moved out here. The built-in files below are used once and can be.
    for (auto* set : builder.ResourceVersions()) {
        for (const auto& file : downloaded.Value())
            set->AddRawBundle(RawSoundBundleName(file.name), std::string(CATALOGUE_PARTIAL), file.bytes);
    }
    // If this fails, the downloaded bundles are already in the builder.
    auto builtIn = BuildSoundFiles(sheets, SoundDelivery::BuiltIn);
    if (!builtIn) return builtIn.GetError();
    for (auto& file : builtIn.Value())
        builder.AddPackageFile(std::string(SOUND_BUILT_IN_FOLDER) + "/" + file.name, std::move(file.bytes));
    return Engine::Success();
}

Engine::Result<std::vector<SoundSheet>> ReadCheckedSoundSource(const std::optional<std::string>& source,
                                                               const MasterContent& master) {
    // Neither source nor tables means a content without sound, and the check is skipped. With
    // tables but no source, the check runs on an empty list and fails at the first name the client
    // needs.
    if (!source && master.tables.empty()) return std::vector<SoundSheet>{};
    std::vector<int> charaIds;
    // The ids must be gathered before reading, since "{chara}" is expanded from them. Without the
    // table, the list stays empty.
    if (auto it = master.tables.find("chara"); it != master.tables.end()) {
        for (const auto& chara : Rows<::DTO::DTOChara>(it->second))
            charaIds.push_back(chara.id);
    }
    std::vector<SoundSheet> sheets;
    if (source) {
        auto read = ReadSoundSource(*source, charaIds);
        if (!read) return read.GetError();
        sheets = std::move(read).Value();
    }
    if (auto checked = CheckSoundNames(sheets, ClientSoundNames(master)); !checked) return checked.GetError();
    return sheets;
}

}  // namespace Tools
