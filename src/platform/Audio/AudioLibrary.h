#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Audio/CueSheetFormat.h"
#include "Core/Behaviour.h"

namespace Engine {
class AudioClip;
class GameObject;
}  // namespace Engine

namespace Platform::Audio {

class CueSource;
class FakeAudio;
struct LibraryAccess;

enum class LoaderStatus { Stop = 0, Loading = 1, Complete = 2, Error = 3 };

// What the library tells of a cue: its index entry.
using CueInfo = CueEntry;

// One sheet added to the library: loading until the next frame, then complete or failed.
class RegisteredCueSheet {
public:
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] bool IsLoading() const { return _status == LoaderStatus::Loading; }
    [[nodiscard]] LoaderStatus loaderStatus() const { return _status; }
    // Why the load failed; empty otherwise.
    [[nodiscard]] const std::string& errorText() const { return _error; }
    // Empty until the load is complete.
    [[nodiscard]] std::vector<CueInfo> GetCueInfoList() const;
    [[nodiscard]] const CueEntry* FindCue(std::string_view cue) const;

private:
    friend class AudioLibrary;
    std::string _name;
    std::string _acbPath;
    std::vector<std::uint8_t> _acbBytes;  // a sheet added from memory
    bool _fromMemory = false;
    std::string _awbPath;
    bool _awbOnMemory = false;
    LoaderStatus _status = LoaderStatus::Loading;
    std::string _error;
    CueSheetData _sheet;
    std::vector<std::uint8_t> _waves;  // companion data held in memory
    std::vector<std::pair<std::string, std::shared_ptr<Engine::AudioClip>>> _clips;
};

enum class PlaybackStatus { Prep = 0, Playing = 1, Removed = 2 };

// One start of a source. A value handle: it reads as removed once its sound is over or its
// source is gone.
class CuePlayback {
public:
    CuePlayback() = default;
    void Pause() const;
    // Resumes every paused part of the playback.
    void Resume() const;
    // Without `ignoreReleaseTime` the cue fades out over its category's release time.
    void Stop(bool ignoreReleaseTime) const;
    [[nodiscard]] bool IsPaused() const;
    [[nodiscard]] PlaybackStatus status() const;
    [[nodiscard]] std::uint32_t id() const { return _id; }

private:
    friend struct LibraryAccess;
    explicit CuePlayback(std::uint32_t id) : _id(id) {}
    std::uint32_t _id = 0;
};

// The library-wide state: the registered configuration, the cue sheets and the playbacks.
// Stepped once per frame at the input phase: sheet adds finish and started cues begin sounding
// there, so a start or an add made in one frame is settled by the next.
class AudioLibrary {
public:
    // Registers the configuration file at `path`; false (and nothing registered) when it cannot be
    // read or parsed. A later registration replaces the earlier one.
    static bool RegisterConfigFile(const std::string& path);
    // The registered configuration's selector count; -1 when none is registered.
    [[nodiscard]] static int GetNumSelectors();
    // -1 when no registered category has that name.
    [[nodiscard]] static int GetCategoryIndex(std::string_view name);
    // Applies to every cue of the category, playing or later. Out-of-range indexes are ignored.
    static void SetCategoryVolume(int index, float volume);
    [[nodiscard]] static float GetCategoryVolume(int index);
    [[nodiscard]] static const std::string& StreamingAssetsPath();

    // Adds a sheet from a file, with a companion path ("" for none). A sheet with streamed cues
    // fails to load when its companion cannot be read. A sheet of that name already added is
    // returned as it is.
    static std::shared_ptr<RegisteredCueSheet> AddCueSheetAsync(std::string name, std::string acbPath,
                                                                std::string awbPath, bool awbOnMemory);
    // The same from the sheet file's bytes (copied).
    static std::shared_ptr<RegisteredCueSheet> AddCueSheetFromMemoryAsync(std::string name,
                                                                          std::vector<std::uint8_t> acbBytes,
                                                                          std::string awbPath,
                                                                          bool awbOnMemory);
    // The sheet of that name while loading or loaded (or failed and not removed); null otherwise.
    [[nodiscard]] static std::shared_ptr<RegisteredCueSheet> GetCueSheet(std::string_view name);
    // Playbacks of its cues end at once.
    static void RemoveCueSheet(std::string_view name);

    // The object that carries the library's runner; made on first use.
    [[nodiscard]] static Engine::GameObject* ManagerObject();

    // Errors the library meets (unreadable files, unknown cues); logged as well.
    using ErrorCallback = std::function<void(const std::string&)>;
    static void SetErrorCallback(ErrorCallback callback);

    // With a fake installed cues sound on no mixer: they play until the fake finishes them.
    static void InstallFake(FakeAudio* fake);

    static void Step();
    // Forgets configuration, sheets and playbacks; the frame hook goes with the runner.
    static void Reset();

private:
    friend class CuePlayback;
    friend class CueSource;
    friend class FakeAudio;
    static void EnsureRunner();
    static void ReportError(const std::string& text);
};

// Marks the library as started where the game places its start-up components.
class LibraryInitializer final : public Engine::Behaviour {
protected:
    void Awake() override { (void)AudioLibrary::ManagerObject(); }
};

// Keeps the last error the library reported while it is enabled.
class ErrorHandler final : public Engine::Behaviour {
public:
    std::string lastError;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The library's settings component on its manager object.
class SoundLibrarySettings final : public Engine::Behaviour {
public:
    std::string configFile;
};

// Records what the sound layer was asked to do and lets a test end cues; sounds nothing.
class FakeAudio {
public:
    FakeAudio() { AudioLibrary::InstallFake(this); }
    ~FakeAudio() { AudioLibrary::InstallFake(nullptr); }
    FakeAudio(const FakeAudio&) = delete;
    FakeAudio& operator=(const FakeAudio&) = delete;

    // "start sheet/cue", "pause sheet/cue", "resume sheet/cue", "stop sheet/cue", "release sheet/cue"
    // (a stop with its release time), "volume <category> <value>", "config <path>".
    std::vector<std::string> calls;

    // Ends every playing playback of the pair as if its sound was over; returns how many.
    int Finish(std::string_view sheet, std::string_view cue);
    [[nodiscard]] int PlayingCount(std::string_view sheet, std::string_view cue) const;
    [[nodiscard]] bool Called(std::string_view call) const;
};

}  // namespace Platform::Audio
