#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Base/Result.h"

namespace Engine {
class Texture2D;
}

namespace Platform::Movie {

enum class MovieError {
    OpenFailed = 1,
    NoVideo = 2,
    CodecFailed = 3,
    DecodeFailed = 4,
    Truncated = 5,
    TooLarge = 6,
    DownloadFailed = 7,
};

struct MovieInfo {
    int width = 0;
    int height = 0;
    double duration = 0.0;
    bool hasAudio = false;
};

// One movie file opened with FFmpeg: its picture decoded forward on demand, its sound decoded
// whole. The format rules are in MovieFormat.h.
class MovieDecoder {
public:
    MovieDecoder();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // Reads the header and opens the picture's decoder.
    Engine::Status Open(const std::string& path);
    [[nodiscard]] const MovieInfo& Info() const { return _info; }

    // Reads every packet once: the length when the header lacks it, and a cut file is refused.
    // With `audioRate` > 0 the sound is decoded into `stereo` (interleaved, two per frame).
    Engine::Status Scan(int audioRate, std::vector<std::int16_t>& stereo);

    // Decodes forward until the frame shown at `seconds` is current; true when it changed.
    Engine::Result<bool> AdvanceTo(double seconds);
    // Every frame decoded and passed.
    [[nodiscard]] bool AtEnd() const;
    // The current frame into `texture` (resized to the movie), bottom row first.
    void CopyFrame(Engine::Texture2D& texture);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    MovieInfo _info;
};

}  // namespace Platform::Movie
