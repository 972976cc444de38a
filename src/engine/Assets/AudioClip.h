#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Asset.h"
#include "Base/Result.h"

namespace Engine {

enum class AudioDataLoadState { Unloaded = 0, Loaded = 2, Failed = 3 };

enum class AudioClipError {
    UnknownFormat = 1,
    BadWav = 2,
    UnsupportedWav = 3,
    BadOgg = 4,
    UnsupportedChannels = 5,
    Empty = 6,
    ReadFailed = 7,
};

// A sound: encoded bytes ("wav": 16-bit PCM, "ogg": Vorbis) and, once loaded, interleaved 16-bit
// samples. Clips from bundles keep their bytes until LoadAudioData(); the factories decode at once.
class AudioClip final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::AudioClip;
    static constexpr int MAX_CHANNELS = 2;

    AudioClip(std::string name, std::vector<std::uint8_t> bytes, std::string format)
        : Asset(KIND, std::move(name)), _bytes(std::move(bytes)), _format(std::move(format)) {}

    // Decoded now; the format comes from the bytes' signature.
    static Result<std::shared_ptr<AudioClip>> FromBytes(std::string name, std::vector<std::uint8_t> bytes);
    // Named after the file without folder and extension.
    static Result<std::shared_ptr<AudioClip>> FromFile(const std::string& path);
    // Made from samples (interleaved, `channels` per frame).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<std::int16_t> samples,
                                             int channels, int frequency);

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    [[nodiscard]] const std::string& Format() const { return _format; }

    // Decodes the bytes once; a failure is kept and reported again by later calls.
    Status LoadAudioData();
    [[nodiscard]] AudioDataLoadState LoadState() const { return _loadState; }
    [[nodiscard]] const std::string& LoadError() const { return _loadError; }

    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] int Frequency() const { return _frequency; }
    // Frames (one sample per channel).
    [[nodiscard]] std::int64_t Samples() const { return _frames; }
    [[nodiscard]] float Length() const {
        return _frequency > 0 ? static_cast<float>(static_cast<double>(_frames) / _frequency) : 0.0f;
    }
    [[nodiscard]] const std::vector<std::int16_t>& Data() const { return _data; }
    // The loaded samples as a 16-bit PCM WAV file; empty when nothing is loaded.
    [[nodiscard]] std::vector<std::uint8_t> EncodeToWav() const;

private:
    void ReleaseData() override;

    std::vector<std::uint8_t> _bytes;
    std::string _format;
    AudioDataLoadState _loadState = AudioDataLoadState::Unloaded;
    std::string _loadError;
    int _loadErrorCode = 0;
    std::vector<std::int16_t> _data;
    int _channels = 0;
    int _frequency = 0;
    std::int64_t _frames = 0;
};

}  // namespace Engine
