/*
 * Passes the download and load results of a controller on to its observers without keeping them
 * alive. Registration stores weak handles, at most one for each living observer, and every event
 * goes through Each, which locks the handles of a copied list and calls those still there.
 */
#pragma once

#include <memory>
#include <string>

#include "app/ObjectContainer.h"
#include "net/assets/AssetLoaders.h"
#include "net/assets/ErrorType.h"

namespace Zelvin::Networking::DownloadAsset {

// An observer of one catalogue controller; fileName is the bundle's identify.
class IDownloadAssetEventHandler {
public:
    virtual ~IDownloadAssetEventHandler() = default;
    virtual void OnDownloadSuccess(const std::string& fileName) = 0;
    virtual void OnLoadSuccess(const LoadBundleData& bundleContainer) = 0;
    virtual void OnDownloadError(ErrorType type, const std::string& fileName) = 0;
    virtual void OnLoadError(ErrorType type, const std::string& fileName) = 0;
};

// Observers are held weakly: one that is gone is skipped.
class DownloadAssetEventHandlerContainer {
public:
    using Observer = std::shared_ptr<IDownloadAssetEventHandler>;

    void Add(const Observer& observer) {
        for (const auto& held : _observers.objects())
            if (held.lock() == observer) return;
        _observers.Add(observer);
    }
    void Remove(const Observer& observer) {
        for (const auto& held : _observers.objects()) {
            if (held.lock() == observer) {
                // Removing changes the list being walked, so the loop must end here. One removal
                // is enough, since Add refuses duplicates.
                _observers.Remove(held);
                return;
            }
        }
    }

    void InvokeDownloadSuccessEvent(const std::string& fileName) const {
        Each([&](IDownloadAssetEventHandler& o) { o.OnDownloadSuccess(fileName); });
    }
    void InvokeLoadSuccessEvent(const LoadBundleData& data) const {
        Each([&](IDownloadAssetEventHandler& o) { o.OnLoadSuccess(data); });
    }
    void InvokeDownloadErrorEvent(ErrorType error, const std::string& fileName) const {
        Each([&](IDownloadAssetEventHandler& o) { o.OnDownloadError(error, fileName); });
    }
    void InvokeLoadErrorEvent(ErrorType error, const std::string& fileName) const {
        Each([&](IDownloadAssetEventHandler& o) { o.OnLoadError(error, fileName); });
    }

private:
    struct WeakObserver {
        std::weak_ptr<IDownloadAssetEventHandler> handle;
        [[nodiscard]] Observer lock() const { return handle.lock(); }
        // Compares ownership, not locked pointers: two expired handles of different observers
        // would both lock to null and look equal.
        bool operator==(const WeakObserver& other) const {
            return !handle.owner_before(other.handle) && !other.handle.owner_before(handle);
        }
    };
    class Set : public Util::ObjectContainer<WeakObserver> {
    public:
        // Hides the base's Add, so a strong handle is turned into a weak one before it is stored.
        void Add(const Observer& o) { Util::ObjectContainer<WeakObserver>::Add(WeakObserver{o}); }
        using Util::ObjectContainer<WeakObserver>::Remove;
    };

    template <class Call>
    void Each(Call call) const {
        // A copy: an observer may register or leave while it is told.
        auto observers = _observers.objects();
        // The locked handle keeps the observer alive during its call. One that is removed during
        // the walk is still told of this event if it lives; one added meanwhile first hears the
        // next.
        for (const auto& held : observers) {
            if (auto observer = held.lock()) call(*observer);
        }
    }

    Set _observers;
};

}  // namespace Zelvin::Networking::DownloadAsset
