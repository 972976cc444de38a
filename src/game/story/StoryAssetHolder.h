#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/Routine.h"
#include "net/assets/AssetLoaders.h"
#include "story/BundleResourceGenerateWorker.h"

namespace Zelvin::Game::Story {

// The assets one controller's actions need, by bundle, loaded once before the story starts. The
// asset name alone keys the loaded assets: the same name in two bundles keeps the one loaded last.
// The state is shared with the loading routine, so destroying the holder's owner mid-load is safe.
template <class T>
class StoryAssetHolder {
public:
    using OnError = std::function<void(const std::string& text)>;

    virtual ~StoryAssetHolder() = default;

    virtual void AddNeedAsset(const std::string& bundleName, const std::string& assetName) {
        _state->needAssets[bundleName].insert(assetName);
    }
    [[nodiscard]] std::shared_ptr<T> GetAsset(const std::string& assetName) const {
        const auto it = _state->assets.find(assetName);
        return it == _state->assets.end() ? nullptr : it->second;
    }
    // Loads every bundle at once, then waits for them in turn; a need added afterwards is not loaded.
    virtual Engine::Routine PrefareResources(OnError onError) { return Prepare(_state, std::move(onError)); }

private:
    struct State {
        std::map<std::string, std::set<std::string>> needAssets;
        std::map<std::string, std::shared_ptr<T>> assets;
    };
    static constexpr const char* PREFIX = "[AssetHolder.PrefareResources]";

    static Engine::Routine Prepare(std::shared_ptr<State> state, OnError onError) {
        auto report = [onError](const std::string& text) {
            if (onError) onError(PREFIX + text);
        };
        std::vector<BundleResourceGenerateWorker> workers;
        auto needs = std::move(state->needAssets);
        state->needAssets.clear();
        for (const auto& [bundle, names] : needs) {
            workers.emplace_back(
                bundle,
                [state, names, report](const BundleResourceGenerateWorker::Loader& loader) {
                    for (const auto& name : names) {
                        std::shared_ptr<T> asset =
                            loader && loader->Contains(name) ? loader->template LoadAsset<T>(name) : nullptr;
                        if (asset) {
                            state->assets[name] = std::move(asset);
                        } else {
                            report("ResourceLoad Error : " + name);
                        }
                    }
                },
                report);
        }
        for (const auto& worker : workers) {
            const BundleResourceGenerateWorker* waiting = &worker;
            co_await Engine::WaitUntil([waiting] { return waiting->IsDone(); });
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Zelvin::Game::Story
