#pragma once

#include <algorithm>
#include <vector>

#include "Core/Object.h"

namespace Engine::Detail {

// Enabled components of one kind, in the order they were enabled. Entries are refs, so an entry
// whose object died without OnDisable reads null and is dropped.
template <class T>
class Registry {
public:
    void Add(T* item) {
        if (!Contains(item)) _items.emplace_back(item);
    }
    void Remove(T* item) {
        std::erase_if(_items, [item](const ObjectRef<T>& r) { return !r || r.Get() == item; });
    }
    [[nodiscard]] bool Contains(T* item) const {
        return std::any_of(_items.begin(), _items.end(),
                           [item](const ObjectRef<T>& r) { return r.Get() == item; });
    }
    // A copy, safe to iterate while items enable and disable.
    [[nodiscard]] std::vector<T*> Snapshot() const {
        std::vector<T*> out;
        out.reserve(_items.size());
        for (auto& r : _items) {
            if (T* t = r.Get()) out.push_back(t);
        }
        return out;
    }
    [[nodiscard]] bool Empty() const { return _items.empty(); }
    [[nodiscard]] std::size_t Size() const { return _items.size(); }

private:
    std::vector<ObjectRef<T>> _items;
};

}  // namespace Engine::Detail
