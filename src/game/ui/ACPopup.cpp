/*
 * Opens popups, toasts, tips, the loading display and the header and footer bars, placing popups
 * and bars under the presenter's popup canvas. Templates are registered on first need, then
 * instantiated, filled and opened. The bars and the download overlay keep their state in function
 * statics, which ResetOverlays clears. The end of the code holds an optional log of call names
 * that the NoteStandInCall lines feed.
 */
#include <string>
#include <vector>

#include "Assets/TemplateAsset.h"
#include "Base/Debug.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "app/AC.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TipsMasterAccessor.h"
#include "masterdata/records/DTOTips.h"
#include "model/LocalData.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/PopupTemplates.h"
#include "ui/SimpleMessage.h"
#include "ui/UIPresenter.h"
#include "ui/ViewCardPop.h"
#include "ui/header/Header.h"
#include "ui/recovery/ApBpDiaRecoveryPopup.h"
#include "ui/recovery/RecoveryPopup.h"
#include "ui/tips/DownloadProgress.h"
#include "ui/tips/TipsController.h"

namespace {

// The installed screen presenter, put in place when another (or none) is installed.
UIPresenter& Presenter() {
    // The cast gives null both when nothing is installed and when the installed presenter is of
    // another type, so either case leads to Install.
    if (auto* installed = dynamic_cast<UIPresenter*>(AppPresenter::Installed())) return *installed;
    return UIPresenter::Install();
}

Engine::Transform* PopupParent() {
    return Presenter().PopupCanvas()->GetTransform();
}

// Each check looks for one name, so repeated calls register nothing twice. POPUP stands for the
// whole popup set: POPUP_FULL and POPUP_TAB are used on the strength of that one check.
void EnsureTemplates() {
    if (!Engine::Templates::Contains(PopupTemplates::POPUP)) PopupTemplates::Register();
    if (!Engine::Templates::Contains(Components::DownloadProgress::TEMPLATE))
        Components::DownloadProgress::RegisterTemplate();
    if (!Engine::Templates::Contains(Components::TipsController::TEMPLATE))
        Components::TipsController::RegisterTemplate();
    if (!Engine::Templates::Contains(SimpleMessage::TEMPLATE)) SimpleMessage::RegisterTemplate();
}

// One bar made from its bundle: the flag is set while the load runs and kept only on success.
struct BarState {
    bool created = false;
};
BarState& HeaderState() {
    static BarState state;
    return state;
}
BarState& FooterState() {
    static BarState state;
    return state;
}
Engine::ObjectRef<Components::DownloadProgress>& DownloadOverlay() {
    static Engine::ObjectRef<Components::DownloadProgress> overlay;
    return overlay;
}

constexpr int BAR_SORTING_ORDER = 500;

// The state is captured by reference in callbacks that may run later, so it must outlive the load;
// HeaderState and FooterState pass function statics.
template <class Bar, class ShowBar>
void CreateBar(BarState& state, std::string_view bundle, ShowBar show) {
    // A second call while the load is still running lands here too: it starts no other load, and
    // shows the bar only if there is an instance.
    if (state.created) {
        if (auto* bar = Bar::Instance()) show(*bar);
        return;
    }
    // Set before Load, so that a callback running at once can still clear it on failure; setting
    // it afterwards would overwrite that result.
    state.created = true;
    FacadeBundles::Load(
        std::string(bundle),
        [&state, show](const FacadeBundles::Data& data) {
            auto asset = FacadeBundles::Template(data);
            // On the overlay canvas, drawn over the pages and under the popups, kept across scenes.
            auto* go = asset ? Engine::Instantiate(*asset, PopupParent()) : nullptr;
            auto* bar = go ? go->GetComponent<Bar>() : nullptr;
            // The sorting order is set only on a canvas added here; a bar that brings its own
            // canvas keeps its settings.
            if (bar && !go->GetComponent<Engine::Canvas>()) {
                auto* canvas = go->AddComponent<Engine::Canvas>();
                canvas->overrideSorting = true;
                canvas->sortingOrder = BAR_SORTING_ORDER;
            }
            if (!bar) {
                // A bundle without the bar counts as a failed load.
                if (go) Engine::Object::Destroy(go);
                // Clearing the flag lets the next CreateHeader or CreateFooter call try the load
                // again.
                state.created = false;
                return;
            }
            show(*bar);
        },
        [&state](const std::string&) { state.created = false; });
}

}  // namespace

// Builds the popup and hands it the body; callers then set the options and open it. Inside AC the
// plain name Popup finds these methods, so the class has to be written ::Popup. Null means the
// popup could not be made and the body was not passed on.
Popup* AC::Popup(const std::string& title, Engine::GameObject* body, bool full) {
    EnsureTemplates();
    auto* opened = Engine::InstantiateAs<::Popup>(full ? PopupTemplates::POPUP_FULL : PopupTemplates::POPUP,
                                                  PopupParent());
    if (!opened) return nullptr;
    opened->Initialize(title, body);
    return opened;
}

Popup* AC::Popup(const std::string& title, const std::string& text) {
    // The text body is built before the other overload runs its own check, so the templates are
    // registered here first.
    EnsureTemplates();
    return Popup(title, PopupTemplates::CreateTextBody(text), false);
}

PopupTab* AC::PopupTab(const std::vector<std::string>& titles,
                       const std::vector<Engine::GameObject*>& bodies) {
    EnsureTemplates();
    auto* opened = Engine::InstantiateAs<::PopupTab>(PopupTemplates::POPUP_TAB, PopupParent());
    if (opened) opened->Initialize(titles, bodies);
    return opened;
}

void AC::SimpleMessage(const std::string& msg) {
    EnsureTemplates();
    if (auto* toast = Engine::InstantiateAs<::SimpleMessage>(::SimpleMessage::TEMPLATE, PopupParent()))
        toast->SetUI(msg);
}

void AC::ShowLoading() {
    Presenter().ShowLoading();
    NoteStandInCall("ShowLoading");
}

// Looks at the installed presenter without going through Presenter(), so hiding never installs one
// just to hide nothing.
void AC::HideLoading() {
    if (auto* installed = dynamic_cast<UIPresenter*>(AppPresenter::Installed())) installed->HideLoading();
    NoteStandInCall("HideLoading");
}

bool AC::IsLoadingShown() {
    auto* installed = dynamic_cast<UIPresenter*>(AppPresenter::Installed());
    return installed && installed->IsLoadingShown();
}

// The overlay is made on the first call and reused: HideDownloadProgress only hides it, and later
// calls show the same object.
void AC::ShowDownloadProgress() {
    auto& overlay = DownloadOverlay();
    if (!overlay) {
        EnsureTemplates();
        auto* go = Engine::Instantiate(Components::DownloadProgress::TEMPLATE);
        if (!go) return;
        // Keeps the overlay alive across scene changes, so a download can go on showing progress
        // while pages switch.
        Engine::Object::DontDestroyOnLoad(go);
        overlay = go->GetComponent<Components::DownloadProgress>();
    }
    if (auto* progress = overlay.Get()) progress->Show();
}

void AC::HideDownloadProgress() {
    if (auto* progress = DownloadOverlay().Get()) progress->Hide();
}

Components::DownloadProgress* AC::DownloadProgressOverlay() {
    return DownloadOverlay().Get();
}

void AC::CreateHeader() {
    CreateBar<Components::Header>(HeaderState(), Components::Header::TEMPLATE,
                                  [](Components::Header& bar) { bar.SetVisible(true, false); });
}

void AC::CreateFooter() {
    CreateBar<Footer>(FooterState(), Footer::TEMPLATE, [](Footer& bar) { bar.SetVisible(true); });
}

// True from the start of the load, not from the moment the bar exists; it falls back to false if
// the load fails.
bool AC::IsHeaderCreated() {
    return HeaderState().created;
}

bool AC::IsFooterCreated() {
    return FooterState().created;
}

// Clears the bar flags so the next create call loads afresh; the bar objects are not destroyed
// here. The download overlay is destroyed and its reference emptied, so the next show builds a new
// one.
void AC::ResetOverlays() {
    HeaderState().created = false;
    FooterState().created = false;
    if (auto* overlay = DownloadOverlay().Get()) Engine::Object::Destroy(overlay->GetGameObject());
    DownloadOverlay().Reset();
}

void AC::ShowTipsPopup(const std::vector<DTO::DTOTips>& tipsList, std::function<void()> callback) {
    EnsureTemplates();
    auto* body = Engine::Instantiate(Components::TipsController::TEMPLATE);
    auto* tips = body ? body->GetComponent<Components::TipsController>() : nullptr;
    // A viewer that cannot open still calls back: its caller may be waiting on the close.
    if (!tips) {
        // The template was instantiated but lacks the controller, so the object is removed before
        // giving up.
        if (body) Engine::Object::Destroy(body);
        if (callback) callback();
        return;
    }
    auto* popup = Popup("", body, false);
    if (!popup) {
        // No popup took the body over, so it has to be destroyed here.
        Engine::Object::Destroy(body);
        if (callback) callback();
        return;
    }
    // The controller gets its popup before Initialize and Open run.
    tips->popup = popup;
    PopupOptions options;
    options.cancelButtonTitle = "閉じる";
    options.showTitle = false;
    options.size = PopupTypes::Size::L;
    Engine::ObjectRef<::Popup> self(popup);
    // Runs after the closing animation. The popup may be gone by then, hence the reference check,
    // but the callback runs either way.
    options.closeAnimationEndDelegate = [self, callback] {
        if (auto* p = self.Get()) p->Close();
        if (callback) callback();
    };
    popup->SetOptions(std::move(options));
    tips->Initialize(tipsList);
    tips->Open();
}

// Gathers the tips of one page type and passes them to the other overload. With isCheckFirstAccess
// a type is shown once: if the stored list is {1}, a call for type 3 stores {1, 3} and goes on,
// and the next call for 3 returns at the search. Without the flag, the list is neither read nor
// changed.
void AC::ShowTipsPopup(Zelvin::Game::EnumList::TipsPageType tipsPageType, bool isCheckFirstAccess,
                       std::function<void()> callback) {
    const int pageType = static_cast<int>(tipsPageType);
    if (isCheckFirstAccess) {
        auto& shown = LocalData::showTipsPageTypes;
        // The stored list may not exist yet, and the search below needs one.
        if (!shown) shown = std::make_shared<std::vector<int>>();
        if (std::find(shown->begin(), shown->end(), pageType) != shown->end()) return;
        shown->push_back(pageType);
        (void)LocalData::Save();
    }
    std::vector<DTO::DTOTips> list;
    for (const auto& tip : Zelvin::Game::MasterDataAccessor::tips->All()) {
        if (tip.pageType == pageType) list.push_back(tip);
    }
    ShowTipsPopup(list, std::move(callback));
}

AC::RenewStep& AC::ResourceRenewStep() {
    static RenewStep step;
    return step;
}

void AC::PopupResourceRenew() {
    NoteStandInCall("PopupResourceRenew");
    auto* popup = Popup("リソース更新", "リソース更新あります");
    if (!popup) return;
    Engine::ObjectRef<::Popup> self(popup);
    PopupOptions options;
    options.cancelButtonTitle = "";
    options.okButtonTitle = "OK";
    // The step is looked up when the button is pressed, so one installed after the popup opened is
    // still used.
    options.okButtonDelegate = [self] {
        auto& step = ResourceRenewStep();
        if (!step) {
            Engine::Debug::LogWarning("resource renewal: no renewal step installed");
            return;
        }
        // The step receives a function that closes the popup, and so decides when it closes. With
        // no step installed, the press only logs a warning and the popup stays.
        step([self] {
            if (auto* p = self.Get()) p->Close();
        });
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void AC::ShowRecoveryPopup(Zelvin::Game::EnumList::RecoveryItem recovery) {
    EnsureTemplates();
    // EnsureTemplates does not cover the recovery templates, so they get their own check.
    if (!Engine::Templates::Contains(Components::ApBpDiaRecoveryPopup::TEMPLATE))
        Components::RegisterRecoveryPopupTemplates();
    (void)Components::OpenRecoveryPopup(recovery, PopupParent());
}

void AC::ViewCardImage(const std::string& cardMstId) {
    if (!Engine::Templates::Contains(ViewCardPop::TEMPLATE)) ViewCardPop::RegisterTemplate();
    auto* viewer = Engine::InstantiateAs<ViewCardPop>(ViewCardPop::TEMPLATE, PopupParent());
    if (!viewer) {
        Engine::Debug::LogWarning("ViewCardImage: no card viewer");
        return;
    }
    viewer->SetCard(cardMstId);
}

namespace {

bool& RecordingStandInCalls() {
    static bool on = false;
    return on;
}

}  // namespace

// Empties the log whether recording is turned on or off, so names must be read before switching it
// off.
void AC::RecordStandInCalls(bool on) {
    RecordingStandInCalls() = on;
    StandInCalls().clear();
}

std::vector<std::string>& AC::StandInCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// Names are added in call order with repeats kept; while recording is off nothing is stored.
void AC::NoteStandInCall(const char* name) {
    if (RecordingStandInCalls()) StandInCalls().emplace_back(name);
}
