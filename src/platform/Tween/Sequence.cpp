#include "Tween/Sequence.h"

#include <algorithm>

#include "Base/Debug.h"
#include "Tween/TweenCore.h"

namespace Platform::Tween {

using Detail::Core;
using Detail::Kind;
using Detail::SequenceItem;
using Detail::TweenData;

namespace {

// The sequence if parts may still be added to it.
TweenData* Editable(std::uint32_t index, std::uint32_t generation) {
    TweenData* s = Core::Get().Resolve(index, generation);
    if (!s || s->kind != Kind::Sequence) return nullptr;
    if (s->started) {
        Engine::Debug::LogWarning("Sequence: parts can only be added before the sequence starts.");
        return nullptr;
    }
    return s;
}

// The part if it can join sequence `sequence`: alive, not started, in no other sequence, not the
// sequence itself or one that holds it.
TweenData* Joinable(std::uint32_t sequence, const Tween& tween) {
    Core& core = Core::Get();
    TweenData* p = core.Resolve(tween.Index(), tween.Generation());
    if (!p) return nullptr;
    if (p->started || p->parent != 0) {
        Engine::Debug::LogWarning("Sequence: a tween that started or belongs to a sequence cannot be added.");
        return nullptr;
    }
    for (std::uint32_t up = sequence; up != 0; up = core.At(up)->parent) {
        if (up == tween.Index()) {
            Engine::Debug::LogWarning("Sequence: a sequence cannot hold itself.");
            return nullptr;
        }
    }
    if (p->loops < 0) {
        Engine::Debug::LogWarning("Sequence: a part cannot loop without end; it runs once.");
        p->loops = 1;
    }
    return p;
}

double PartLength(const TweenData& p) {
    return p.delay + p.FullDuration();
}

void Shift(TweenData& s, double by) {
    for (auto& item : s.items)
        item.start += by;
}

// Places `tween` at `start` seconds of the sequence's timeline.
void Place(std::uint32_t index, std::uint32_t generation, double start, const Tween& tween) {
    TweenData* s = Editable(index, generation);
    if (!s) return;
    TweenData* p = Joinable(index, tween);
    if (!p) return;
    start = std::max(0.0, start);
    s->items.push_back({start, tween.Index(), {}});
    s->duration = std::max(s->duration, start + PartLength(*p));
    s->lastItemStart = start;
    s->sequenceSorted = false;
    Core::Get().Adopt(index, tween.Index());
}

}  // namespace

Sequence& Sequence::Insert(float position, Tween tween) {
    Place(_index, _generation, position, tween);
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    if (TweenData* s = Editable(_index, _generation)) Place(_index, _generation, s->duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenData* s = Editable(_index, _generation)) Place(_index, _generation, s->lastItemStart, tween);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    TweenData* s = Editable(_index, _generation);
    if (!s) return *this;
    TweenData* p = Joinable(_index, tween);
    if (!p) return *this;
    double length = PartLength(*p);
    Shift(*s, length);
    s->items.insert(s->items.begin(), {0.0, tween.Index(), {}});
    s->duration += length;
    s->lastItemStart = 0.0;
    s->sequenceSorted = false;
    Core::Get().Adopt(_index, tween.Index());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenData* s = Editable(_index, _generation)) {
        s->lastItemStart = s->duration;
        s->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenData* s = Editable(_index, _generation)) {
        double length = std::max(0.0f, seconds);
        Shift(*s, length);
        s->duration += length;
        s->lastItemStart = 0.0;
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float position, TweenCallback callback) {
    if (TweenData* s = Editable(_index, _generation)) {
        double start = std::max(0.0, static_cast<double>(position));
        s->items.push_back({start, 0, std::move(callback)});
        s->duration = std::max(s->duration, start);
        s->lastItemStart = start;
        s->sequenceSorted = false;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (TweenData* s = Editable(_index, _generation)) {
        s->items.push_back({s->duration, 0, std::move(callback)});
        s->lastItemStart = s->duration;
        s->sequenceSorted = false;
    }
    return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback callback) {
    if (TweenData* s = Editable(_index, _generation)) {
        s->items.insert(s->items.begin(), SequenceItem{0.0, 0, std::move(callback)});
        s->lastItemStart = 0.0;
        s->sequenceSorted = false;
    }
    return *this;
}

}  // namespace Platform::Tween
