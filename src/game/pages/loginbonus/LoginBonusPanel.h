#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Core/Object.h"
#include "app/ZelvinFixture.h"
#include "model/LoginBonus.h"
#include "ui/QueueScheduler.h"

namespace Page::LoginBonus {

// What every panel of the login bonus page does the same way: it waits hidden, is shown by the
// queue, ends once (calling the queue on) and takes the back key while shown.
class LoginBonusPanel : public Zelvin::Game::ZelvinFixture {
public:
    using Callback = std::function<void()>;

    // Keeps the bonus and hides the panel; `callback` is not used (the queue gives its own).
    virtual void Initialize(Logic::LoginBonus bonus, Callback callback);
    // Takes the back key, shows the panel, keeps `callback` and starts the presentation.
    void Excute(Callback callback);
    // Ends the panel: the kept callback runs once, the panel hides.
    virtual void Skip();
    // An open popup takes the key first; else the panel ends.
    virtual void OnNativeBackButton();

    [[nodiscard]] bool Ended() const { return _ended; }
    [[nodiscard]] Logic::LoginBonus& Bonus() { return _bonus; }

    // The panel as a job of the page's queue; a panel gone meanwhile calls on at once.
    [[nodiscard]] static std::shared_ptr<Common::Queue::IQueueObject> Job(LoginBonusPanel& panel);

protected:
    // The panel's own presentation, once it is shown.
    virtual void Present() = 0;
    // Input of the frame that showed the panel belongs to what ended the panel before.
    [[nodiscard]] bool TakesInput() const;

    Callback _callback;
    Logic::LoginBonus _bonus;

private:
    std::optional<std::uint64_t> _shownFrame;
    bool _ended = false;
};

}  // namespace Page::LoginBonus
