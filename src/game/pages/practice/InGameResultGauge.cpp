/*
 * Splits a gain of experience into bar fills and plays them in order. GaugeSegments does the
 * arithmetic, and LevelGauge steps through the result, each animation's callback starting the next
 * segment.
 */
#include "pages/practice/InGameResultGauge.h"

#include <algorithm>
#include <utility>

#include "ui/cards/ExpGauge.h"

namespace InGameResult {

// With levels starting at 0, 100, 250 and 450, going from 50 to 300 gives 0.5 to 1, 0 to 1, then 0
// to 0.25 with the texts' numbers 50 and 200.
std::vector<GaugeSegment> GaugeSegments(int before, int after, const SpanAt& spanAt) {
    std::vector<GaugeSegment> segments;
    const LevelSpan last = spanAt(after);
    const int levelUps = std::max(0, last.level - spanAt(before).level);
    int working = before;
    for (int ups = 0; ups < levelUps; ++ups) {
        const LevelSpan at = spanAt(working);
        if (at.level >= last.level) break;
        const int span = at.next - at.start;
        segments.push_back(
            {Components::ExpGauge::Fraction(working, at.start, at.next), 1.0f, span, span, at.next, true});
        working = at.next;
    }
    const LevelSpan at = spanAt(working);
    segments.push_back({Components::ExpGauge::Fraction(working, at.start, at.next),
                        Components::ExpGauge::Fraction(after, last.start, last.next), after - last.start,
                        last.next - last.start, after, false});
    return segments;
}

void LevelGauge::Run(std::vector<GaugeSegment> segments, GaugeView view, std::function<void()> done) {
    _state = std::make_shared<State>();
    _state->segments = std::move(segments);
    _state->view = std::move(view);
    _state->done = std::move(done);
    Step(_state);
}

void LevelGauge::Complete() {
    if (_state) _state->complete = true;
}

void LevelGauge::Step(const std::shared_ptr<State>& state) {
    if (state->complete) return;
    if (state->index >= state->segments.size()) {
        state->complete = true;
        // Cleared before the call, so it cannot run twice.
        if (auto done = std::exchange(state->done, {})) done();
        return;
    }
    const GaugeSegment segment = state->segments[state->index];
    if (state->view.texts) state->view.texts(segment);
    // Held weakly: a tween that outlives the gauge, or a second Run that replaced the state, finds
    // nothing to continue.
    std::weak_ptr<State> weak = state;
    auto next = [weak, segment] {
        auto live = weak.lock();
        if (!live || live->complete) return;
        if (live->view.show) live->view.show(segment.experienceAfter);
        ++live->index;
        Step(live);
    };
    if (state->view.animate)
        state->view.animate(segment.from, segment.to, std::move(next));
    else
        next();
}

}  // namespace InGameResult
