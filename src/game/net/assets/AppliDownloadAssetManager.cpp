/*
 * Runs the game's download steps on top of DownloadAssetManager and turns their failures into
 * retry popups. The login chain goes catalogue, preparation, then bundles, each step started from
 * the finish callback of the one before. Progress counters and popup flags live in a shared State
 * that the callbacks hold, and Tell() passes counter changes to the listeners. Separate flags keep
 * step errors, bulk download errors and the error dialog from stacking popups of their own kind.
 */
#include "net/assets/AppliDownloadAssetManager.h"

#include <algorithm>

#include "app/IAppPresenter.h"
#include "net/assets/DownloadAssetFileUtil.h"

namespace {

using Zelvin::Game::DownloadAssetManager;
using Zelvin::Networking::DownloadAsset::DownloadAssetFileUtil;
using Zelvin::Networking::DownloadAsset::DownloadEventHandler;
using Zelvin::Networking::DownloadAsset::ErrorType;

// Builds the one popup that all failures here share; callers differ just in the two delegates.
// Each ok delegate clears its own flag, or a later failure would open no popup.
PresentedPopup RetryPopup(PresentedPopup::Delegate ok, PresentedPopup::Delegate cancel) {
    PresentedPopup popup;
    popup.title = AppliDownloadAssetManager::ERROR_TITLE;
    popup.text = AppliDownloadAssetManager::ERROR_TEXT;
    popup.okButtonTitle = AppliDownloadAssetManager::OK_TITLE;
    popup.okButtonDelegate = std::move(ok);
    popup.cancelButtonTitle = AppliDownloadAssetManager::CANCEL_TITLE;
    popup.cancelButtonDelegate = std::move(cancel);
    return popup;
}

}  // namespace

void AppliDownloadAssetManager::State::Tell() const {
    // A copy: a listener may add or remove itself.
    auto listeners = updateDelegate;
    // Listeners run in the order of their ids. One removed by an earlier listener during this
    // round is still called, because the copy holds it.
    for (const auto& [id, listener] : listeners)
        if (listener) listener();
}

// Ids count up and are not reused within one State, so an old id cannot remove a newer listener.
// After Initialize() a fresh State starts again at 0, so ids from before it must not be used on
// the new instance.
int AppliDownloadAssetManager::AddUpdateDelegate(Callback listener) {
    const int id = _state->nextDelegate++;
    _state->updateDelegate.emplace(id, std::move(listener));
    return id;
}

// While a step popup is open, further failures are dropped along with their retry: if two steps
// fail together, OK repeats the first one alone.
void AppliDownloadAssetManager::StepErrorPopup(const std::shared_ptr<State>& state, Callback retry) {
    if (state->_stepError) return;
    state->_stepError = true;
    AppPresenter::Popup(RetryPopup(
        [state, retry] {
            // Cleared before the retry, which may fail at once and then needs to open the popup
            // again.
            state->_stepError = false;
            if (retry) retry();
        },
        [state] {
            state->_stepError = false;
            AppPresenter::BackTopPage();
        }));
}

// Raises downloadAsset to at least 1 instead of adding to it, so a repeated catalogue step is not
// counted twice: 0 becomes 1, while 5 stays 5. The retry goes through Instance() because this
// front may have been forgotten by then.
void AppliDownloadAssetManager::DownloadCSV(Callback callback) {
    auto state = _state;
    DownloadAssetManager::Instance().DownloadCSV(
        [state, callback] {
            // The catalogue step is the one finished step the download page counts on top of the
            // bundles; without it a finished download stops short of the whole.
            state->downloadAsset = std::max(state->downloadAsset, 1);
            state->Tell();
            if (callback) callback();
        },
        [state, callback](ErrorType) {
            StepErrorPopup(state,
                           [callback] { AppliDownloadAssetManager::Instance().DownloadCSV(callback); });
        });
}

void AppliDownloadAssetManager::Prepare(Callback callback) {
    auto state = _state;
    DownloadAssetManager::Instance().Prepare(
        [callback] {
            if (callback) callback();
        },
        [state, callback](ErrorType) {
            StepErrorPopup(state, [callback] { AppliDownloadAssetManager::Instance().Prepare(callback); });
        });
}

// The facade is asked only after catalogue and preparation have both finished. If the player
// cancels a retry popup on the way, the callback does not run.
void AppliDownloadAssetManager::IsExistInitialDownloadAsset(std::function<void(bool)> callback) {
    DownloadCSV([callback] {
        AppliDownloadAssetManager::Instance().Prepare([callback] {
            if (callback) callback(DownloadAssetManager::Instance().IsExistInitialDownloadAsset());
        });
    });
}

void AppliDownloadAssetManager::ExecuteAll(Callback callback) {
    DownloadCSV([callback] {
        AppliDownloadAssetManager::Instance().Prepare(
            [callback] { AppliDownloadAssetManager::Instance().DownloadInitBundle(callback); });
    });
}

void AppliDownloadAssetManager::DownloadMasterBundle(Callback callback) {
    static constexpr const char* MASTER_BUNDLE = "master";
    auto& facade = DownloadAssetManager::Instance();
    // With no catalogue row there is nothing to fetch, so the step counts as done and the chain
    // goes on. This transfer leaves the page's counters alone.
    if (!facade.FindDownloadAssetInfo(MASTER_BUNDLE)) {
        if (callback) callback();
        return;
    }
    auto state = _state;
    facade.DownloadBundle(
        MASTER_BUNDLE,
        [callback](const DownloadBundleInfo&) {
            if (callback) callback();
        },
        [state](ErrorType, const std::string&) {
            // The finish callback stays with the failed transfer, so a retry that succeeds ends
            // this step.
            StepErrorPopup(state, [] { DownloadAssetManager::Instance().Retry(); });
        });
}

void AppliDownloadAssetManager::DownloadInitBundle(Callback callback) {
    // Cancelling the bulk popup leaves this flag set, so each new bulk run clears it; otherwise
    // its failures would open no popup.
    _state->_showError = false;
    DownloadBundle(DownloadAssetManager::initial(), std::move(callback));
}

void AppliDownloadAssetManager::DownloadPartialBundle(Callback callback) {
    _state->_showError = false;
    DownloadBundle(DownloadAssetManager::partial(), std::move(callback));
}

// Downloads what the controller reports as missing and keeps the counters current. A null
// controller, no info or an empty file list finishes at once without touching them.
void AppliDownloadAssetManager::DownloadBundle(const std::shared_ptr<Controller>& controller,
                                               Callback callback) {
    auto info = controller ? controller->CreateNeededDownloadAssetInfo() : std::nullopt;
    if (!info || info->files.empty()) {
        if (callback) callback();
        return;
    }
    auto state = _state;
    // Added to the earlier total, as downloadAsset also keeps counting. From a fresh State, a
    // catalogue step and three files end with totalAsset 3 and downloadAsset 4.
    state->totalAsset += static_cast<std::int32_t>(info->files.size());
    state->totalSize = info->totalByteSize;
    state->Tell();
    // The handler goes to the controller itself, so a strong pointer inside it could keep the
    // controller alive through its own callback.
    std::weak_ptr<Controller> weakController = controller;
    DownloadEventHandler handler(
        [state](const DownloadBundleInfo& done) {
            state->downloadAsset += 1;
            // The size comes from the catalogue row; a bundle without one still counts as a
            // finished file but adds no bytes.
            if (auto row = DownloadAssetManager::Instance().FindDownloadAssetInfo(done.bundleName))
                state->downloadSize += row->size;
            state->Tell();
        },
        [state, weakController](ErrorType, const std::string&) {
            // Several files may fail in one run; the first failure opens the popup and the rest
            // stay quiet until OK clears the flag.
            if (state->_showError) return;
            state->_showError = true;
            AppPresenter::Popup(RetryPopup(
                [state, weakController] {
                    state->_showError = false;
                    if (auto alive = weakController.lock()) alive->Retry();
                },
                [] { AppPresenter::BackTopPage(); }));
        });
    controller->DownloadInitialBundle(*info, handler, [callback] {
        if (callback) callback();
    });
}

void AppliDownloadAssetManager::DownloadBundle() {
    auto state = _state;
    // Guarded by errorDialogFlg, apart from the bulk download's flag, so repeated calls open one
    // dialog.
    if (state->errorDialogFlg) return;
    state->errorDialogFlg = true;
    AppPresenter::Popup(RetryPopup(
        [state] {
            state->_showError = false;
            DownloadAssetManager::Instance().Retry();
            // Cleared after Retry(), so a call made while Retry() is still running opens no second
            // dialog.
            state->errorDialogFlg = false;
        },
        [] { AppPresenter::BackTopPage(); }));
}

void AppliDownloadAssetManager::DownloadBundle(const std::string& path,
                                               std::function<void(const DownloadBundleInfo&)> callback,
                                               bool) {
    DownloadAssetManager::Instance().DownloadBundle(
        path,
        [callback](const DownloadBundleInfo& info) {
            // Runs on success alone; the error handler below does nothing.
            if (callback) callback(info);
        },
        [](ErrorType, const std::string&) {});
}

void AppliDownloadAssetManager::DownloadBundle(
    const std::vector<std::string>& paths,
    std::function<void(const std::map<std::string, DownloadBundleInfo>&)> callback, bool withIndicator) {
    if (withIndicator) AppPresenter::ShowDownloadProgress();
    DownloadAssetManager::Instance().DownloadBundle(
        paths,
        [callback](const std::map<std::string, DownloadBundleInfo>& done) {
            // The callback runs before the progress display is hidden, so the display covers the
            // caller's work on the finished bundles too.
            if (callback) callback(done);
            AppPresenter::HideDownloadProgress();
        },
        [](ErrorType, const std::string&) {});
}

void AppliDownloadAssetManager::ShowRetryPopup(Callback retry) {
    StepErrorPopup(_state, std::move(retry));
}

std::string AppliDownloadAssetManager::GetLocalRawPath(const std::string& name) const {
    auto row = DownloadAssetManager::Instance().FindDownloadAssetInfo(name);
    // Cached files are stored under their hash, not their name, so the catalogue row is needed to
    // find one. An unknown name gives an empty path, like a file not yet downloaded.
    if (!row || !DownloadAssetFileUtil::ExistsInCache(row->hash)) return {};
    return DownloadAssetFileUtil::PrependDownloadAssetCachePath(row->hash);
}

std::string AppliDownloadAssetManager::GetRemoteRawPath(const std::string& name) const {
    return DownloadAssetManager::Instance().GetRemotePath(name);
}
