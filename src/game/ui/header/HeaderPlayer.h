#pragma once

#include <functional>
#include <string>

#include "UI/Event.h"

namespace Components {

// What the header reads of the player record. FIXME: the player model's adapter over
// LocalData::User installs itself here once the model is in; until then the start-up or a test does.
class IHeaderPlayer {
public:
    virtual ~IHeaderPlayer() = default;
    [[nodiscard]] virtual int Level() const = 0;
    [[nodiscard]] virtual int experience() const = 0;
    [[nodiscard]] virtual int TotalExp() const = 0;
    [[nodiscard]] virtual int NextLevelExp() const = 0;
    [[nodiscard]] virtual int TotalDiamond() const = 0;
    [[nodiscard]] virtual int story() const = 0;
    [[nodiscard]] virtual const std::string& actionRecoveryAt() const = 0;
    [[nodiscard]] virtual int actionStock() const = 0;
    [[nodiscard]] virtual int MaxAction() const = 0;
    [[nodiscard]] virtual const std::string& battleRecoveryAt() const = 0;
    [[nodiscard]] virtual int battleStock() const = 0;
    [[nodiscard]] virtual int MaxBattle() const = 0;
    // The record's update delegate: fired after every merge and by ForceUpdate.
    virtual Engine::Event<>& UpdateDelegate() = 0;
    virtual void ForceUpdate() { UpdateDelegate().Invoke(); }

    // Borrowed; the owner uninstalls it (nullptr) before it goes.
    static void Install(IHeaderPlayer* player) { Held() = player; }
    [[nodiscard]] static IHeaderPlayer* Installed() { return Held(); }

private:
    static IHeaderPlayer*& Held() {
        static IHeaderPlayer* held = nullptr;
        return held;
    }
};

}  // namespace Components
