/*
 * Builds the game's popups and small UI parts from asset bundles and wires their buttons. Most
 * popups go through BundlePopup, which loads a bundle, wraps the body in a popup and lets a setup
 * callback set options, fill the body and open it. Loading reports through callbacks, so these
 * functions may return before anything is on screen, and objects needed later are held as
 * references that are checked on use. The age, AP and shop popups lead into one another from their
 * buttons. Badges differ: they are made at once from bundle data that PreloadPageComponents has
 * stored.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Assets/SkeletonData.h"
#include "Assets/TemplateAsset.h"
#include "Base/Debug.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/QuestMainChapterMasterAccessor.h"
#include "masterdata/accessors/ShopItemMasterAccessor.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "masterdata/records/DTOShopItem.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/Reward.h"
#include "model/User.h"
#include "net/platform/OrbixManeger.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/CardParam.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/Popup.h"
#include "ui/UIBaseCharacter.h"
#include "ui/card/CardDetailPopup.h"
#include "ui/card/CardIntroductionPopup.h"
#include "ui/deck/ShowDeckSkillPopup.h"
#include "ui/icon/Icon.h"
#include "ui/popup/AssetPopups.h"
#include "ui/shop/AgeVerificationPopup.h"
#include "ui/shop/ShopHistory.h"
#include "ui/shop/ShopItemPurchasePopup.h"
#include "ui/trophy/TrophyDetailPopup.h"

namespace {

constexpr const char* PAGE_COMPONENTS = "initial/components/page";
constexpr const char* SHOP_CONFIRM_BUNDLE = "initial/components/popup/shopitempurchasepopup";
// Asset id and reference id that a shop row must carry to be offered by PickApShopItem.
constexpr int ASSET_POINT = 3;
constexpr int POINT_AP = 301;

// One shared slot, returned by reference so that PreloadPageComponents can fill it and CreateBadge
// read it. It is null until a preload has succeeded.
std::shared_ptr<FacadeBundles::Data>& PageComponents() {
    static std::shared_ptr<FacadeBundles::Data> data;
    return data;
}

// isBack marks the button that the back key presses as well.
PopupTypes::ButtonInfo Button(std::string title, PopupTypes::ButtonImageTypes look,
                              std::function<void()> onClick, bool isBack) {
    PopupTypes::ButtonInfo info;
    info.title = std::move(title);
    info.imageType = look;
    info.onClick = std::move(onClick);
    info.isNativeBackButton = isBack;
    return info;
}

// One OK button that only closes its popup; the back key presses it.
std::vector<PopupTypes::ButtonInfo> OkOnly(std::string title = "OK") {
    return {Button(std::move(title), PopupTypes::ButtonImageTypes::OK_M, {}, true)};
}

// Loads `bundle`, instantiates its first asset, takes its `Body` and builds the popup around it;
// `setup` then sets the options, hands the body its data and opens. A load error or a bundle
// without the body opens nothing (`onError`, if given, runs on a load error).
template <class Body>
void BundlePopup(const std::string& bundle, std::string title,
                 std::function<void(::Popup& popup, Body& body)> setup, std::function<void()> onError = {}) {
    FacadeBundles::Load(
        bundle,
        [bundle, title = std::move(title), setup = std::move(setup)](const FacadeBundles::Data& data) {
            // Each step runs only if the one before gave something, so body is null for a missing
            // template, a failed instantiation or a missing component alike.
            auto asset = FacadeBundles::Template(data);
            auto* go = asset ? Engine::Instantiate(*asset) : nullptr;
            auto* body = go ? go->GetComponent<Body>() : nullptr;
            if (!body) {
                Engine::Debug::LogWarning("popup: " + bundle + " has no body");
                // No popup has taken the object yet, so it has to be destroyed here.
                if (go) Engine::Object::Destroy(go);
                return;
            }
            auto* popup = AC::Popup(title, go, false);
            if (!popup) return;
            // The popup is still closed at this point; a setup that does not call Open leaves it
            // unseen.
            setup(*popup, *body);
        },
        [onError](const std::string&) {
            if (onError) onError();
        });
}

// Runs `before` first and closes the popup afterwards. The reference makes the close a no-op if
// `before` has already destroyed the popup. The button also answers the back key.
PopupTypes::ButtonInfo Closing(std::string title, PopupTypes::ButtonImageTypes look,
                               Engine::ObjectRef<::Popup> self, std::function<void()> before = {}) {
    return Button(
        std::move(title), look,
        [self, before = std::move(before)] {
            if (before) before();
            if (auto* p = self.Get()) p->Close();
        },
        true);
}

constexpr const char* POPUP_BUNDLES = "initial/components/popup/";
constexpr const char* UI_BASE_SD = "initial/sdchara/basesd/uisd";
// The base figure bundles carry the figure's skeleton beside the template.
constexpr const char* UI_BASE_SD_SKELETON = "sd_figure";
constexpr float UI_FIGURE_SCALE = 0.75f;

}  // namespace

// Opens the purchase scene once the player's age group is known. Group 0 leads to the age entry
// instead, and a successful registration there calls this function again.
void AC::PurchasePopup() {
    Orbix::OrbixManeger::Instance().GetUserAge([](Platform::Payment::AgeRecord age) {
        if (age.group == 0) {
            AC::AgeVerificationPopup();
            return;
        }
        auto param = std::make_shared<SceneChangeParam::ChangeSceneBaseParam>();
        param->changeSceneMask = "none";
        if (auto* scenes = AppliSceneManager::Instance()) scenes->AddPrefabScene("purchase", param);
    });
}

// Asks for the birth date and passes it on to the confirmation popup. Auto close is off, so a
// press of OK leaves this popup open beneath the confirmation; it is closed once the registration
// has succeeded.
void AC::AgeVerificationPopup() {
    BundlePopup<::AgeVerificationPopup>(
        std::string(POPUP_BUNDLES) + "ageverification", "年齢確認",
        [](::Popup& popup, ::AgeVerificationPopup& body) {
            Engine::ObjectRef<::Popup> self(&popup);
            Engine::ObjectRef<::AgeVerificationPopup> bodyRef(&body);
            PopupOptions options;
            options.allowAutoClose = false;
            options.cancelButtonTitle = "キャンセル";
            options.okButtonTitle = "OK";
            options.okButtonDelegate = [self, bodyRef] {
                // The date is read when OK is pressed, so it is the one chosen last; a body that
                // is gone by then ends the step.
                auto* b = bodyRef.Get();
                if (!b) return;
                AC::AgeVerificationConfirmPopup(self.Get(), b->Year(), b->Month(), b->Day());
            };
            popup.SetOptions(std::move(options));
            // The buttons are read after SetOptions has been given their titles. Index 1 is taken
            // as the OK button, and with fewer than two buttons the body gets null.
            body.Initialize(popup.buttonList.size() > 1 ? popup.buttonList[1].Get() : nullptr);
            popup.Open();
        });
}

// Shows the date once more and registers it on OK. Success closes both popups and goes back to
// PurchasePopup; failure closes this one alone, so the player can correct the date in the entry
// popup.
void AC::AgeVerificationConfirmPopup(::Popup* ageVerificationPopup, int year, int month, int day) {
    auto* confirm =
        Popup("年齢確認",
              "年齢は一度登録すると変更できません\nあなたの生年月日は以下でよろしいでしょうか？\n\n" +
                  std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日");
    if (!confirm) return;
    Engine::ObjectRef<::Popup> self(confirm);
    Engine::ObjectRef<::Popup> age(ageVerificationPopup);
    char birthday[16];
    // The registered form is padded while the text above is not: 2001, 4, 9 gives "2001-04-09"
    // here and "2001年4月9日" on screen. A four-digit year needs 11 of the 16 bytes, terminator
    // included.
    std::snprintf(birthday, sizeof birthday, "%04d-%02d-%02d", year, month, day);
    PopupOptions options;
    options.allowAutoClose = false;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    // The date is captured as a string because the local buffer is gone by the time OK is pressed.
    options.okButtonDelegate = [self, age, birth = std::string(birthday)] {
        Orbix::OrbixManeger::Instance().RegistAge(
            birth,
            [self, age] {
                if (auto* p = age.Get()) p->Close();
                if (auto* p = self.Get()) p->Close();
                // Asks for the age group again instead of assuming the new one, so a group still
                // at 0 would bring the age entry back.
                AC::PurchasePopup();
            },
            [self](int, std::string) {
                auto* failed = AC::Popup("年齢確認", "正しい生年月日を入力してください");
                // Closed before the check on `failed`, so the confirmation goes away even when no
                // error popup could be made.
                if (auto* p = self.Get()) p->Close();
                if (!failed) return;
                PopupOptions failure;
                failure.okButtonTitle = "OK";
                failed->SetOptions(std::move(failure));
                failed->Open();
            });
    };
    confirm->SetOptions(std::move(options));
    confirm->Open();
}

void AC::ShowShopHistoryPopup() {
    BundlePopup<ShopHistory>(std::string(POPUP_BUNDLES) + "shophistory", "ダイヤ利用履歴",
                             [](::Popup& popup, ShopHistory& body) {
                                 body.Create();
                                 PopupOptions options;
                                 options.size = PopupTypes::Size::M;
                                 options.buttonInfoList = OkOnly();
                                 popup.SetOptions(std::move(options));
                                 popup.Open();
                             });
}

void AC::TrophyDetailPopup(int trophyMasterId, bool isLocked) {
    BundlePopup<::TrophyDetailPopup>(std::string(POPUP_BUNDLES) + "trophydetailpopup", "称号詳細",
                                     [trophyMasterId, isLocked](::Popup& popup, ::TrophyDetailPopup& body) {
                                         PopupOptions options;
                                         options.allowAutoClose = false;
                                         options.cancelButtonTitle = "閉じる";
                                         popup.SetOptions(std::move(options));
                                         body.SetData(trophyMasterId, isLocked);
                                         popup.Open();
                                     });
}

void AC::ShowDeckSkillPopup(std::shared_ptr<Deck> deck, Zelvin::Game::EnumList::DeckType deckType) {
    using DeckType = Zelvin::Game::EnumList::DeckType;
    // Bundle and title are chosen by separate tests: REHEARSAL alone takes the first bundle and
    // PRACTICE alone the first title. A type that is neither gets the second bundle under the team
    // title.
    const std::string bundle =
        std::string(POPUP_BUNDLES) +
        (deckType == DeckType::REHEARSAL ? "showrehearsalskillpopup" : "showprecticeskillpopup");
    BundlePopup<::ShowDeckSkillPopup>(bundle, deckType == DeckType::PRACTICE ? "練習特技" : "チーム特技",
                                      [deck, deckType](::Popup& popup, ::ShowDeckSkillPopup& body) {
                                          PopupOptions options;
                                          options.cancelButtonTitle = "OK";
                                          options.size = PopupTypes::Size::M;
                                          popup.SetOptions(std::move(options));
                                          // Without a deck the popup still opens, with its body
                                          // left unfilled.
                                          if (deck) body.Create(*deck, deckType);
                                          popup.Open();
                                      });
}

// Shows a card's details with a button on to the card's training scene. `obj` is the caller's
// object, destroyed when that button is pressed; it is held as a reference because it may be gone
// long before. A null card opens nothing.
void AC::ShowCardDetailPopup(std::shared_ptr<Card> card, Engine::GameObject* obj) {
    if (!card) return;
    Engine::ObjectRef<Engine::GameObject> caller(obj);
    BundlePopup<CardDetailPopup>(std::string(POPUP_BUNDLES) + "carddetailpopup", "カード詳細",
                                 [card, caller](::Popup& popup, CardDetailPopup& body) {
                                     PopupOptions options;
                                     options.cancelButtonTitle = "キャンセル";
                                     options.okButtonTitle = "カード育成";
                                     options.okButtonDelegate = [card, caller] {
                                         auto param = std::make_shared<SceneChangeParam::CardParam>();
                                         param->changeSceneMask = "card";
                                         // The scene gets the same shared card object, not a copy,
                                         // so changes made there show wherever this card is held.
                                         param->Card = card;
                                         if (auto* scenes = AppliSceneManager::Instance())
                                             scenes->ChangePrefabSceneHistory("carddetail", param);
                                         // Runs after the scene change has been asked for, and
                                         // also when there is no scene manager to ask.
                                         if (auto* go = caller.Get()) Engine::Object::Destroy(go);
                                     };
                                     popup.SetOptions(std::move(options));
                                     body.Create(*card);
                                     popup.Open();
                                 });
}

void AC::ShowCardIntroductionPopup(int cardMasterId, std::vector<int> switchCardMasterIdList) {
    // The list is moved into the callback, which keeps it alive until the bundle has loaded.
    BundlePopup<CardIntroductionPopup>(std::string(POPUP_BUNDLES) + "cardintroductionpopup", "カード詳細",
                                       [cardMasterId, list = std::move(switchCardMasterIdList)](
                                           ::Popup& popup, CardIntroductionPopup& body) {
                                           PopupOptions options;
                                           options.buttonInfoList = OkOnly();
                                           popup.SetOptions(std::move(options));
                                           body.Create(cardMasterId, list);
                                           popup.Open();
                                       });
}

// Lists the two conditions for opening a chapter, each with whether the player meets it. Both are
// worked out before the bundle loads, so the popup shows the state at the time of the call.
void AC::ShowLockedChapterPopup(int chapterId) {
    using Zelvin::Game::MasterDataAccessor;
    // Without a loaded user both conditions count as not met.
    const bool cleared = LocalData::User && LocalData::User->IsClearedPreviewChapterAllStage(chapterId);
    const bool level = LocalData::User && LocalData::User->IsOverUserLevelForChapterUnlock(chapterId);
    const int needed = MasterDataAccessor::questMainChapter->Find(chapterId).openConditionUserLevel;
    const std::string description =
        "第" + std::to_string(chapterId) + "章を解放するためには\n以下条件をクリアする必要があります";
    const std::string condition2 = "ユーザーランク" + std::to_string(needed) + "以上達成";
    BundlePopup<Components::UnlockConditionConfirmPopup>(
        std::string(POPUP_BUNDLES) + "unlockconditionconfirmpopup", "確認",
        [=](::Popup& popup, Components::UnlockConditionConfirmPopup& body) {
            body.SetData(description, "直前の章のステージを全てクリア", cleared, condition2, level);
            PopupOptions options;
            options.size = PopupTypes::Size::M;
            options.buttonInfoList = OkOnly();
            popup.SetOptions(std::move(options));
            popup.Open();
        });
}

// Shows received rewards with one OK button. okButtonDelegate runs on the press, before the popup
// closes; the two animation delegates are passed on to the popup. If the bundle does not load,
// none of the callbacks runs, so a caller must not rely on them to carry on.
void AC::ShowReceiveAssetPopup(std::vector<Logic::Reward> rewardList, const std::string& title,
                               const std::string& receiveText, int alertTextType,
                               PopupAction okButtonDelegate, PopupAction openAnimationEndDelegate,
                               PopupAction closeAnimationEndDelegate,
                               std::function<void(::Popup*)> onCreatePopup, bool isGroupingSameRewards) {
    // Done before the list moves into the callback, so the body sees the merged amounts.
    if (isGroupingSameRewards) rewardList = GroupSameRewards(rewardList);
    using Body = Components::ReceiveAssetPopup;
    BundlePopup<Body>(
        std::string(POPUP_BUNDLES) + "receiveassetpopup", title,
        [list = std::move(rewardList), receiveText, alertTextType, okButtonDelegate, openAnimationEndDelegate,
         closeAnimationEndDelegate, onCreatePopup](::Popup& popup, Body& body) {
            // The plain number is cast without a check, so the caller must pass a value that
            // AlertTextType has.
            body.Create(list, receiveText, static_cast<Body::AlertTextType>(alertTextType));
            Engine::ObjectRef<::Popup> self(&popup);
            PopupOptions options;
            options.allowAutoClose = false;
            options.buttonInfoList = std::vector<PopupTypes::ButtonInfo>{
                Closing("OK", PopupTypes::ButtonImageTypes::OK_M, self, okButtonDelegate)};
            options.openAnimationEndDelegate = openAnimationEndDelegate;
            options.closeAnimationEndDelegate = closeAnimationEndDelegate;
            popup.SetOptions(std::move(options));
            popup.Open();
            // Called after Open, so the caller receives a popup whose options and body are already
            // set.
            if (onCreatePopup) onCreatePopup(&popup);
        });
}

void AC::ShowAssetDetailPopup(int assetId, int referenceId, int eventId) {
    using Body = Components::AssetDetailPopup;
    BundlePopup<Body>(
        std::string(POPUP_BUNDLES) + "assetdetailpopup", "アイテム詳細",
        [assetId, referenceId, eventId](::Popup& popup, Body& body) {
            body.Initialize(assetId, referenceId, eventId);
            PopupOptions options;
            options.buttonInfoList = OkOnly();
            popup.SetOptions(std::move(options));
            popup.Open();
        },
        [] { FacadeBundles::RetryPartial(); });
}

// Loads the icon template and puts a new icon under `parent`. `action` runs once the icon is in
// place; it is not called when the load fails, the template or its component is missing, or the
// parent has been destroyed meanwhile.
void AC::GetIconPrefab(Engine::Transform* parent, std::function<void(Icon*)> action) {
    Engine::ObjectRef<Engine::Transform> at(parent);
    FacadeBundles::Load(
        PAGE_COMPONENTS,
        [at, action](const FacadeBundles::Data& data) {
            auto* under = at.Get();
            auto asset = FacadeBundles::Template(data, "Icon");
            if (!under || !asset) return;
            auto* go = Engine::Instantiate(*asset, under);
            auto* icon = go ? go->GetComponent<Icon>() : nullptr;
            if (!icon) {
                if (go) Engine::Object::Destroy(go);
                return;
            }
            // Makes the icon the parent's first child, so in a UI drawn in child order it lies
            // behind its siblings.
            go->GetTransform()->SetAsFirstSibling();
            if (action) action(icon);
        },
        [](const std::string&) {});
}

// Puts a small figure of the card's character under `parent` and calls back when its skin is set.
// The ids are read from the master row up front, so `card` itself need not outlive the call. A
// failed load or a missing parent ends without a callback.
void AC::ShowSdCharaUI(const Card& card, Engine::Transform* parent, FigureCallback callback,
                       const std::string& animationName) {
    (void)animationName;  // the UI figure plays its own idle motion
    using Zelvin::Game::MasterDataAccessor;
    const auto& master = MasterDataAccessor::card->Find(card.masterId);
    const int charaId = master.charaId;
    const int textureId = master.sdTextureId;
    // The template has to be registered before the loaded asset is instantiated; the check keeps
    // later calls from registering it again.
    if (!Engine::Templates::Contains(UIBaseCharacter::TEMPLATE)) UIBaseCharacter::RegisterTemplate();
    Engine::ObjectRef<Engine::Transform> at(parent);
    FacadeBundles::Load(
        UI_BASE_SD,
        [at, charaId, textureId, callback](const FacadeBundles::Data& data) {
            auto* under = at.Get();
            auto asset = FacadeBundles::Template(data);
            if (!under || !asset) return;
            auto* figure = Engine::Instantiate(*asset, under);
            auto* character = figure ? figure->GetComponent<UIBaseCharacter>() : nullptr;
            if (!character) {
                if (figure) Engine::Object::Destroy(figure);
                return;
            }
            // The skeleton is handed over before the skin is asked for below. Without an asset
            // bundle loader the step is skipped and the figure keeps what its template gave it.
            if (auto loader = data.assetBundleLoader())
                character->TakeSkeletonData(loader->LoadAsset<Engine::SkeletonData>(UI_BASE_SD_SKELETON));
            figure->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            figure->GetTransform()->SetLocalScale({UI_FIGURE_SCALE, UI_FIGURE_SCALE, UI_FIGURE_SCALE});
            Engine::ObjectRef<Engine::GameObject> made(figure);
            // Setting the skin may end later, so the callback checks that the figure still exists
            // before passing it on.
            character->SetSkinByCardId(charaId, 1, textureId, [made, callback] {
                if (auto* f = made.Get(); f && callback) callback(f);
            });
        },
        [](const std::string&) {});
}

// Picks the shop row that sells the smallest amount of AP and returns its id, or none when no row
// fits. `best` points into `rows`, which is why the id is copied out at the end.
std::optional<int> AC::PickApShopItem(const std::vector<DTO::DTOShopItem>& rows) {
    const DTO::DTOShopItem* best = nullptr;
    for (const auto& row : rows) {
        // Skips rows that sell something else or a second item, and those with a limit, a daily or
        // paid flag, or a start date.
        if (row.assetId1 != ASSET_POINT || row.referenceId1 != POINT_AP || row.referenceId2 != 0 ||
            row.upperLimit != 0 || row.isDaily != 0 || row.isPaid != 0 || !row.startAt.empty())
            continue;
        // On equal amounts the later row wins: amounts 50, 10, 10 give the third row.
        if (!best || row.assetNumber1 <= best->assetNumber1) best = &row;
    }
    if (!best) return std::nullopt;
    return best->id;
}

void AC::ApNotEnoughAlertPopup() {
    auto* popup = Popup("AP", "<color=#FF6666FF>APが不足しています。</color>");
    if (!popup) return;
    std::vector<PopupTypes::ButtonInfo> buttons{
        Button("キャンセル", PopupTypes::ButtonImageTypes::CANCEL_M, {}, true)};
    // Without a matching shop item there is nothing to buy: no purchase button.
    if (auto item = PickApShopItem(Zelvin::Game::MasterDataAccessor::shopItem->All())) {
        Engine::ObjectRef<::Popup> self(popup);
        int id = *item;
        buttons.push_back(Button(
            "AP購入へ", PopupTypes::ButtonImageTypes::OK_M,
            [self, id] {
                // Closes this popup before the shop confirmation starts to load, so the two do not
                // overlap.
                if (auto* p = self.Get()) p->Close();
                AC::ShopConfirmPopup(id, {}, {});
            },
            false));
    }
    PopupOptions options;
    options.allowAutoClose = false;
    options.buttonInfoList = std::move(buttons);
    popup->SetOptions(std::move(options));
    popup->Open();
}

// Asks before an item is bought. It follows the steps of BundlePopup, but its body also takes over
// the popup's buttons and the purchase callback. If the bundle or its body is missing, neither
// callback runs.
void AC::ShopConfirmPopup(int id, std::function<void()> purchaseCallback,
                          std::function<void()> canselCallback) {
    FacadeBundles::Load(
        SHOP_CONFIRM_BUNDLE,
        [id, purchaseCallback, canselCallback](const FacadeBundles::Data& data) {
            auto asset = FacadeBundles::Template(data);
            auto* body = asset ? Engine::Instantiate(*asset) : nullptr;
            auto* purchase = body ? body->GetComponent<ShopItemPurchasePopup>() : nullptr;
            if (!purchase) {
                if (body) Engine::Object::Destroy(body);
                return;
            }
            auto* popup = AC::Popup("アイテム購入確認", body, false);
            if (!popup) return;
            Engine::ObjectRef<::Popup> self(popup);
            Engine::ObjectRef<ShopItemPurchasePopup> bodyRef(purchase);
            PopupOptions options;
            options.size = PopupTypes::Size::M;
            options.allowAutoClose = false;
            options.buttonInfoList =
                std::vector<PopupTypes::ButtonInfo>{Button(
                                                        "キャンセル", PopupTypes::ButtonImageTypes::CANCEL_M,
                                                        [self, canselCallback] {
                                                            // The callback runs before the close, so the popup
                                                            // is still there while the caller reacts.
                                                            if (canselCallback) canselCallback();
                                                            if (auto* p = self.Get()) p->Close();
                                                        },
                                                        true),
                                                    Button(
                                                        "購入", PopupTypes::ButtonImageTypes::OK_M,
                                                        [self, bodyRef] {
                                                            // The press starts the purchase and leaves the popup
                                                            // open; it closes when the body runs the callback
                                                            // given here.
                                                            if (auto* b = bodyRef.Get())
                                                                b->Purchase([self] {
                                                                    if (auto* p = self.Get()) p->Close();
                                                                });
                                                        },
                                                        false)};
            popup->SetOptions(std::move(options));
            // Needs the button list, so it comes after SetOptions, and before Open so that the
            // popup appears already filled.
            purchase->Initialize(id, popup->buttonList, purchaseCallback);
            popup->Open();
        },
        [](const std::string&) {});
}

// Merges rewards with the same asset and reference id by adding their amounts, in order of first
// appearance. Amounts 5 and 7 of one item with 2 of another between them become 12 and 2. An empty
// list stays empty.
std::vector<Logic::Reward> AC::GroupSameRewards(const std::vector<Logic::Reward>& rewards) {
    std::vector<Logic::Reward> grouped;
    for (const auto& reward : rewards) {
        auto same = std::find_if(grouped.begin(), grouped.end(), [&](const Logic::Reward& r) {
            return r.assetId == reward.assetId && r.referenceId == reward.referenceId;
        });
        if (same != grouped.end()) {
            same->assetNumber += reward.assetNumber;
            continue;
        }
        // Starts from a fresh reward and copies four fields; the rest keep their defaults. Since
        // eventId is not part of the comparison, a merged entry carries that of its first reward.
        Logic::Reward entry;
        entry.assetId = reward.assetId;
        entry.referenceId = reward.referenceId;
        entry.assetNumber = reward.assetNumber;
        entry.eventId = reward.eventId;
        grouped.push_back(entry);
    }
    return grouped;
}

// Loads the bundle that CreateBadge needs and stores it for later use. onDone runs for both
// outcomes, with false on a failed load, and a failure leaves data stored earlier in place.
void AC::PreloadPageComponents(std::function<void(bool loaded)> onDone) {
    FacadeBundles::Load(
        PAGE_COMPONENTS,
        [onDone](const FacadeBundles::Data& data) {
            PageComponents() = std::make_shared<FacadeBundles::Data>(data);
            // The stored data is used long after this callback, so the loader is told not to
            // release it by itself.
            if (data.loader) data.loader->DontAutoRelease();
            if (onDone) onDone(true);
        },
        [onDone](const std::string& error) {
            Engine::Debug::LogWarning("page components: " + error);
            if (onDone) onDone(false);
        });
}

// Makes a badge at once, without loading, so PreloadPageComponents must have finished first.
// Returns null when it has not, or when the template or its Badge component is missing; callers
// have to check.
Components::Badge* AC::CreateBadge(Engine::Transform* parent) {
    auto& data = PageComponents();
    if (!data) {
        Engine::Debug::LogWarning("CreateBadge: the page components are not loaded");
        return nullptr;
    }
    auto asset = FacadeBundles::Template(*data, "Badge");
    auto* go = asset ? Engine::Instantiate(*asset, parent) : nullptr;
    auto* badge = go ? go->GetComponent<Components::Badge>() : nullptr;
    // An object without the component would stay under the parent with nobody holding it, so it is
    // removed.
    if (!badge && go) Engine::Object::Destroy(go);
    return badge;
}
