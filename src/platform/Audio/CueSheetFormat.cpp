/*
 * Reads and writes the two binary files of a cue sheet, the sheet itself and its companion for
 * streamed sounds. Both begin with the same kind of header, which Header builds and CheckHeader
 * tests before any other byte is looked at. CueSheetWriter appends each sound to one of two
 * buffers and records where it landed, and ParseCueSheet hands those records back after checking
 * them against the data it holds. Offsets count from the start of a data part, never from the
 * start of a file, so both sides have to strip or add the same leading bytes.
 */
#include "Audio/CueSheetFormat.h"

#include <cstring>
#include <set>

#include "Json/Json.h"
#include "Json/JsonReader.h"

namespace Platform::Audio {

using Engine::Error;
using Engine::Json;

namespace {

// Reads four bytes, lowest first: 01 02 00 00 gives 1 + 2 * 256 = 513. The top byte is widened to
// unsigned before its shift, because as an int it could reach the sign bit. The caller makes sure
// that four bytes are there.
std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The inverse of U32: 513 is appended as 01 02 00 00 on any machine.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> Header(const char* magic) {
    // Copies the 8 letters without the terminating zero; with the 4 version bytes that makes
    // HEADER_BYTES.
    std::vector<std::uint8_t> b(magic, magic + 8);
    Put32(b, SHEET_VERSION);
    return b;
}

Engine::Status CheckHeader(const std::vector<std::uint8_t>& bytes, const char* magic, const char* what) {
    // The size test comes first, so that memcmp and the version read below stay inside the buffer.
    if (bytes.size() < HEADER_BYTES || std::memcmp(bytes.data(), magic, 8) != 0)
        return Error::From(CueSheetFormatError::BadMagic, std::string("not a ") + what + " file");
    if (U32(bytes.data() + 8) != SHEET_VERSION)
        return Error::From(CueSheetFormatError::BadVersion, std::string("unknown ") + what + " version");
    return Engine::Success();
}

}  // namespace

Engine::Result<CueSheetData> ParseCueSheet(const std::vector<std::uint8_t>& bytes) {
    if (auto header = CheckHeader(bytes, SHEET_MAGIC, "cue sheet"); !header) return header.GetError();
    if (bytes.size() < HEADER_BYTES + 4)
        return Error::From(CueSheetFormatError::Truncated, "the cue sheet ends before its index");
    std::uint32_t indexSize = U32(bytes.data() + HEADER_BYTES);
    std::size_t indexStart = HEADER_BYTES + 4;
    // Compared by subtraction, which cannot wrap since the file was just found to hold at least
    // indexStart bytes. In a 100-byte file indexStart is 16, so an index of up to 84 bytes passes.
    if (indexSize > bytes.size() - indexStart)
        return Error::From(CueSheetFormatError::Truncated, "the cue sheet's index runs past its end");
    auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(indexStart);
    Json index = Engine::JsonReader::ParseOrDiscard(
        std::string_view(reinterpret_cast<const char*>(bytes.data() + indexStart), indexSize));
    if (index.is_discarded() || !index.is_object() || !index.contains("cues") || !index["cues"].is_array())
        return Error::From(CueSheetFormatError::BadIndex, "the cue sheet's index is not valid JSON");
    CueSheetData out;
    out.name = index.value("name", std::string{});
    out.data.assign(begin + indexSize, bytes.end());
    std::set<std::string> names;
    std::set<int> ids;
    for (const auto& c : index["cues"]) {
        CueEntry e;
        // A key read with at() is required and throws when absent, while value() falls back to its
        // default. Either throws on a wrong type, and both cases become BadIndex here.
        try {
            e.name = c.at("name").get<std::string>();
            e.id = c.at("id").get<int>();
            e.category = c.value("category", std::string{});
            e.loop = c.value("loop", false);
            e.length = c.value("length", 0.0f);
            e.streamed = c.value("streamed", false);
            e.offset = c.at("offset").get<std::uint64_t>();
            e.size = c.at("size").get<std::uint64_t>();
        } catch (const std::exception&) {
            return Error::From(CueSheetFormatError::BadIndex, "a cue of the sheet's index is incomplete");
        }
        if (e.name.empty() || !names.insert(e.name).second || !ids.insert(e.id).second)
            return Error::From(CueSheetFormatError::BadIndex,
                               "cue \"" + e.name + "\" is unnamed or repeated");
        // Testing the offset first keeps the subtraction from wrapping, and offset + size is never
        // formed because it could overflow. With 100 data bytes, offset 90 and size 10 pass but
        // size 11 does not. A streamed cue is not checked, as its bytes are not in this buffer.
        if (!e.streamed && (e.offset > out.data.size() || e.size > out.data.size() - e.offset))
            return Error::From(CueSheetFormatError::OutOfRange,
                               "cue \"" + e.name + "\" lies outside the sheet");
        out.cues.push_back(std::move(e));
    }
    return out;
}

Engine::Result<std::vector<std::uint8_t>> ParseCueWaves(std::vector<std::uint8_t> bytes) {
    if (auto header = CheckHeader(bytes, WAVES_MAGIC, "cue waves"); !header) return header.GetError();
    // With the header gone, a streamed cue's offset indexes the result directly.
    bytes.erase(bytes.begin(), bytes.begin() + HEADER_BYTES);
    return bytes;
}

void CueSheetWriter::AddCue(std::string name, int id, std::string category, bool loop, float length,
                            std::vector<std::uint8_t> sound, bool streamed) {
    auto& data = streamed ? _waves : _data;
    // The entry must be built before the sound is appended, because data.size() is its offset.
    // Embedded sounds of 10 and 20 bytes get offsets 0 and 10; streamed ones count separately.
    CueEntry e{std::move(name), id, std::move(category), loop, length, streamed, data.size(), sound.size()};
    data.insert(data.end(), sound.begin(), sound.end());
    _cues.push_back(std::move(e));
}

std::vector<std::uint8_t> CueSheetWriter::SheetBytes() const {
    Json cues = Json::array();
    for (const auto& c : _cues) {
        cues.push_back({{"name", c.name},
                        {"id", c.id},
                        {"category", c.category},
                        {"loop", c.loop},
                        {"length", c.length},
                        {"streamed", c.streamed},
                        {"offset", c.offset},
                        {"size", c.size}});
    }
    std::string index = Json{{"name", _name}, {"cues", cues}}.dump();
    auto out = Header(SHEET_MAGIC);
    Put32(out, static_cast<std::uint32_t>(index.size()));
    out.insert(out.end(), index.begin(), index.end());
    out.insert(out.end(), _data.begin(), _data.end());
    return out;
}

// Without streamed cues this is a bare header; HasStreamedCues tells whether there is any data.
std::vector<std::uint8_t> CueSheetWriter::WavesBytes() const {
    auto out = Header(WAVES_MAGIC);
    out.insert(out.end(), _waves.begin(), _waves.end());
    return out;
}

}  // namespace Platform::Audio
