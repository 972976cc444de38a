#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "Base/Assert.h"

// A replaceable hook that a lower layer calls and a higher layer (the client's composition, a
// feature, a test) fills in. Every slot is reset together by Slots::ResetAll().
namespace Slots {

class SlotBase {
public:
    SlotBase();
    virtual ~SlotBase();
    SlotBase(const SlotBase&) = delete;
    SlotBase& operator=(const SlotBase&) = delete;
    virtual void Reset() = 0;
};

// Empties every slot in the program (the test harness calls it between tests).
void ResetAll();

}  // namespace Slots

template <class Sig>
class Slot;

template <class R, class... Args>
class Slot<R(Args...)> final : public Slots::SlotBase {
public:
    using Function = std::function<R(Args...)>;

    // Uninstalls on destruction, unless the slot was filled again meanwhile.
    class [[nodiscard]] Token {
    public:
        Token() = default;
        Token(Token&& other) noexcept
            : _slot(std::exchange(other._slot, nullptr)), _generation(other._generation) {}
        Token& operator=(Token&& other) noexcept {
            if (this != &other) {
                Uninstall();
                _slot = std::exchange(other._slot, nullptr);
                _generation = other._generation;
            }
            return *this;
        }
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        ~Token() { Uninstall(); }

        // Keeps the function installed for the life of the program (or until the next reset).
        void Release() { _slot = nullptr; }
        void Uninstall() {
            if (auto* slot = std::exchange(_slot, nullptr); slot && slot->_generation == _generation)
                slot->Reset();
        }

    private:
        friend class Slot;
        Token(Slot* slot, std::uint64_t generation) : _slot(slot), _generation(generation) {}
        Slot* _slot = nullptr;
        std::uint64_t _generation = 0;
    };

    Slot() = default;

    Token Install(Function function) {
        _function = std::move(function);
        return Token(this, ++_generation);
    }
    void Reset() override {
        _function = nullptr;
        ++_generation;
    }

    explicit operator bool() const { return static_cast<bool>(_function); }
    R operator()(Args... args) const {
        CLIENT_ASSERT(_function);
        return _function(std::forward<Args>(args)...);
    }
    // The installed function itself (a test keeps it to install it again around its own).
    [[nodiscard]] const Function& Installed() const { return _function; }

private:
    Function _function;
    std::uint64_t _generation = 0;
};
