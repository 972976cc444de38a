#pragma once

#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "app/Slot.h"
#include "scene/SceneRoot.h"

namespace Engine {
class GameObject;
}

namespace Page::Menu {

// The legal pages: each button opens its web page in a popup of its own.
class CreditPopup : public Engine::Copyable<CreditPopup, Engine::Behaviour> {
public:
    // The web-page body's template.
    std::string _webview;

    void ShowAgreement();
    void ShowRowAttention();
    void ShowPrivacy();

private:
    void Show(const std::string& title, const std::string& url);
};

// The licence notices: one static text body per notice.
class CopyrightNotationPopup : public Engine::Copyable<CopyrightNotationPopup, Engine::Behaviour> {
public:
    struct Notice {
        std::string title;
        Engine::ObjectRef<Engine::GameObject> body;
        static constexpr auto REFS = Engine::Refs(&Notice::body);
    };
    std::vector<Notice> notices;

    void ShowNotice(std::size_t index);
    static constexpr auto REFS = Engine::Refs(&CopyrightNotationPopup::notices);
};

// The page "menu": the secondary features, the legal pages and the way back to the title.
class PageMenuController
    : public Engine::WithRefs<PageMenuController, Zelvin::Game::Scene::PrefabSceneRoot<>> {
public:
    static constexpr const char* OPENING_MOVIE = "raw/movie/opening_80000001.usm";

    // Popup body templates (inactive objects of the page, cloned per popup).
    Engine::ObjectRef<Engine::GameObject> MigrationPopup, CopyrightNotationObject, CreditPopup;
    // Prepares the data-transfer body before its popup opens; the transfer settings install it.
    static ::Slot<void(Engine::GameObject& body)>& prepareMigration();

    using PrefabSceneRoot<>::Create;
    void Create() override;

    void ShowMemory();
    void ShowFriend();
    void ShowItem();
    void ShowProfile();
    void ShowTrophy();
    void ShowHowToPlay();
    void ShowSupport();
    void ShowSetting();
    void ShowInheriting();
    void ShowAgreement();
    void ShowCredit();
    void ShowOpeningMovie();
    void ShowTitlePage();

    static constexpr auto REFS =
        Engine::Refs(&PageMenuController::MigrationPopup, &PageMenuController::CopyrightNotationObject,
                     &PageMenuController::CreditPopup);
};

}  // namespace Page::Menu
