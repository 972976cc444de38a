/*
 * Builds the settings page in code: a background, three tab buttons and three pages of controls,
 * with a SettingController on the root. The helpers create the parts and return the components,
 * which BuildSetting stores in the controller's references. It also binds what the controller does
 * not bind itself: slider releases, the movie toggles and the two data buttons. The controller
 * must be added first, since the references and listeners need it; its Create later loads the
 * values.
 */
#include "pages/menu/SettingTemplate.h"

#include <functional>
#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/EventInterfaces.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "pages/menu/SettingController.h"
#include "ui/ButtonBase.h"
#include "ui/MemoryButton.h"
#include "ui/TemplateParts.h"

namespace Page {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;

constexpr Vector2 CENTRE{0.5f, 0.5f};
const Color PLATE{1.0f, 1.0f, 1.0f, 0.95f};
// Shared by unselected tabs, switch boxes and slider tracks; a pink part on top marks the active
// or filled portion.
const Color OFF{0.8f, 0.76f, 0.8f, 1.0f};

// The end of a drag (or a tap) on a volume slider: the moment the volume is stored.
class SliderRelease : public Engine::Copyable<SliderRelease, Engine::Behaviour>,
                      public Engine::IPointerUpHandler {
public:
    std::function<void()> onRelease;
    void OnPointerUp(Engine::PointerEventData&) override {
        if (onRelease) onRelease();
    }
};

// The button gets an empty label because the visible text is a separate object, which the
// MemoryButton needs as its own reference together with the active image.
Components::MemoryButton* Tab(GameObject& root, const char* name, const char* label, float x) {
    auto* button = Button(root, name, {x, 200.0f}, {220.0f, 56.0f}, OFF, "");
    auto* memory = button->GetGameObject()->AddComponent<Components::MemoryButton>();
    auto* active = Panel(*button->GetGameObject(), "Active", CENTRE, {0.0f, 0.0f}, {220.0f, 56.0f}, PINK)
                       ->GetGameObject();
    memory->_activeImage = active;
    memory->_text =
        Label(*button->GetGameObject(), "Text", {0.0f, 0.0f}, {210.0f, 50.0f}, 22, Color::white(), label);
    return memory;
}

// Each page takes the same rectangle, so they overlap unless TogglePage keeps just one active.
GameObject* Page(GameObject& root, const char* name) {
    return Panel(root, name, CENTRE, {0.0f, -60.0f}, {1000.0f, 400.0f}, PLATE)->GetGameObject();
}

// A switch: its check mark is the graphic shown when on.
Engine::Toggle* Switch(GameObject& page, const char* name, const char* caption, float y) {
    Label(page, std::string(name) + "Caption", {-200.0f, y}, {500.0f, 50.0f}, 24, INK, caption,
          Engine::TextAnchor::MiddleLeft);
    auto* box = Panel(page, name, CENTRE, {300.0f, y}, {120.0f, 50.0f}, OFF);
    auto* toggle = box->GetGameObject()->AddComponent<Engine::Toggle>();
    auto* check = Panel(*box->GetGameObject(), "Check", CENTRE, {0.0f, 0.0f}, {120.0f, 50.0f}, PINK);
    Label(*check->GetGameObject(), "On", {0.0f, 0.0f}, {110.0f, 44.0f}, 22, Color::white(), "ON");
    // ToggleGraphic switches this object on and off. The "ON" label is its child and so appears
    // and vanishes with it.
    toggle->graphic = check;
    return toggle;
}

// Returns the slider and hands the percentage label back through text, so one call fills two of
// the controller's references.
Engine::Slider* VolumeSlider(GameObject& page, const char* name, const char* caption, float y,
                             Engine::ObjectRef<Engine::Text>& text) {
    Label(page, std::string(name) + "Caption", {-360.0f, y}, {200.0f, 50.0f}, 24, INK, caption,
          Engine::TextAnchor::MiddleLeft);
    auto* track = Panel(page, name, CENTRE, {40.0f, y}, {520.0f, 24.0f}, OFF);
    auto* slider = track->GetGameObject()->AddComponent<Engine::Slider>();
    auto* fill = Engine::GameObject::CreateUI("Fill", track->GetTransform());
    auto* rt = fill->GetTransform()->AsRect();
    // The fill starts with no width: both x anchors are 0 and the size delta is 0. The y anchors 0
    // and 1 stretch it over the track's full height, and the left pivot makes it grow to the
    // right.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({0.0f, 1.0f});
    rt->SetPivot({0.0f, 0.5f});
    rt->SetSizeDelta({0.0f, 0.0f});
    fill->AddComponent<Engine::Image>()->SetColor(PINK);
    slider->fillRect = rt;
    // Left empty here; the controller's change method writes the percentage when the page is
    // initialised.
    text = Label(page, std::string(name) + "Text", {380.0f, y}, {120.0f, 50.0f}, 24, PINK, "",
                 Engine::TextAnchor::MiddleRight);
    return slider;
}

}  // namespace

void BuildSetting(GameObject& root) {
    Root(root);
    Fill(root, PALE);
    auto* page = root.AddComponent<SettingController>();
    // The listeners below outlive this function, so they capture this testable reference and not
    // the raw page pointer.
    Engine::ObjectRef<SettingController> self(page);
    page->_volumeButton = Tab(root, "VolumeButton", "サウンド", -240.0f);
    page->_notificationButton = Tab(root, "NotificationButton", "通知", 0.0f);
    page->_dataButton = Tab(root, "DataButton", "データ", 240.0f);

    auto* volume = Page(root, "VolumePage");
    page->_bgmSlider = VolumeSlider(*volume, "BGM", "BGM", 110.0f, page->_bgmText);
    page->_seSlider = VolumeSlider(*volume, "SE", "SE", 10.0f, page->_seText);
    page->_voiceSlider = VolumeSlider(*volume, "Voice", "ボイス", -90.0f, page->_voiceText);
    page->_volumePage = volume;
    // Pairs a slider with the method that stores its volume, so one loop can bind all three.
    struct Release {
        Engine::Slider* slider;
        void (SettingController::*end)();
    };
    for (const Release& r : {Release{page->_bgmSlider.Get(), &SettingController::EndChangeBGM},
                             Release{page->_seSlider.Get(), &SettingController::EndChangeSE},
                             Release{page->_voiceSlider.Get(), &SettingController::EndChangeVoice}}) {
        // The handler sits on the slider's own object to receive its pointer-up. A drag may change
        // the value many times, but the volume is sent once, on release.
        r.slider->GetGameObject()->AddComponent<SliderRelease>()->onRelease = [self, end = r.end] {
            if (self) (self.Get()->*end)();
        };
    }

    auto* notification = Page(root, "NotificationPage");
    page->_apNoti = Switch(*notification, "ApNoti", "AP全回復のお知らせ", 120.0f);
    page->_bpNoti = Switch(*notification, "BpNoti", "BP全回復のお知らせ", 40.0f);
    page->_nightNoti = Switch(*notification, "NightNoti", "深夜（22時〜8時）は通知しない", -40.0f);
    page->_purchaseAlert = Switch(*notification, "PurchaseAlert", "購入時の確認アラート", -120.0f);
    page->_notificationPage = notification;

    auto* data = Page(root, "DataPage");
    Label(*data, "MovieCaption", {-300.0f, 130.0f}, {360.0f, 50.0f}, 24, INK, "ムービーの再生方法",
          Engine::TextAnchor::MiddleLeft);
    // The caption is empty because the shared caption above names the pair, and each box gets a
    // small caption of its own.
    page->_movieDownload = Switch(*data, "MovieDownload", "", 130.0f);
    // Switch places its box at x 300, where the streaming box stays. Moving this one to 120 puts
    // the 120 wide boxes side by side: 60 to 180 and 240 to 360, with a gap of 60.
    page->_movieDownload->GetTransform()->AsRect()->SetAnchoredPosition({120.0f, 130.0f});
    Label(*page->_movieDownload->GetGameObject(), "Caption", {0.0f, 40.0f}, {160.0f, 30.0f}, 18, INK,
          "ダウンロード");
    page->_movieStreaming = Switch(*data, "MovieStreaming", "", 130.0f);
    Label(*page->_movieStreaming->GetGameObject(), "Caption", {0.0f, 40.0f}, {160.0f, 30.0f}, 18, INK,
          "ストリーミング");
    // Only a toggle that turns on reports its type. If choosing one also turns the other off, that
    // second event is ignored and a single request goes out.
    auto bindMovie = [self](Engine::Toggle* toggle, bool download) {
        toggle->onValueChanged.AddListener([self, download](bool isOn) {
            if (self && isOn) self->ToggleMovie(download);
        });
    };
    bindMovie(page->_movieDownload.Get(), true);
    bindMovie(page->_movieStreaming.Get(), false);
    auto* bulk =
        Button(*data, "PartialDownloadButton", {-200.0f, -80.0f}, {360.0f, 72.0f}, PINK, "一括ダウンロード");
    bulk->onClick.AddListener([self] {
        if (self) self->PartialDownload();
    });
    auto* cache =
        Button(*data, "DestroyCacheButton", {200.0f, -80.0f}, {360.0f, 72.0f}, PINK, "キャッシュクリア");
    cache->onClick.AddListener([self] {
        if (self) self->DestroyCache();
    });
    page->_dataPage = data;
}

// Must run before the page is instantiated by name. The builder is passed uncalled, so no objects
// are created here.
void RegisterSettingTemplate() {
    Engine::Templates::Register(std::string(SETTING_TEMPLATE), BuildSetting);
}

}  // namespace Page
