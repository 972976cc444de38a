#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Object.h"

namespace Zelvin::Game::UI::Slider {

// The items a carousel shows, by index. `T` is a component type (held by ref, so a destroyed
// item reads as none).
template <class T>
class ISlideItemPool {
public:
    virtual ~ISlideItemPool() = default;

    // Kept for the screens; the carousel never reads it.
    Engine::ObjectRef<Engine::GameObject> templateObject;

    [[nodiscard]] const std::vector<Engine::ObjectRef<T>>& slideItems() const { return _slideItems; }
    void Add(T* item) { _slideItems.emplace_back(item); }
    void Remove(T* item) {
        std::erase_if(_slideItems, [item](const Engine::ObjectRef<T>& r) { return r.Get() == item; });
    }
    [[nodiscard]] int size() const { return static_cast<int>(_slideItems.size()); }

    // The index `add` away from `offset`, or -1 when there is none.
    [[nodiscard]] virtual int Index(int offset, int add) const = 0;
    [[nodiscard]] virtual bool Has(int idx) const = 0;
    // None when the index does not exist.
    [[nodiscard]] virtual T* Get(int idx) const = 0;

protected:
    std::vector<Engine::ObjectRef<T>> _slideItems;
};

// The row stops at both ends.
template <class T>
class LinearSlideItemPool final : public ISlideItemPool<T> {
public:
    [[nodiscard]] bool Has(int idx) const override { return idx >= 0 && idx < this->size(); }
    [[nodiscard]] int Index(int offset, int add) const override {
        return Has(offset + add) ? offset + add : -1;
    }
    [[nodiscard]] T* Get(int idx) const override {
        return Has(idx) ? this->_slideItems[static_cast<std::size_t>(idx)].Get() : nullptr;
    }
};

// The row wraps around.
template <class T>
class RingSlideItemPool final : public ISlideItemPool<T> {
public:
    [[nodiscard]] bool Has(int) const override { return this->size() > 0; }
    [[nodiscard]] int Index(int offset, int add) const override {
        const int n = this->size();
        if (n == 0) return -1;
        int idx = (offset + add) % n;
        return idx < 0 ? idx + n : idx;
    }
    [[nodiscard]] T* Get(int idx) const override {
        if (this->size() == 0) return nullptr;
        return this->_slideItems[static_cast<std::size_t>(Index(idx, 0))].Get();
    }
};

template <class T>
std::unique_ptr<ISlideItemPool<T>> MakeSlideItemPool(bool isRing) {
    if (isRing) return std::make_unique<RingSlideItemPool<T>>();
    return std::make_unique<LinearSlideItemPool<T>>();
}

}  // namespace Zelvin::Game::UI::Slider
