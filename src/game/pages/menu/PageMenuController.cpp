/*
 * Handles the presses on the menu page. Some entries change to another page through the scene
 * history, others open a popup, play the opening movie or return to the title. Popups show a copy
 * of a body kept inactive on the page, so the original remains for the next press. Copy and
 * OpenBody both pass null along, so a missing body simply opens nothing.
 */
#include "pages/menu/PageMenuController.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "app/AC.h"
#include "app/Config.h"
#include "media/AppliSoundManager.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "scene/AppliSceneManager.h"
#include "ui/BarsWhenReady.h"
#include "ui/Popup.h"
#include "ui/header/Header.h"

namespace Page::Menu {
namespace {

void History(const std::string& page) {
    AppliSceneManager::Instance()->ChangePrefabSceneHistory(page);
}

// A size M popup around a copy of `body`, closed by "閉じる".
Popup* OpenBody(const std::string& title, Engine::GameObject* body) {
    if (!body) return nullptr;
    auto* popup = AC::Popup(title, body, false);
    if (!popup) return nullptr;
    PopupOptions options;
    options.size = PopupTypes::Size::M;
    options.cancelButtonTitle = "閉じる";
    popup->SetOptions(std::move(options));
    popup->Open();
    return popup;
}

Engine::GameObject* Copy(const Engine::ObjectRef<Engine::GameObject>& original) {
    if (!original) return nullptr;
    auto* copy = Engine::Instantiate(original.Get());
    if (!copy) return nullptr;
    // Centred in the popup's body area, whatever its place on the page.
    if (auto* rt = copy->GetTransform()->AsRect()) {
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetAnchoredPosition({0.0f, 0.0f});
    }
    // The original is kept inactive, so the copy has to be switched on or the popup would look
    // empty.
    copy->SetActive(true);
    return copy;
}

}  // namespace

void CreditPopup::ShowAgreement() {
    Show("利用規約", Config::AGREEMENT());
}
void CreditPopup::ShowRowAttention() {
    Show("特商法/資金決済法に基づく表示", Config::ROWATTENTION());
}
void CreditPopup::ShowPrivacy() {
    Show("プライバシーポリシー", Config::PRIVACYPOLICY());
}

// The title comes first here but the URL comes first in the call below. Both are strings, so
// swapping them would still compile.
void CreditPopup::Show(const std::string& title, const std::string& url) {
    AC::ShowWebviewPopup(_webview, url, title);
}

void CopyrightNotationPopup::ShowNotice(std::size_t index) {
    // Buttons pass the index they were built with; one beyond the list is ignored.
    if (index >= notices.size()) return;
    OpenBody(notices[index].title, Copy(notices[index].body));
}

// One slot shared by all controllers, created on first use. Returning a reference lets other code
// assign the function that fills the migration body.
Slot<void(Engine::GameObject&)>& PageMenuController::prepareMigration() {
    static ::Slot<void(Engine::GameObject&)> prepare;
    return prepare;
}

void PageMenuController::Create() {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), "メニュー", true);
}

void PageMenuController::ShowMemory() {
    History("memory_top");
}
void PageMenuController::ShowFriend() {
    History("friend");
}
void PageMenuController::ShowItem() {
    History("itemlist");
}
void PageMenuController::ShowProfile() {
    History("profile/top");
}
void PageMenuController::ShowTrophy() {
    History("trophy");
}
void PageMenuController::ShowHowToPlay() {
    AC::ShowHelp();
}
void PageMenuController::ShowSupport() {
    AC::ShowSupport();
}
void PageMenuController::ShowSetting() {
    History("setting");
}

// The body starts as an empty box, so the slot fills the copy before the popup opens. With no
// function set, the popup opens with the box as it is.
void PageMenuController::ShowInheriting() {
    auto* body = Copy(MigrationPopup);
    if (!body) return;
    if (auto& prepare = prepareMigration()) prepare(*body);
    OpenBody("データ引き継ぎ設定", body);
}

void PageMenuController::ShowAgreement() {
    OpenBody("各種表記", Copy(CreditPopup));
}

void PageMenuController::ShowCredit() {
    OpenBody("権利表記", Copy(CopyrightNotationObject));
}

void PageMenuController::ShowOpeningMovie() {
    // Copied into a string so that the callback can own the name; it may run after this method has
    // returned.
    const std::string name = OPENING_MOVIE;
    // A failed download plays nothing (the asset layer says why).
    Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
        name,
        [name](const Zelvin::Networking::DownloadAsset::LoadBundleData&) {
            AC::HideDownloadProgress();
            // Paused only once the movie file is available, so the music plays on during a
            // download or after a failed one. The callback given to PlayMovie resumes it, fetching
            // the sound manager again because Instance can return null.
            if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->PauseBgm();
            const std::string path = AppliDownloadAssetManager::Instance().GetLocalRawPath(name);
            AC::PlayMovie(path, "オープニングムービー", [] {
                if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->ResumeBgm();
                AppliSceneManager::Instance()->ResetNativeBackButton();
            });
        },
        Zelvin::Game::DownloadAssetManager::TextError([](const std::string&) {}));
}

void PageMenuController::ShowTitlePage() {
    AC::BackTopPage();
}

}  // namespace Page::Menu
