#pragma once

#include <functional>
#include <memory>
#include <vector>

// The level-by-level gauge of the result: the player's gauge and every card row run it.
namespace InGameResult {

// Where a total experience stands: its level, and the totals at which that level and the next
// begin.
struct LevelSpan {
    int level = 0;
    int start = 0;
    int next = 0;
};
using SpanAt = std::function<LevelSpan(int experience)>;

// One fill of the bar: from and to (0..1), the two numbers the texts show, and the experience
// the working copy holds once the segment has run.
struct GaugeSegment {
    float from = 0.0f;
    float to = 0.0f;
    int exp = 0;
    int span = 0;
    int experienceAfter = 0;
    bool levelUp = false;
};

// The segments from `before` to `after`: one full bar per level gained, then the last fill.
// A level that spans nothing fills to 1, and at most level(after) − level(before) full bars run,
// so a table without progress cannot repeat a level for ever.
[[nodiscard]] std::vector<GaugeSegment> GaugeSegments(int before, int after, const SpanAt& spanAt);

// What a widget does for the runner.
struct GaugeView {
    // Sets the texts of a segment before it animates.
    std::function<void(const GaugeSegment&)> texts;
    // Animates the bar and calls back once at the end (never when the tweens are killed).
    std::function<void(float from, float to, std::function<void()> done)> animate;
    // Shows the working copy at `experience` (level, texts, fill).
    std::function<void(int experience)> show;
};

// Runs the segments one after another on a view; `done` once after the last. Complete() stops
// it where it stands (a skip): a segment still animating then continues nothing.
class LevelGauge {
public:
    void Run(std::vector<GaugeSegment> segments, GaugeView view, std::function<void()> done);
    void Complete();
    [[nodiscard]] bool IsComplete() const { return !_state || _state->complete; }

private:
    struct State {
        std::vector<GaugeSegment> segments;
        GaugeView view;
        std::function<void()> done;
        std::size_t index = 0;
        bool complete = false;
    };
    static void Step(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
};

}  // namespace InGameResult
