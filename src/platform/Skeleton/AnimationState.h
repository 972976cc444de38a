#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"
#include "Skeleton/SkeletonData.h"

namespace Platform::Skeleton {

class Skeleton;

// One animation placed on a track. An empty entry (no animation) blends the track's bones back
// to the setup pose over its mix duration.
class TrackEntry {
public:
    int trackIndex = 0;
    // Null for an empty entry.
    const AnimationData* animation = nullptr;
    bool loop = false;
    // Seconds played, scaled by the state's and the entry's time scale.
    float trackTime = 0.0f;
    float timeScale = 1.0f;
    float mixDuration = 0.0f;
    float mixTime = 0.0f;
    // The entry this one blends in from, until the mix is over.
    std::shared_ptr<TrackEntry> mixingFrom;
    bool completed = false;

    [[nodiscard]] std::string_view AnimationName() const;
    [[nodiscard]] bool IsEmpty() const { return animation == nullptr; }
    // The animation's own time: wrapped for a looping entry, held at the end otherwise.
    [[nodiscard]] float AnimationTime() const;
};

// The tracks of one figure and the notices they give. The rules (track order, completion) are
// written in SkeletonFormat.h.
class AnimationState {
public:
    using Complete = std::function<void(TrackEntry& entry)>;
    using EventHandler = std::function<void(TrackEntry& entry, const EventKey& event)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // The time scale of every track.
    float timeScale = 1.0f;
    // The mix an animation gets when it replaces another on its track.
    float defaultMix = 0.0f;

    // Replaces what the track plays. Fails with AnimationNotFound for a name the data lacks.
    Engine::Result<TrackEntry*> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Blends the track back to the setup pose over `mixDuration` seconds.
    TrackEntry* SetEmptyAnimation(int trackIndex, float mixDuration);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    [[nodiscard]] TrackEntry* GetCurrent(int trackIndex) const;
    [[nodiscard]] const std::vector<std::shared_ptr<TrackEntry>>& Tracks() const { return _tracks; }

    // Handlers may unsubscribe or set animations while they run; a handler added meanwhile hears
    // the next notice.
    [[nodiscard]] int AddComplete(Complete handler);
    void RemoveComplete(int token);
    [[nodiscard]] int AddEvent(EventHandler handler);
    void RemoveEvent(int token);

    // Advances every track; notices run after all tracks have moved.
    void Update(float deltaSeconds);
    // Poses `skeleton` from its setup pose through every track, then its world transform.
    void Apply(Skeleton& skeleton) const;

    // Data swapped (the figure reinitialised): every track is cleared.
    void SetData(std::shared_ptr<const SkeletonData> data);

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    std::vector<std::pair<int, Complete>> _complete;
    std::vector<std::pair<int, EventHandler>> _events;
    int _nextToken = 1;
};

// One animation onto a skeleton at `time`, blended over the current pose by `alpha` (0..1).
void ApplyAnimation(const AnimationData& animation, Skeleton& skeleton, float time, float alpha);
// Blends every bone and slot colour back towards the setup pose by `alpha`.
void ApplySetupPose(Skeleton& skeleton, float alpha);

}  // namespace Platform::Skeleton
