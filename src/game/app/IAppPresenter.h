#pragma once

#include <functional>
#include <string>
#include <utility>

// What a popup opened from below the UI layer shows: a title, a text and up to two buttons.
// A button whose title is empty is not shown. Pressing a button closes the popup, then runs its
// delegate when one is given; without automatic close the delegate runs first and the popup
// closes after it.
struct PresentedPopup {
    using Delegate = std::function<void()>;
    // The frame presets of the UI's popups.
    enum class Size { S = 0, M = 1, L = 2 };

    std::string title;
    std::string text;
    std::string okButtonTitle;
    Delegate okButtonDelegate;
    std::string cancelButtonTitle;
    Delegate cancelButtonDelegate;
    bool allowAutoClose = true;
    Size size = Size::S;
};

// The facade's screen entry points for layers below the UI (the API client, the platform SDK
// wrapper): the loading indicator and text popups. The UI layer implements it and installs it at
// start-up; tests install a recording one.
class IAppPresenter {
public:
    virtual ~IAppPresenter() = default;
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    virtual void Popup(PresentedPopup popup) = 0;
    // Leaves the current flow for the title page.
    virtual void BackTopPage() {}
    // A popup is open: the player is being asked something.
    [[nodiscard]] virtual bool IsPopupOpen() const { return false; }
    // The small overlay that counts outstanding bundle downloads.
    virtual void ShowDownloadProgress() {}
    virtual void HideDownloadProgress() {}
};

// The installed presenter. Until one is installed every call does nothing.
class AppPresenter {
public:
    // Borrowed: the owner uninstalls it (nullptr) before it goes.
    static void Install(IAppPresenter* presenter) { Held() = presenter; }
    [[nodiscard]] static IAppPresenter* Installed() { return Held(); }

    static void ShowLoading() {
        if (auto* presenter = Held()) presenter->ShowLoading();
    }
    static void HideLoading() {
        if (auto* presenter = Held()) presenter->HideLoading();
    }
    static void Popup(PresentedPopup popup) {
        if (auto* presenter = Held()) presenter->Popup(std::move(popup));
    }
    static void BackTopPage() {
        if (auto* presenter = Held()) presenter->BackTopPage();
    }
    static void ShowDownloadProgress() {
        if (auto* presenter = Held()) presenter->ShowDownloadProgress();
    }
    static void HideDownloadProgress() {
        if (auto* presenter = Held()) presenter->HideDownloadProgress();
    }

private:
    static IAppPresenter*& Held() {
        static IAppPresenter* held = nullptr;
        return held;
    }
};
