/*
 * Runs a bulk download behind one page, from the first reset of the widgets to the exit. Create
 * installs the back action and picks one of two runs from the parameter; both subscribe to the
 * download front before they start it. Every notification then pulls the front's counters through
 * ProgressOf onto the gauge and texts. Callbacks that touch the page hold an ObjectRef and resolve
 * it when they fire, because they can outlive the page. The subscription ends on cancel or on
 * destruction.
 */
#include "pages/download/DownloadController.h"

#include <algorithm>

#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneManager.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/gallan/DownloadGallanProfileController.h"
#include "ui/header/Header.h"

namespace Page::Download {

DownloadController::Progress DownloadController::ProgressOf(std::int32_t downloaded, std::int32_t total) {
    Progress progress;
    // Until a list is counted the catalogue step alone would read as the whole: show nothing done.
    const std::int32_t steps = total + 1;
    // With 10 bundles steps is 11: 5 downloaded gives gauge 0.5, "45%" and "(5/11)"; 10 gives a
    // full gauge but "90%"; 11 gives "100%" and "(11/11)". A total of 0 gives "0%" and "(0/1)".
    const std::int32_t done = total > 0 ? std::clamp(downloaded, 0, steps) : 0;
    // The gauge counts the bundles only, so it fills one step before the texts, which count the
    // catalogue step too; it never goes past full.
    progress.gauge = total > 0 ? std::min(static_cast<float>(done) / static_cast<float>(total), 1.0f) : 0.0f;
    // Whole numbers, so no rounding shows 99% for a finished list.
    const auto percent = static_cast<std::int64_t>(done) * 100 / steps;
    progress.percent = std::to_string(percent) + "%";
    progress.count = "(" + std::to_string(done) + "/" + std::to_string(steps) + ")";
    return progress;
}

// A null parameter counts as an initial run. The widgets are reset before either run starts, so
// the template's own values never show as progress.
void DownloadController::Create(std::shared_ptr<SceneChangeParam::DownloadParam> param) {
    if (auto* text = _progressText.Get()) text->SetText("0%");
    if (auto* gauge = _progressGuage.Get()) gauge->SetValue(0.0f);
    if (auto* mask = _loadingMask.Get()) mask->SetActive(false);

    Engine::ObjectRef<DownloadController> self(this);
    auto back = [self] {
        if (auto* live = self.Get()) live->OnNativeBackButton();
    };
    // The native back button and the footer's button share one action, so both go through the same
    // checks before the cancel popup.
    AppliSceneManager::Instance()->onNativeBackButton = back;
    if (Footer::Exists()) Footer::Instance()->backButtonAction = back;

    if (!param || param->isInitial) {
        _isInitial = true;
        ShowProfile();
        InitialDownload();
        return;
    }
    if (Components::Header::Exists()) Components::Header::Instance()->SetVisible(false, false);
    _isInitial = false;
    ShowProfile();
    PartialDownload();
}

// Returns early when there is no prefab or no instance, which leaves the plain background visible;
// it is hidden only once the profile stands in its place.
void DownloadController::ShowProfile() {
    auto* go = _profilePrefab ? Engine::Instantiate(*_profilePrefab, GetTransform()) : nullptr;
    if (!go) return;
    go->GetTransform()->SetLocalPosition(Engine::Vector3{0.0f, 0.0f, 0.0f});
    // Above the backdrop, below the gauge and the loading mask.
    if (auto* background = _background.Get())
        go->GetTransform()->SetSiblingIndex(background->GetTransform()->GetSiblingIndex() + 1);
    _profileCtrl = go->GetComponent<Components::DownloadGallanProfileController>();
    if (auto* profile = _profileCtrl.Get()) profile->Initialize();
    if (auto* background = _background.Get()) background->SetActive(false);
}

void DownloadController::Listen() {
    Engine::ObjectRef<DownloadController> self(this);
    _listener = AppliDownloadAssetManager::Instance().AddUpdateDelegate([self] {
        if (auto* live = self.Get()) live->UpdateView();
    });
}

// Resetting the id to -1 makes a second call a no-op, so a cancel followed by OnDestroy removes
// the delegate once.
void DownloadController::StopListening() {
    if (_listener < 0) return;
    AppliDownloadAssetManager::Instance().RemoveUpdateDelegate(_listener);
    _listener = -1;
}

void DownloadController::InitialDownload() {
    AppliDownloadAssetManager::Initialize();
    Listen();
    Engine::ObjectRef<DownloadController> self(this);
    // When the page is gone by the time the download ends, the callback returns before the login.
    AppliDownloadAssetManager::Instance().ExecuteAll([self] {
        auto* live = self.Get();
        if (!live) return;
        if (auto* view = live->_downloadView.Get()) view->SetActive(false);
        if (auto* mask = live->_loadingMask.Get()) mask->SetActive(true);
        AC::Instance()->UserLogin();
    });
}

// The completion callback captures nothing of the page, so the popup does not depend on it; the
// scene goes back only when OK is pressed.
void DownloadController::PartialDownload() {
    Listen();
    AppliDownloadAssetManager::Instance().DownloadPartialBundle([] {
        auto* popup = AC::Popup(PARTIAL_DONE_TITLE, PARTIAL_DONE_TEXT);
        if (!popup) return;
        PopupOptions options;
        options.okButtonTitle = "OK";
        options.okButtonDelegate = [] { AppliSceneManager::Instance()->HistoryPopBackScene(); };
        popup->SetOptions(std::move(options));
        popup->Open();
    });
}

void DownloadController::UpdateView() {
    auto& front = AppliDownloadAssetManager::Instance();
    const Progress progress = ProgressOf(front.downloadAsset(), front.totalAsset());
    if (auto* gauge = _progressGuage.Get()) gauge->SetValue(progress.gauge);
    if (auto* text = _progressText.Get()) text->SetText(progress.percent);
    if (auto* text = _downloadSize.Get()) text->SetText(progress.count);
}

// A press is ignored until loading has finished, then offered to an open popup and to a popup tab.
// Only a press that neither takes opens the cancel question.
void DownloadController::OnNativeBackButton() {
    if (!isLoadingFinish()) return;
    if (::Popup::OnNativeBackButton()) return;
    if (::PopupTab::OnNativeBackButton()) return;
    OpenCancelPopup();
}

void DownloadController::OpenCancelPopup() {
    auto* popup = AC::Popup("", CANCEL_TEXT);
    if (!popup) return;
    Engine::ObjectRef<DownloadController> self(this);
    Engine::ObjectRef<::Popup> popupRef(popup);
    PopupOptions options;
    options.allowAutoClose = false;
    options.showTitle = false;
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [self, popupRef] {
        // Stays true when the page no longer exists, so that case leads to the top page.
        bool initial = true;
        if (auto* live = self.Get()) {
            // Unsubscribed before the queues are emptied, so an update raised by the clearing
            // cannot reach this page.
            live->StopListening();
            initial = live->_isInitial;
        }
        auto& queue = Zelvin::Game::DownloadManager::Instance();
        queue.Abort();
        queue.ClearReqest();
        Zelvin::Game::DownloadAssetManager::Instance().ClearDownloadRequest();
        if (auto* open = popupRef.Get()) open->Close();
        if (initial) {
            AC::BackTopPage();
        } else {
            AppliSceneManager::Instance()->HistoryPopBackScene();
        }
    };
    options.cancelButtonTitle = "キャンセル";
    options.cancelButtonDelegate = [popupRef] {
        if (auto* open = popupRef.Get()) open->Close();
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void DownloadController::OnDestroy() {
    StopListening();
    PrefabSceneRoot::OnDestroy();
}

}  // namespace Page::Download
