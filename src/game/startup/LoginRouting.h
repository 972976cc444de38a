#pragma once

#include <functional>

// Where the login chain hands over to screens and rules built in higher layers: the tutorial
// (continues where the player left it) and the quest progress requests. Start-up installs them;
// until then the tutorial step only logs and the progress steps go straight on.
class LoginRouting {
public:
    using Step = std::function<void(std::function<void()> next)>;

    static std::function<void()>& ChangeTutorialScene();
    // Quest flags reset and the main / daily quest progress, each calling `next` when merged.
    static Step& MainQuestProgress();
    static Step& DailyQuestProgress();
    static void Reset();
};
