/*
 * Runs a parsed script one step at a time from an end-of-frame hook, turning each step into
 * simulated input, a check of the screen, a screenshot or an exchange of files. Tick picks the
 * step and Run handles it: Pending means call again next frame, Done moves on, and Failed ends the
 * run. The fields _stepFrames, _queued and the steady counters carry a step across frames and are
 * cleared only when it is done. The free functions convert between design and screen coordinates
 * and work out what a player can see and tap.
 */
#include "client/PlayScriptRunner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "Base/Debug.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "Core/Transform.h"
#include "Input/KeyCode.h"
#include "Net/WebRequestManager.h"
#include "Render/RenderSystem.h"
#include "Time/Time.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/GraphicRaycast.h"
#include "UI/InputSimulator.h"
#include "UI/NativeOverlay.h"
#include "UI/RectTransformUtility.h"
#include "UI/Text.h"
#include "front/AppliAPIManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadAssetValidator.h"
#include "net/assets/DownloadManager.h"
#include "scene/SceneRoot.h"

namespace {

// Frames a label's place must hold still before it is tapped.
constexpr int LABEL_STEADY_FRAMES = 5;
// Frames with no transfer in flight before "expect idle" holds.
constexpr int IDLE_STEADY_FRAMES = 10;
// The program running a walk answers a signal within this many seconds.
constexpr double SIGNAL_TIMEOUT_SECONDS = 60.0;
// Texts named in a failure, at most.
constexpr std::size_t MAX_LISTED_TEXTS = 40;

// The wall clock, not the frame clock: headless frames take no time on the frame clock, while the
// driver of a walk and the cost of a frame are measured in real seconds.
double WallSeconds() {
    // The epoch of a steady clock is arbitrary, so only differences between two calls mean
    // anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Scales each axis on its own and flips y, because the script counts down from the top and the
// screen counts up from the bottom. On a 2272 x 1280 screen both factors are 2, so design (100,
// 40) becomes (200, (640 - 40) * 2) = (200, 1200).
Engine::Vector2 ToScreen(Engine::Vector2 design) {
    const float sx = static_cast<float>(Engine::Screen::Width()) / PlayScript::DESIGN_WIDTH;
    const float sy = static_cast<float>(Engine::Screen::Height()) / PlayScript::DESIGN_HEIGHT;
    return {design.x * sx, (PlayScript::DESIGN_HEIGHT - design.y) * sy};
}

// The inverse of ToScreen, so that places named in a failure can be compared with the script's own
// coordinates. The flip comes after the scaling here: (200, 1200) on a 2272 x 1280 screen gives y
// = 640 - 600 = 40.
Engine::Vector2 ToDesign(Engine::Vector2 screen) {
    const float sx = PlayScript::DESIGN_WIDTH / static_cast<float>(Engine::Screen::Width());
    const float sy = PlayScript::DESIGN_HEIGHT / static_cast<float>(Engine::Screen::Height());
    return {screen.x * sx, PlayScript::DESIGN_HEIGHT - screen.y * sy};
}

// Rounds to whole units, so the text is for logs and messages and not for comparing places.
std::string PointText(Engine::Vector2 design) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", design.x, design.y);
    return text;
}

// Where the centre of a label's rectangle is drawn; the canvases are brought up to date once per
// look at the screen, not once per label.
std::optional<Engine::Vector2> CentreOf(const Engine::GameObject* target) {
    Engine::RectTransform* rect = target->GetTransform()->AsRect();
    Engine::Canvas* canvas = Engine::Canvas::FindCanvasFor(target);
    // No rectangle or no canvas means there is no place to give; callers treat such a label as not
    // shown.
    if (!rect || !canvas) return std::nullopt;
    // Uses the centre of the rectangle and not the transform's own position, which depends on the
    // pivot.
    const Engine::Vector3 world = rect->TransformPoint(Engine::Vector3(rect->GetRect().center()));
    return Engine::RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), world);
}

// Takes screen coordinates, with all four edges counted as inside.
bool OnScreen(Engine::Vector2 point) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(Engine::Screen::Width()) &&
           point.y <= static_cast<float>(Engine::Screen::Height());
}

// A text a player can see: active, enabled, not faded out, its centre on the screen.
bool Shows(const Engine::Text& text) {
    // The cheap checks come first, so hidden, empty or fully faded texts never cost a projection.
    // Positions are only as fresh as the last canvas update, which LabelHits and VisibleTexts
    // force before their loops.
    if (!text.IsActiveAndEnabled() || text.GetText().empty() || text.EffectiveColor().a < 0.01f) return false;
    const auto point = CentreOf(text.GetGameObject());
    return point && OnScreen(*point);
}

// A label is tapped where a player sees it: nothing is drawn over its centre (it would be the
// topmost hit if it took taps itself, as labels on buttons usually do not), and something there
// takes the tap.
bool HitsLabel(Engine::Text& text, Engine::Vector2 point) {
    // Two raycasts answer two questions. The first has the label made hittable for a moment and
    // shows whether anything covers it; the second has its own setting back and shows whether
    // anything there takes the tap.
    std::vector<Engine::RaycastResult> hits;
    const bool takesTaps = text.raycastTarget;
    text.raycastTarget = true;
    Engine::Detail::RaycastGraphics(point, hits);
    // Must be restored before any return below, or the label would go on swallowing taps meant for
    // the button under it.
    text.raycastTarget = takesTaps;
    const Engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    if (!top || !top->GetTransform()->IsChildOf(text.GetGameObject()->GetTransform())) return false;
    // A label that takes taps itself has already been proved the target, so the second raycast is
    // not needed.
    if (takesTaps) return true;
    hits.clear();
    Engine::Detail::RaycastGraphics(point, hits);
    return !hits.empty();
}

// The point is in screen coordinates, ready to be passed to the input simulator without ToScreen.
struct LabelHit {
    Engine::Vector2 point;
};

// Collects all matches instead of stopping at the first, because TapLabel has to tell a unique
// label from an ambiguous one.
std::vector<LabelHit> LabelHits(const std::string& label) {
    std::vector<LabelHit> hits;
    Engine::Canvas::ForceUpdateCanvases();
    for (auto* text : Engine::FindObjectsOfType<Engine::Text>()) {
        // The whole text must be equal here, while an expected text may be just a part: tap "OK"
        // does not match "OK!", but expect text "OK" does.
        if (text->GetText() != label || !Shows(*text)) continue;
        const auto point = CentreOf(text->GetGameObject());
        if (point && HitsLabel(*text, *point)) hits.push_back({*point});
    }
    return hits;
}

// Describes the screen for failure messages, so that a failed step can be understood from the log
// alone.
std::string OnScreenText() {
    std::string list;
    std::size_t listed = 0;
    const auto texts = PlayScriptRunner::VisibleTexts();
    for (const auto& text : texts) {
        // The count is compared before it is raised, so 40 texts are listed in full and the 41st
        // is replaced by the dots.
        if (listed++ == MAX_LISTED_TEXTS) {
            list += ", ...";
            break;
        }
        list += (list.empty() ? "\"" : ", \"") + text + "\"";
    }
    return "on screen: page " + PlayScriptRunner::TopPageName() + "; texts " + (list.empty() ? "none" : list);
}

// Serves both the log line at the start of a step and the failure text in AwaitDelivery.
std::string StepName(const PlayStep& step) {
    using Kind = PlayStep::Kind;
    switch (step.kind) {
        case Kind::TapPoint:
            return "tap " + PointText(step.from);
        case Kind::TapLabel:
            return "tap \"" + step.text + "\"";
        case Kind::Drag:
            return "drag " + PointText(step.from) + " to " + PointText(step.to);
        case Kind::Back:
            return "back";
        case Kind::Wait:
            return "wait";
        case Kind::ExpectPage:
            return "expect page " + step.text;
        case Kind::ExpectText:
            return "expect text \"" + step.text + "\"";
        case Kind::Shot:
            return "shot " + step.text;
        case Kind::Signal:
            return "signal " + step.text;
        case Kind::Limit:
            return "limit";
        case Kind::ExpectIdle:
            return "expect idle";
        case Kind::Type:
            return "type \"" + step.text + "\"";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new kind is not handled.
    return "step";
}

}  // namespace

// The hook captures this, so the runner must stay at one address while it is registered; the
// deleted copy operations keep to that. The first step runs at the end of a frame, never inside
// the constructor.
PlayScriptRunner::PlayScriptRunner(PlayScript script, Options options)
    : _script(std::move(script)),
      _options(std::move(options)),
      _input(std::make_unique<Engine::InputSimulator>()) {
    // At the end of the frame the frame's input, updates and loads are done: what is checked is
    // what this frame draws, and what is queued lands in the next frame.
    _hook = Engine::Application::AddFrameHook(Engine::FramePhase::EndOfFrame, [this] { Tick(); });
}

// Without this the next end of frame would call Tick on a destroyed object.
PlayScriptRunner::~PlayScriptRunner() {
    Engine::Application::RemoveFrameHook(_hook);
}

std::string PlayScriptRunner::TopPageName() {
    std::string name;
    // The loop does not stop at a match: if several outermost active pages exist, the last one
    // listed gives the name.
    for (auto* root : Engine::FindObjectsOfType<Zelvin::Game::Scene::ISceneRoot>()) {
        const Engine::GameObject* go = root->gameObj();
        if (!go || !go->ActiveInHierarchy()) continue;
        // A page held inside another (the tutorial home's home screen) is part of its host.
        bool held = false;
        // Starts at the parent, since starting at the page itself would find its own scene root
        // and mark every page as held.
        for (const auto* up = go->GetTransform()->Parent(); up && !held; up = up->Parent())
            held = up->GetGameObject()->GetComponent<Zelvin::Game::Scene::ISceneRoot>() != nullptr;
        if (held) continue;
        name = root->sceneName().empty() ? go->Name() : root->sceneName();
    }
    if (name.empty()) return "(none)";
    // "page/user_regist/Prefabs/MainContent" is the page "user_regist".
    constexpr std::string_view PREFIX = "page/";
    if (name.rfind(PREFIX, 0) == 0) name.erase(0, PREFIX.size());
    // The order of the tails matters: "user_regist/Prefabs/MainContent" loses "/MainContent"
    // first, and only then does it end in "/Prefabs". The strict size comparison keeps a name that
    // is nothing but a tail from becoming empty.
    for (std::string_view tail : {"/MainContent", "/Prefabs"}) {
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
            name.erase(name.size() - tail.size());
    }
    return name;
}

// Each different text is returned once, in the order found: canvas texts first, then the blocks of
// native overlays. The set only filters repeats.
std::vector<std::string> PlayScriptRunner::VisibleTexts() {
    std::vector<std::string> texts;
    std::set<std::string> seen;
    Engine::Canvas::ForceUpdateCanvases();
    for (const auto* text : Engine::FindObjectsOfType<Engine::Text>()) {
        if (Shows(*text) && seen.insert(text->GetText()).second) texts.push_back(text->GetText());
    }
    for (const auto* view : Engine::NativeOverlay::Visible()) {
        for (const auto& block : view->blocks)
            if (!block.text.empty() && seen.insert(block.text).second) texts.push_back(block.text);
    }
    return texts;
}

void PlayScriptRunner::Tick() {
    if (_state == State::Running) {
        // Frames spent waiting on the driver of a walk are not the program's own.
        const double now = WallSeconds();
        const bool signalling =
            _index < _script.steps.size() && _script.steps[_index].kind == PlayStep::Kind::Signal;
        // A _lastTick below zero marks the first tick, which has no earlier end of frame to
        // measure from.
        if (_lastTick >= 0.0 && !signalling && now - _lastTick > _heaviest) {
            _heaviest = now - _lastTick;
            _heaviestFrame = Engine::Time::FrameCount();
        }
        // Also updated during a signal, so the time spent waiting for the answer does not end up
        // in the first frame measured after it.
        _lastTick = now;
    }
    // Steps that need no frame of their own (shot, limit) run on in the same frame.
    while (_state == State::Running) {
        // Checked before a step is fetched, so an empty script passes on its first tick.
        if (_index >= _script.steps.size()) {
            _state = State::Passed;
            char heaviest[96];
            std::snprintf(heaviest, sizeof heaviest, "; heaviest frame %.2f ms (frame %llu)",
                          _heaviest * 1000.0, static_cast<unsigned long long>(_heaviestFrame));
            Engine::Debug::Log("play: " + _script.name + ": every step done in " +
                               std::to_string(Engine::Time::FrameCount()) + " frames" + heaviest);
            if (_options.quitAtEnd) Engine::Application::Quit();
            return;
        }
        const PlayStep& step = _script.steps[_index];
        // Both conditions hold only on a step's first look, so a step that waits 3000 frames is
        // logged once.
        if (_stepFrames == 0 && !_queued)
            Engine::Debug::Log("play: " + _script.name + ":" + std::to_string(step.line) + ": " +
                               StepName(step));
        const Progress progress = Run(step);
        // Covers Failed as well: Fail has already changed _state, so later ticks do nothing.
        if (progress != Progress::Done) {
            ++_stepFrames;
            return;
        }
        // The next step must start from zero: a _queued left set would make it skip its own input
        // and report itself delivered. _limit is not reset, as it applies until another limit
        // step.
        ++_index;
        _stepFrames = 0;
        _queued = false;
        _labelSteady = 0;
        _idleSteady = 0;
        if (step.kind != PlayStep::Kind::Shot && step.kind != PlayStep::Kind::Limit) return;
    }
}

// Called once per frame for the same step until it is done, so each input case uses _queued to
// queue its input a single time.
PlayScriptRunner::Progress PlayScriptRunner::Run(const PlayStep& step) {
    using Kind = PlayStep::Kind;
    switch (step.kind) {
        case Kind::TapPoint:
            if (!_queued) {
                _input->Tap(ToScreen(step.from));
                _queued = true;
            }
            return AwaitDelivery(step);
        case Kind::TapLabel:
            return TapLabel(step);
        case Kind::Drag:
            if (!_queued) {
                _input->Drag(ToScreen(step.from), ToScreen(step.to), step.frames);
                _queued = true;
            }
            return AwaitDelivery(step);
        case Kind::Back:
            if (!_queued) {
                _input->KeyPress(Engine::KeyCode::Escape);
                _queued = true;
            }
            return AwaitDelivery(step);
        case Kind::Type:
            if (!_queued) {
                _input->TypeText(step.text);
                _queued = true;
            }
            return AwaitDelivery(step);
        case Kind::Wait:
            // _stepFrames is still 0 on the first look, hence the + 1: wait 3 is done on its third
            // look, and wait 0 and wait 1 both on the first.
            return _stepFrames + 1 >= step.frames ? Progress::Done : Progress::Pending;
        case Kind::Limit:
            _limit = step.frames;
            return Progress::Done;
        case Kind::ExpectPage:
            // The check comes before the limit, so a page that appears on the very last look still
            // passes. With limit 3, looks at _stepFrames 0 to 3 may stay pending and the one at 4
            // fails.
            if (TopPageName() == step.text) return Progress::Done;
            if (OverLimit())
                return Fail(step, "page " + step.text + " not reached in " + std::to_string(_limit) +
                                      " frames; " + OnScreenText());
            return Progress::Pending;
        case Kind::ExpectText:
            for (const auto& text : VisibleTexts())
                if (text.find(step.text) != std::string::npos) return Progress::Done;
            if (OverLimit())
                return Fail(step, "no text \"" + step.text + "\" shown in " + std::to_string(_limit) +
                                      " frames; " + OnScreenText());
            return Progress::Pending;
        case Kind::ExpectIdle: {
            // Steady for a few frames: a finished transfer often starts the next one a frame later.
            // A bundle between its transfers (judged on the validator's worker, or queued behind
            // another) has none in flight but is not done.
            const auto active = Engine::WebRequestManager::Instance().ActiveCount();
            const bool busy =
                active > 0 || Zelvin::Game::DownloadManager::Instance().isDownloading() ||
                Zelvin::Game::DownloadAssetManager::Instance().IsDownloading() ||
                Zelvin::Networking::DownloadAsset::DownloadAssetValidator::Instance().Waiting() > 0 ||
                AppliAPIManager::IsConnecting();
            // One busy frame starts the count again. The tenth idle look in a row comes at
            // _stepFrames 9 at the earliest, so a limit below 8 runs out before this step can
            // pass.
            _idleSteady = busy ? 0 : _idleSteady + 1;
            if (_idleSteady >= IDLE_STEADY_FRAMES) return Progress::Done;
            if (OverLimit())
                return Fail(step, "still " + std::to_string(active) + " transfers in flight after " +
                                      std::to_string(_limit) + " frames; " + OnScreenText());
            return Progress::Pending;
        }
        case Kind::Shot: {
            if (!Engine::RenderSystem::IsAttached())
                return Fail(step, "shot: nothing is drawn (no renderer attached)");
            std::error_code ec;
            // The error code only keeps this from throwing; a folder that could not be made shows
            // up as a failed save below.
            std::filesystem::create_directories(_options.screenshotDir, ec);
            const std::string path =
                (std::filesystem::path(_options.screenshotDir) / (step.text + ".png")).string();
            if (auto saved = Engine::RenderSystem::SaveScreenshot(path); !saved)
                return Fail(step, "shot: " + saved.GetError().message);
            return Progress::Done;
        }
        case Kind::Signal:
            return AwaitSignal(step);
    }
    return Progress::Done;
}

PlayScriptRunner::Progress PlayScriptRunner::TapLabel(const PlayStep& step) {
    // After the tap the label is no longer looked for, because the tap itself may have closed the
    // page that showed it.
    if (_queued) return AwaitDelivery(step);
    const auto hits = LabelHits(step.text);
    // The comparison is exact on purpose of the steady rule: any movement at all starts the count
    // again, and so does a second match.
    if (hits.size() == 1 && _labelSteady > 0 && hits[0].point.x == _labelPoint.x &&
        hits[0].point.y == _labelPoint.y) {
        ++_labelSteady;
    } else {
        // A new place counts as its own first look, so a label that is still from the start is
        // tapped on its fifth look.
        _labelSteady = hits.empty() ? 0 : 1;
        if (!hits.empty()) _labelPoint = hits[0].point;
    }
    // Two matches are given five frames to become one, for instance while one page replaces
    // another; after that the step fails and lists the places instead of choosing one.
    if (hits.size() > 1 && _stepFrames >= LABEL_STEADY_FRAMES) {
        std::string places;
        for (const auto& hit : hits)
            places += (places.empty() ? "" : ", ") + PointText(ToDesign(hit.point));
        return Fail(step, "tap \"" + step.text + "\": " + std::to_string(hits.size()) +
                              " visible objects show this label, at " + places);
    }
    if (hits.size() == 1 && _labelSteady >= LABEL_STEADY_FRAMES) {
        _input->Tap(hits[0].point);
        _queued = true;
        return AwaitDelivery(step);
    }
    if (OverLimit())
        return Fail(step, "tap \"" + step.text +
                              "\": no visible object that takes taps shows this label in " +
                              std::to_string(_limit) + " frames; " + OnScreenText());
    return Progress::Pending;
}

// Input lands in the frames after it was queued; the step is done once all of it has been
// through the frame's input phase. Without an event system nothing on screen would see it.
PlayScriptRunner::Progress PlayScriptRunner::AwaitDelivery(const PlayStep& step) {
    // The back key is left out of this check because it is a key press and needs no pointer
    // target. For the rest the check is repeated on each look, so losing the event system halfway
    // also fails the step.
    if (step.kind != PlayStep::Kind::Back) {
        const auto* events = Engine::EventSystem::Current();
        if (!events || !events->IsActiveAndEnabled())
            return Fail(step, StepName(step) + " reached nothing: no event system takes pointer input");
    }
    return _input->Idle() ? Progress::Done : Progress::Pending;
}

// The exchange uses two files: signal ready writes "ready", holding the script's line number, and
// then waits until "ready.done" exists. Only the existence of the answer counts, not its content.
PlayScriptRunner::Progress PlayScriptRunner::AwaitSignal(const PlayStep& step) {
    namespace fs = std::filesystem;
    if (_options.syncDir.empty()) return Fail(step, "signal: the run has no folder to signal in");
    const fs::path mark = fs::path(_options.syncDir) / step.text;
    if (!_queued) {
        std::error_code ec;
        fs::create_directories(_options.syncDir, ec);
        // An answer left from an earlier run must go before the mark is written, or it would be
        // taken for the answer to this one.
        fs::remove(mark.string() + ".done", ec);
        std::ofstream(mark) << step.line << '\n';
        _queued = true;
        _signalSince = WallSeconds();
        return Progress::Pending;
    }
    std::error_code ec;
    // Looked for before the timeout is tested, so an answer found on a late look still counts. An
    // error while looking reads as no answer yet.
    if (fs::exists(mark.string() + ".done", ec)) return Progress::Done;
    if (WallSeconds() - _signalSince > SIGNAL_TIMEOUT_SECONDS)
        return Fail(step, "signal " + step.text + ": no answer (" + step.text + ".done) in " +
                              std::to_string(static_cast<int>(SIGNAL_TIMEOUT_SECONDS)) + " seconds");
    return Progress::Pending;
}

// The single way a run fails. It returns Failed so that callers can return its result directly,
// and it asks the program to quit whatever quitAtEnd says.
PlayScriptRunner::Progress PlayScriptRunner::Fail(const PlayStep& step, const std::string& message) {
    _state = State::Failed;
    _failedLine = step.line;
    _failure = _script.name + ":" + std::to_string(step.line) + ": " + message;
    std::fprintf(stderr, "play: %s\n", _failure.c_str());
    if (Engine::RenderSystem::IsAttached()) {
        std::error_code ec;
        std::filesystem::create_directories(_options.screenshotDir, ec);
        const std::string path = (std::filesystem::path(_options.screenshotDir) /
                                  ("failed-line-" + std::to_string(step.line) + ".png"))
                                     .string();
        // A screenshot that cannot be saved is passed over, so the step's own failure stays the
        // one reported.
        if (auto saved = Engine::RenderSystem::SaveScreenshot(path); saved)
            std::fprintf(stderr, "play: last screen in %s\n", path.c_str());
    }
    Engine::Application::Quit();
    return Progress::Failed;
}
