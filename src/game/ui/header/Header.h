#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Core/GameObject.h"
#include "Core/Object.h"
#include "UI/CanvasGroup.h"
#include "UI/Text.h"
#include "app/EnumList.h"
#include "app/SingletonFixture.h"
#include "app/Slot.h"
#include "ui/ButtonBase.h"
#include "ui/header/HeaderItem.h"

namespace Components {

enum class HeaderType {
    Normal = 0,
    Title = 1,
    Ticket = 2,
    NoHome = 3,
    Home = 4,
    HomeTitle = 5,
    OnlyTitle = 6,
    NoTitle = 7
};

// The bar across the top of every in-game screen; built from its template and kept for the run.
class Header : public Engine::Copyable<Header, Zelvin::Util::SingletonFixture<Header>> {
public:
    // Answers none until the template is instantiated: an empty header would have no parts.
    static constexpr bool CREATE_IF_MISSING = false;
    static constexpr std::string_view TEMPLATE = "initial/components/header";
    static constexpr float FADE_TIME = 0.3f;
    static constexpr int TIPS_NONE = 0;
    static constexpr const char* MENU_PAGE = "menu";
    static constexpr const char* HOME_PAGE = "mypage";

    // Page changes; FIXME: the navigator installs its ChangePrefabSceneHistory / ChangePrefabScene
    // here once the scene framework is in.
    using PageChange = ::Slot<void(const std::string& page, bool withHistory)>;
    static PageChange& PageChanger();

    Engine::ObjectRef<Engine::GameObject> _status;
    Engine::ObjectRef<Engine::GameObject> _title;
    Engine::ObjectRef<ButtonBase> _menuButton;
    Engine::ObjectRef<ButtonBase> _homeButton;
    Engine::ObjectRef<HeaderDiamond> _gem;
    Engine::ObjectRef<HeaderActionPoint> _ap;
    Engine::ObjectRef<HeaderBattlePoint> _bp;
    Engine::ObjectRef<HeaderTicket> _ticket;
    Engine::ObjectRef<Engine::Text> _titleText;
    Engine::ObjectRef<ButtonBase> _tipsButton;
    Engine::ObjectRef<Engine::CanvasGroup> _canvasGroup;
    Engine::ObjectRef<Engine::GameObject> _diaSaleIcon;
    HeaderType _type = HeaderType::Normal;
    int _tipsPageType = TIPS_NONE;

    [[nodiscard]] Engine::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }
    [[nodiscard]] HeaderType Type() const { return _type; }

    void ChangeType(HeaderType type);
    void SetTitle(const std::string& title, int tipsPageType);
    void SetVisible(bool isVisible, bool isFade);
    void SetDiaSaleIcon(bool isShow);
    void OnClickMenu();
    void GoHome();
    void OnPurchase();
    void OnClickAp();
    void OnClickBp();
    void PurchaseApOrBpPopup(Zelvin::Game::EnumList::RecoveryItem pointType);
    void OnClickTips();

    // The header template, laid out across the top of the 1136 x 640 design.
    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;

private:
    static Engine::Routine Fade(Engine::ObjectRef<Header> self, bool isVisible);
    Engine::Coroutine _fade;

public:
    static constexpr auto REFS =
        Engine::Refs(&Header::_status, &Header::_title, &Header::_menuButton, &Header::_homeButton,
                     &Header::_gem, &Header::_ap, &Header::_bp, &Header::_ticket, &Header::_titleText,
                     &Header::_tipsButton, &Header::_canvasGroup, &Header::_diaSaleIcon);
};

}  // namespace Components
