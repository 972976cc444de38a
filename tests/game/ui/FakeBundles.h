/*
 * Stands in for asset bundle loading, so a test decides which bundles exist and when a load is
 * answered. A request goes through the installed hook into the log, then is either answered inside
 * the call or queued until the test asks for the answers. Both routes end in the same reply step,
 * which looks the name up in the test's map and wraps the found assets in a loader.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Asset.h"
#include "ui/FacadeBundles.h"

namespace UiTest {

// A bundle whose assets the test hands in, first asset first.
class FakeBundleLoader : public Zelvin::Networking::DownloadAsset::AssetBundleAssetLoader {
public:
    explicit FakeBundleLoader(std::vector<std::shared_ptr<Engine::Asset>> assets)
        : _assets(std::move(assets)) {}

protected:
    std::shared_ptr<Engine::Asset> LoadAssetOfKind(std::string_view name,
                                                   std::optional<Engine::AssetKind> kind) override {
        // The first match in list order wins; without a kind, the name alone decides.
        for (auto& asset : _assets) {
            if (asset->Name() == name && (!kind || asset->Kind() == *kind)) return asset;
        }
        return nullptr;
    }
    [[nodiscard]] std::optional<std::string> FirstAssetName() const override {
        if (_assets.empty()) return std::nullopt;
        return _assets.front()->Name();
    }

private:
    std::vector<std::shared_ptr<Engine::Asset>> _assets;
};

// Installs itself as the facade's bundle source. Loads wait until Answer/Fail (or answer at once
// with `immediate`); every request is recorded.
class FakeBundles {
public:
    FakeBundles() {
        _loader = FacadeBundles::InstalledLoader().Install(
            [this](const std::string& name, FacadeBundles::Finish onFinish, FacadeBundles::Error onError) {
                requests.push_back(name);
                if (immediate) {
                    Reply(name, onFinish, onError);
                    return;
                }
                waiting.push_back({name, std::move(onFinish), std::move(onError)});
            });
        _pending = FacadeBundles::InstalledPending().Install([this] { return pending; });
    }
    // The installed hooks capture this object's address, so it must stay in one place.
    FakeBundles(const FakeBundles&) = delete;
    FakeBundles& operator=(const FakeBundles&) = delete;

    // Answers every waiting load: with its bundle when one is set, else with an error.
    void AnswerAll() {
        // The queue is emptied before any callback runs, so a callback that starts another load
        // adds to a fresh queue and waits for the next call.
        auto now = std::move(waiting);
        waiting.clear();
        for (auto& w : now)
            Reply(w.name, w.onFinish, w.onError);
    }

    std::map<std::string, std::vector<std::shared_ptr<Engine::Asset>>> bundles;
    std::vector<std::string> requests;
    bool immediate = false;
    int pending = 0;

private:
    struct Waiting {
        std::string name;
        FacadeBundles::Finish onFinish;
        FacadeBundles::Error onError;
    };
    void Reply(const std::string& name, const FacadeBundles::Finish& onFinish,
               const FacadeBundles::Error& onError) {
        auto it = bundles.find(name);
        // A name mapped to an empty list still counts as found and finishes with an empty loader.
        if (it == bundles.end()) {
            if (onError) onError("no bundle " + name);
            return;
        }
        FacadeBundles::Data data(std::make_shared<FakeBundleLoader>(it->second));
        if (onFinish) onFinish(data);
    }
    std::vector<Waiting> waiting;
    FacadeBundles::Loader::Token _loader;
    FacadeBundles::Pending::Token _pending;
};

}  // namespace UiTest
