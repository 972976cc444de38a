#include "startup/AppliInitializer.h"

#include "Notifications/LocalNotifications.h"
#include "app/AC.h"
#include "scene/AppliSceneManager.h"
#include "scene/ChangeSceneBaseParam.h"

void AppliInitializer::Start() {
    Engine::ObjectRef<AppliInitializer> self(this);
    AC::InitializeApp([self] {
        auto* live = self.Get();
        if (!live || !live->topPrefab) return;
        auto param = std::make_shared<SceneChangeParam::ChangeSceneBaseParam>();
        param->changeSceneMask = "none";
        AppliSceneManager::Instance()->ChangePrefabScene(live->topPrefab, TOP_PAGE, param);
    });
}

void AppliNotification::Start() {
    Platform::Notifications::LocalNotifications::Instance().Initialize(true, 0, false);
}
