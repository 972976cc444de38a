/*
 * Turns Ogg Vorbis or WAV bytes into interleaved 16-bit samples, and writes samples back out as
 * WAV. FromFile reads the file and passes it to FromBytes, which builds a clip and runs
 * LoadAudioData; there the leading bytes, not the stored format name, pick the decoder. Decoders
 * fill a separate Decoded, so the clip's fields change only after a complete decode. The load
 * state ties it together: a loaded clip is not decoded again, and a failure is remembered and
 * returned to later callers.
 */
#include "Assets/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace Engine {
namespace {

// `data` counts samples over all channels, so the length in frames is data.size() / channels.
struct Decoded {
    std::vector<std::int16_t> data;
    int channels = 0;
    int frequency = 0;
};

Error Fail(AudioClipError code, std::string message) {
    return Error::From(code, std::move(message));
}

// Reads little-endian whatever the host's byte order; the caller makes sure four bytes are there.
// Bytes 44 AC 00 00 give 0x44 + 0xAC * 256 = 44100. The top byte is widened before its shift so
// that it cannot run into the sign bit of an int.
std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Twelve bytes cover the RIFF tag, its size field and the WAVE tag. The size field is not compared
// with the real length.
bool IsWav(const std::vector<std::uint8_t>& b) {
    return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 &&
           std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}
bool IsOgg(const std::vector<std::uint8_t>& b) {
    return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0;
}

// Walks the chunks after the 12-byte header, skipping unknown ones, and returns at the first data
// chunk. Fewer than 8 bytes left at the end cannot hold a chunk header and are ignored.
Result<Decoded> DecodeWav(const std::vector<std::uint8_t>& b) {
    if (!IsWav(b)) return Fail(AudioClipError::BadWav, "not a RIFF/WAVE file");
    std::size_t at = 12;
    bool haveFormat = false;
    Decoded out;
    int bits = 0;
    while (at + 8 <= b.size()) {
        const std::uint8_t* chunk = b.data() + at;
        std::uint32_t size = U32(chunk + 4);
        std::size_t body = at + 8;
        // The loop condition keeps `body` within the file, so the subtraction cannot wrap; it also
        // avoids adding an untrusted size to an offset.
        if (size > b.size() - body)
            return Fail(AudioClipError::BadWav, "WAV chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The last field read from the basic format, the bit depth, ends at byte 16.
            if (size < 16) return Fail(AudioClipError::BadWav, "WAV format chunk is too short");
            const std::uint8_t* f = b.data() + body;
            std::uint16_t tag = U16(f);
            out.channels = U16(f + 2);
            out.frequency = static_cast<int>(U32(f + 4));
            bits = U16(f + 14);
            if (tag == 0xFFFE && size >= 40) tag = U16(f + 24);  // extensible: the sub-format's tag
            if (tag != 1 || bits != 16)
                return Fail(AudioClipError::UnsupportedWav, "WAV data is not 16-bit PCM");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Fail(AudioClipError::BadWav, "WAV data comes before its format");
            if (out.channels < 1 || out.channels > AudioClip::MAX_CHANNELS)
                return Fail(AudioClipError::UnsupportedChannels,
                            "WAV has " + std::to_string(out.channels) + " channels");
            if (out.frequency <= 0 || out.frequency > 384000)
                return Fail(AudioClipError::BadWav, "WAV sample rate is out of range");
            std::size_t frameBytes = 2u * static_cast<std::size_t>(out.channels);
            // Whole frames only: 10 bytes of stereo at 4 bytes a frame make 2 frames, so 4
            // samples, and the last 2 bytes are dropped.
            std::size_t count = (size / frameBytes) * out.channels;
            out.data.resize(count);
            const std::uint8_t* s = b.data() + body;
            for (std::size_t i = 0; i < count; ++i)
                out.data[i] = static_cast<std::int16_t>(U16(s + 2 * i));
            return out;
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: a 5-byte body at
        // 20 puts the next chunk at 26. If the pad is absent at the end of the file, the loop
        // condition simply ends the walk.
        at = body + size + (size & 1u);
    }
    return Fail(AudioClipError::BadWav, haveFormat ? "WAV has no data chunk" : "WAV has no format chunk");
}

// Borrows the bytes, which must outlive it. `at` stays between 0 and their size, which ReadMem
// relies on when it subtracts.
struct MemoryReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// Follows fread: returns the number of whole items, not bytes. With 10 bytes left, a request for 5
// items of 4 bytes copies 8 and returns 2.
std::size_t ReadMem(void* ptr, std::size_t size, std::size_t count, void* source) {
    auto* r = static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    std::size_t left = r->bytes->size() - r->at;
    std::size_t n = std::min(count, left / size);
    std::memcpy(ptr, r->bytes->data() + r->at, n * size);
    r->at += n * size;
    return n;
}

// A target outside the data is refused and leaves the position as it was; the very end is allowed.
int SeekMem(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(source);
    std::int64_t base = whence == SEEK_SET   ? 0
                        : whence == SEEK_CUR ? static_cast<std::int64_t>(r->at)
                                             : static_cast<std::int64_t>(r->bytes->size());
    std::int64_t to = base + offset;
    if (to < 0 || to > static_cast<std::int64_t>(r->bytes->size())) return -1;
    r->at = static_cast<std::size_t>(to);
    return 0;
}

long TellMem(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->at);
}

Result<Decoded> DecodeOgg(const std::vector<std::uint8_t>& b) {
    MemoryReader reader{&b};
    OggVorbis_File file;
    // No close callback, because the bytes belong to the caller.
    ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
        return Fail(AudioClipError::BadOgg, "not a readable Ogg Vorbis stream");
    // Created only after a successful open, so ov_clear runs on each later return, errors
    // included.
    struct Closer {
        OggVorbis_File* f;
        ~Closer() { ov_clear(f); }
    } closer{&file};
    vorbis_info* info = ov_info(&file, -1);
    if (!info) return Fail(AudioClipError::BadOgg, "Ogg Vorbis stream has no header");
    Decoded out;
    out.channels = info->channels;
    out.frequency = static_cast<int>(info->rate);
    if (out.channels < 1 || out.channels > AudioClip::MAX_CHANNELS)
        return Fail(AudioClipError::UnsupportedChannels,
                    "Ogg has " + std::to_string(out.channels) + " channels");
    ogg_int64_t total = ov_pcm_total(&file, -1);
    // The total is in frames, hence the factor. It is negative when the length cannot be
    // determined, and it only sizes the reservation; the loop decides how much is kept.
    if (total > 0) out.data.reserve(static_cast<std::size_t>(total) * out.channels);
    char buffer[16384];
    int section = 0;
    for (;;) {
        // Asks for little-endian, 2-byte, signed samples. A call returns the bytes it produced,
        // often fewer than the buffer holds, and 0 at the end of the stream.
        long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got == 0) break;
        // Gaps in the data are reported as negative too, so a damaged stream is refused rather
        // than loaded with a piece missing.
        if (got < 0) return Fail(AudioClipError::BadOgg, "Ogg Vorbis data is corrupt");
        // A chained stream that changes its layout cannot be one clip.
        vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != out.channels || now->rate != info->rate)
            return Fail(AudioClipError::BadOgg, "Ogg Vorbis stream changes its channels or rate");
        std::size_t n = static_cast<std::size_t>(got) / 2;
        std::size_t old = out.data.size();
        out.data.resize(old + n);
        std::memcpy(out.data.data() + old, buffer, n * 2);
    }
    return out;
}

}  // namespace

// Decodes at once, so a clip that cannot be decoded is never handed out. Unrecognised bytes get an
// empty format name, and LoadAudioData then reports the error.
Result<std::shared_ptr<AudioClip>> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    std::string format = IsOgg(bytes) ? "ogg" : IsWav(bytes) ? "wav" : "";
    auto clip = std::make_shared<AudioClip>(std::move(name), std::move(bytes), std::move(format));
    if (auto loaded = clip->LoadAudioData(); !loaded) return loaded.GetError();
    return clip;
}

// The clip is named after the file without folder or extension: sounds/click.ogg becomes "click".
// Decoding errors keep their code and gain the path.
Result<std::shared_ptr<AudioClip>> AudioClip::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(AudioClipError::ReadFailed, "cannot read audio file " + path);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto clip = FromBytes(std::filesystem::path(path).stem().string(), std::move(bytes));
    if (!clip) return Fail(clip.GetError().Code<AudioClipError>(), path + ": " + clip.GetError().message);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<std::int16_t> samples,
                                             int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<std::uint8_t>{}, "pcm");
    CLIENT_ASSERT(channels >= 1 && channels <= MAX_CHANNELS && frequency > 0);
    clip->_channels = channels;
    clip->_frequency = frequency;
    // Has to be computed before the samples are moved away on the next line. Division rounds down:
    // 5 stereo samples count as 2 frames.
    clip->_frames = static_cast<std::int64_t>(samples.size()) / channels;
    clip->_data = std::move(samples);
    // There are no encoded bytes to decode, so without this state LoadAudioData would fail the
    // clip as empty.
    clip->_loadState = AudioDataLoadState::Loaded;
    return clip;
}

Status AudioClip::LoadAudioData() {
    if (_loadState == AudioDataLoadState::Loaded) return Success();
    if (_loadState == AudioDataLoadState::Failed) return Error{_loadErrorCode, _loadError};
    // Records the failure in the clip, so that later calls return the same code and message
    // without decoding again.
    auto fail = [this](const Error& e) -> Status {
        _loadState = AudioDataLoadState::Failed;
        _loadError = "audio clip \"" + Name() + "\": " + e.message;
        _loadErrorCode = e.code;
        return Error{e.code, _loadError};
    };
    // Also reached after ReleaseData, which empties _bytes: a released clip cannot be loaded
    // again.
    if (IsDestroyed() || _bytes.empty()) return fail(Fail(AudioClipError::Empty, "no audio data"));
    Result<Decoded> decoded =
        IsOgg(_bytes) ? DecodeOgg(_bytes)
        : IsWav(_bytes)
            ? DecodeWav(_bytes)
            : Result<Decoded>(Fail(AudioClipError::UnknownFormat, "neither Ogg Vorbis nor WAV data"));
    if (!decoded) return fail(decoded.GetError());
    auto& d = decoded.Value();
    if (d.data.empty()) return fail(Fail(AudioClipError::Empty, "no samples"));
    _channels = d.channels;
    _frequency = d.frequency;
    // Both decoders refuse fewer than one channel, so the division is sound.
    _frames = static_cast<std::int64_t>(d.data.size()) / d.channels;
    _data = std::move(d.data);
    _loadState = AudioDataLoadState::Loaded;
    // The samples are what is kept; the encoded bytes stay for Bytes() callers.
    return Success();
}

// Writes a 44-byte header and then the samples; an empty vector means the clip is not loaded.
std::vector<std::uint8_t> AudioClip::EncodeToWav() const {
    if (_loadState != AudioDataLoadState::Loaded) return {};
    std::vector<std::uint8_t> b;
    // Emits the low byte first, as WAV requires: put(16, 2) appends 10 00 in hex.
    auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
    auto dataBytes = static_cast<std::uint32_t>(_data.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. With 100 samples that is 236, in a file of 244 bytes.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(_channels), 2);
    put(static_cast<std::uint32_t>(_frequency), 4);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    put(static_cast<std::uint32_t>(_frequency * _channels * 2), 4);
    put(static_cast<std::uint32_t>(_channels * 2), 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (auto s : _data)
        put(static_cast<std::uint16_t>(s), 2);
    return b;
}

// Swapping with empty vectors gives the memory back, which clear() would not do. Resetting the
// state makes EncodeToWav return nothing from here on.
void AudioClip::ReleaseData() {
    std::vector<std::uint8_t>().swap(_bytes);
    std::vector<std::int16_t>().swap(_data);
    _frames = 0;
    _loadState = AudioDataLoadState::Unloaded;
}

}  // namespace Engine
