#include "ui/BundleWarmer.h"

#include <algorithm>
#include <chrono>

#include "Assets/AssetBundle.h"
#include "Assets/Texture2D.h"
#include "ui/FacadeBundles.h"

void BundleWarmer::Add(const std::vector<std::string>& bundles) {
    for (const auto& name : bundles) {
        if (name.empty() || std::find(_seen.begin(), _seen.end(), name) != _seen.end()) continue;
        _seen.push_back(name);
        _waiting.push_back(name);
    }
}

namespace {

// How long a step may wait for a decoding under way: most pictures are done well within it, and
// a frame stays inside its budget.
constexpr std::chrono::microseconds WAIT{4000};

}  // namespace

bool BundleWarmer::Step() {
    while (true) {
        if (_current) {
            std::shared_ptr<Engine::Texture2D> made;
            if (_current->LoadNextTexture(&made, WAIT)) {
                if (made) {
                    ++_decoded;
                    Engine::Texture2D::UploadAhead(made);
                }
                return true;
            }
            _current.reset();
        }
        if (_waiting.empty()) return false;
        const std::string name = std::move(_waiting.front());
        _waiting.pop_front();
        // A bundle at hand answers inside the call; a later answer (a download) finds `late` set
        // and leaves the warmer, which may be gone by then, alone.
        auto late = std::make_shared<bool>(false);
        FacadeBundles::Load(
            name,
            [this, late](const FacadeBundles::Data& data) {
                if (*late) return;
                auto loader = data.assetBundleLoader();
                if (loader && loader->bundle() && loader->bundle()->IsLoaded()) _current = loader->bundle();
            },
            [](const std::string&) {});
        *late = true;
    }
}
