#pragma once

#include <algorithm>
#include <vector>

namespace Zelvin::Util {

// An ordered set of listeners: insertion order, no element twice.
template <class T>
class ObjectContainer {
public:
    // Notifiers that may see listeners added or removed while they notify iterate a copy.
    [[nodiscard]] const std::vector<T>& objects() const { return _objectList; }

    void Add(const T& obj) {
        if (std::find(_objectList.begin(), _objectList.end(), obj) == _objectList.end()) {
            _objectList.push_back(obj);
        }
    }
    void Remove(const T& obj) {
        auto it = std::find(_objectList.begin(), _objectList.end(), obj);
        if (it != _objectList.end()) _objectList.erase(it);
    }
    void clear() { _objectList.clear(); }

private:
    std::vector<T> _objectList;
};

}  // namespace Zelvin::Util
