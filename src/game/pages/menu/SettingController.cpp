/*
 * Runs the settings page: it copies the player's stored settings into fields, shows them on the
 * controls and sends changes back. Create loads the values first; Initialize then puts them on the
 * controls without raising change events and attaches listeners, so opening the page does not
 * resend them. Switches and the movie choice change at once and are rolled back if SettingRequest
 * fails. Volumes are applied while a slider moves and sent by separate EndChange calls. Callbacks
 * that touch the page or a popup hold an ObjectRef and test it, because the object may be gone by
 * then.
 */
#include "pages/menu/SettingController.h"

#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/Resources.h"
#include "Payment/PaymentSdk.h"
#include "UI/Graphic.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "front/AppliAPIManager.h"
#include "media/AppliSoundManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/SettingRequest.h"
#include "net/assets/AssetBundleController.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/platform/OrbixManeger.h"
#include "pages/menu/SettingRules.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/DownloadParam.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/MemoryButton.h"
#include "ui/Popup.h"
#include "ui/header/Header.h"

namespace Page {
namespace {

using Zelvin::Game::EnumList;
using Type = EnumList::SettingType;

constexpr const char* TITLE = "設定";
constexpr int ID_BGM = static_cast<int>(Type::BGM);
constexpr int ID_SE = static_cast<int>(Type::SE);
constexpr int ID_VOICE = static_cast<int>(Type::VOICE);
constexpr int ID_MOVIE = static_cast<int>(Type::MOVIE_PLAY_TYPE);

// A volume whose text reference is unset still works; only the percentage display is skipped.
void SetText(const Engine::ObjectRef<Engine::Text>& text, float value) {
    if (text) text->SetText(SettingRules::VolumeText(value));
}

}  // namespace

// The order matters: fields are filled before Initialize reads them, and the listeners exist
// before the first tab opens. Loading is marked unfinished at the start and finished on either
// path below.
void SettingController::Create(std::shared_ptr<SceneChangeParam::SettingParam>) {
    setIsLoadingFinish(false);
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Title), TITLE, true);
    // Without a user the field defaults from the class stay in place, so the controls still get
    // defined values.
    if (const auto& user = LocalData::User) {
        _activeAp = user->SettingIsActive(Type::ACTION_POINT);
        _activeBp = user->SettingIsActive(Type::BATTLE_POINT);
        // This switch is inverted compared with the two above: on means that night notifications
        // are suppressed.
        _disableNight = user->SettingIsActive(Type::DISABLED_LATE_AT_NIGHT);
        _se = user->GetVolume(Type::SE);
        _bgm = user->GetVolume(Type::BGM);
        _voice = user->GetVolume(Type::VOICE);
        // The toggle shows what the server keeps, not always "streaming".
        _isDownlaodMovie = SettingRules::IsDownloadMovie(*user);
    }
    Initialize();
    // _pageType is still NONE on a new page, so this call passes the same-tab check and really
    // opens the volume tab.
    TogglePage(PageType::VOLUME);
    // The page shows once the SDK has said whether the purchase alert is on. Without an SDK on
    // this device there is nothing to ask, and the page shows at once.
    if (!Platform::Payment::PaymentSdk::IsInstalled()) {
        setIsLoadingFinish(true);
        return;
    }
    // The answer may arrive after the page has been destroyed, so the callback holds a reference
    // it can test instead of a bare this.
    Engine::ObjectRef<SettingController> self(this);
    Orbix::OrbixManeger::Instance().PurchaseAlertSetting([self](bool alert, double) {
        if (!self) return;
        self->setIsLoadingFinish(true);
        if (auto* toggle = self->_purchaseAlert.Get()) {
            // The handler is attached: an answer that differs from the template is sent back.
            toggle->SetIsOn(alert);
            // Repeats the graphic update for the case where the answer equals the current state
            // and no change event is raised.
            ToggleGraphic(*toggle);
        }
    });
}

// Offers the download of all remaining data. The size decides both the text and whether the
// download button works: 5242880 bytes gives "5.0MB" and an enabled button, while 0 gives the
// "completed" text and a disabled one.
void SettingController::PartialDownload() {
    auto partial = Zelvin::Game::DownloadAssetManager::partial();
    const auto info = partial ? partial->CreateNeededDownloadAssetInfo() : std::nullopt;
    // Before the login chain has read the partial catalogue there is nothing to offer yet.
    const bool known = info.has_value();
    // Unknown counts as 0 here, which keeps the download button disabled, while the text still
    // tells the two cases apart.
    const std::int64_t size = known ? info->totalByteSize : 0;
    const std::string text = known ? SettingRules::BulkDownloadText(static_cast<std::uint64_t>(size))
                                   : SettingRules::BULK_DOWNLOAD_UNKNOWN;
    auto* popup = AC::Popup("一括ダウンロード", text);
    if (!popup) return;
    Engine::ObjectRef<::Popup> self(popup);
    PopupOptions options;
    options.size = PopupTypes::Size::L;
    // With automatic closing off, each button's delegate has to close the popup itself.
    options.allowAutoClose = false;
    options.cancelButtonTitle = "キャンセル";
    options.cancelButtonDelegate = [self] {
        if (self) self->Close();
    };
    options.okButtonTitle = "ダウンロード";
    options.okButtonDelegate = [self] {
        auto param = std::make_shared<SceneChangeParam::DownloadParam>();
        // Marks this as a download asked for from within the game, not the initial one.
        param->isInitial = false;
        param->hideSceneType = Zelvin::Game::Scene::HideSceneType::DISABLE;
        auto page = Engine::Resources::Load<Engine::TemplateAsset>(AppliSceneManager::DOWNLOAD_PAGE);
        AppliSceneManager::Instance()->AddPrefabScene(page, AppliSceneManager::DOWNLOAD_PAGE, param);
        if (self) self->Close();
    };
    popup->SetOptions(std::move(options));
    // The button list is checked after SetOptions has received both buttons; index 1 is the
    // download button, after cancel. The size test guards against a shorter list.
    if (popup->buttonList.size() > 1 && popup->buttonList[1]) popup->buttonList[1]->SetEnable(size > 0);
    popup->Open();
}

void SettingController::DestroyCache() {
    auto* popup = AC::Popup("キャッシュクリア", SettingRules::CACHE_CLEAR_WARNING);
    if (!popup) return;
    Engine::ObjectRef<SettingController> page(this);
    PopupOptions options;
    options.size = PopupTypes::Size::S;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [page] {
        // The cache is cleared even if the page has gone in the meantime; only the confirmation
        // popup needs the page.
        Zelvin::Game::DownloadAssetManager::Instance().DestoryCache();
        if (page) page->CompleteDestroyCaceh();
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

// Second step of the cache clearing. Its single button leads back to the top page, as the warning
// announced.
void SettingController::CompleteDestroyCaceh() {
    auto* popup = AC::Popup("キャッシュクリア", "キャッシュクリアしました");
    if (!popup) return;
    PopupOptions options;
    options.size = PopupTypes::Size::S;
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [] { AC::BackTopPage(); };
    popup->SetOptions(std::move(options));
    popup->Open();
}

// Listener of the purchase alert switch. The graphic follows the switch even without the SDK; no
// completion callback is passed, so unlike Toggle this has no rollback.
void SettingController::TogglePurchaseAlert(Engine::Toggle& toggle) {
    ToggleGraphic(toggle);
    if (Platform::Payment::PaymentSdk::IsInstalled())
        Orbix::OrbixManeger::Instance().UpdatePurchaseAlertSetting(toggle.IsOn(), nullptr);
}

// Shows one stored flag on two toggles, which therefore get opposite states. Setting them without
// notification keeps ToggleMovie from sending a request, which matters when this runs as part of a
// rollback.
void SettingController::ShowMovieType() {
    if (_movieDownload) _movieDownload->SetIsOnWithoutNotify(_isDownlaodMovie);
    if (_movieStreaming) _movieStreaming->SetIsOnWithoutNotify(!_isDownlaodMovie);
}

// Binds fields to controls. It adds listeners without removing earlier ones, so it must run once
// per page; a second run would make each change act twice. Unset references are skipped.
void SettingController::Initialize() {
    ShowMovieType();
    Engine::ObjectRef<SettingController> self(this);
    struct Tab {
        Engine::ObjectRef<Components::MemoryButton>& button;
        PageType type;
    };
    // The loop variable dies with the loop, so the listener copies the tab type instead of
    // referring to the struct.
    for (const Tab& tab :
         {Tab{_volumeButton, PageType::VOLUME}, Tab{_notificationButton, PageType::NOTIFICATION},
          Tab{_dataButton, PageType::DATA}}) {
        if (!tab.button) continue;
        tab.button->Initialize();
        if (auto* button = tab.button->GetGameObject()->GetComponent<ButtonBase>()) {
            button->onClick.AddListener([self, type = tab.type] {
                if (self) self->TogglePage(type);
            });
        }
    }
    struct Switch {
        Engine::ObjectRef<Engine::Toggle>& toggle;
        bool value;
        int type;
    };
    // The last number is the setting id that Toggle hands to SettingRequest.
    for (const Switch& s : {Switch{_apNoti, _activeAp, 1}, Switch{_bpNoti, _activeBp, 2},
                            Switch{_nightNoti, _disableNight, 3}}) {
        if (!s.toggle) continue;
        // The value is set silently and before the listener is added; a notifying call after it
        // would send the value straight back to the server. The graphic then has to be updated by
        // hand.
        s.toggle->SetIsOnWithoutNotify(s.value);
        ToggleGraphic(*s.toggle);
        Engine::ObjectRef<Engine::Toggle> toggle = s.toggle;
        s.toggle->onValueChanged.AddListener([self, toggle, type = s.type](bool) {
            if (self && toggle) self->Toggle(*toggle, type);
        });
    }
    struct Volume {
        Engine::ObjectRef<Engine::Slider>& slider;
        float value;
        void (SettingController::*change)(float);
    };
    // Each row pairs a slider and its loaded value with the method that applies it, so the three
    // volumes share one code path.
    for (const Volume& v : {Volume{_seSlider, _se, &SettingController::ChangeSE},
                            Volume{_bgmSlider, _bgm, &SettingController::ChangeBGM},
                            Volume{_voiceSlider, _voice, &SettingController::ChangeVoice}}) {
        // The silent set does not reach the change method, so it is called directly below. That
        // fills the percentage text and sets the sound manager's volume, even if the slider itself
        // is unset.
        if (v.slider) v.slider->SetValueWithoutNotify(v.value);
        (this->*v.change)(v.value);
        if (v.slider) {
            v.slider->onValueChanged.AddListener([self, change = v.change](float value) {
                if (self) (self.Get()->*change)(value);
            });
        }
    }
    if (_purchaseAlert) {
        Engine::ObjectRef<Engine::Toggle> alert = _purchaseAlert;
        _purchaseAlert->onValueChanged.AddListener([self, alert](bool) {
            if (self && alert) self->TogglePurchaseAlert(*alert);
        });
    }
}

// Opens one tab by first hiding the three pages and deactivating the three buttons, then enabling
// the chosen pair. Choosing the open tab again does nothing, and NONE leaves all of them hidden.
void SettingController::TogglePage(PageType type) {
    if (type == _pageType) return;
    _pageType = type;
    for (auto* page : {_volumePage.Get(), _notificationPage.Get(), _dataPage.Get()}) {
        if (page) page->SetActive(false);
    }
    for (auto* button : {_volumeButton.Get(), _notificationButton.Get(), _dataButton.Get()}) {
        if (button) button->Deactive();
    }
    Engine::GameObject* page = nullptr;
    Components::MemoryButton* button = nullptr;
    switch (type) {
        case PageType::VOLUME:
            page = _volumePage.Get();
            button = _volumeButton.Get();
            break;
        case PageType::NOTIFICATION:
            page = _notificationPage.Get();
            button = _notificationButton.Get();
            break;
        case PageType::DATA:
            page = _dataPage.Get();
            button = _dataButton.Get();
            break;
        case PageType::NONE:
            break;
    }
    if (page) page->SetActive(true);
    if (button) button->Active();
}

// Create has already set up the bars for the first appearance, so the first call only clears the
// flag. Later calls restore the title header, which another page may have changed.
void SettingController::OnInAnimationBegin() {
    if (_firestView) {
        _firestView = false;
        return;
    }
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.SetVisible(true, false);
        header.ChangeType(Components::HeaderType::Title);
        header.SetTitle(TITLE, Components::Header::TIPS_NONE);
    });
}

// Needs no page instance, so the rollback in Toggle can call it even after the page is gone.
void SettingController::ToggleGraphic(Engine::Toggle& toggle) {
    if (toggle.graphic) toggle.graphic->GetGameObject()->SetActive(toggle.IsOn());
}

// Runs after the toggle has changed, so IsOn is the new value and its negation is the one to
// restore. Switching on sends 1; if that fails, the toggle silently goes back to off.
void SettingController::Toggle(Engine::Toggle& toggle, int type) {
    ToggleGraphic(toggle);
    const bool on = toggle.IsOn();
    Engine::ObjectRef<Engine::Toggle> ref(&toggle);
    SettingRequest(type, on ? 1 : 0, {}, [ref, on] {
        if (!ref) return;
        // A notifying set would call Toggle again and send another request from inside the failure
        // handler.
        ref->SetIsOnWithoutNotify(!on);
        ToggleGraphic(*ref);
    });
}

// Applies the volume locally for every slider step without contacting the server. The field keeps
// the latest value for EndChangeSE to send.
void SettingController::ChangeSE(float value) {
    _se = value;
    SetText(_seText, value);
    Zelvin::Game::AppliSoundManager::Instance()->SetSeVolume(value);
}

void SettingController::ChangeBGM(float value) {
    _bgm = value;
    SetText(_bgmText, value);
    Zelvin::Game::AppliSoundManager::Instance()->SetBgmVolume(value);
}

void SettingController::ChangeVoice(float value) {
    _voice = value;
    SetText(_voiceText, value);
    Zelvin::Game::AppliSoundManager::Instance()->SetVoiceVolume(value);
}

// Sends the value last stored by ChangeSE as a whole percent, for example 0.45 as 45. No rollback
// is passed, so a failed request leaves the slider and the sound at the new level.
void SettingController::EndChangeSE() {
    SettingRequest(ID_SE, SettingRules::VolumeValue(_se), {}, {});
}
void SettingController::EndChangeBGM() {
    SettingRequest(ID_BGM, SettingRules::VolumeValue(_bgm), {}, {});
}
void SettingController::EndChangeVoice() {
    SettingRequest(ID_VOICE, SettingRules::VolumeValue(_voice), {}, {});
}

// The field changes before the request, so the old value is captured for the rollback. Going from
// streaming to download sends 1; on failure the flag returns to false and ShowMovieType selects
// streaming again.
void SettingController::ToggleMovie(bool download) {
    const bool before = _isDownlaodMovie;
    _isDownlaodMovie = download;
    Engine::ObjectRef<SettingController> self(this);
    SettingRequest(ID_MOVIE, download ? 1 : 0, {}, [self, before] {
        if (!self) return;
        self->_isDownlaodMovie = before;
        self->ShowMovieType();
    });
}

// Both callbacks may be empty and are tested before use. If the request cannot be created,
// rollback runs before this method returns, so callers must have finished their own changes first.
void SettingController::SettingRequest(int id, int value, std::function<void()> callback,
                                       std::function<void()> rollback) {
    auto created = AppliAPIManager::CreateRequest<API::SettingRequest>();
    if (!created.Ok()) {
        if (rollback) rollback();
        return;
    }
    auto request = created.Value();
    request->SetData({id, value});
    request->Send(
        [callback](const API::SettingResponse& response) {
            // The local user is updated before saving, so the saved data includes the server's
            // answer. Without this the next opening of the page would read the old value.
            if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
            (void)LocalData::Save();
            if (callback) callback();
        },
        [rollback](Zelvin::Networking::API::IAPIRequest&,
                   const Zelvin::Networking::API::APIErrorResponseData&) {
            if (rollback) rollback();
        });
}

}  // namespace Page
