/*
 * Keeps a bounded history in a vector and drops the oldest entries whenever it outgrows its
 * capacity. Pushing, popping and reading work at the newest end, trimming at the oldest.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zelvin::Game::Scene {

// A short navigation stack of (name, entry) pairs, oldest first; T is a nullable handle. Reads
// outside the stack answer none.
template <class T>
class SceneStack {
public:
    explicit SceneStack(int capacity) : _capacity(capacity) {}

    [[nodiscard]] int capacity() const { return _capacity; }
    // Lowering the capacity trims at once; raising it does not bring dropped entries back.
    void setCapacity(int value) {
        _capacity = value;
        UpdateStackRange(value);
    }
    [[nodiscard]] int count() const { return static_cast<int>(_scenes.size()); }

    // Trimming follows the insertion, so with a capacity of 0 the new entry is dropped right away.
    void Push(std::string sceneName, T param) {
        _scenes.emplace_back(std::move(sceneName), std::move(param));
        UpdateStackRange(_capacity);
    }
    T Pop() {
        if (_scenes.empty()) return T{};
        T last = std::move(_scenes.back().second);
        _scenes.pop_back();
        return last;
    }
    [[nodiscard]] T Last() const { return _scenes.empty() ? T{} : _scenes.back().second; }
    [[nodiscard]] T At(int index) const {
        if (index < 0 || index >= count()) return T{};
        return _scenes[static_cast<std::size_t>(index)].second;
    }
    [[nodiscard]] bool Contains(const std::string& sceneName) const {
        for (const auto& entry : _scenes) {
            if (entry.first == sceneName) return true;
        }
        return false;
    }
    // Keeps the first entry of that name and drops everything after it.
    void RemoveAtFromSceneNameToLast(const std::string& sceneName) {
        for (std::size_t i = 0; i < _scenes.size(); ++i) {
            if (_scenes[i].first == sceneName) {
                // With A, B, C, B and the name B, the match is index 1 and the result is A, B.
                _scenes.erase(_scenes.begin() + static_cast<std::ptrdiff_t>(i) + 1, _scenes.end());
                return;
            }
        }
    }
    // Walks the live vector, so the action must not push, pop or clear this stack.
    void Foreach(const std::function<void(const T&)>& action) const {
        if (!action) return;
        for (const auto& entry : _scenes)
            action(entry.second);
    }
    void Clear() { _scenes.clear(); }
    // With 5 entries and a range of 3, the first 2 go. A negative range counts as 0 and empties
    // the stack; the stored capacity stays as it is.
    void UpdateStackRange(int range) {
        const std::size_t keep = range < 0 ? 0 : static_cast<std::size_t>(range);
        if (_scenes.size() > keep)
            _scenes.erase(_scenes.begin(),
                          _scenes.begin() + static_cast<std::ptrdiff_t>(_scenes.size() - keep));
    }

private:
    std::vector<std::pair<std::string, T>> _scenes;
    int _capacity;
};

}  // namespace Zelvin::Game::Scene
