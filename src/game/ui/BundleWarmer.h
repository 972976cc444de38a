#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AssetBundle;
}

// Prepares the pictures of bundles a page will show soon, one at a time over the frames before:
// each is decoded on a worker thread, then made and uploaded for drawing in a frame of its own,
// so the frame that first shows them neither decodes nor uploads them all at once. Only bundles
// at hand count: one that would have to be fetched is passed over (its page loads it as before).
class BundleWarmer {
public:
    BundleWarmer() = default;
    BundleWarmer(const BundleWarmer&) = delete;
    BundleWarmer& operator=(const BundleWarmer&) = delete;
    ~BundleWarmer() = default;

    // Bundles to warm after those already waiting; repeats are warmed once.
    void Add(const std::vector<std::string>& bundles);
    // One step, once a frame: starts a decoding or makes and uploads one picture; false when
    // nothing is left to do.
    bool Step();
    [[nodiscard]] bool Idle() const { return !_current && _waiting.empty(); }
    // Pictures made so far.
    [[nodiscard]] int Decoded() const { return _decoded; }

private:
    std::deque<std::string> _waiting;
    std::vector<std::string> _seen;
    std::shared_ptr<Engine::AssetBundle> _current;
    int _decoded = 0;
};
