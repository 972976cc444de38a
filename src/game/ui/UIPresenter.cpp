/*
 * Serves the app layer's requests for popups, the loading display and page steps. Popups and the
 * loading indicator hang from one canvas made on demand, while back navigation and download
 * progress are forwarded to AC. Install hands the single instance to AppPresenter, and Uninstall
 * withdraws it without destroying it, so its canvas references stay.
 */
#include "ui/UIPresenter.h"

#include <algorithm>
#include <utility>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/GraphicRaycast.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "ui/Popup.h"
#include "ui/PopupTemplates.h"

Engine::Canvas* UIPresenter::PopupCanvas() {
    if (auto* canvas = _canvas.Get()) return canvas;
    auto* go = Engine::GameObject::CreateUI("PopupCanvas");
    auto* canvas = go->AddComponent<Engine::Canvas>();
    go->AddComponent<Engine::CanvasScaler>();
    // The loading indicator is a child of this canvas, so it outlives scene changes too.
    Engine::Object::DontDestroyOnLoad(go);
    _canvas = canvas;
    return canvas;
}

void UIPresenter::ShowLoading() {
    if (!_loading) {
        auto* go = Engine::GameObject::CreateUI("Loading", PopupCanvas()->GetTransform());
        auto* rt = go->GetTransform()->AsRect();
        // Anchors at opposite corners with a zero size delta make it fill the canvas.
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
        auto* canvas = go->AddComponent<Engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = LOADING_SORTING_ORDER;
        // Swallows taps while something loads.
        go->AddComponent<Engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.35f});
        auto* label = Engine::GameObject::CreateUI("Text", go->GetTransform());
        auto* lrt = label->GetTransform()->AsRect();
        // Pinned to the lower right corner, 150 units in and 40 up.
        lrt->SetAnchorMin({1.0f, 0.0f});
        lrt->SetAnchorMax({1.0f, 0.0f});
        lrt->SetAnchoredPosition({-150.0f, 40.0f});
        lrt->SetSizeDelta({260.0f, 48.0f});
        auto* text = label->AddComponent<Engine::Text>();
        text->SetText(LOADING_TEXT);
        text->fontSize = 24;
        text->SetColor(Engine::Color::white());
        _loading = go;
    }
    _loading->SetActive(true);
}

void UIPresenter::HideLoading() {
    // Shows are not counted: one call hides the indicator however often it was shown, and before
    // the first show it does nothing.
    if (auto* go = _loading.Get()) go->SetActive(false);
}

bool UIPresenter::IsLoadingShown() const {
    auto* go = _loading.Get();
    return go && go->ActiveSelf();
}

// Popup casts one size enum to the other by number, so the values have to match.
static_assert(static_cast<int>(PresentedPopup::Size::S) == static_cast<int>(PopupTypes::Size::S) &&
              static_cast<int>(PresentedPopup::Size::M) == static_cast<int>(PopupTypes::Size::M) &&
              static_cast<int>(PresentedPopup::Size::L) == static_cast<int>(PopupTypes::Size::L));

void UIPresenter::Popup(PresentedPopup popup) {
    if (!Engine::Templates::Contains(PopupTemplates::POPUP)) PopupTemplates::Register();
    auto* opened = Engine::InstantiateAs<::Popup>(PopupTemplates::POPUP, PopupCanvas()->GetTransform());
    if (!opened) return;
    opened->Initialize(popup.title, PopupTemplates::CreateTextBody(popup.text));
    PopupOptions options;
    options.allowAutoClose = popup.allowAutoClose;
    options.size = static_cast<PopupTypes::Size>(popup.size);
    // Without automatic close the button's delegate runs first, then the popup closes.
    auto closingAfter = [&popup,
                         self = Engine::ObjectRef<::Popup>(opened)](PresentedPopup::Delegate delegate) {
        if (popup.allowAutoClose) return delegate;
        return PresentedPopup::Delegate([self, delegate = std::move(delegate)] {
            if (delegate) delegate();
            // The delegate may have destroyed the popup already, hence the test before closing.
            if (auto* live = self.Get()) live->Close();
        });
    };
    options.cancelButtonTitle = std::move(popup.cancelButtonTitle);
    options.cancelButtonDelegate = closingAfter(std::move(popup.cancelButtonDelegate));
    options.okButtonTitle = std::move(popup.okButtonTitle);
    options.okButtonDelegate = closingAfter(std::move(popup.okButtonDelegate));
    opened->SetOptions(std::move(options));
    opened->Open();
}

namespace {

// Returns a reference to the pointer, so that Install can assign through it; null before the first
// Install.
UIPresenter*& Held() {
    static UIPresenter* held = nullptr;
    return held;
}

}  // namespace

UIPresenter& UIPresenter::Install() {
    static UIPresenter presenter;
    Held() = &presenter;
    AppPresenter::Install(&presenter);
    AC::InstallWidgetFacade();
    return presenter;
}

void UIPresenter::Uninstall() {
    // Clears the presenter only when it is this one; another installed since stays in place.
    if (Held() && AppPresenter::Installed() == Held()) AppPresenter::Install(nullptr);
    AC::UninstallWidgetFacade();
}

void UIPresenter::BackTopPage() {
    AC::BackTopPage();
}

bool UIPresenter::IsPopupOpen() const {
    const auto& popups = ::Popup::popupList();
    // The list can hold references whose popup is gone; those do not count as open.
    return std::any_of(popups.begin(), popups.end(),
                       [](const auto& popup) { return popup.Get() != nullptr; });
}

void UIPresenter::ShowDownloadProgress() {
    AC::ShowDownloadProgress();
}

void UIPresenter::HideDownloadProgress() {
    AC::HideDownloadProgress();
}
