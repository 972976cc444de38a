#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

    // ---- login chain (ui/ACLogin.cpp)

    // Authorises the stored player id again, then logs in.
    static void UserAuth();

    // FIXME: the entry points above whose screens are not built yet record their calls here
    // ("PopupResourceRenew", "BackTopPage", "UserAuth"; also "ShowLoading", "HideLoading") in
    // order; the real bodies replace the recording.
    static std::vector<std::string>& StandInCalls();

private:
    struct TimerEntry {
        std::uint64_t id;
        Timer timer;
    };
    void DropEndedTimers();

    std::vector<TimerEntry> _actionControllerList;
    std::uint64_t _nextTimerId = 1;
};
