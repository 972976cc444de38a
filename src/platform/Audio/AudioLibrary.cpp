/*
 * Tracks each start of a cue as a numbered record in one shared state and carries it from waiting
 * through sounding to removed. Sources and playback handles hold only the numbers and reach a
 * record through Find, which first checks whether its sound has ended. Starting a cue merely adds
 * a waiting record; Step, run as a frame hook, loads the added sheets, drops ended records and
 * gives the waiting ones a mixer voice. With a fake installed, Step marks records as playing
 * without a voice, and the fake or a stop ends them.
 */
#include "Audio/AudioLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "Assets/AudioClip.h"
#include "Audio/AudioConfigFormat.h"
#include "Audio/AudioMixer.h"
#include "Audio/CueSource.h"
#include "Base/Debug.h"
#include "Core/Application.h"
#include "Core/GameObject.h"

namespace Platform::Audio {

// The library's view of a source's and a playback's bookkeeping.
struct LibraryAccess {
    static std::vector<std::uint32_t>& Playbacks(CueSource& s) { return s._playbacks; }
    static SourceStatus& Ended(CueSource& s) { return s._ended; }
    static CuePlayback Make(std::uint32_t id) { return CuePlayback(id); }
};

namespace {

constexpr int FRAME_ORDER_AUDIO_LIBRARY = -50;

// Lives from CueSource::Play until Step or Reset erases it. Sheet and cue are kept as names
// because the sheet may still be loading when the cue is started; Step looks them up when the
// sound is due.
struct PlaybackRecord {
    Engine::ObjectRef<CueSource> source;
    std::string sheet;
    std::string cue;
    bool loop = false;
    float volume = 1.0f;
    PlaybackStatus status = PlaybackStatus::Prep;
    // Stays default-constructed while the record waits, and for the whole life of a fake playback.
    Engine::AudioVoice voice;
    // Index into LibraryState::categories, set when the sound starts. With -1 the cue plays on the
    // default bus and stops without a fade.
    int category = -1;
    bool paused = false;
    bool fake = false;
    // Real stops set this too, but Settle reads it only for fake playbacks.
    bool fakeFinished = false;
    bool stopped = false;  // ended by a stop, not by running out
};

// config keeps the values as registered, and Stop takes the release time from it; volume is the
// current level, which SetCategoryVolume changes.
struct Category {
    ConfigCategory config;
    int bus = 0;
    float volume = 1.0f;
};

struct LibraryState {
    bool configRegistered = false;
    int selectorCount = -1;
    std::vector<Category> categories;
    // The transparent comparator lets a string_view be looked up without building a string. Shared
    // ownership keeps a sheet held by a caller valid after it is removed here.
    std::map<std::string, std::shared_ptr<RegisteredCueSheet>, std::less<>> sheets;
    // Ordered by id, so Step starts waiting cues in the order they were requested. Map nodes do
    // not move, so a pointer from Find survives later insertions and lasts until its record is
    // erased.
    std::map<std::uint32_t, PlaybackRecord> playbacks;
    std::uint32_t nextPlayback = 0;  // never reset: handles of a reset library read as removed
    AudioLibrary::ErrorCallback onError;
    // Not owned: the constructor and destructor of FakeAudio set and clear it, and Reset leaves it
    // in place.
    FakeAudio* fake = nullptr;
    Engine::ObjectRef<Engine::Component> runner;
    int hook = 0;
};

// The state is allocated once and not deleted, so code that runs during static destruction can
// still reach it.
LibraryState& S() {
    static LibraryState* state = new LibraryState();
    return *state;
}

// Returns nullopt only when the file cannot be opened. With a limit, at most that many bytes are
// read, and a shorter file gives a shorter vector: a 10-byte file read with a limit of 16 gives 10
// bytes.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::size_t limit = SIZE_MAX) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    if (limit == SIZE_MAX) return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    std::vector<std::uint8_t> out(limit);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(limit));
    out.resize(static_cast<std::size_t>(in.gcount()));
    return out;
}

// All or nothing: a range that runs past the end of the file gives nullopt instead of a shortened
// block, so a truncated clip is not passed on to the decoder.
std::optional<std::vector<std::uint8_t>> ReadRange(const std::string& path, std::uint64_t offset,
                                                   std::uint64_t size) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(static_cast<std::streamoff>(offset));
    std::vector<std::uint8_t> out(size);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
    if (static_cast<std::uint64_t>(in.gcount()) != size) return std::nullopt;
    return out;
}

void Record(const std::string& call) {
    if (auto* fake = S().fake) fake->calls.push_back(call);
}

std::string Pair(const PlaybackRecord& r) {
    return r.sheet + "/" + r.cue;
}

// Play appends to the source's list, so the last id is the latest start. Only that one may write
// the source's end status; otherwise an older sound running out late would overwrite the outcome
// of a newer start.
bool IsNewest(const PlaybackRecord& r, std::uint32_t id) {
    auto* source = r.source.Get();
    return source && !LibraryAccess::Playbacks(*source).empty() &&
           LibraryAccess::Playbacks(*source).back() == id;
}

// A sounding playback whose voice has ended becomes removed; its source learns how it ended.
void Settle(std::uint32_t id, PlaybackRecord& r) {
    if (r.status != PlaybackStatus::Playing) return;
    bool over = r.fake ? r.fakeFinished : !Engine::AudioMixer::Get().IsAlive(r.voice);
    // A playback whose source is gone counts as over whatever its voice does. IsNewest is false
    // without a source, so the dereference below is not reached in that case.
    if (!r.source) over = true;
    if (!over) return;
    r.status = PlaybackStatus::Removed;
    if (IsNewest(r, id))
        LibraryAccess::Ended(*r.source) = r.stopped ? SourceStatus::Stop : SourceStatus::PlayEnd;
}

// Settles the record before returning it, so callers see the current status, and the call may
// write the source's end status as a side effect. Null means the id was not handed out or its
// record has been erased.
PlaybackRecord* Find(std::uint32_t id) {
    auto& s = S();
    auto it = s.playbacks.find(id);
    if (it == s.playbacks.end()) return nullptr;
    Settle(id, it->second);
    return &it->second;
}

// Reports failure through error, which stays empty on success. The parsed sheet is moved into data
// as the last step, so a failed load leaves data untouched. When loading from memory, acbBytes is
// consumed.
void LoadSheet(RegisteredCueSheet& sheet, std::string& error, CueSheetData& data,
               std::vector<std::uint8_t>& waves, const std::string& acbPath,
               std::vector<std::uint8_t>& acbBytes, bool fromMemory, const std::string& awbPath,
               bool awbOnMemory) {
    (void)sheet;
    std::vector<std::uint8_t> bytes;
    if (fromMemory) {
        bytes = std::move(acbBytes);
    } else if (auto read = ReadFile(acbPath)) {
        bytes = std::move(*read);
    } else {
        error = "cannot read cue sheet file " + acbPath;
        return;
    }
    auto parsed = ParseCueSheet(bytes);
    if (!parsed) {
        error = (fromMemory ? std::string("cue sheet bytes") : acbPath) + ": " + parsed.GetError().message;
        return;
    }
    bool streams = std::any_of(parsed.Value().cues.begin(), parsed.Value().cues.end(),
                               [](const CueEntry& c) { return c.streamed; });
    // A companion matters only to a sheet with streamed cues; one without any ignores it.
    if (!awbPath.empty() && streams) {
        // A companion that stays on disk has only its first HEADER_BYTES read for the check; Step
        // fetches each streamed cue's range from the file when it is first needed.
        auto read = ReadFile(awbPath, awbOnMemory ? SIZE_MAX : HEADER_BYTES);
        if (!read) {
            error = "cannot read the companion file " + awbPath;
            return;
        }
        auto checked = ParseCueWaves(std::move(*read));
        if (!checked) {
            error = awbPath + ": " + checked.GetError().message;
            return;
        }
        if (awbOnMemory) waves = std::move(checked).Value();
    }
    data = std::move(parsed).Value();
}

// Ties the library's state to its object: destroying the object stops the playbacks and clears the
// sheets and the configuration.
class LibraryRunner final : public Engine::Behaviour {
protected:
    void OnDestroy() override { AudioLibrary::Reset(); }
};

}  // namespace

std::vector<CueInfo> RegisteredCueSheet::GetCueInfoList() const {
    if (_status != LoaderStatus::Complete) return {};
    return _sheet.cues;
}

// The pointer refers into the sheet's own list, so it must not be kept longer than the sheet. Null
// covers both an unknown name and a sheet that is not completely loaded.
const CueEntry* RegisteredCueSheet::FindCue(std::string_view cue) const {
    if (_status != LoaderStatus::Complete) return nullptr;
    for (const auto& c : _sheet.cues) {
        if (c.name == cue) return &c;
    }
    return nullptr;
}

void AudioLibrary::EnsureRunner() {
    auto& s = S();
    if (s.runner) return;
    auto* go = Engine::GameObject::Create("[AudioLibrary]");
    // Destroying this object resets the library, so it has to outlast a scene change.
    Engine::Object::DontDestroyOnLoad(go);
    s.runner = Engine::ObjectRef<Engine::Component>(go->AddComponent<LibraryRunner>());
    s.hook = Engine::Application::AddFrameHook(
        Engine::FramePhase::Input, [] { Step(); }, FRAME_ORDER_AUDIO_LIBRARY);
}

Engine::GameObject* AudioLibrary::ManagerObject() {
    EnsureRunner();
    return S().runner->GetGameObject();
}

void AudioLibrary::ReportError(const std::string& text) {
    Engine::Debug::LogWarning("Audio: " + text);
    // A copy: the callback may replace itself.
    if (auto cb = S().onError) cb(text);
}

void AudioLibrary::SetErrorCallback(ErrorCallback callback) {
    S().onError = std::move(callback);
}

void AudioLibrary::InstallFake(FakeAudio* fake) {
    S().fake = fake;
}

// Reading and parsing finish before any state is touched, so a failed call leaves an earlier
// configuration in force. On success each category gets a mixer bus by its name and starts at the
// volume from the file.
bool AudioLibrary::RegisterConfigFile(const std::string& path) {
    EnsureRunner();
    Record("config " + path);
    auto bytes = ReadFile(path);
    if (!bytes) {
        ReportError("cannot read configuration file " + path);
        return false;
    }
    auto parsed = ParseAudioConfig(*bytes);
    if (!parsed) {
        ReportError(path + ": " + parsed.GetError().message);
        return false;
    }
    auto& s = S();
    auto& mixer = Engine::AudioMixer::Get();
    s.categories.clear();
    for (auto& c : parsed.Value().categories) {
        Category category{c, mixer.Bus(c.name), c.volume};
        mixer.SetBusVolume(category.bus, c.volume);
        s.categories.push_back(std::move(category));
    }
    s.selectorCount = parsed.Value().selectorCount;
    s.configRegistered = true;
    return true;
}

int AudioLibrary::GetNumSelectors() {
    return S().configRegistered ? S().selectorCount : -1;
}

int AudioLibrary::GetCategoryIndex(std::string_view name) {
    auto& cats = S().categories;
    for (std::size_t i = 0; i < cats.size(); ++i) {
        if (cats[i].config.name == name) return static_cast<int>(i);
    }
    return -1;
}

void AudioLibrary::SetCategoryVolume(int index, float volume) {
    auto& cats = S().categories;
    if (index < 0 || index >= static_cast<int>(cats.size())) return;
    cats[index].volume = std::clamp(volume, 0.0f, 1.0f);
    Engine::AudioMixer::Get().SetBusVolume(cats[index].bus, cats[index].volume);
    // to_string writes six decimals and the first four characters are kept, so 0.5 is recorded as
    // "0.50". The rest is cut off, not rounded: 0.999 gives "0.99".
    Record("volume " + cats[index].config.name + " " + std::to_string(cats[index].volume).substr(0, 4));
}

float AudioLibrary::GetCategoryVolume(int index) {
    auto& cats = S().categories;
    // An index out of range reads as 0, the same as a muted category.
    return index >= 0 && index < static_cast<int>(cats.size()) ? cats[index].volume : 0.0f;
}

const std::string& AudioLibrary::StreamingAssetsPath() {
    return Engine::Application::StreamingAssetsPath();
}

// Only registers the sheet; its files are read in the next Step, and until then it reports
// Loading. If the name is taken, the existing sheet comes back whatever its state, even failed,
// and the new paths are ignored. To load again under the same name, remove the sheet first.
std::shared_ptr<RegisteredCueSheet> AudioLibrary::AddCueSheetAsync(std::string name, std::string acbPath,
                                                                   std::string awbPath, bool awbOnMemory) {
    EnsureRunner();
    if (auto existing = GetCueSheet(name)) return existing;
    auto sheet = std::make_shared<RegisteredCueSheet>();
    // Copied, because the name itself is moved into the map key below.
    sheet->_name = name;
    sheet->_acbPath = std::move(acbPath);
    sheet->_awbPath = std::move(awbPath);
    sheet->_awbOnMemory = awbOnMemory;
    S().sheets.emplace(std::move(name), sheet);
    return sheet;
}

std::shared_ptr<RegisteredCueSheet> AudioLibrary::AddCueSheetFromMemoryAsync(
    std::string name, std::vector<std::uint8_t> acbBytes, std::string awbPath, bool awbOnMemory) {
    EnsureRunner();
    if (auto existing = GetCueSheet(name)) return existing;
    auto sheet = std::make_shared<RegisteredCueSheet>();
    sheet->_name = name;
    sheet->_acbBytes = std::move(acbBytes);
    sheet->_fromMemory = true;
    sheet->_awbPath = std::move(awbPath);
    sheet->_awbOnMemory = awbOnMemory;
    S().sheets.emplace(std::move(name), sheet);
    return sheet;
}

std::shared_ptr<RegisteredCueSheet> AudioLibrary::GetCueSheet(std::string_view name) {
    auto& sheets = S().sheets;
    auto it = sheets.find(name);
    return it == sheets.end() ? nullptr : it->second;
}

void AudioLibrary::RemoveCueSheet(std::string_view name) {
    auto& s = S();
    auto it = s.sheets.find(name);
    if (it == s.sheets.end()) return;
    // Callers may still hold the sheet; with this status its cue lookups come back empty.
    it->second->_status = LoaderStatus::Stop;
    it->second->_clips.clear();
    s.sheets.erase(it);
    for (auto& [id, r] : s.playbacks) {
        if (r.sheet != name || r.status == PlaybackStatus::Removed) continue;
        Engine::AudioMixer::Get().Stop(r.voice);
        // Set before Settle, so that the source reads Stop and not PlayEnd.
        r.stopped = true;
        r.fakeFinished = true;
        // A waiting record has no voice to end and Settle acts only on playing ones, so it is
        // marked removed directly.
        if (r.status == PlaybackStatus::Prep) r.status = PlaybackStatus::Removed;
        Settle(id, r);
    }
}

void AudioLibrary::Step() {
    auto& s = S();
    // Reported after the pass: a callback may start or stop cues.
    std::vector<std::string> errors;
    // Sheets first, so a cue started together with its sheet's add can play in the same step.
    auto sheets = s.sheets;
    for (auto& [name, sheet] : sheets) {
        if (sheet->_status != LoaderStatus::Loading) continue;
        std::string error;
        LoadSheet(*sheet, error, sheet->_sheet, sheet->_waves, sheet->_acbPath, sheet->_acbBytes,
                  sheet->_fromMemory, sheet->_awbPath, sheet->_awbOnMemory);
        // The status set below is no longer Loading, so a sheet is loaded once and its source
        // bytes are not needed again.
        sheet->_acbBytes.clear();
        sheet->_error = error;
        sheet->_status = error.empty() ? LoaderStatus::Complete : LoaderStatus::Error;
        if (!error.empty()) errors.push_back("cue sheet \"" + name + "\": " + error);
    }
    for (auto it = s.playbacks.begin(); it != s.playbacks.end();) {
        auto& [id, r] = *it;
        Settle(id, r);
        // Settle skips waiting records, so one whose source has gone is caught by the second test.
        if (r.status == PlaybackStatus::Removed || !r.source) {
            it = s.playbacks.erase(it);
            continue;
        }
        if (r.status == PlaybackStatus::Prep) {
            auto sheet = GetCueSheet(r.sheet);
            if (sheet && sheet->IsLoading()) {
                ++it;
                continue;
            }
            std::string error;
            std::shared_ptr<Engine::AudioClip> clip;
            const CueEntry* cue = sheet ? sheet->FindCue(r.cue) : nullptr;
            if (!sheet || sheet->loaderStatus() != LoaderStatus::Complete) {
                error = "cue sheet \"" + r.sheet + "\" is not loaded";
            } else if (!cue) {
                error = "cue sheet \"" + r.sheet + "\" has no cue \"" + r.cue + "\"";
            } else {
                // Either side can ask for looping: the source's own setting or the cue's entry in
                // the sheet.
                r.loop = r.loop || cue->loop;
                r.category = GetCategoryIndex(cue->category);
                // A clip decoded for an earlier start of the same cue is reused.
                for (auto& [cueName, held] : sheet->_clips) {
                    if (cueName == cue->name) clip = held;
                }
                if (!clip) {
                    std::optional<std::vector<std::uint8_t>> bytes;
                    if (!cue->streamed) {
                        auto& data = sheet->_sheet.data;
                        bytes.emplace(data.begin() + static_cast<std::ptrdiff_t>(cue->offset),
                                      data.begin() + static_cast<std::ptrdiff_t>(cue->offset + cue->size));
                    } else if (sheet->_awbOnMemory && !sheet->_awbPath.empty()) {
                        auto& data = sheet->_waves;
                        // Subtracting instead of adding offset and size keeps the check free of
                        // overflow. With 100 bytes of data, offset 60 and size 50, 50 exceeds the
                        // remaining 40 and the cue is reported as having no data.
                        if (cue->offset <= data.size() && cue->size <= data.size() - cue->offset)
                            bytes.emplace(
                                data.begin() + static_cast<std::ptrdiff_t>(cue->offset),
                                data.begin() + static_cast<std::ptrdiff_t>(cue->offset + cue->size));
                    } else if (!sheet->_awbPath.empty()) {
                        // A cue's offset does not count the file's header, so the header's length
                        // is added when reading from disk.
                        bytes = ReadRange(sheet->_awbPath, HEADER_BYTES + cue->offset, cue->size);
                    }
                    if (!bytes) {
                        error =
                            "cue \"" + r.cue + "\" of sheet \"" + r.sheet + "\" is streamed and has no data";
                    } else if (auto decoded = Engine::AudioClip::FromBytes(cue->name, std::move(*bytes))) {
                        clip = decoded.Value();
                        sheet->_clips.emplace_back(cue->name, clip);
                    } else {
                        error = "cue \"" + r.cue + "\" of sheet \"" + r.sheet +
                                "\": " + decoded.GetError().message;
                    }
                }
            }
            // A cue that cannot start is dropped at once and not retried. The source's status is
            // written before the erase, while the record still exists.
            if (!error.empty()) {
                r.status = PlaybackStatus::Removed;
                if (IsNewest(r, id)) LibraryAccess::Ended(*r.source) = SourceStatus::Error;
                errors.push_back(std::move(error));
                it = s.playbacks.erase(it);
                continue;
            }
            r.status = PlaybackStatus::Playing;
            // Reached only after the clip was found and decoded, so a missing sheet or cue fails
            // under a fake just as it does on the mixer.
            if (s.fake) {
                r.fake = true;
            } else {
                int bus = r.category >= 0 ? s.categories[r.category].bus : Engine::AudioMixer::DEFAULT_BUS;
                auto& mixer = Engine::AudioMixer::Get();
                r.voice = mixer.Play(clip, {r.volume, r.loop, bus});
                // A cue paused while it was waiting had no voice to pause, so the remembered flag
                // is applied here.
                mixer.SetPaused(r.voice, r.paused);
            }
        }
        ++it;
    }
    for (const auto& text : errors)
        ReportError(text);
}

// Keeps the error callback, the installed fake and the id counter. Sources are not told: their old
// ids find no record, so they report their last end status.
void AudioLibrary::Reset() {
    auto& s = S();
    for (auto& [id, r] : s.playbacks)
        Engine::AudioMixer::Get().Stop(r.voice);
    s.playbacks.clear();
    s.sheets.clear();
    s.categories.clear();
    s.configRegistered = false;
    s.selectorCount = -1;
    if (s.hook != 0) Engine::Application::RemoveFrameHook(s.hook);
    s.hook = 0;
    s.runner.Reset();
}

void CuePlayback::Pause() const {
    // Acts and records only on a real change, so pausing twice leaves one entry in the fake's
    // calls. For a waiting cue the flag takes effect when Step starts it.
    if (auto* r = Find(_id); r && r->status != PlaybackStatus::Removed && !r->paused) {
        r->paused = true;
        Engine::AudioMixer::Get().SetPaused(r->voice, true);
        Record("pause " + Pair(*r));
    }
}

void CuePlayback::Resume() const {
    if (auto* r = Find(_id); r && r->status != PlaybackStatus::Removed && r->paused) {
        r->paused = false;
        Engine::AudioMixer::Get().SetPaused(r->voice, false);
        Record("resume " + Pair(*r));
    }
}

void CuePlayback::Stop(bool ignoreReleaseTime) const {
    auto* r = Find(_id);
    if (!r || r->status == PlaybackStatus::Removed) return;
    Record((ignoreReleaseTime ? "stop " : "release ") + Pair(*r));
    r->stopped = true;
    // Nothing sounds yet, and Settle ignores waiting records, so the end status is written here.
    if (r->status == PlaybackStatus::Prep) {
        r->status = PlaybackStatus::Removed;
        if (IsNewest(*r, _id)) LibraryAccess::Ended(*r->source) = SourceStatus::Stop;
        return;
    }
    auto& cats = S().categories;
    double release = 0.0;
    if (!ignoreReleaseTime && r->category >= 0 && r->category < static_cast<int>(cats.size()))
        release = cats[r->category].config.releaseTime;
    r->fakeFinished = true;
    // With a release time the voice may live on through its fade, and the status stays Playing
    // until the mixer reports it ended. A fake playback ends at once, whatever the release time.
    Engine::AudioMixer::Get().Stop(r->voice, release);
    Settle(_id, *r);
}

bool CuePlayback::IsPaused() const {
    auto* r = Find(_id);
    return r && r->status != PlaybackStatus::Removed && r->paused;
}

PlaybackStatus CuePlayback::status() const {
    auto* r = Find(_id);
    return r ? r->status : PlaybackStatus::Removed;
}

void ErrorHandler::OnEnable() {
    // The library may call this after the handler is destroyed, so it holds a checked reference
    // instead of a bare pointer. There is one callback slot, so enabling a handler replaces the
    // callback set before.
    AudioLibrary::SetErrorCallback([self = Engine::MakeRef(this)](const std::string& text) {
        if (auto* handler = self.Get()) handler->lastError = text;
    });
}

void ErrorHandler::OnDisable() {
    AudioLibrary::SetErrorCallback(nullptr);
}

// Reaches current playbacks as well as later ones. A waiting record only stores the value, which
// Step hands to the mixer when the cue starts.
void CueSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    for (std::uint32_t id : _playbacks) {
        if (auto* r = Find(id)) {
            r->volume = _volume;
            Engine::AudioMixer::Get().SetVolume(r->voice, _volume);
        }
    }
}

// The handle returned is still in Prep; sound begins in a later Step. Names, loop and volume are
// copied now, so changing the source's cue afterwards does not alter this start.
CuePlayback CueSource::Play() {
    AudioLibrary::EnsureRunner();
    auto& s = S();
    std::uint32_t id = ++s.nextPlayback;
    PlaybackRecord r;
    r.source = Engine::MakeRef(this);
    r.sheet = cueSheet;
    r.cue = cueName;
    r.loop = loop;
    r.volume = _volume;
    Record("start " + Pair(r));
    s.playbacks.emplace(id, std::move(r));
    // Drops ended starts, so the list does not grow with each Play. The new id must go in last,
    // since the back of the list is taken as the newest.
    std::erase_if(_playbacks, [](std::uint32_t old) {
        auto* rec = Find(old);
        return !rec || rec->status == PlaybackStatus::Removed;
    });
    _playbacks.push_back(id);
    return LibraryAccess::Make(id);
}

void CueSource::Stop(bool ignoreReleaseTime) {
    auto ids = _playbacks;
    for (std::uint32_t id : ids)
        LibraryAccess::Make(id).Stop(ignoreReleaseTime);
}

void CueSource::Pause(bool paused) {
    for (std::uint32_t id : _playbacks)
        paused ? LibraryAccess::Make(id).Pause() : LibraryAccess::Make(id).Resume();
}

// Waiting outranks sounding: with one cue playing and another just started, the result is Prep.
// _ended has to be read after the loop, because Find may settle a finished playback and update it.
SourceStatus CueSource::status() const {
    bool preparing = false;
    bool playing = false;
    for (std::uint32_t id : _playbacks) {
        auto* r = Find(id);
        if (!r) continue;
        preparing = preparing || r->status == PlaybackStatus::Prep;
        playing = playing || r->status == PlaybackStatus::Playing;
    }
    if (preparing) return SourceStatus::Prep;
    if (playing) return SourceStatus::Playing;
    return _ended;
}

bool CueSource::IsPaused() const {
    // Judged by the latest start alone; older ones still sounding are not consulted.
    return !_playbacks.empty() && LibraryAccess::Make(_playbacks.back()).IsPaused();
}

// Silences the voices immediately, without a release fade. The records stay in the map until the
// next Step finds them without a source.
void CueSource::OnDestroy() {
    for (std::uint32_t id : _playbacks) {
        if (auto* r = Find(id)) {
            Engine::AudioMixer::Get().Stop(r->voice);
            r->fakeFinished = true;
            r->stopped = true;
        }
    }
}

// A cue started in this frame is still waiting and is not matched; a Step has to run first. As
// stopped stays false, the source reads PlayEnd, as if the sound had run out.
int FakeAudio::Finish(std::string_view sheet, std::string_view cue) {
    int n = 0;
    for (auto& [id, r] : S().playbacks) {
        if (r.fake && r.status == PlaybackStatus::Playing && !r.fakeFinished && r.sheet == sheet &&
            r.cue == cue) {
            r.fakeFinished = true;
            Settle(id, r);
            ++n;
        }
    }
    return n;
}

// Settles each record first, so ended ones are not counted. Paused playbacks are, since pausing
// leaves the status at Playing.
int FakeAudio::PlayingCount(std::string_view sheet, std::string_view cue) const {
    int n = 0;
    for (auto& [id, r] : S().playbacks) {
        Settle(id, r);
        n += r.fake && r.status == PlaybackStatus::Playing && r.sheet == sheet && r.cue == cue ? 1 : 0;
    }
    return n;
}

bool FakeAudio::Called(std::string_view call) const {
    // Compares whole entries, so "start" alone does not match "start sheet/cue".
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace Platform::Audio
