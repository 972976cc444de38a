#pragma once

#include <string>
#include <vector>

#include "scene/FriendParam.h"

// The game navigator.
// FIXME: a stand-in until the navigator is built: each entry point records its call ("Abort",
// "History:<page>") in order; the real bodies replace the recording, not the calls.
class AppliSceneManager {
public:
    // Aborts the running page transition, if any.
    static void AbortSceneTransition();
    // Opens a page with history.
    static void ChangePrefabSceneHistory(const std::string& sceneName, const FriendParam& param);

    static std::vector<std::string>& StandInCalls();
};
