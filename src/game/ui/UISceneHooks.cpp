/*
 * Links the widgets and the scene framework in both directions: back-key events travel from the
 * framework to the popups, and page requests travel from header and footer to the navigator.
 * Install fills the slots that Uninstall later empties.
 */
#include "ui/UISceneHooks.h"

#include "scene/AppliSceneManager.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/header/Header.h"

namespace {

// Static storage keeps the pointer given to SceneServices valid after Install returns.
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
    // Held until Uninstall (or a reset of every slot).
    Components::Header::PageChanger()
        .Install([](const std::string& page, bool withHistory) {
            // The navigator is looked up at each request, so the hooks can go in before it exists;
            // without one the request is dropped.
            auto* navigator = AppliSceneManager::Instance();
            if (!navigator) return;
            if (withHistory) {
                navigator->ChangePrefabSceneHistory(page);
            } else {
                navigator->ChangePrefabScene(page);
            }
        })
        .Release();
    Footer::Changer()
        .Install([](const std::string& page) {
            if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(page);
        })
        .Release();
    Footer::Back()
        .Install([] {
            if (auto* navigator = AppliSceneManager::Instance()) navigator->HistoryPopBackScene();
        })
        .Release();
}

void UISceneHooks::Uninstall() {
    auto& held = Zelvin::Game::Scene::SceneServices::backReceivers();
    // Receivers that something else put in place are left alone.
    if (held == &Hooks()) held = nullptr;
    Components::Header::PageChanger().Reset();
    Footer::Changer().Reset();
    Footer::Back().Reset();
}
