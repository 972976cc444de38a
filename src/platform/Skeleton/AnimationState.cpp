/*
 * Plays keyframed animations on numbered tracks and writes the blended result into a skeleton.
 * Setting an animation puts an entry on its track and may keep the replaced entry behind it as the
 * source of a mix. Update moves the clocks of both entries and then reports events and
 * completions; it never touches the skeleton. Apply builds the pose from those clocks, starting
 * from the setup pose and layering the tracks in index order, so a frame normally calls Update
 * first and Apply after it.
 */
#include "Skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "Skeleton/Skeleton.h"

namespace Platform::Skeleton {

namespace {

// Frame times add up in floats; 60 steps of 1/60 s must reach 1 s.
constexpr float END_EPSILON = 1e-4f;

// Needs keys sorted by time and at least one of them, since the callers index the result directly.
// With keys at 0, 1 and 2, time 1.5 gives index 1, and time 1 also gives 1 because a key at
// exactly `time` counts as reached.
template <class Key>
std::size_t KeyAt(const std::vector<Key>& keys, float time) {
    // The last key at or before `time` (the first when all come later).
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin() - 1);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Engine::Color LerpColor(Engine::Color a, Engine::Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The keys' value at `time`: (a, b) of a float key.
std::pair<float, float> Sample(const std::vector<FloatKey>& keys, float time) {
    const std::size_t i = KeyAt(keys, time);
    const FloatKey& k = keys[i];
    // The value is held, not interpolated, before the first key, after the last one and across a
    // stepped key.
    if (time <= k.time || i + 1 >= keys.size() || k.stepped) return {k.a, k.b};
    const FloatKey& n = keys[i + 1];
    // The divisor is above zero: KeyAt guarantees that the next key lies strictly after `time`.
    // Keys of 10 at 1 s and 30 at 2 s give t = 0.25 and the value 15 at 1.25 s.
    const float t = (time - k.time) / (n.time - k.time);
    return {Lerp(k.a, n.a, t), Lerp(k.b, n.b, t)};
}

Engine::Color SampleColor(const std::vector<ColorKey>& keys, float time) {
    const std::size_t i = KeyAt(keys, time);
    const ColorKey& k = keys[i];
    if (time <= k.time || i + 1 >= keys.size() || k.stepped) return k.color;
    const ColorKey& n = keys[i + 1];
    return LerpColor(k.color, n.color, (time - k.time) / (n.time - k.time));
}

}  // namespace

// The view points into the animation's own name, so it must not outlive the skeleton data.
std::string_view TrackEntry::AnimationName() const {
    return animation ? std::string_view(animation->name) : "<empty>";
}

float TrackEntry::AnimationTime() const {
    if (!animation) return 0.0f;
    const float duration = animation->duration;
    if (duration <= 0.0f) return 0.0f;
    // Update lets trackTime grow without wrapping, so the wrap happens here: at 5 s into a 2 s
    // animation a looping entry reads 1 s, while one that does not loop stays at 2 s.
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

// Blends from whatever pose the skeleton holds now towards the animation: alpha 1 replaces the
// value, a smaller alpha keeps part of it. Bones and slots without a timeline keep what earlier
// calls left there.
void ApplyAnimation(const AnimationData& animation, Skeleton& skeleton, float time, float alpha) {
    const SkeletonData& data = skeleton.Data();
    for (const BoneTimeline& timeline : animation.bones) {
        Bone& bone = skeleton.bones[static_cast<std::size_t>(timeline.bone)];
        const BoneData& setup = data.bones[static_cast<std::size_t>(timeline.bone)];
        const auto [a, b] = Sample(timeline.keys, time);
        switch (timeline.property) {
            case BoneProperty::Rotate:
                // Rotation and translation keys are offsets from the setup pose. With setup 30,
                // key 20 and a current 10, alpha 0.5 goes halfway to 50 and gives 30.
                bone.rotation = Lerp(bone.rotation, setup.rotation + a, alpha);
                break;
            case BoneProperty::Translate:
                bone.x = Lerp(bone.x, setup.x + a, alpha);
                bone.y = Lerp(bone.y, setup.y + b, alpha);
                break;
            case BoneProperty::Scale:
                // Scale keys are factors of the setup scale: setup 2 with key 1.5 aims at 3.
                bone.scaleX = Lerp(bone.scaleX, setup.scaleX * a, alpha);
                bone.scaleY = Lerp(bone.scaleY, setup.scaleY * b, alpha);
                break;
        }
    }
    for (const ColorTimeline& timeline : animation.colors) {
        Slot& slot = skeleton.slots[static_cast<std::size_t>(timeline.slot)];
        // Colour keys are absolute and replace the setup colour instead of modifying it.
        slot.color = LerpColor(slot.color, SampleColor(timeline.keys, time), alpha);
    }
    // Attachments cannot blend: they switch once the incoming side outweighs the other.
    if (alpha >= 0.5f) {
        for (const AttachmentTimeline& timeline : animation.attachments) {
            // KeyAt would return the first key even before its time, so this check keeps the
            // current attachment until that key is reached.
            if (time < timeline.keys.front().time) continue;
            skeleton.SetAttachment(timeline.slot, timeline.keys[KeyAt(timeline.keys, time)].name);
        }
    }
}

// Fades every bone and slot back to the setup pose, including those the outgoing animation never
// moved. Relies on the skeleton's bones and slots having the same order as the data's.
void ApplySetupPose(Skeleton& skeleton, float alpha) {
    const SkeletonData& data = skeleton.Data();
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
        Bone& bone = skeleton.bones[i];
        const BoneData& setup = data.bones[i];
        bone.x = Lerp(bone.x, setup.x, alpha);
        bone.y = Lerp(bone.y, setup.y, alpha);
        bone.rotation = Lerp(bone.rotation, setup.rotation, alpha);
        bone.scaleX = Lerp(bone.scaleX, setup.scaleX, alpha);
        bone.scaleY = Lerp(bone.scaleY, setup.scaleY, alpha);
    }
    for (std::size_t i = 0; i < skeleton.slots.size(); ++i)
        skeleton.slots[i].color = LerpColor(skeleton.slots[i].color, data.slots[i].color, alpha);
    if (alpha >= 0.5f)
        for (std::size_t i = 0; i < skeleton.slots.size(); ++i)
            skeleton.SetAttachment(static_cast<int>(i), data.slots[i].attachment);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    // Entries hold plain pointers to animations inside the old data, so none may survive the
    // change.
    ClearTracks();
}

Engine::Result<TrackEntry*> AnimationState::SetAnimation(int trackIndex, std::string_view animationName,
                                                         bool loop) {
    const AnimationData* animation = _data ? _data->FindAnimation(animationName) : nullptr;
    if (!animation || trackIndex < 0) {
        return Engine::Error::From(SkeletonError::AnimationNotFound,
                                   "no animation \"" + std::string(animationName) + "\" in the skeleton \"" +
                                       (_data ? _data->name : std::string()) + "\"");
    }
    // Tracks skipped by the growth stay null, which is why the loops over _tracks test each entry.
    if (static_cast<std::size_t>(trackIndex) >= _tracks.size())
        _tracks.resize(static_cast<std::size_t>(trackIndex) + 1);
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = trackIndex;
    entry->animation = animation;
    entry->loop = loop;
    auto& slot = _tracks[static_cast<std::size_t>(trackIndex)];
    if (slot && defaultMix > 0.0f) {
        entry->mixDuration = defaultMix;
        entry->mixingFrom = std::move(slot);
        // Only one outgoing entry is kept. If C replaces B while B still mixes from A, A is
        // dropped and C mixes from B alone.
        entry->mixingFrom->mixingFrom.reset();
    }
    slot = std::move(entry);
    // The track owns the entry; callers must not keep this pointer beyond its replacement or
    // clearing.
    return slot.get();
}

TrackEntry* AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
    if (trackIndex < 0) return nullptr;
    if (static_cast<std::size_t>(trackIndex) >= _tracks.size())
        _tracks.resize(static_cast<std::size_t>(trackIndex) + 1);
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = trackIndex;
    entry->mixDuration = std::max(mixDuration, 0.0f);
    auto& slot = _tracks[static_cast<std::size_t>(trackIndex)];
    // Without a running animation or a mix time there is nothing to fade, and the empty entry
    // takes over at once.
    if (slot && !slot->IsEmpty() && entry->mixDuration > 0.0f) {
        entry->mixingFrom = std::move(slot);
        entry->mixingFrom->mixingFrom.reset();
    }
    slot = std::move(entry);
    return slot.get();
}

void AnimationState::ClearTrack(int trackIndex) {
    // Resets the entry but keeps its place, so the other tracks keep their indices.
    if (trackIndex >= 0 && static_cast<std::size_t>(trackIndex) < _tracks.size())
        _tracks[static_cast<std::size_t>(trackIndex)].reset();
}

void AnimationState::ClearTracks() {
    _tracks.clear();
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<std::size_t>(trackIndex)].get();
}

int AnimationState::AddComplete(Complete handler) {
    // Both handler lists draw from one counter, so a token is never shared between them.
    const int token = _nextToken++;
    _complete.emplace_back(token, std::move(handler));
    return token;
}

void AnimationState::RemoveComplete(int token) {
    std::erase_if(_complete, [token](const auto& h) { return h.first == token; });
}

int AnimationState::AddEvent(EventHandler handler) {
    const int token = _nextToken++;
    _events.emplace_back(token, std::move(handler));
    return token;
}

void AnimationState::RemoveEvent(int token) {
    std::erase_if(_events, [token](const auto& h) { return h.first == token; });
}

void AnimationState::Update(float deltaSeconds) {
    struct Fired {
        std::shared_ptr<TrackEntry> entry;
        const EventKey* event;  // null: completion
    };
    // Notifications are collected first and sent after the loop, because a handler may set or
    // clear tracks and so invalidate the iteration over _tracks. The shared pointer keeps a
    // replaced entry alive until its turn.
    std::vector<Fired> fired;
    for (const auto& entry : _tracks) {
        if (!entry) continue;
        const float step = deltaSeconds * timeScale * entry->timeScale;
        const float before = entry->trackTime;
        entry->trackTime += step;
        if (entry->mixingFrom) {
            // The outgoing entry keeps moving at its own speed, but only its clock advances: it
            // reports no events or completion.
            entry->mixingFrom->trackTime += deltaSeconds * timeScale * entry->mixingFrom->timeScale;
            entry->mixTime += step;
            if (entry->mixTime >= entry->mixDuration) entry->mixingFrom.reset();
        }
        const AnimationData* animation = entry->animation;
        if (!animation) continue;
        const float duration = animation->duration;
        if (!entry->loop || duration <= 0.0f) {
            // The interval excludes its start and includes its end, so an event on the border of
            // two steps fires once.
            for (const EventKey& e : animation->events)
                if (e.time > before && e.time <= entry->trackTime) fired.push_back({entry, &e});
        } else if (step > 0.0f) {
            // With a 1 s loop, going from 0.9 by 0.2 covers 0.9 to 1.1; an event at 0.05 is tried
            // at 0.05 and then matches at 1.05.
            const float from = std::fmod(before, duration), to = from + step;
            for (const EventKey& e : animation->events) {
                // Every pass of the loop crossed by this step.
                for (float t = e.time; t <= to; t += duration)
                    if (t > from) fired.push_back({entry, &e});
            }
        }
        // The completed flag limits this to one report per entry, queued after the events of the
        // same step.
        if (!entry->loop && !entry->completed && duration > 0.0f &&
            entry->trackTime + END_EPSILON >= duration) {
            entry->completed = true;
            fired.push_back({entry, nullptr});
        }
    }
    for (const Fired& f : fired) {
        // A handler may have replaced the entry meanwhile: an entry no longer on its track is quiet.
        if (GetCurrent(f.entry->trackIndex) != f.entry.get()) continue;
        if (f.event) {
            // Iterates over a copy so that handlers may add or remove handlers. The check against
            // the live list skips one removed meanwhile; one added now waits for the next
            // notification.
            auto handlers = _events;
            for (const auto& [token, handler] : handlers) {
                const int id = token;
                if (std::any_of(_events.begin(), _events.end(),
                                [id](const auto& h) { return h.first == id; }))
                    handler(*f.entry, *f.event);
            }
        } else {
            auto handlers = _complete;
            for (const auto& [token, handler] : handlers) {
                const int id = token;
                if (std::any_of(_complete.begin(), _complete.end(),
                                [id](const auto& h) { return h.first == id; }))
                    handler(*f.entry);
            }
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Timelines blend from the current pose, so without this reset the last frame's result would
    // leak into this one.
    skeleton.SetToSetupPose();
    for (const auto& entry : _tracks) {
        if (!entry) continue;
        float alpha = 1.0f;
        if (entry->mixingFrom) {
            if (const AnimationData* from = entry->mixingFrom->animation)
                ApplyAnimation(*from, skeleton, entry->mixingFrom->AnimationTime(), 1.0f);
            // The outgoing animation was applied in full, and the incoming one covers it by this
            // share: 0.05 s into a 0.2 s mix gives 0.25.
            alpha = entry->mixDuration > 0.0f ? std::clamp(entry->mixTime / entry->mixDuration, 0.0f, 1.0f)
                                              : 1.0f;
            // An empty entry has no timelines to blend in, so the setup pose acts as the incoming
            // side.
            if (entry->IsEmpty()) ApplySetupPose(skeleton, alpha);
        }
        if (entry->animation) ApplyAnimation(*entry->animation, skeleton, entry->AnimationTime(), alpha);
    }
    // Must come last, since world transforms depend on the local values set above.
    skeleton.UpdateWorldTransform();
}

}  // namespace Platform::Skeleton
