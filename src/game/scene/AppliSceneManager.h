#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Object.h"
#include "app/SingletonFixture.h"
#include "scene/ChangeSceneBaseParam.h"
#include "scene/SceneEvents.h"
#include "scene/TransitionParam.h"

namespace Engine {
class GameObject;
class TemplateAsset;
}  // namespace Engine

// The game's navigator: every page change goes through it. It places pages under the content
// wrapper, picks the mask from the page record, keeps the history for going back and owns the
// back key.
class AppliSceneManager : public Zelvin::Util::SingletonFixture<AppliSceneManager>,
                          public Zelvin::Game::SceneEventHandler::IPrefabSceneOutAnimationFinishEventHandler {
public:
    using Param = Zelvin::Game::Scene::TransferParamPtr;
    using Record = std::shared_ptr<SceneChangeParam::ChangeSceneBaseParam>;
    using Template = std::shared_ptr<const Engine::TemplateAsset>;

    static constexpr const char* CONTENT_WRAPPER_TAG = "ContentWrapper";
    static constexpr const char* DOWNLOAD_PAGE = "page/download/MainContent";

    Engine::ObjectRef<Engine::GameObject> contentWrapper;
    std::string pageName;
    std::vector<Record> SceneParamList;
    std::function<void()> onNativeBackButton;

    void ChangePrefabScene(const std::string& path, Param param = nullptr);
    void ChangePrefabScene(const Template& prefab, const std::string& sceneName, Param param = nullptr);
    void ChangePrefabSceneHistory(const std::string& path, Param param = nullptr);
    void ChangePrefabSceneHistory(const Template& prefab, const std::string& sceneName,
                                  Param param = nullptr);
    void AddPrefabScene(const std::string& path, Param param = nullptr);
    void AddPrefabScene(const Template& prefab, const std::string& sceneName, Param param = nullptr);
    void HistoryPopBackScene();
    void AbortSceneTransition();
    // Runs `change` now, or once the running page change has finished: a change asked for
    // while another runs is refused, and a chain of requests may end before the last page's
    // own change does. Waiting changes run in the order asked for.
    static void WhenFree(std::function<void()> change);

    void SetSceneChangeAnimation(const Param& transferParam);
    void ResetSceneParamList() { SceneParamList.clear(); }
    void OnNativeBackButtonCommon();
    [[nodiscard]] bool EnableToHistoryBack() const;
    // The page names a link from content may name (a banner, a challenge): words of [a-z0-9_]
    // joined by single '/', so the name cannot climb out of the page bundles' folder.
    [[nodiscard]] static bool IsPageName(std::string_view name);
    void ResetNativeBackButton();
    void OnOutAnimationFinish(const Zelvin::Game::SceneEventHandler::HandlerParam& param) override;

protected:
    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] static bool IsRefused();
    [[nodiscard]] Engine::Transform* ContentParent() const;
    [[nodiscard]] bool BackKeyAllowed() const;
    void Add(Zelvin::Game::Scene::ChangePrefabSceneParam& request, const Record& record, Param param);
    void RunWaitingChanges();

    std::vector<std::function<void()>> _waitingChanges;
};
