/*
 * Runs the gacha top page: it fetches the notices, works out which gachas to offer, downloads
 * their pictures and then builds the carousel and the buttons. Choosing a logo sets
 * _currentGachaId and redraws everything through DisplayGachaUiBy. A draw button leads to a
 * confirmation popup, from there to a request, and then to the animation page or the friend
 * result. _drawing bars a second request while one is running, and callbacks test an ObjectRef to
 * the page because they may outlive it.
 */
#include "pages/gacha/GachaTopScene.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/Config.h"
#include "app/TimerManager.h"
#include "front/AppliAPIManager.h"
#include "model/DateTimeUtil.h"
#include "model/LocalData.h"
#include "model/Shop.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/GachaDraw.h"
#include "net/api/messages/IntroductionRequest.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "pages/gacha/GachaConfirmPopup.h"
#include "pages/gacha/GachaExecuteButton.h"
#include "pages/gacha/GachaFriendPopup.h"
#include "pages/gacha/GachaPickupPopup.h"
#include "pages/gacha/GachaPossessionCurrenciesView.h"
#include "pages/gacha/GachaRatePopup.h"
#include "pages/gacha/GachaSelectScroller.h"
#include "pages/gacha/GachaStaticData.h"
#include "pages/gacha/GachaTicketPopup.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/CardParam.h"
#include "scene/params/FriendParam.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"
#include "ui/webview/WebViewPopup.h"
#include "ui/webview/WebViewTemplates.h"

namespace Page::Gacha {
namespace {

using Detail = GachaMasterManager::DTOGachaDetail;

// Loads one sprite into an image. If the load fails, holds no sprite or ends after the image is
// gone, nothing changes and the image keeps its previous picture.
void SetPicture(const std::string& bundle, const Engine::ObjectRef<Engine::Image>& target, bool nativeSize) {
    FacadeBundles::Load(
        bundle,
        [target, nativeSize](const FacadeBundles::Data& data) {
            auto* image = target.Get();
            auto sprite = FacadeBundles::FirstSprite(data);
            if (!image || !sprite) return;
            image->SetSprite(sprite);
            if (nativeSize) image->SetNativeSize();
        },
        [](const std::string&) {});
}

void ShowButton(const Engine::ObjectRef<ButtonBase>& button, bool shown) {
    if (auto* live = button.Get()) live->GetGameObject()->SetActive(shown);
}

// Packs a draw into the parameter that the following pages take; GachaResultScene reads both of
// these fields.
std::shared_ptr<SceneChangeParam::GachaParam> DrawParam(
    std::shared_ptr<API::Gacha::GachaDrawResponse> response, const Detail& option) {
    auto param = std::make_shared<SceneChangeParam::GachaParam>();
    param->gachaDrawResponse = std::move(response);
    param->gachaDetail = option;
    return param;
}

void ChangePage(const std::string& name, Zelvin::Game::Scene::TransferParamPtr param) {
    if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(name, std::move(param));
}

}  // namespace

// One download function shared by all instances. While it is empty, Initialize uses
// AppliDownloadAssetManager; once set, it replaces that manager. Being a reference, the result can
// be assigned to.
GachaTopScene::BundleDownload& GachaTopScene::bundleDownload() {
    static BundleDownload download;
    return download;
}

// Loading ends only after the notices have arrived, the bundles are there and the UI is built. The
// flag is raised by the callback given to Initialize.
void GachaTopScene::Create(std::shared_ptr<Param> param) {
    setIsLoadingFinish(false);
    Engine::ObjectRef<GachaTopScene> self(this);
    auto created = AppliAPIManager::CreateRequest<API::Gacha::GetInformation>();
    if (!created.Ok()) return;
    created.Value()->Send(
        [self, param](const API::Gacha::GachaInfoResponse& response) {
            auto* page = self.Get();
            if (!page) return;
            // Kept for the detail button, which looks up the notice of the gacha on show.
            page->_informationList = response.Information;
            page->Initialize(param, [self] {
                if (auto* live = self.Get()) live->setIsLoadingFinish(true);
            });
        },
        {});
}

void GachaTopScene::Initialize(std::shared_ptr<Param> param, Callback callback) {
    _gachaMasterManager = std::make_unique<GachaMasterManager>();
    // The list is rebuilt from scratch in the manager's sort order; its positions are the
    // carousel's indices.
    _gachaIdList.clear();
    for (const auto& gacha : _gachaMasterManager->SortedGachaList())
        if (IsDisplayingGacha(gacha.id)) _gachaIdList.push_back(gacha.id);
    std::vector<std::string> bundles;
    // Three bundles per gacha are fetched ahead, so two gachas give six paths. DisplayGachaUiBy
    // and the carousel cells load the same paths later.
    for (const int id : _gachaIdList) {
        bundles.push_back(GachaStaticData::GetGachaLogoAssetBundlePath(id));
        bundles.push_back(GachaStaticData::GetGachaImageAssetBundlePath(id));
        bundles.push_back(GachaStaticData::GetGachaBackgroundAssetBundlePath(id));
    }
    // Both download routes end in this one function, which gives up without running the callback
    // if the page is gone.
    auto build = [self = Engine::ObjectRef<GachaTopScene>(this), param, callback = std::move(callback)] {
        auto* page = self.Get();
        if (!page) return;
        page->CreateUi(param);
        if (callback) callback();
    };
    if (auto& download = bundleDownload()) {
        download(bundles, build);
    } else {
        AppliDownloadAssetManager::Instance().DownloadBundle(
            bundles,
            [build](const std::map<std::string, Zelvin::Networking::DownloadAsset::DownloadBundleInfo>&) {
                build();
            },
            true);
    }
}

// The beginner gacha ends BEGINNER_DAYS after the user finished the tutorial. Without a user, or
// with a missing or unreadable date, the result is a default DateTime.
Engine::DateTime GachaTopScene::BeginnerLimit() {
    const User* user = LocalData::User.get();
    const auto end = user && user->tutorialAt ? Engine::DateTime::TryParse(*user->tutorialAt) : std::nullopt;
    return end ? end->AddDays(BEGINNER_DAYS) : Engine::DateTime{};
}

bool GachaTopScene::IsDisplayingGacha(int gachaId) const {
    return _gachaMasterManager && IsDisplayingGacha(*_gachaMasterManager, gachaId);
}

// Decides whether a gacha is on offer now. The order matters: a user in the tutorial sees just the
// tutorial gacha, whatever its term or options, and other users never see it.
bool GachaTopScene::IsDisplayingGacha(const GachaMasterManager& manager, int gachaId) {
    const DTO::DTOGacha& gacha = manager.GetGachaBy(gachaId);
    // An id of 0 marks a gacha that the manager did not find.
    if (gacha.id == 0) return false;
    const User* user = LocalData::User.get();
    const bool tutorialGacha = gacha.type == GACHA_TYPES_STRING_TUTORIAL;
    if (user && user->IsTutorial()) return tutorialGacha;
    if (tutorialGacha) return false;
    // The beginner gacha follows the user's own limit in place of startAt and endAt. The limit
    // itself still counts as open.
    if (gacha.type == GACHA_TYPES_STRING_BEGINNER) {
        if (Zelvin::Game::GameDateTime::Now() > BeginnerLimit()) return false;
    } else if (!Utils::DateTimeUtil::IsInTerm(gacha.startAt, gacha.endAt)) {
        return false;
    }
    const auto options = manager.GetGachaDetailListBy(gachaId);
    if (options.empty()) return false;
    // One usable option is enough. A gacha whose options all take tickets alone is hidden from a
    // user who holds none of them, while a single option payable otherwise keeps it visible.
    return std::any_of(options.begin(), options.end(), [user](const Detail& option) {
        return !GachaMasterManager::IsTicketOnlyGachaDetail(option) ||
               (user && user->GetTicketNumBy(option.ticketId) > 0);
    });
}

// Writes month and day without leading zeros, the weekday and the time, as in "7/5(土) 18:00" for a
// Saturday. DAYS begins with Sunday, so DayOfWeek has to count from Sunday as 0.
std::string GachaTopScene::TermText(const Engine::DateTime& at) {
    static constexpr const char* DAYS[] = {"日", "月", "火", "水", "木", "金", "土"};
    const int day = static_cast<int>(at.DayOfWeek());
    return std::to_string(at.Month()) + "/" + std::to_string(at.Day()) + "(" + DAYS[day % 7] + ") " +
           at.ToString("HH:mm");
}

void GachaTopScene::CreateUi(std::shared_ptr<Param> param) {
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::Home), TITLE, true);
    // Bound before the test for an empty list, so the purchase log and terms buttons work even
    // when there is no gacha to show.
    PageKit::Bind(_gachaDetailButton.Get(), *this, &GachaTopScene::OnClickDetailButton);
    PageKit::Bind(_diaPurchasedLogButton.Get(), *this, &GachaTopScene::OnClickPurchaseLogButton);
    PageKit::Bind(_ticketExpirationDateButton.Get(), *this, &GachaTopScene::OnClickTicketExpirationButton);
    PageKit::Bind(_termsOfUseButton.Get(), *this, &GachaTopScene::OnClickTermsButton);

    if (_gachaIdList.empty()) {
        ShowEmpty();
        return;
    }
    if (auto* empty = _noGachaView.Get()) empty->SetActive(false);
    if (auto* view = _gachaView.Get()) view->SetActive(true);
    int start = 0;
    // Looks for the gacha the caller asked for, such as the one just drawn. If it is not on offer,
    // the page starts on the first entry.
    if (param)
        for (std::size_t i = 0; i < _gachaIdList.size(); ++i)
            if (_gachaIdList[i] == param->initialGachaId) start = static_cast<int>(i);
    _currentGachaId = _gachaIdList[static_cast<std::size_t>(start)];
    if (auto* carousel = _gachaSelectScroller.Get()) {
        carousel->SetData(_gachaIdList, start);
        // The token is kept because OnDestroy removes this one listener by it.
        _selectionToken = carousel->OnChangeSelectedGachaIdEvent.AddListener(
            [self = Engine::ObjectRef<GachaTopScene>(this)](int gachaId) {
                if (auto* page = self.Get()) page->OnChangeSelectedGachaId(gachaId);
            });
    }
    // SetData announces no selection for its starting index, so the first gacha is drawn by this
    // direct call.
    DisplayGachaUiBy(_currentGachaId);
}

// Nothing on offer (every gacha out of term, say): a note instead of a gacha, and no draw buttons.
void GachaTopScene::ShowEmpty() {
    // With the ticket id at 0 the expiry popup cannot open, and no gacha counts as selected.
    _currentGachaId = 0;
    _currentTicketId = 0;
    if (auto* view = _gachaView.Get()) view->SetActive(false);
    if (auto* empty = _noGachaView.Get()) empty->SetActive(true);
    for (auto& button : _gachaExecuteButtonCaches)
        if (auto* live = button.Get()) live->GetGameObject()->SetActive(false);
    for (const auto* button : {&_gachaDetailButton, &_ticketExpirationDateButton})
        ShowButton(*button, false);
}

void GachaTopScene::OnChangeSelectedGachaId(int gachaId) {
    _currentGachaId = gachaId;
    DisplayGachaUiBy(gachaId);
}

// Chooses which balance the page shows: friend points for the friend gacha, tickets if every
// option takes nothing else, and diamonds otherwise.
CurrencyTypes GachaTopScene::GetPossessionCurrencyInfoType(const DTO::DTOGacha& gacha,
                                                           const std::vector<DTOGachaDetail>& options) const {
    if (gacha.type == GACHA_TYPES_STRING_FRIEND) return CurrencyTypes::FRIEND_POINT;
    // all_of is true for an empty list, so without the first test a gacha with no options would
    // count as ticket only.
    const bool ticketOnly =
        !options.empty() && std::all_of(options.begin(), options.end(), [](const Detail& o) {
            return GachaMasterManager::IsTicketOnlyGachaDetail(o);
        });
    return ticketOnly ? CurrencyTypes::TICKET : CurrencyTypes::BOTH_DIA;
}

// Redraws the whole page for one gacha. It also runs after a friend draw, so it has to set each
// part anew and not rely on what was shown before.
void GachaTopScene::DisplayGachaUiBy(int gachaId) {
    if (!_gachaMasterManager) return;
    const DTO::DTOGacha& gacha = _gachaMasterManager->GetGachaBy(gachaId);
    const auto options = _gachaMasterManager->GetGachaDetailListBy(gachaId);
    // Kept for the pickup tab of the detail popup; the first option's bundle stands for the gacha.
    if (!options.empty()) _oddsReward1_9 = GachaMasterManager::GetGachaOddsReward(options.front().bundleId);

    SetPicture(GachaStaticData::GetGachaLogoAssetBundlePath(gachaId), _gachaLogoImage, false);
    // The main picture alone takes its own size; the logo and the background keep the size of
    // their frames.
    SetPicture(GachaStaticData::GetGachaImageAssetBundlePath(gachaId), _gachaImage, true);
    SetPicture(GachaStaticData::GetGachaBackgroundAssetBundlePath(gachaId), _gachaBackgroundImage, false);
    if (auto* text = _gachaDescriptionText.Get()) text->SetText(AC::ReplaceNewlineCode(gacha.description));

    const bool termShown = gacha.isTermHidden != 1;
    if (auto* term = _termLimitView.Get()) term->SetActive(termShown);
    if (termShown) {
        // The beginner gacha shows the user's own limit, the same one IsDisplayingGacha tests.
        // Others show endAt, or a default DateTime if it cannot be parsed.
        Engine::DateTime end{};
        if (gacha.type == GACHA_TYPES_STRING_BEGINNER) {
            end = BeginnerLimit();
        } else if (auto parsed = Engine::DateTime::TryParse(gacha.endAt)) {
            end = *parsed;
        }
        if (auto* text = _termLimitText.Get()) text->SetText(TermText(end));
    }

    const bool friendGacha = gacha.type == GACHA_TYPES_STRING_FRIEND;
    ShowButton(_gachaDetailButton, !friendGacha);
    ShowButton(_ticketExpirationDateButton, !friendGacha);
    ShowButton(_diaPurchasedLogButton, !friendGacha);
    // The first option with a ticket decides which ticket the expiry button and the ticket balance
    // refer to; 0 means there is none.
    _currentTicketId = 0;
    for (const auto& option : options)
        if (option.ticketId > 0) {
            _currentTicketId = option.ticketId;
            break;
        }
    ShowButton(_ticketExpirationDateButton, !friendGacha && _currentTicketId > 0);

    const CurrencyTypes possession = GetPossessionCurrencyInfoType(gacha, options);
    const User* user = LocalData::User.get();
    if (auto* view = _possessionCurrenciesView.Get(); view && user) {
        switch (possession) {
            case CurrencyTypes::FRIEND_POINT:
                view->DisplayFriendPointInfo(user->friend_);
                break;
            case CurrencyTypes::TICKET:
                view->DisplayTicketInfo(_currentTicketId, user->GetTicketNumBy(_currentTicketId));
                break;
            default:
                view->DisplayDiaInfo(user->PaidDiamond(), user->FreeDiamond());
                break;
        }
    }

    // Buttons are reused between gachas. All are hidden first, so going from three options to two
    // does not leave the third button on screen.
    for (auto& button : _gachaExecuteButtonCaches)
        if (auto* live = button.Get()) live->GetGameObject()->SetActive(false);
    std::vector<Detail> shown;
    // A step gacha shows the user's current step together with the options of step 0, which belong
    // to no step.
    if (gacha.type == GACHA_TYPES_STRING_STEP) {
        int highest = 0;
        long long drawn = 0;
        for (const auto& option : options) {
            highest = std::max(highest, option.step);
            // Only numbered steps advance the count, and a negative count is taken as 0.
            if (option.step >= 1 && user)
                drawn += std::max(0, user->GetGachaPulledCountBy(gachaId, option.id));
        }
        // With steps 1 to 3 and one draw made, this is min(3, 1 + 1) = 2. After five draws it
        // stays at 3, the last step.
        const int current = static_cast<int>(std::min<long long>(highest, 1 + drawn));
        for (const auto& option : options)
            if (option.step == 0 || option.step == current) shown.push_back(option);
    } else {
        shown = options;
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        CreateGachaExecuteButton(i, shown[i], possession);
}

// Returns the button at `index`, creating the ones still lacking, and shows it with the given
// option. The result is null if the template or the area is not set, or if a copy cannot be made.
GachaExecuteButton* GachaTopScene::CreateGachaExecuteButton(std::size_t index, const DTOGachaDetail& option,
                                                            CurrencyTypes possessionCurrency) {
    Engine::ObjectRef<GachaTopScene> self(this);
    while (_gachaExecuteButtonCaches.size() <= index) {
        if (!_gachaExecuteButtonTemplate || !_gachaExecuteButtonArea) return nullptr;
        auto* made =
            Engine::Instantiate(_gachaExecuteButtonTemplate->GetGameObject(), _gachaExecuteButtonArea.Get());
        auto* button = made ? made->GetComponent<GachaExecuteButton>() : nullptr;
        if (!button) return nullptr;
        made->SetName("GachaExecuteButton " + std::to_string(_gachaExecuteButtonCaches.size()));
        made->SetActive(false);
        // The listener is added once, when the button is made. The option arrives with the event,
        // so SetData can give the button another one without a new listener. Token and button are
        // pushed as a pair, which keeps their indices equal for OnDestroy.
        _buttonTokens.push_back(button->OnClickButtonEvent.AddListener([self](DTOGachaDetail clicked) {
            if (auto* page = self.Get()) page->OnClickGachaExecuteButton(std::move(clicked));
        }));
        _gachaExecuteButtonCaches.emplace_back(button);
    }
    auto* button = _gachaExecuteButtonCaches[index].Get();
    if (!button) return nullptr;
    button->GetGameObject()->SetActive(true);
    button->SetData(option, possessionCurrency);
    return button;
}

void GachaTopScene::OnDestroy() {
    if (auto* carousel = _gachaSelectScroller.Get())
        carousel->OnChangeSelectedGachaIdEvent.RemoveListener(_selectionToken);
    // Token i belongs to button i. Buttons that are already gone are passed over.
    for (std::size_t i = 0; i < _gachaExecuteButtonCaches.size() && i < _buttonTokens.size(); ++i)
        if (auto* button = _gachaExecuteButtonCaches[i].Get())
            button->OnClickButtonEvent.RemoveListener(_buttonTokens[i]);
}

// Opens the confirmation for a draw and chooses what OK does from the currency and the balance.
// Without user data, or while an earlier popup is still active, the tap does nothing.
void GachaTopScene::OnClickGachaExecuteButton(DTOGachaDetail option) {
    const User* user = LocalData::User.get();
    if (!user || (gachaPopup && gachaPopup->GetGameObject()->ActiveSelf())) return;
    const CurrencyTypes currency = GachaMasterManager::GetConsumingCurrencyTypeBy(option);
    const std::string text = Engine::Format(
        currency == CurrencyTypes::TICKET ? CONFIRM_TICKET_FORMAT : CONFIRM_FORMAT, option.times);
    const int balance = GachaMasterManager::BalanceOf(*user, currency, option);
    const int cost = GachaMasterManager::CostOf(currency, option);
    // A balance equal to the cost is enough.
    const bool shortage = balance < cost;
    // Free card slots must cover the draw: with room for 100 and 95 held, a draw of 10 is refused
    // because 5 < 10, while with 90 held it goes ahead. Friend point draws skip this test, and a
    // user short of currency gets the confirmation popup with its shortage button instead.
    if (!shortage && currency != CurrencyTypes::FRIEND_POINT &&
        user->card - static_cast<int>(user->Card.size()) < option.times) {
        CardPossessionLimitPopup();
        return;
    }
    if (!_gachaConfirmPopup) return;
    auto* body = Engine::Instantiate(_gachaConfirmPopup->GetGameObject(), nullptr);
    if (auto* confirm = body ? body->GetComponent<GachaConfirmPopup>() : nullptr)
        confirm->SetData(option, text, currency, balance, cost);

    Engine::ObjectRef<GachaTopScene> self(this);
    PageKit::PopupLayout layout;
    layout.size = PopupTypes::Size::M;
    layout.allowAutoClose = false;
    const bool tutorial = option.type == GachaTypes::TUTORIAL;
    // The tutorial draw cannot be cancelled, so its popup offers OK alone.
    if (!tutorial) layout.cancel = PageKit::Cancel();
    const bool diamonds = currency == CurrencyTypes::PAID_DIA || currency == CurrencyTypes::BOTH_DIA;
    // The tutorial comes first, so its OK does not depend on the balance. After it, a shortage
    // turns OK into a way to get more: the diamond shop or the friend page. A shortage of tickets
    // has no such way, and layout.ok is not set.
    if (tutorial) {
        layout.ok = PageKit::Ok([self, option] {
            if (auto* page = self.Get()) page->ReportTutorialDraw(option);
        });
    } else if (shortage && diamonds) {
        layout.ok = PageKit::Ok([] { AC::PurchasePopup(); }, BUY_DIAMOND);
    } else if (shortage && currency == CurrencyTypes::FRIEND_POINT) {
        layout.ok = PageKit::Ok(
            [] { PageKit::Go("friend", std::make_shared<SceneChangeParam::FriendParam>()); }, TO_FRIENDS);
    } else if (!shortage) {
        layout.ok = PageKit::Ok([self, option, currency] {
            if (auto* page = self.Get()) page->Draw(option, currency);
        });
    }
    layout.onOpened = [self] {
        if (auto* page = self.Get()) page->gachaPopupOpenEnd.Invoke();
    };
    gachaPopup = PageKit::OpenBody(CONFIRM_TITLE, body, std::move(layout));
}

void GachaTopScene::Draw(const DTOGachaDetail& option, CurrencyTypes currency) {
    // One draw per confirmation, however often OK is pressed.
    if (_drawing) return;
    // The flag is set only once the request exists, because a failure to create it returns with no
    // callback left to clear the flag.
    auto created = AppliAPIManager::CreateRequest<API::Gacha::GachaDraw>();
    if (!created.Ok()) return;
    _drawing = true;
    created.Value()->SetData(
        {option.parentGachaId, option.id, GachaMasterManager::ConsumeAssetIdOf(currency)});
    Engine::ObjectRef<GachaTopScene> self(this);
    created.Value()->Send(
        [self, option, currency](const API::Gacha::GachaDrawResponse& response) {
            auto* page = self.Get();
            if (!page) return;
            page->_drawing = false;
            // The copy is owned by the callbacks and page parameters that use it later, so it does
            // not depend on how long `response` lives.
            auto copy = std::make_shared<API::Gacha::GachaDrawResponse>(response);
            // Friend draws stay on this page and show their result on its own canvas; the others
            // move on to the animation page.
            if (currency == CurrencyTypes::FRIEND_POINT) {
                page->ShowFriendResult(std::move(copy));
                return;
            }
            ChangePage("gacha_animation", DrawParam(std::move(copy), option));
        },
        [self](Zelvin::Networking::API::IAPIRequest&, const Zelvin::Networking::API::APIErrorResponseData&) {
            if (auto* page = self.Get()) page->_drawing = false;
        });
}

// The tutorial draw goes through the introduction request, not the draw request, and reports the
// step GACHA_END_STEP. It shares _drawing with Draw, so the two cannot overlap.
void GachaTopScene::ReportTutorialDraw(const DTOGachaDetail& option) {
    if (_drawing) return;
    auto created = AppliAPIManager::CreateRequest<API::IntroductionRequest>();
    if (!created.Ok()) return;
    _drawing = true;
    created.Value()->SetData({GACHA_END_STEP, 0});
    Engine::ObjectRef<GachaTopScene> self(this);
    created.Value()->Send(
        [self, option](const API::IntroductionResponse& response) {
            if (auto* page = self.Get()) page->_drawing = false;
            // The answer is recast as a draw response, so the pages that follow can take it like a
            // normal draw. The option keeps its tutorial type, by which GachaResultScene::Close
            // picks the tutorial's home.
            auto draw = std::make_shared<API::Gacha::GachaDrawResponse>();
            draw->User = response.User;
            draw->Reward = response.Reward;
            draw->Gacha = response.Gacha;
            ChangePage("tutorial/gacha_animation", DrawParam(std::move(draw), option));
        },
        [self](Zelvin::Networking::API::IAPIRequest&, const Zelvin::Networking::API::APIErrorResponseData&) {
            if (auto* page = self.Get()) page->_drawing = false;
        });
}

void GachaTopScene::ShowFriendResult(std::shared_ptr<API::Gacha::GachaDrawResponse> response) {
    auto* canvas = _gachaFriendCanvas.Get();
    if (!canvas) return;
    // The popup is made on the first friend draw and kept for later ones; Create then gives it the
    // new response.
    if (!_gachaFriendPopup && _gachaFriendPopupTemplate) {
        auto* made = Engine::Instantiate(_gachaFriendPopupTemplate->GetGameObject(), canvas->GetTransform());
        _gachaFriendPopup = made ? made->GetComponent<GachaFriendPopup>() : nullptr;
        if (made) made->SetActive(true);
    }
    canvas->SetActive(true);
    auto* popup = _gachaFriendPopup.Get();
    if (!popup) return;
    Engine::ObjectRef<GachaTopScene> self(this);
    popup->Create(response, [self, response] {
        // Runs before the page test, so the user's new data is stored even if the page is gone. It
        // also has to precede the redraw below, which reads the friend points from LocalData.
        if (response && response->User && LocalData::User) LocalData::User->UpdateValue(response->User);
        auto* page = self.Get();
        if (!page) return;
        page->DisplayGachaUiBy(page->_currentGachaId);
        if (auto* live = page->_gachaFriendCanvas.Get()) live->SetActive(false);
    });
}

// Explains that the card slots are full. While the slot extension can still be bought, OK leads to
// its purchase; once its limit is reached, the text drops that advice and OK opens the card list.
void GachaTopScene::CardPossessionLimitPopup() {
    const DTO::DTOShopItem item = Logic::Shop::GetCardPossessionLimitExtendItem();
    const bool over = LocalData::User && LocalData::User->IsOverShopItemPurchaseLimit(item);
    std::string text = "カード所持枠がいっぱいになるため、ガチャを引けません\n\n";
    text +=
        over ? "お別れまたは王子開花をして、\n" : "カード所持枠を増やすか、お別れまたは王子開花をして、\n";
    text += "カード所持枠に空きをつくってからガチャを引いてください";
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.cancel = PageKit::Cancel();
    if (over) {
        // The mask and the view type are set so that the list opens as a plain card list under
        // "card".
        layout.ok = PageKit::Ok(
            [] {
                auto param = std::make_shared<SceneChangeParam::CardParam>();
                param->PageType = SceneChangeParam::CardParam::ViewType::LIST;
                param->changeSceneMask = "card";
                PageKit::Go("cardlist", param);
            },
            "カード育成");
    } else {
        layout.ok = PageKit::Ok([id = item.id] { AC::ShopConfirmPopup(id, {}, {}); }, "カード所持枠購入");
    }
    PageKit::OpenText(CAPACITY_TITLE, text, std::move(layout));
}

void GachaTopScene::OnClickPurchaseLogButton() {
    AC::ShowShopHistoryPopup();
}

void GachaTopScene::OnClickTermsButton() {
    AC::ShowRowAttentionPopup();
}

namespace {

// Copies a popup body from its template and returns the wanted component, or null if the template
// is not set, the copy fails or the component is missing. Callers leave out the tab or the popup
// in that case.
template <class Body>
Body* MakeBody(const Engine::ObjectRef<Body>& from) {
    if (!from) return nullptr;
    auto* made = Engine::Instantiate(from->GetGameObject(), nullptr);
    return made ? made->template GetComponent<Body>() : nullptr;
}

}  // namespace

// Opens the tabbed detail popup. The notice, pickup and rate tabs are added in that order, and
// each is left out if its body is lacking, so the popup may have fewer than three.
void GachaTopScene::OnClickDetailButton() {
    const auto info = std::find_if(
        _informationList.begin(), _informationList.end(),
        [this](const API::Gacha::Information& row) { return row.referenceId == _currentGachaId; });
    auto* pickup = MakeBody(_gachaPickupPopup);
    if (pickup) pickup->Initialize(_oddsReward1_9);
    auto* rate = MakeBody(_gachaRatePopup);
    if (rate && _gachaMasterManager) rate->Initialize(_currentGachaId, *_gachaMasterManager);

    // Entry i of both lists describes the same tab, so they have to be extended together.
    std::vector<std::string> titles;
    std::vector<Engine::GameObject*> bodies;
    Engine::ObjectRef<Zelvin::Game::WebViewPopup> web;
    std::string url;
    if (info != _informationList.end()) {
        // The web view's template is registered on first need, and must be there before the copy
        // is made.
        if (!Engine::Templates::Contains(WebViewTemplates::POPUP_BODY)) WebViewTemplates::Register();
        auto* view = Engine::InstantiateAs<Zelvin::Game::WebViewPopup>(WebViewTemplates::POPUP_BODY, nullptr);
        if (view) {
            web = view;
            // The page is named after the notice's id, not the gacha's: notice 7 opens "7.html".
            url = Config::APPLI_URL_INFO_DETAIL() + std::to_string(info->id) + ".html";
            titles.push_back(DETAIL_TAB);
            bodies.push_back(view->GetGameObject());
        }
    }
    if (pickup) {
        titles.push_back(PICKUP_TAB);
        bodies.push_back(pickup->GetGameObject());
    }
    if (rate) {
        titles.push_back(RATE_TAB);
        bodies.push_back(rate->GetGameObject());
    }
    auto* popup = AC::PopupTab(titles, bodies);
    if (!popup) return;
    PopupTabOptions options;
    options.size = PopupTypes::Size::L;
    options.allowAutoClose = false;
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [ref = Engine::ObjectRef<PopupTab>(popup)] {
        if (auto* live = ref.Get()) live->Close();
    };
    // The web page is loaded only after the opening animation. `web` is tested here and again a
    // frame later, since the popup may close in between.
    options.openAnimationEndDelegate = [self = Engine::ObjectRef<GachaTopScene>(this), web, url] {
        auto* page = self.Get();
        if (!page || !web) return;
        // The frame settles first: the view is fitted to it on the next frame.
        TimerManager::WaitFrame([web, url] {
            if (auto* view = web.Get()) {
                view->FitMargin();
                view->Create(url);
            }
        });
    };
    // The web view closes as the closing animation starts, not after it has ended.
    options.closeAnimationStartDelegate = [web] {
        if (auto* view = web.Get()) view->Close();
    };
    popup->SetOptions(std::move(options));
    // Set only with a notice tab, which was added first and so has index 0. Without that tab index
    // 0 would be another one, and this rule would be wrong. The view is hidden while another tab
    // is in front.
    if (web)
        popup->tabActionDelegete = [web](int tabIndex) {
            if (auto* view = web.Get()) tabIndex == 0 ? view->Show() : view->Hide();
        };
    popup->Open();
}

void GachaTopScene::OnClickTicketExpirationButton() {
    // No option of the current gacha takes a ticket, so there is nothing to list.
    if (_currentTicketId == 0) return;
    auto* body = MakeBody(_gachaTicketPopup);
    if (!body) return;
    body->Initialize(_currentGachaId, _currentTicketId);
    PageKit::PopupLayout layout;
    layout.ok = PageKit::CloseButton("OK");
    PageKit::OpenBody(TICKET_TITLE, body->GetGameObject(), std::move(layout));
}

}  // namespace Page::Gacha
