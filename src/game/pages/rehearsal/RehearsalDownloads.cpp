/*
 * Loads a group of bundles and reports once when all have arrived, with a retry dialog in between
 * if some failed. Run starts the loads, Settle books each answer, and Finish acts when none is
 * outstanding. They share one Batch, kept alive by the callbacks that hold it.
 */
#include "pages/rehearsal/RehearsalDownloads.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/AC.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "ui/FacadeBundles.h"
#include "ui/page/PageKit.h"

namespace Page::Rehearsal {

namespace {

// A path sits in waiting until answered; a failure moves it to failed. done survives retries and
// is used up on success.
struct Batch {
    std::vector<std::string> waiting;
    std::vector<std::string> failed;
    std::function<void()> done;
    bool withIndicator = false;
};

void Run(const std::shared_ptr<Batch>& batch);

void Finish(const std::shared_ptr<Batch>& batch) {
    if (!batch->waiting.empty()) return;
    if (batch->failed.empty()) {
        if (batch->withIndicator) AC::HideDownloadProgress();
        if (auto done = std::exchange(batch->done, {})) done();
        return;
    }
    // The indicator would cover the dialog.
    if (batch->withIndicator) AC::HideDownloadProgress();
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.ok = PageKit::Ok(
        [batch] {
            // Just the failures go round again: of three paths with one lost, the retry loads one.
            // Emptying failed gives the new round a fresh start.
            batch->waiting = std::exchange(batch->failed, {});
            if (batch->withIndicator) AC::ShowDownloadProgress();
            Run(batch);
        },
        AppliDownloadAssetManager::OK_TITLE);
    layout.cancel = PageKit::Cancel([] { AC::BackTopPage(); }, AppliDownloadAssetManager::CANCEL_TITLE);
    PageKit::OpenText(AppliDownloadAssetManager::ERROR_TITLE, AppliDownloadAssetManager::ERROR_TEXT,
                      std::move(layout));
}

void Settle(const std::shared_ptr<Batch>& batch, const std::string& path, bool good) {
    auto it = std::find(batch->waiting.begin(), batch->waiting.end(), path);
    if (it == batch->waiting.end()) return;  // an answer heard twice
    batch->waiting.erase(it);
    if (!good) batch->failed.push_back(path);
    Finish(batch);
}

void Run(const std::shared_ptr<Batch>& batch) {
    // Iterates over a copy, since an answer given during Load erases from waiting. All paths are
    // already entered there, so an early answer cannot complete the batch too soon.
    const auto paths = batch->waiting;
    for (const auto& path : paths)
        FacadeBundles::Load(
            path, [batch, path](const FacadeBundles::Data&) { Settle(batch, path, true); },
            [batch, path](const std::string&) { Settle(batch, path, false); });
}

}  // namespace

void LoadBundles(std::vector<std::string> paths, std::function<void()> done, bool withIndicator) {
    auto batch = std::make_shared<Batch>();
    batch->waiting = std::move(paths);
    batch->done = std::move(done);
    batch->withIndicator = withIndicator;
    // With nothing to load, done runs inside this call.
    if (batch->waiting.empty()) return Finish(batch);
    if (withIndicator) AC::ShowDownloadProgress();
    Run(batch);
}

}  // namespace Page::Rehearsal
