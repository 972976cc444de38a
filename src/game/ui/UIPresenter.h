#pragma once

#include "Core/Object.h"
#include "app/IAppPresenter.h"

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

// The screen side of what the layers below the UI ask for: text popups built from the popup
// template (cancel left of OK, each closing before its delegate runs) and the loading indicator,
// made on first show and kept. Both live on one popup canvas kept across scene loads.
class UIPresenter final : public IAppPresenter {
public:
    static constexpr int LOADING_SORTING_ORDER = 2000;
    static constexpr const char* LOADING_TEXT = "Now Loading...";

    void ShowLoading() override;
    void HideLoading() override;
    void Popup(PresentedPopup popup) override;
    void BackTopPage() override;
    [[nodiscard]] bool IsPopupOpen() const override;
    void ShowDownloadProgress() override;
    void HideDownloadProgress() override;

    [[nodiscard]] bool IsLoadingShown() const;
    // The canvas the popups are placed on, made on first use.
    Engine::Canvas* PopupCanvas();

    // Puts the one instance in place (start-up, tests); Uninstall takes it out.
    static UIPresenter& Install();
    static void Uninstall();

private:
    Engine::ObjectRef<Engine::Canvas> _canvas;
    Engine::ObjectRef<Engine::GameObject> _loading;
};
