#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Time/DateTime.h"
#include "app/ActionController.h"
#include "app/SingletonFixture.h"

class Popup;

// The application facade: one instance, kept across scene loads. Its operations come in groups,
// each implemented in its own AC<Group>.cpp.
class AC : public Zelvin::Util::SingletonFixture<AC> {
public:
    using TimeoutFunction = std::function<void()>;

    // Open popups of both kinds; kept by the popups themselves and ordering their drawing.
    static inline int activePopupCount = 0;

    // One pausable timer made by SetTimeout.
    class Timer {
    public:
        // Empty until SetTimeout.
        Zelvin::Game::ActionController ctrl;

        Zelvin::Game::ActionController SetTimeout(TimeoutFunction function, float delayTime);
        void SetPause(bool isPause);
    };

    // ---- timers (ACTimer.cpp)

    // Runs `function` after `delayTime` seconds of counted frame time; a delay of exactly 0 runs
    // it now and gives an empty controller.
    Zelvin::Game::ActionController SetTimeout(TimeoutFunction function, float delayTime);
    // Pauses or resumes every timer still waiting. A paused timer keeps its counted time.
    void SetPause(bool isPause);
    // Timers kept in the list: fired ones leave at once, stopped ones at the next SetTimeout or
    // SetPause.
    [[nodiscard]] std::size_t TimerCount() const { return _actionControllerList.size(); }

    // ---- asset paths and texts (ACPath.cpp)

    // Master-data texts: every backslash-n pair becomes a line break, then every blank a no-break
    // space, so the text keeps its breaks and is never wrapped at blanks.
    static std::string ReplaceNewlineCode(std::string_view text);

    // ---- popups and overlays (ui/ACPopup.cpp)

    // A popup around a text, on the popup canvas; the caller sets a fresh PopupOptions and opens
    // it. None when the template cannot be made.
    static ::Popup* Popup(const std::string& title, const std::string& text);
    static void ShowLoading();
    static void HideLoading();
    [[nodiscard]] static bool IsLoadingShown();
    // The resource renewal popup.
    static void PopupResourceRenew();

    // ---- pages (ui/ACBackTopPage.cpp)

    // The common exit of error paths to the title page.
    static void BackTopPage();
    // The bodies of BackTopPage and UserAuth; the start-up group (above the callers) installs them.
    static std::function<void()>& BackTopPageStep();
    static std::function<void()>& UserAuthStep();

    // ---- login chain (ui/ACLogin.cpp)

    // Authorises the stored player id again, then logs in.
    static void UserAuth();

    // The facade entry points reached from below record their calls here ("PopupResourceRenew",
    // "BackTopPage", "UserAuth", "ShowLoading", "HideLoading") in order, then run their bodies.
    static std::vector<std::string>& StandInCalls();

    // ---- start-up (startup/ACStartup.cpp)

    // The start-up sequence of the boot scene; `callback` runs once, when sound is ready.
    static void InitializeApp(std::function<void()> callback);
    // Vertical sync off; `fps` frames per second, 60 for 0.
    void SetFPS(int fps);
    // The main camera's orthographic size, whatever the screen.
    void CameraFit();
    void OnTokenReceived(const std::string& sender, const std::string& token);
    void OnMessageReceived(const std::string& sender, const std::string& messageFrom);
    [[nodiscard]] static std::string GetPlatformName();
    // "1,234,567"; "0"; "-1,000".
    [[nodiscard]] static std::string ConvertValueToStringWithComma(std::int64_t value);
    void DebugPrint(const std::string& msg, const std::string& color) {
        (void)msg;
        (void)color;
    }

    // ---- settings file (startup/ACSetting.cpp)

    // Ensures the settings record is read and applied, then runs `onFinish` exactly once: within
    // the call once read in this run, otherwise from a later frame.
    void DownloadSettingFile(std::function<void()> onFinish);
    [[nodiscard]] bool IsSettingFileRead() const { return _isSkipDownloadSettingFile; }

    // ---- login chain (startup/ACLogin.cpp)

    void CreateSession(std::function<void()> action);
    void UserLogin();
    // The body of UserAuth once the start-up group is in: one re-authorisation per chain.
    void AuthorizeAndLogin();
    void CheckTutorilaOrUserLogin();
    void InitialDownloadConfirmPopup();
    void UserRegist();
    void GetUserChallengeProgress(std::function<void()> callback);
    void GetRehearsalProgress(std::function<void()> callback);
    void GetEventRehearsalProgress(std::function<void()> callback);
    void SendLoginChallengeAchieveAPI(std::function<void()> callback);
    // One piece "hh:mm" of a login-time window on the day of `today`; an hour past 23 gives
    // 23:59:59. None when it does not read as a time of day.
    static std::optional<Engine::DateTime> LoginChallengeTime(std::string_view piece,
                                                              const Engine::DateTime& today);
    // The normal branch after the resource check: progress, login challenges, the first page.
    void RunProgressChain();

private:
    struct TimerEntry {
        std::uint64_t id;
        Timer timer;
    };
    void DropEndedTimers();

public:
    // The return-from-background step (start-up group), installed by InitializeApp.
    void HandleApplicationPause(bool pause);
    static std::function<void(AC&, bool)>& PauseHandler();

protected:
    void OnApplicationPause(bool pause) override;

private:
    // Settings file attempts; the back-off grows with each failure in a row.
    void RequestSettingFile();
    void OnSettingFileFailed();
    void FinishSettingFile();
    std::vector<std::function<void()>> _settingFileWaiters;
    bool _settingFileRequesting = false;
    int _settingFileFailures = 0;
    bool _settingFilePopupShown = false;
    Engine::Coroutine _settingFileRetry;
    bool _settingFileRetryWaiting = false;
    // Re-authorisations in one login chain; one is allowed.
    int _chainAuthorizations = 0;

    std::vector<TimerEntry> _actionControllerList;
    std::uint64_t _nextTimerId = 1;
    bool _isSkipDownloadSettingFile = false;
};
