#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/IAppPresenter.h"

namespace TestSupport {

// Records what lower layers ask the screen for, installs itself while it lives, and lets a test
// press a popup's buttons. `events` reads like "ShowLoading", "HideLoading", "Popup:<title>".
class RecordingPresenter : public IAppPresenter {
public:
    RecordingPresenter() { AppPresenter::Install(this); }
    ~RecordingPresenter() override {
        if (AppPresenter::Installed() == this) AppPresenter::Install(nullptr);
    }
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;

    void ShowLoading() override {
        loadingShown = true;
        events.push_back("ShowLoading");
    }
    void HideLoading() override {
        loadingShown = false;
        events.push_back("HideLoading");
    }
    void Popup(PresentedPopup popup) override {
        events.push_back("Popup:" + popup.title);
        open.push_back(popup);
        popups.push_back(std::move(popup));
    }
    void BackTopPage() override { events.push_back("BackTopPage"); }
    void ShowDownloadProgress() override { events.push_back("ShowDownloadProgress"); }
    void HideDownloadProgress() override { events.push_back("HideDownloadProgress"); }
    // Closes the popup opened last with its cancel button (then its delegate runs).
    void PressCancel() {
        PresentedPopup popup = std::move(open.back());
        open.pop_back();
        if (popup.cancelButtonDelegate) popup.cancelButtonDelegate();
    }
    // Closes the popup opened last with its OK button (then its delegate runs).
    void PressOk() {
        PresentedPopup popup = std::move(open.back());
        open.pop_back();
        if (popup.okButtonDelegate) popup.okButtonDelegate();
    }
    // Anything a test wants in the same order list (a callback running, say).
    void Note(std::string event) { events.push_back(std::move(event)); }
    void Clear() {
        events.clear();
        popups.clear();
        open.clear();
    }

    bool loadingShown = false;
    std::vector<std::string> events;
    // Every popup asked for, and those not closed yet.
    std::vector<PresentedPopup> popups;
    std::vector<PresentedPopup> open;
};

}  // namespace TestSupport
