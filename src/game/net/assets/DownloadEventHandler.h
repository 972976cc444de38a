/*
 * Lets several callers attach callbacks to one bundle download and be told of each outcome through
 * a single call. The Add methods hand their argument to Append, which folds it into the slot's
 * std::function, and the Invoke methods call that function. Callbacks run synchronously on the
 * invoking thread, and no lock guards the slots.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "net/assets/DownloadBundleInfo.h"
#include "net/assets/ErrorType.h"

namespace Zelvin::Networking::DownloadAsset {

using DownloadFinishEvent = std::function<void(const DownloadBundleInfo& info)>;
using DownloadErrorEvent = std::function<void(ErrorType type, const std::string& text)>;
using DownloadProgressEvent = std::function<void(const ProgressInfo& info)>;

// The callback set of one bundle download. Each slot is an invocation list: Add* appends, and an
// empty argument changes nothing.
class DownloadEventHandler {
public:
    DownloadEventHandler() = default;
    DownloadEventHandler(DownloadFinishEvent finish, DownloadErrorEvent error,
                         DownloadFinishEvent dependencyFinish = {}) {
        AddFinishEvent(std::move(finish));
        AddErrorFinishEvent(std::move(error));
        AddDependencyFinishEvent(std::move(dependencyFinish));
    }

    void AddFinishEvent(DownloadFinishEvent e) { Append(finishEvent, std::move(e)); }
    void AddErrorFinishEvent(DownloadErrorEvent e) { Append(errorFinishEvent, std::move(e)); }
    void AddDependencyFinishEvent(DownloadFinishEvent e) { Append(dependencyFinishEvent, std::move(e)); }
    void AddProgressEvent(DownloadProgressEvent e) { Append(progressEvent, std::move(e)); }
    // Takes over the other's finish and error callbacks only.
    void AddEvent(const DownloadEventHandler& other) {
        // The other handler is const, so its callbacks are copied and it keeps them; adding the
        // same handler twice makes them run twice.
        AddFinishEvent(other.finishEvent);
        AddErrorFinishEvent(other.errorFinishEvent);
    }

    // An unset slot is skipped, because calling an empty std::function throws.
    void InvokeFinishEvent(const DownloadBundleInfo& info) const {
        if (finishEvent) finishEvent(info);
    }
    void InvokeErrorFinishEvent(ErrorType type, const std::string& bundleName) const {
        if (errorFinishEvent) errorFinishEvent(type, bundleName);
    }
    void InvokeDependencyEvent(const DownloadBundleInfo& info) const {
        if (dependencyFinishEvent) dependencyFinishEvent(info);
    }
    void InvokeProgress(const ProgressInfo& info) const {
        if (progressEvent) progressEvent(info);
    }

    DownloadFinishEvent finishEvent;
    DownloadErrorEvent errorFinishEvent;
    DownloadFinishEvent dependencyFinishEvent;
    DownloadProgressEvent progressEvent;

private:
    template <class Callback>
    static void Append(Callback& target, Callback added) {
        if (!added) return;
        if (!target) {
            target = std::move(added);
            return;
        }
        // The old list and the new callback become one closure: adding A, B and C gives ((A, B),
        // C), run in that order. Arguments pass as const references, so A cannot use up what B
        // receives. An exception from one skips those after it.
        target = [first = std::move(target), second = std::move(added)](const auto&... args) {
            first(args...);
            second(args...);
        };
    }
};

}  // namespace Zelvin::Networking::DownloadAsset
