/*
 * Fetches the settings file, retries until it can be read, then lets the callers waiting for it go
 * on. DownloadSettingFile queues callers so that one attempt serves them together.
 * RequestSettingFile ends in FinishSettingFile or in OnSettingFileFailed, which plans the next
 * attempt. The requesting and retry-waiting flags keep attempts from overlapping, so each must
 * change together with the request or timer it stands for.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "Base/Debug.h"
#include "Core/Application.h"
#include "app/AC.h"
#include "app/Config.h"
#include "app/IAppPresenter.h"
#include "app/TimerManager.h"
#include "model/LocalData.h"
#include "model/Url.h"
#include "net/assets/DownloadManager.h"

namespace {

// Seconds before the next attempt after `failures` in a row: 1, 2, 4 ... at most 30.
float BackOffSeconds(int failures) {
    // The clamp bounds the growth: 1 failure gives 1 second, 4 give 8, and 6 or more give 32,
    // which the next line cuts to 30.
    const int shift = std::clamp(failures - 1, 0, 5);
    return std::min(30.0f, static_cast<float>(1 << shift));
}
constexpr int FAILURES_BEFORE_POPUP = 3;

// Path parts joined with one "/" unless the left one ends in it.
std::string JoinPath(std::string left, const std::string& right) {
    if (!left.empty() && left.back() != '/') left += '/';
    return left + right;
}

}  // namespace

void AC::DownloadSettingFile(std::function<void()> onFinish) {
    if (_isSkipDownloadSettingFile) {
        if (onFinish) onFinish();
        return;
    }
    // Queued before the check below, so a caller arriving during an attempt or a back-off is still
    // called once the file is read.
    _settingFileWaiters.push_back(std::move(onFinish));
    // A waiting retry is not hurried by a new caller: the back-off holds.
    if (_settingFileRequesting || _settingFileRetryWaiting) return;
    RequestSettingFile();
}

void AC::RequestSettingFile() {
    _settingFileRequesting = true;
    const std::string url = JoinPath(JoinPath(Config::SETTING_JSON_PATH(), Engine::Application::Version()),
                                     Config::SETTING_JSON_FILE_NAME);
    // The callbacks may run after this object is gone, so they hold a checked reference instead of
    // `this`.
    Engine::ObjectRef<AC> self(this);
    Zelvin::Game::DownloadManager::Instance().RegisterRequest(
        url,
        [self](Zelvin::Networking::Download::DownloadRequest& request) {
            auto* ac = self.Get();
            if (!ac) return;
            const auto& bytes = request.data();
            // An empty or unreadable body counts as a failed attempt.
            auto read =
                Logic::Url::Read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            if (!read) {
                Engine::Debug::LogWarning("settings file: " + request.url + " gave no settings (" +
                                          std::to_string(bytes.size()) +
                                          " bytes): " + read.GetError().message);
                ac->OnSettingFileFailed();
                return;
            }
            auto url = std::make_shared<Logic::Url>(std::move(read.Value()));
            // Stored before the waiters run, because what they start may read LocalData::Url.
            LocalData::Url = url;
            url->UpdateURL();
            ac->FinishSettingFile();
        },
        [self](Zelvin::Networking::Download::DownloadRequest& request) {
            if (auto* ac = self.Get()) {
                Engine::Debug::LogWarning("settings file: " + request.url + " failed" +
                                          (request.error ? ": " + request.error->message : std::string()));
                ac->OnSettingFileFailed();
            }
        });
}

void AC::OnSettingFileFailed() {
    _settingFileRequesting = false;
    ++_settingFileFailures;
    Engine::ObjectRef<AC> self(this);
    _settingFileRetryWaiting = true;
    _settingFileRetry = TimerManager::SetTimeout(
        [self] {
            auto* ac = self.Get();
            if (!ac) return;
            ac->_settingFileRetryWaiting = false;
            if (!ac->_settingFileRequesting) ac->RequestSettingFile();
        },
        BackOffSeconds(_settingFileFailures));
    // The popup comes at failures 3, 6, 9 and so on, unless one is still open; the retry planned
    // above runs either way.
    if (_settingFileFailures % FAILURES_BEFORE_POPUP != 0 || _settingFilePopupShown) return;
    _settingFilePopupShown = true;
    PresentedPopup popup;
    popup.title = "通信エラー";
    popup.text = "通信に失敗しました。\n通信環境の良い場所で再度お試しください。";
    popup.okButtonTitle = "リトライ";
    popup.okButtonDelegate = [self] {
        auto* ac = self.Get();
        if (!ac) return;
        // Cleared before the early return below, or no later popup could open.
        ac->_settingFilePopupShown = false;
        if (ac->_settingFileRequesting) return;
        // Without this the old timer could start one more attempt after the one begun here has
        // already ended.
        TimerManager::ClearTimeout(ac->_settingFileRetry);
        ac->_settingFileRetryWaiting = false;
        ac->RequestSettingFile();
    };
    // Waiting keeps the back-off going.
    popup.cancelButtonTitle = "待つ";
    popup.cancelButtonDelegate = [self] {
        if (auto* ac = self.Get()) ac->_settingFilePopupShown = false;
    };
    AppPresenter::Popup(std::move(popup));
}

void AC::FinishSettingFile() {
    _settingFileRequesting = false;
    _settingFileFailures = 0;
    // From here on DownloadSettingFile calls back at once instead of asking again.
    _isSkipDownloadSettingFile = true;
    // Moved to a local list, so a waiter that calls back into this class cannot change the list
    // being walked.
    auto waiters = std::move(_settingFileWaiters);
    _settingFileWaiters.clear();
    for (auto& waiter : waiters)
        if (waiter) waiter();
}
