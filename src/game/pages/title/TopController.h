#pragma once

#include <array>
#include <functional>
#include <string>

#include "Core/Object.h"
#include "media/CueSheetNames.h"
#include "pages/title/PolicyPopup.h"
#include "scene/AnimationController.h"
#include "scene/SceneRoot.h"

class Popup;
namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Page::Top {

// The title page: version and player id, a title call, terms consent, then the login chain or
// registration.
class TopController : public Zelvin::Game::Scene::PrefabSceneRoot<> {
public:
    static constexpr const char* PAGE = "page/top/Prefabs/MainContent";
    static constexpr const char* CUE_SHEET = Zelvin::Game::Sound::CueSheetNames::TITLE_CALL_SHEET;
    // The boot scene's start-up animation, which only the first title of a run finds.
    static constexpr const char* START_UP_ANIMATION = "StartUpAnimation";
    static constexpr const char* BGM_SHEET = Zelvin::Game::Sound::CueSheetNames::OUTGAME;
    static constexpr const char* BGM_CUE = Zelvin::Game::Sound::CueSheetNames::OUTGAME_BGM;
    static constexpr const char* CACHE_CLEAR_TITLE = "キャッシュクリア";
    static constexpr const char* CACHE_CLEAR_TEXT =
        "キャッシュクリアするとゲームTOPに戻されます。\nよろしいですか？\n\n<size=16>"
        "※ユーザーデータや所持カード、王子教育進捗などはクリアされません"
        "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\n"
        "※キャッシュを削除すると、写真やサウンドなどのファイルを再度取得する必要があります</size>";
    static constexpr int TITLE_CALL_COUNT = Zelvin::Game::Sound::CueSheetNames::TITLE_CALL_COUNT;
    static constexpr auto TITLE_CALLS = Zelvin::Game::Sound::CueSheetNames::TITLE_CALLS;

    Engine::ObjectRef<Engine::GameObject> _frontCanvas;
    Engine::ObjectRef<Engine::Text> _verText;
    Engine::ObjectRef<Engine::Text> _idText;
    Engine::ObjectRef<AnimationController> _topAnimation;
    Engine::ObjectRef<AnimationController> whiteMask;

    // The body template of the data-transfer popup, and that popup while open.
    std::string migrationRequest = "page/top/Prefabs/MigrationTopPopup";
    Engine::ObjectRef<Popup> migrationPop;
    // The body template of the terms popup (a PolicyPopup).
    std::string _policyPopup = PolicyPopup::TEMPLATE;

    bool isStartClicked = false;
    int latestPolicyVer = 1;
    int titleCallIndex = 0;

    using Zelvin::Game::Scene::PrefabSceneRoot<>::Create;
    void Create() override;
    void OnClickStart();
    void OnClickMigration();
    void OnClickClearCache();
    void OnClickSupport();
    void OnClickInfo();
    // The second popup of the cache clear; its OK builds the title page anew.
    static void CompleteDestroyCache();

    void StartTitle(int index);
    // The logo, then the title call and the front layer.
    void ShowLogo(int index);
    void StartLogin();
    [[nodiscard]] bool IsPolicyAccepted() const;
    void ShowPolicy(std::function<void()> continuation);
    void OpenMigration();
    // The front layer is shown and taps count.
    [[nodiscard]] bool IsInteractive() const;

    // Registers the page's template under PAGE.
};

}  // namespace Page::Top
