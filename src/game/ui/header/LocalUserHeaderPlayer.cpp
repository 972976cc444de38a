/*
 * Adapts the global user record to the interface the header reads, and picks which record the
 * header sees. The getters go through Current, which also moves the update subscription when
 * LocalData::User has been replaced, so reads and notifications stay on the same record. Listeners
 * attach to the adapter's own event and need not subscribe again after such a change. Without a
 * record, numbers read as 0 and the recovery moments as empty text.
 */
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/header/HeaderPlayer.h"

namespace Components {

IHeaderPlayer* IHeaderPlayer::Installed() {
    // An installed record takes precedence, even when a local user exists.
    if (auto* held = Held()) return held;
    if (!LocalData::User) return nullptr;
    return &LocalUserHeaderPlayer::Instance();
}

LocalUserHeaderPlayer& LocalUserHeaderPlayer::Instance() {
    static LocalUserHeaderPlayer player;
    return player;
}

const ::User* LocalUserHeaderPlayer::Current() const {
    const std::shared_ptr<::User>& user = LocalData::User;
    // Held weakly, so following a record does not keep it alive. If it has already expired, there
    // is no listener left to remove.
    auto followed = _followed.lock();
    if (followed != user) {
        if (followed) followed->UpdateDelegate.RemoveListener(_token);
        _token = 0;
        _followed = user;
        if (user) {
            auto* self = const_cast<LocalUserHeaderPlayer*>(this);
            _token = user->UpdateDelegate.AddListener([self] { self->_updated.Invoke(); });
        }
    }
    return user.get();
}

int LocalUserHeaderPlayer::Level() const {
    const auto* user = Current();
    return user ? user->Level() : 0;
}

int LocalUserHeaderPlayer::experience() const {
    const auto* user = Current();
    return user ? user->experience : 0;
}

int LocalUserHeaderPlayer::TotalExp() const {
    const auto* user = Current();
    return user ? user->TotalExp() : 0;
}

int LocalUserHeaderPlayer::NextLevelExp() const {
    const auto* user = Current();
    return user ? user->NextLevelExp() : 0;
}

int LocalUserHeaderPlayer::TotalDiamond() const {
    const auto* user = Current();
    return user ? user->TotalDiamond() : 0;
}

int LocalUserHeaderPlayer::story() const {
    const auto* user = Current();
    return user ? user->story : 0;
}

const std::string& LocalUserHeaderPlayer::actionRecoveryAt() const {
    const auto* user = Current();
    // Copied into a member because the getter returns a reference; the next call overwrites it.
    _actionAt = user && user->actionRecoveryAt ? *user->actionRecoveryAt : std::string();
    return _actionAt;
}

int LocalUserHeaderPlayer::actionStock() const {
    const auto* user = Current();
    return user ? user->actionStock : 0;
}

int LocalUserHeaderPlayer::MaxAction() const {
    const auto* user = Current();
    return user ? user->MaxAction() : 0;
}

const std::string& LocalUserHeaderPlayer::battleRecoveryAt() const {
    const auto* user = Current();
    _battleAt = user && user->battleRecoveryAt ? *user->battleRecoveryAt : std::string();
    return _battleAt;
}

int LocalUserHeaderPlayer::battleStock() const {
    const auto* user = Current();
    return user ? user->battleStock : 0;
}

int LocalUserHeaderPlayer::MaxBattle() const {
    const auto* user = Current();
    return user ? user->MaxBattle() : 0;
}

// Calls Current first, so a caller that only listens and never reads still gets events from the
// present record.
Engine::Event<>& LocalUserHeaderPlayer::UpdateDelegate() {
    (void)Current();
    return _updated;
}

void LocalUserHeaderPlayer::ForceUpdate() {
    // With a record, the event arrives through the subscription, which Current must set up first;
    // without one, the adapter's event is fired directly.
    if (LocalData::User) {
        (void)Current();
        LocalData::User->ForceUpdate();
    } else {
        _updated.Invoke();
    }
}

}  // namespace Components
