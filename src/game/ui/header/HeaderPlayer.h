#pragma once

#include <functional>
#include <memory>
#include <string>

#include "UI/Event.h"

class User;

namespace Components {

// What the header reads of the player record: LocalData::User unless a test installs another.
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
    // The installed record, else the running player's (none while there is no player).
    [[nodiscard]] static IHeaderPlayer* Installed();

private:
    static IHeaderPlayer*& Held() {
        static IHeaderPlayer* held = nullptr;
        return held;
    }
};

// The running player's record, LocalData::User, as the header reads it. It follows a replaced
// record: every read moves its subscription to the current one, so its own delegate keeps firing.
class LocalUserHeaderPlayer final : public IHeaderPlayer {
public:
    [[nodiscard]] int Level() const override;
    [[nodiscard]] int experience() const override;
    [[nodiscard]] int TotalExp() const override;
    [[nodiscard]] int NextLevelExp() const override;
    [[nodiscard]] int TotalDiamond() const override;
    [[nodiscard]] int story() const override;
    [[nodiscard]] const std::string& actionRecoveryAt() const override;
    [[nodiscard]] int actionStock() const override;
    [[nodiscard]] int MaxAction() const override;
    [[nodiscard]] const std::string& battleRecoveryAt() const override;
    [[nodiscard]] int battleStock() const override;
    [[nodiscard]] int MaxBattle() const override;
    Engine::Event<>& UpdateDelegate() override;
    void ForceUpdate() override;

    static LocalUserHeaderPlayer& Instance();

private:
    const ::User* Current() const;
    mutable std::weak_ptr<::User> _followed;
    mutable Engine::ListenerToken _token = 0;
    mutable std::string _actionAt;
    mutable std::string _battleAt;
    Engine::Event<> _updated;
};

}  // namespace Components
