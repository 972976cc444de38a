/*
 * Declares the scene component that runs the gacha page and holds the state its methods share. The
 * objects it works on are not made here: a template builder creates them and stores them in the
 * public reference fields, and REFS lists those fields for the WithRefs base. Besides these
 * references the class keeps the current selection, the draw buttons in use and the master data
 * manager it owns. Handlers for the draw, detail, ticket, purchase log and terms buttons work on
 * that shared state, so the references have to be filled before any of them runs.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "UI/Event.h"
#include "app/Slot.h"
#include "net/api/messages/GetInformation.h"
#include "pages/gacha/GachaMasterManager.h"
#include "scene/SceneRoot.h"
#include "scene/params/GachaParam.h"

namespace API::Gacha {
// Forward declarations are enough because this header names these types only through pointers,
// shared_ptr or ObjectRef. Code that calls into them needs the full header.
class GachaDrawResponse;
}
namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine
class ButtonBase;
class Popup;

namespace Page::Gacha {

class GachaConfirmPopup;
class GachaExecuteButton;
class GachaFriendPopup;
class GachaPickupPopup;
class GachaPossessionCurrenciesView;
class GachaRatePopup;
class GachaSelectScroller;
class GachaTicketPopup;

// The page "gacha_top": the gachas on offer in a carousel of logos, the selected one's pictures,
// term, holdings and draw buttons, the detail and ticket popups, and the draw flow.
class GachaTopScene
    : public Engine::WithRefs<GachaTopScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::GachaParam>> {
public:
    using Param = SceneChangeParam::GachaParam;
    using Callback = std::function<void()>;
    using DTOGachaDetail = GachaMasterManager::DTOGachaDetail;

    static constexpr const char* TITLE = "ガチャ";
    // BuildGachaTop writes this text into the box behind _noGachaView when the page is built.
    static constexpr const char* NO_GACHA_TEXT = "現在引けるガチャはありません";
    static constexpr const char* CONFIRM_TITLE = "ガチャを引く";
    // {0} is the place for the number of draws: with 10 the question begins "10回、". The ticket
    // variant below takes the same single argument.
    static constexpr const char* CONFIRM_FORMAT = "{0}回、ガチャを引きますか？";
    static constexpr const char* CONFIRM_TICKET_FORMAT = "ガチャチケットで{0}回、ガチャを引きますか？";
    static constexpr const char* BUY_DIAMOND = "ダイヤ購入";
    static constexpr const char* TO_FRIENDS = "フレンド一覧へ";
    static constexpr const char* CAPACITY_TITLE = "カード所持上限";
    static constexpr const char* TICKET_TITLE = "ガチャチケット使用期限";
    static constexpr const char* DETAIL_TAB = "ガチャ詳細";
    static constexpr const char* PICKUP_TAB = "ピックアップ";
    static constexpr const char* RATE_TAB = "提供割合";
    // In days, the same span that the comment on BeginnerLimit gives in words; keep the two in
    // step.
    static constexpr int BEGINNER_DAYS = 7;
    static constexpr int GACHA_END_STEP = 11;

    // The references from here to _gachaView are assigned from outside by BuildGachaTop and its
    // helpers, which is why they are public. A new one needs three edits: the field, its
    // assignment in the builder and its entry in REFS.
    Engine::ObjectRef<GachaSelectScroller> _gachaSelectScroller;
    Engine::ObjectRef<Engine::Image> _gachaLogoImage, _gachaImage, _gachaBackgroundImage;
    Engine::ObjectRef<Engine::Text> _gachaDescriptionText;
    Engine::ObjectRef<ButtonBase> _gachaDetailButton;
    Engine::ObjectRef<Engine::GameObject> _termLimitView;
    Engine::ObjectRef<Engine::Text> _termLimitText;
    Engine::ObjectRef<GachaPossessionCurrenciesView> _possessionCurrenciesView;
    Engine::ObjectRef<Engine::Transform> _gachaExecuteButtonArea;
    // A hidden pattern that hangs under the page root, not inside _gachaExecuteButtonArea, so the
    // area's row holds only the buttons put there at run time.
    Engine::ObjectRef<GachaExecuteButton> _gachaExecuteButtonTemplate;
    Engine::ObjectRef<ButtonBase> _diaPurchasedLogButton, _ticketExpirationDateButton, _termsOfUseButton;
    Engine::ObjectRef<GachaConfirmPopup> _gachaConfirmPopup;
    Engine::ObjectRef<Engine::GameObject> _gachaFriendCanvas;
    // The pattern inside _gachaFriendCanvas. The popup in use at run time is kept apart from it,
    // in _gachaFriendPopup.
    Engine::ObjectRef<GachaFriendPopup> _gachaFriendPopupTemplate;
    Engine::ObjectRef<GachaRatePopup> _gachaRatePopup;
    Engine::ObjectRef<GachaPickupPopup> _gachaPickupPopup;
    Engine::ObjectRef<GachaTicketPopup> _gachaTicketPopup;
    // What the page shows while no gacha is on offer.
    Engine::ObjectRef<Engine::GameObject> _noGachaView;
    // Parent of the pictures, term, holdings, draw button area and side buttons, so switching it
    // off hides them together. The carousel, the background and the popup bodies are not below it.
    // It starts active while _noGachaView starts inactive.
    Engine::ObjectRef<Engine::GameObject> _gachaView;

    std::vector<DTO::DTOGachaOddsReward> _oddsReward1_9;
    std::vector<API::Gacha::Information> _informationList;
    int _currentTicketId = 0;
    // Filled while the page runs, not by the template, hence the RunTime entry in REFS.
    std::vector<Engine::ObjectRef<GachaExecuteButton>> _gachaExecuteButtonCaches;
    Engine::ObjectRef<Popup> gachaPopup;
    Engine::Event<> gachaPopupOpenEnd;
    std::vector<int> _gachaIdList;
    int _currentGachaId = 0;
    // Owned by the scene and gone with it. The static IsDisplayingGacha takes a manager by
    // reference instead, so the same rule can be asked without a scene.
    std::unique_ptr<GachaMasterManager> _gachaMasterManager;

    using PrefabSceneRoot<Param>::Create;
    // Declaring one Create here would hide the base's other overloads of that name; the
    // using-declaration above keeps them callable.
    void Create(std::shared_ptr<Param> param) override;
    void Initialize(std::shared_ptr<Param> param, Callback callback);
    [[nodiscard]] bool IsDisplayingGacha(int gachaId) const;
    // The shown-gacha rule over `manager`, on the server clock and the player model.
    [[nodiscard]] static bool IsDisplayingGacha(const GachaMasterManager& manager, int gachaId);
    // The last moment the beginner gacha is offered: the tutorial's end plus seven days (the zero
    // date when the end does not parse).
    [[nodiscard]] static Engine::DateTime BeginnerLimit();
    // "M/d(ddd) HH:mm" with the days in Japanese.
    [[nodiscard]] static std::string TermText(const Engine::DateTime& at);
    void CreateUi(std::shared_ptr<Param> param);
    void OnChangeSelectedGachaId(int gachaId);
    void DisplayGachaUiBy(int gachaId);
    // Gives out the live vector, not a copy, so iterators and element references taken from it do
    // not outlast a change to the list.
    [[nodiscard]] const std::vector<Engine::ObjectRef<GachaExecuteButton>>& GachaExecuteButtonCaches() const {
        return _gachaExecuteButtonCaches;
    }
    [[nodiscard]] CurrencyTypes GetPossessionCurrencyInfoType(
        const DTO::DTOGacha& gacha, const std::vector<DTOGachaDetail>& options) const;

    // The option comes by value: the handler works on its own copy and does not depend on the list
    // it was taken from.
    void OnClickGachaExecuteButton(DTOGachaDetail option);
    void CardPossessionLimitPopup();
    void OnClickDetailButton();
    void OnClickTicketExpirationButton();
    void OnClickPurchaseLogButton();
    void OnClickTermsButton();

    // Downloads the gachas' pictures, then calls back; by default the asset delivery with its
    // download overlay (tests put a stand-in here).
    using BundleDownload = ::Slot<void(const std::vector<std::string>& bundles, std::function<void()> done)>;
    // Returned as a non-const reference, which is what lets a caller replace the slot's function.
    // A replacement has to call `done` itself, or whatever waits in that callback does not run.
    static BundleDownload& bundleDownload();

protected:
    void OnDestroy() override;

private:
    GachaExecuteButton* CreateGachaExecuteButton(std::size_t index, const DTOGachaDetail& option,
                                                 CurrencyTypes possessionCurrency);
    void Draw(const DTOGachaDetail& option, CurrencyTypes currency);
    void ReportTutorialDraw(const DTOGachaDetail& option);
    void ShowFriendResult(std::shared_ptr<API::Gacha::GachaDrawResponse> response);
    void ShowEmpty();
    std::vector<Engine::ListenerToken> _buttonTokens;
    Engine::ListenerToken _selectionToken = 0;
    Engine::ObjectRef<GachaFriendPopup> _gachaFriendPopup;
    bool _drawing = false;

public:
    // Has to stay below the fields: the initializer of a static member can only name members
    // already declared. Optional marks the three detail and ticket popups, and RunTime the three
    // references that the template builder leaves unset. It is public although it names the
    // private _gachaFriendPopup.
    static constexpr auto REFS = Engine::Refs(
        &GachaTopScene::_gachaSelectScroller, &GachaTopScene::_gachaLogoImage, &GachaTopScene::_gachaImage,
        &GachaTopScene::_gachaBackgroundImage, &GachaTopScene::_gachaDescriptionText,
        &GachaTopScene::_gachaDetailButton, &GachaTopScene::_termLimitView, &GachaTopScene::_termLimitText,
        &GachaTopScene::_possessionCurrenciesView, &GachaTopScene::_gachaExecuteButtonArea,
        &GachaTopScene::_gachaExecuteButtonTemplate, &GachaTopScene::_diaPurchasedLogButton,
        &GachaTopScene::_ticketExpirationDateButton, &GachaTopScene::_termsOfUseButton,
        &GachaTopScene::_gachaConfirmPopup, &GachaTopScene::_gachaFriendCanvas,
        &GachaTopScene::_gachaFriendPopupTemplate, Engine::Optional(&GachaTopScene::_gachaRatePopup),
        Engine::Optional(&GachaTopScene::_gachaPickupPopup),
        Engine::Optional(&GachaTopScene::_gachaTicketPopup), &GachaTopScene::_noGachaView,
        &GachaTopScene::_gachaView, Engine::RunTime(&GachaTopScene::_gachaExecuteButtonCaches),
        Engine::RunTime(&GachaTopScene::gachaPopup), Engine::RunTime(&GachaTopScene::_gachaFriendPopup));
};

}  // namespace Page::Gacha
