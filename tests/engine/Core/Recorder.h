/*
 * Journals the lifecycle hooks of a behaviour as plain strings, so that a test can compare the
 * exact order of calls across several objects. The journal is one function-local static that
 * outlives a single test, so a fixture has to clear it before recording.
 */
#pragma once

#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"

namespace CoreTest {

// Every hook appends "<object>.<hook>" to one shared journal.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Engine::Copyable<Recorder, Engine::Behaviour> {
public:
    std::string label;
    bool throwInUpdate = false;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The entry is journalled before the throw, so a failing Update still shows in the order.
        if (throwInUpdate) throw std::runtime_error("boom in " + Who());
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    std::string Who() const { return label.empty() ? GetGameObject()->Name() : label; }
    void Note(const char* hook) { Journal().push_back(Who() + "." + hook); }
};

}  // namespace CoreTest
