#include "scene/AppliSceneManager.h"

void AppliSceneManager::AbortSceneTransition() {
    StandInCalls().push_back("Abort");
}

void AppliSceneManager::ChangePrefabSceneHistory(const std::string& sceneName, const FriendParam&) {
    StandInCalls().push_back("History:" + sceneName);
}

std::vector<std::string>& AppliSceneManager::StandInCalls() {
    static std::vector<std::string> calls;
    return calls;
}
