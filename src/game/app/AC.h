#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ActionController.h"
#include "app/SingletonFixture.h"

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
    void UserAuth();
    void CheckTutorilaOrUserLogin();
    void InitialDownloadConfirmPopup();
    void UserRegist();
    void GetUserChallengeProgress(std::function<void()> callback);
    void GetRehearsalProgress(std::function<void()> callback);
    void GetEventRehearsalProgress(std::function<void()> callback);
    void SendLoginChallengeAchieveAPI(std::function<void()> callback);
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
