#include "app/AC.h"

#include <algorithm>

using Zelvin::Game::ActionController;

ActionController AC::Timer::SetTimeout(TimeoutFunction function, float delayTime) {
    ctrl = ActionController(std::move(function), delayTime);
    return ctrl;
}

void AC::Timer::SetPause(bool isPause) {
    if (!ctrl) return;
    if (isPause) {
        ctrl.Pause();
    } else {
        ctrl.Restart();
    }
}

ActionController AC::SetTimeout(TimeoutFunction function, float delayTime) {
    if (delayTime == 0.0f) {
        if (function) function();
        return {};
    }
    DropEndedTimers();
    std::uint64_t id = _nextTimerId++;
    Engine::ObjectRef<AC> self(this);
    Timer timer;
    ActionController ctrl = timer.SetTimeout(
        [self, id, function = std::move(function)] {
            if (function) function();
            if (AC* ac = self.Get()) {
                std::erase_if(ac->_actionControllerList, [id](const TimerEntry& e) { return e.id == id; });
            }
        },
        delayTime);
    // A negative delay has fired already: keeping it would leave it in the list for good.
    if (ctrl.IsWaiting()) _actionControllerList.push_back({id, std::move(timer)});
    return ctrl;
}

void AC::SetPause(bool isPause) {
    DropEndedTimers();
    auto timers = _actionControllerList;  // cheap handles; a resumed timer cannot fire here
    for (auto& entry : timers)
        entry.timer.SetPause(isPause);
}

// A timer stopped through its controller never fires, so nothing else would take it out.
void AC::DropEndedTimers() {
    std::erase_if(_actionControllerList, [](const TimerEntry& e) { return !e.timer.ctrl.IsWaiting(); });
}

Slot<void(AC&, bool)>& AC::PauseHandler() {
    static ::Slot<void(AC&, bool)> handler;
    return handler;
}

void AC::OnApplicationPause(bool pause) {
    if (auto& handler = PauseHandler()) handler(*this, pause);
}
