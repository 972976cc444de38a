#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "net/assets/DownloadAssetManager.h"

// The game's layer over the download facade: the catalogue check of the login chain, the bulk
// download of missing bundles with its counters and retry popups, and raw file addresses.
// Its state is shared with the callbacks it hands out, so a front forgotten by Initialize()
// still finishes what it started.
class AppliDownloadAssetManager : public Zelvin::Util::Singleton<AppliDownloadAssetManager> {
public:
    using Controller = Zelvin::Networking::DownloadAsset::IDownloadAssetController;
    using DownloadBundleInfo = Zelvin::Networking::DownloadAsset::DownloadBundleInfo;
    using Callback = std::function<void()>;

    static constexpr const char* ERROR_TITLE = "エラー";
    static constexpr const char* ERROR_TEXT = "ダウンロードエラーが発生しました\nリトライしますか？";
    static constexpr const char* CANCEL_TITLE = "キャンセル";
    static constexpr const char* OK_TITLE = "OK";

    struct State {
        std::int32_t totalAsset = 0;
        std::int32_t downloadAsset = 0;
        std::int64_t totalSize = 0;
        std::int64_t downloadSize = 0;
        std::string version = "1";
        std::map<int, Callback> updateDelegate;
        int nextDelegate = 0;
        bool _showError = false;
        bool errorDialogFlg = false;
        bool _stepError = false;

        void Tell() const;
    };

    // Forgets the instance; the next access builds a fresh one.
    static void Initialize() { Reset(); }

    [[nodiscard]] std::int32_t totalAsset() const { return _state->totalAsset; }
    [[nodiscard]] std::int32_t downloadAsset() const { return _state->downloadAsset; }
    [[nodiscard]] std::int64_t totalSize() const { return _state->totalSize; }
    [[nodiscard]] std::int64_t downloadSize() const { return _state->downloadSize; }
    [[nodiscard]] bool showError() const { return _state->_showError; }
    [[nodiscard]] bool errorDialogFlg() const { return _state->errorDialogFlg; }
    // Listeners told after every counter change; the id removes one.
    int AddUpdateDelegate(Callback listener);
    void RemoveUpdateDelegate(int id) { _state->updateDelegate.erase(id); }

    void IsExistInitialDownloadAsset(std::function<void(bool)> callback);
    // A catalogue or preparation failure opens the retry popup: OK runs the step again.
    void DownloadCSV(Callback callback);
    void Prepare(Callback callback);
    void ExecuteAll(Callback callback);
    // The master bundle alone, ahead of the other initial bundles (master data comes first at a
    // first start); at once when it is current or no catalogue lists it. A failure opens the
    // retry popup: OK resumes the failed transfer.
    void DownloadMasterBundle(Callback callback);
    void DownloadInitBundle(Callback callback);
    void DownloadPartialBundle(Callback callback);
    void DownloadBundle(const std::shared_ptr<Controller>& controller, Callback callback);
    // The error dialog's popup.
    void DownloadBundle();
    void DownloadBundle(const std::string& path, std::function<void(const DownloadBundleInfo&)> callback,
                        bool withIndicator);
    void DownloadBundle(const std::vector<std::string>& paths,
                        std::function<void(const std::map<std::string, DownloadBundleInfo>&)> callback,
                        bool withIndicator);
    // The retry popup of a failed step: OK runs `retry`, cancel returns to the title. One at a time.
    void ShowRetryPopup(Callback retry);
    // The cache path of a downloaded raw file; empty when it is not in the cache.
    std::string GetLocalRawPath(const std::string& name) const;
    // The owning catalogue's address of the file, scheme as configured; empty for an unknown name.
    std::string GetRemoteRawPath(const std::string& name) const;

private:
    friend class Zelvin::Util::Singleton<AppliDownloadAssetManager>;
    AppliDownloadAssetManager() = default;

    static void StepErrorPopup(const std::shared_ptr<State>& state, Callback retry);

    std::shared_ptr<State> _state = std::make_shared<State>();
};
