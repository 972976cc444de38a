#include "ui/UISceneHooks.h"

#include "scene/AppliSceneManager.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/header/Header.h"

namespace {

UISceneHooks& Hooks() {
    static UISceneHooks hooks;
    return hooks;
}

}  // namespace

bool UISceneHooks::PopupOnNativeBackButton() {
    return Popup::OnNativeBackButton();
}

bool UISceneHooks::PopupTabOnNativeBackButton() {
    return PopupTab::OnNativeBackButton();
}

void UISceneHooks::ClearFooterBackButtonAction() {
    if (auto* footer = Footer::Instance()) footer->backButtonAction = nullptr;
}

void UISceneHooks::Install() {
    Zelvin::Game::Scene::SceneServices::backReceivers() = &Hooks();
    Components::Header::SetPageChange([](const std::string& page, bool withHistory) {
        auto* navigator = AppliSceneManager::Instance();
        if (!navigator) return;
        if (withHistory) {
            navigator->ChangePrefabSceneHistory(page);
        } else {
            navigator->ChangePrefabScene(page);
        }
    });
    Footer::SetNavigation(
        [](const std::string& page) {
            if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(page);
        },
        [] {
            if (auto* navigator = AppliSceneManager::Instance()) navigator->HistoryPopBackScene();
        });
}

void UISceneHooks::Uninstall() {
    auto& held = Zelvin::Game::Scene::SceneServices::backReceivers();
    if (held == &Hooks()) held = nullptr;
    Components::Header::SetPageChange({});
    Footer::SetNavigation({}, {});
}
