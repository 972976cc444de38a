#pragma once

#include <string>
#include <vector>

#include "Audio/AudioLibrary.h"
#include "Core/Behaviour.h"

namespace Platform::Audio {

enum class SourceStatus { Stop = 0, Prep = 1, Playing = 2, PlayEnd = 3, Error = 4 };

// Plays the cue named by `cueSheet` and `cueName`. Each Play makes a new playback and leaves
// earlier ones sounding. `loop` loops the cue even when its sheet does not.
class CueSource final : public Engine::Behaviour {
public:
    std::string cueSheet;
    std::string cueName;
    bool loop = false;
    bool use3dPositioning = true;

    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume);

    CuePlayback Play();
    // Stops every playback of this source (with release time unless ignored).
    void Stop(bool ignoreReleaseTime = false);
    void Pause(bool paused);

    // Prep while a playback prepares, Playing while one sounds; otherwise how the last one ended:
    // PlayEnd, Stop, or Error when the last play could not start (unknown cue, sheet not loaded).
    [[nodiscard]] SourceStatus status() const;
    // The newest playback is paused.
    [[nodiscard]] bool IsPaused() const;

protected:
    void OnDestroy() override;

private:
    friend struct LibraryAccess;
    float _volume = 1.0f;
    std::vector<std::uint32_t> _playbacks;
    SourceStatus _ended = SourceStatus::Stop;
};

}  // namespace Platform::Audio
