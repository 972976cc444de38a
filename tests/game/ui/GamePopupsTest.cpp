/*
 * Exercises the game's popup entry points, from shop item choice and reward grouping to popups
 * whose bodies come from bundles. Tests register templates, list them as bundle assets and call an
 * entry point; with immediate answers the popup is on the open list when the call returns, while
 * closing it takes further steps. Fake bodies write what they were handed to a shared log, and
 * other tests inspect the real bodies. Open lists, the log, the user and the payment SDK are
 * shared between tests, so each must be reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/TemplateAsset.h"
#include "Core/Templates.h"
#include "FakeBundles.h"
#include "FakePaymentSdk.h"
#include "FakeWidgetFacade.h"
#include "MasterDataFixture.h"
#include "Payment/PaymentSdk.h"
#include "UiFixture.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOQuestMainChapter.h"
#include "masterdata/records/DTOShopItem.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/Reward.h"
#include "model/User.h"
#include "net/platform/OrbixManeger.h"
#include "ui/Badge.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/PopupTemplates.h"
#include "ui/UIBaseCharacter.h"
#include "ui/UIPresenter.h"
#include "ui/WidgetFacade.h"
#include "ui/card/CardDetailPopup.h"
#include "ui/card/CardIntroductionPopup.h"
#include "ui/deck/ShowDeckSkillPopup.h"
#include "ui/icon/Icon.h"
#include "ui/popup/AssetPopups.h"
#include "ui/recovery/ApBpDiaRecoveryPopup.h"
#include "ui/recovery/ApBpItemRecoveryPopup.h"
#include "ui/shop/AgeVerificationPopup.h"
#include "ui/shop/ShopHistory.h"
#include "ui/trophy/TrophyDetailPopup.h"

using namespace Engine;

namespace {

// Fills only the fields that make a row an AP item; the tests rely on the remaining defaults to
// mean free, not daily, undated and unlimited.
DTO::DTOShopItem ApItem(int id, int amount) {
    DTO::DTOShopItem row;
    row.id = id;
    row.assetId1 = 3;
    row.referenceId1 = 301;
    row.assetNumber1 = amount;
    return row;
}

TEST(ApShopItemTest, SmallestFreeUnlimitedApItemWinsTheLaterAmongEquals) {
    // The amount decides before the position: 10 beats 30, and in the next line two items of 10
    // leave the later one, id 2.
    EXPECT_EQ(AC::PickApShopItem({ApItem(1, 30), ApItem(2, 10)}), 2);
    EXPECT_EQ(AC::PickApShopItem({ApItem(1, 10), ApItem(2, 10)}), 2);
    auto paid = ApItem(3, 1);
    paid.isPaid = 1;
    auto daily = ApItem(4, 1);
    daily.isDaily = 1;
    auto dated = ApItem(5, 1);
    dated.startAt = "2030-01-01 00:00:00";
    auto bp = ApItem(6, 1);
    bp.referenceId1 = 302;
    auto limited = ApItem(7, 1);
    limited.upperLimit = 5;
    // Each rejected row has amount 1 and would beat the 50 of id 8 if its one disqualifying field
    // were ignored.
    EXPECT_EQ(AC::PickApShopItem({paid, daily, dated, bp, limited, ApItem(8, 50)}), 8);
    EXPECT_EQ(AC::PickApShopItem({paid, bp}), std::nullopt);
}

TEST(ReceiveAssetGroupingTest, SameAssetAndReferenceAddUpInFirstSeenOrder) {
    auto reward = [](int asset, int ref, int number, int eventId) {
        Logic::Reward r;
        r.assetId = asset;
        r.referenceId = ref;
        r.assetNumber = number;
        r.eventId = eventId;
        r.reasonId = 9;
        return r;
    };
    // The first and third rewards share asset 5 and reference 1, so 2 + 3 gives 5 although their
    // events, 7 and 8, differ. The reward in between keeps its second place.
    auto grouped = AC::GroupSameRewards({reward(5, 1, 2, 7), reward(2, 7, 1, 0), reward(5, 1, 3, 8)});
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(grouped[0].assetId, 5);
    EXPECT_EQ(grouped[0].assetNumber, 5);
    EXPECT_EQ(grouped[0].eventId, 7) << "the first reward's event stays";
    // Every input carries reason 9, so the 0 shows that grouping does not carry the reason over.
    EXPECT_EQ(grouped[0].reasonId, 0);
    EXPECT_EQ(grouped[1].assetId, 2);
    EXPECT_EQ(grouped[1].assetNumber, 1);
}

class GamePopupsTest : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        // The open list and the popup count outlive a test, so they are cleared on both sides of
        // it; a leftover popup would upset the size and newest-popup checks.
        Popup::ResetOpenList();
        AC::activePopupCount = 0;
    }
    void TearDown() override {
        Popup::ResetOpenList();
        AC::activePopupCount = 0;
        UIPresenter::Uninstall();
        UiTest::Fixture::TearDown();
    }
    // Titles come back in button order, so a position in this list is the index to pass to
    // OnClickButton.
    static std::vector<std::string> Buttons(Popup* popup) {
        std::vector<std::string> titles;
        for (const auto& info : *popup->options->buttonInfoList)
            titles.push_back(info.title);
        return titles;
    }
    TestSupport::MasterDataFixture master;
    UiTest::FakeBundles bundles;
};

TEST_F(GamePopupsTest, ApAlertOffersThePurchaseOnlyWhenAnItemExists) {
    master.Put<DTO::DTOShopItem>("shop/item", std::vector<DTO::DTOShopItem>{ApItem(11, 30), ApItem(12, 10)});
    AC::ApNotEnoughAlertPopup();
    ASSERT_EQ(Popup::popupList().size(), 1u);
    auto* alert = Popup::popupList().back().Get();
    EXPECT_EQ(alert->titleText->GetText(), "AP");
    EXPECT_EQ(Buttons(alert), (std::vector<std::string>{"キャンセル", "AP購入へ"}));
    alert->OnClickButton(1);
    // Bundles are not immediate in this test, so the load stays waiting; the request alone shows
    // that the purchase button was followed.
    EXPECT_EQ(bundles.requests, std::vector<std::string>{"initial/components/popup/shopitempurchasepopup"});
    Step(30);

    master.Put<DTO::DTOShopItem>("shop/item", std::vector<DTO::DTOShopItem>{});
    Zelvin::Game::MasterDataAccessor::Clear();
    AC::ApNotEnoughAlertPopup();
    // The newest entry is taken because this test does not require the first alert to have left
    // the list.
    auto* bare = Popup::popupList().back().Get();
    EXPECT_EQ(Buttons(bare), std::vector<std::string>{"キャンセル"});
}

TEST_F(GamePopupsTest, BadgeNeedsThePageComponentsLoadedFirst) {
    auto* parent = GameObject::CreateUI("Cell", canvas->GetTransform())->GetTransform();
    Templates::Register("test/Badge", [](GameObject& root) { root.AddComponent<Components::Badge>(); });
    // CreateBadge returns its result directly instead of through a callback, so before the preload
    // it can only report null.
    EXPECT_EQ(AC::CreateBadge(parent), nullptr) << "a clear none before the bundle is loaded";
    bundles.bundles["initial/components/page"] = {std::make_shared<TemplateAsset>("Icon", "test/Icon"),
                                                  std::make_shared<TemplateAsset>("Badge", "test/Badge")};
    bool loaded = false;
    // With immediate answers the preload callback runs before PreloadPageComponents returns, which
    // lets the flag be checked on the next line.
    bundles.immediate = true;
    AC::PreloadPageComponents([&](bool ok) { loaded = ok; });
    EXPECT_TRUE(loaded);
    auto* badge = AC::CreateBadge(parent);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetTransform()->Parent(), parent);
}

// Bodies of the screens not built yet: each notes what the facade handed it.
std::vector<std::string>& BodyLog() {
    // Bodies are built by template factories that give the test no handle to them, so they report
    // through this one list. It lasts for the whole process, and a test must clear it before
    // counting on its content.
    static std::vector<std::string> log;
    return log;
}

// Supplies a fixed birth date, 3 February 2001, which the age test later looks for in the
// confirmation text and in the registration call. The log entry tells whether the popup passed its
// OK button along.
class FakeAge : public Engine::Copyable<FakeAge, AgeVerificationPopup> {
public:
    void Initialize(ButtonBase* okButton) override {
        BodyLog().push_back(okButton ? "age:ok-button" : "age:no-button");
    }
    int Year() const override { return 2001; }
    int Month() const override { return 2; }
    int Day() const override { return 3; }
};
class FakeHistory : public Engine::Copyable<FakeHistory, ShopHistory> {
public:
    void Create() override { BodyLog().push_back("history"); }
};
class FakeTrophy : public Engine::Copyable<FakeTrophy, TrophyDetailPopup> {
public:
    void SetData(int id, bool locked) override {
        BodyLog().push_back("trophy:" + std::to_string(id) + ":" + (locked ? "locked" : "open"));
    }
};
class FakeDeckSkill : public Engine::Copyable<FakeDeckSkill, ShowDeckSkillPopup> {
public:
    void Create(const Deck&, Zelvin::Game::EnumList::DeckType type) override {
        BodyLog().push_back("deck:" + std::to_string(static_cast<int>(type)));
    }
};
class FakeCardDetail : public Engine::Copyable<FakeCardDetail, CardDetailPopup> {
public:
    void Create(const Card& card) override { BodyLog().push_back("card:" + std::to_string(card.masterId)); }
};
// Logs the list's length and not its ids, so {1, 2} with id 5 becomes "intro:5:2".
class FakeCardIntro : public Engine::Copyable<FakeCardIntro, CardIntroductionPopup> {
public:
    void Create(int id, const std::vector<int>& list) override {
        BodyLog().push_back("intro:" + std::to_string(id) + ":" + std::to_string(list.size()));
    }
};

// Registers a template whose root gets a RectTransform and then the given body, so instantiating
// the asset that names it yields an object the popup code can search for that body type.
template <class Body>
void RegisterBody(const std::string& name) {
    Templates::Register(name, [](GameObject& root) {
        root.AddComponent<RectTransform>();
        root.AddComponent<Body>();
    });
}

// Prepares one bundle per popup, each holding a fake body, and answers loads at once so that a
// test can read the new popup straight after the opening call.
class BundlePopupsTest : public GamePopupsTest {
protected:
    void SetUp() override {
        GamePopupsTest::SetUp();
        BodyLog().clear();
        bundles.immediate = true;
        Add<FakeAge>("ageverification");
        Add<FakeHistory>("shophistory");
        Add<FakeTrophy>("trophydetailpopup");
        // Two bundles share one fake body, so the deck test tells them apart by the requested
        // bundle name and the logged deck type.
        Add<FakeDeckSkill>("showprecticeskillpopup");
        Add<FakeDeckSkill>("showrehearsalskillpopup");
        Add<FakeCardDetail>("carddetailpopup");
        Add<FakeCardIntro>("cardintroductionpopup");
    }
    // Links the three names a load passes through: for "shophistory", the bundle path ending in
    // that name holds one asset called "shophistory", which points to the template
    // "test/shophistory".
    template <class Body>
    void Add(const std::string& name) {
        const std::string bundle = "initial/components/popup/" + name;
        RegisterBody<Body>("test/" + name);
        bundles.bundles[bundle] = {std::make_shared<TemplateAsset>(name, "test/" + name)};
    }
    // Gives the most recently opened popup, or null when none is open, since back() on an empty
    // list is undefined.
    static Popup* Top() { return Popup::popupList().empty() ? nullptr : Popup::popupList().back().Get(); }
};

TEST_F(BundlePopupsTest, EachPopupLoadsItsBundleAndHandsTheBodyItsData) {
    using DeckType = Zelvin::Game::EnumList::DeckType;
    auto deck = std::make_shared<Deck>();
    auto card = std::make_shared<Card>();
    card->masterId = 10010001;
    // One row per entry point: the call to make, then the bundle, title, buttons, size and log
    // entry it must produce. To cover another popup, add a row here and its bundle in SetUp.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::string bundle;
        std::string title;
        std::vector<std::string> buttons;
        PopupTypes::Size size;
        std::string body;
    };
    // The three deck rows differ in small ways: the favourite team loads the practice bundle but
    // carries the same title as rehearsal, and each type logs its own number, 1, 2 or 3.
    const std::vector<Case> cases{
        {"history",
         [] { AC::ShowShopHistoryPopup(); },
         "shophistory",
         "ダイヤ利用履歴",
         {"OK"},
         PopupTypes::Size::M,
         "history"},
        {"trophy",
         [] { AC::TrophyDetailPopup(7, true); },
         "trophydetailpopup",
         "称号詳細",
         {"閉じる"},
         PopupTypes::Size::S,
         "trophy:7:locked"},
        {"practice skills",
         [deck] { AC::ShowDeckSkillPopup(deck, DeckType::PRACTICE); },
         "showprecticeskillpopup",
         "練習特技",
         {"OK"},
         PopupTypes::Size::M,
         "deck:1"},
        {"rehearsal skills",
         [deck] { AC::ShowDeckSkillPopup(deck, DeckType::REHEARSAL); },
         "showrehearsalskillpopup",
         "チーム特技",
         {"OK"},
         PopupTypes::Size::M,
         "deck:2"},
        {"favourite team skills",
         [deck] { AC::ShowDeckSkillPopup(deck, DeckType::FAVERITE); },
         "showprecticeskillpopup",
         "チーム特技",
         {"OK"},
         PopupTypes::Size::M,
         "deck:3"},
        {"card detail",
         [card] { AC::ShowCardDetailPopup(card, nullptr); },
         "carddetailpopup",
         "カード詳細",
         {"キャンセル", "カード育成"},
         PopupTypes::Size::S,
         "card:10010001"},
        {"card introduction",
         [] {
             AC::ShowCardIntroductionPopup(5, {1, 2});
         },
         "cardintroductionpopup",
         "カード詳細",
         {"OK"},
         PopupTypes::Size::S,
         "intro:5:2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with an empty open list, request list and log, because the checks
        // below compare whole lists and would otherwise see the previous case's entries.
        Popup::ResetOpenList();
        bundles.requests.clear();
        BodyLog().clear();
        c.open();
        // Comparing the whole list also proves that the popup asked for exactly one bundle.
        EXPECT_EQ(bundles.requests, std::vector<std::string>{"initial/components/popup/" + c.bundle});
        auto* popup = Top();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->titleText->GetText(), c.title);
        EXPECT_EQ(Buttons(popup), c.buttons);
        EXPECT_EQ(popup->options->size, c.size);
        EXPECT_EQ(BodyLog(), std::vector<std::string>{c.body});
        popup->Close();
        // Lets the closing popup finish before the next case opens its own.
        Step(30);
    }
}

TEST_F(BundlePopupsTest, MissingBundleOrBodyOpensNothing) {
    // Covers two separate failures. Here the bundle is unknown, so the load ends in the error
    // callback.
    bundles.bundles.erase("initial/components/popup/shophistory");
    AC::ShowShopHistoryPopup();
    // Here the load succeeds, but the asset is named "x" and its template carries the history body
    // instead of a trophy body.
    bundles.bundles["initial/components/popup/trophydetailpopup"] = {
        std::make_shared<TemplateAsset>("x", "test/shophistory")};
    AC::TrophyDetailPopup(1, false);
    Step();
    EXPECT_TRUE(Popup::popupList().empty());
    // An empty log shows that the wrong body was not filled in either.
    EXPECT_TRUE(BodyLog().empty());
}

TEST_F(BundlePopupsTest, CardDetailGrowthDestroysTheCallersObject) {
    auto card = std::make_shared<Card>();
    card->masterId = 3;
    auto* own = GameObject::CreateUI("CallerPopup", canvas->GetTransform());
    // The reference reads as empty once its object is destroyed, so it can be checked after the
    // click, when the raw pointer may dangle.
    ObjectRef<GameObject> ownRef(own);
    AC::ShowCardDetailPopup(card, own);
    auto* popup = Top();
    ASSERT_NE(popup, nullptr);
    // Index 1 is the card growth button; index 0 is cancel.
    popup->OnClickButton(1);
    Step(30);
    EXPECT_FALSE(ownRef.Get());
    EXPECT_TRUE(Popup::popupList().empty());
}

TEST_F(BundlePopupsTest, AgeIsAskedRegisteredThenThePurchaseGoesOn) {
    auto fake = std::make_unique<TestSupport::FakePaymentSdk>();
    // Ownership moves to the installed SDK slot on the next line, so this raw pointer is kept for
    // scripting and reading calls and must not be used after the Reset at the end.
    auto* sdk = fake.get();
    Platform::Payment::PaymentSdk::Install(std::move(fake));
    // The two answers are used in order. The first record, 0, makes the purchase ask for a birth
    // date; the second, 2, lets it go on after registration. Swapping them would skip the
    // birth-date popup.
    sdk->Script("VerifyAge", TestSupport::ScriptedAnswer::Value(Platform::Payment::AgeRecord{0}));
    sdk->Script("VerifyAge", TestSupport::ScriptedAnswer::Value(Platform::Payment::AgeRecord{2}));
    AC::PurchasePopup();
    Step(3);
    auto* age = Top();
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->titleText->GetText(), "年齢確認");
    EXPECT_EQ(BodyLog(), std::vector<std::string>{"age:ok-button"});
    // Both popups are followed through references, because they are checked after closing, when
    // raw pointers would no longer be usable.
    ObjectRef<Popup> ageRef(age);
    age->OnClickButton(1);
    Step();
    auto* confirm = Top();
    ASSERT_NE(confirm, ageRef.Get()) << "the birth-date popup stays open under the confirmation";
    ObjectRef<Popup> confirmRef(confirm);
    // The confirmation must show the date without padding, as 2001年2月3日, while the registration
    // below sends the same date padded, as 2001-02-03.
    const auto text = confirm->bodyInstanceObject->GetComponentInChildren<Text>()->GetText();
    EXPECT_NE(text.find("2001年2月3日"), std::string::npos) << text;
    EXPECT_NE(text.find("年齢は一度登録すると変更できません"), std::string::npos);
    confirm->OnClickButton(1);
    Step(40);
    std::vector<std::string> registered;
    // Other SDK operations are recorded too, so the registrations are filtered out before they are
    // counted; exactly one must have been made.
    for (const auto& call : sdk->Calls())
        if (call.operation == "RegisterAge") registered.push_back(call.arguments);
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_NE(registered[0].find("\"2001-02-03\""), std::string::npos) << registered[0];
    EXPECT_FALSE(ageRef.Get());
    EXPECT_FALSE(confirmRef.Get());
    const auto operations = sdk->Operations();
    EXPECT_EQ(std::count(operations.begin(), operations.end(), "VerifyAge"), 2)
        << "the purchase asks the age again and goes on";
    EXPECT_TRUE(Popup::popupList().empty());
    // The platform manager and the payment SDK are global, so both are cleared to keep the
    // scripted fake out of later tests.
    Orbix::OrbixManeger::SetInstance(nullptr);
    Platform::Payment::PaymentSdk::Reset();
}

TEST_F(BundlePopupsTest, RefusedBirthDateSaysSo) {
    auto fake = std::make_unique<TestSupport::FakePaymentSdk>();
    auto* sdk = fake.get();
    Platform::Payment::PaymentSdk::Install(std::move(fake));
    sdk->Script("RegisterAge", TestSupport::ScriptedAnswer::Failure(1, "refused"));
    // Opens the confirmation directly, with null in place of the birth-date popup and the date as
    // numbers, so no age check needs scripting.
    AC::AgeVerificationConfirmPopup(nullptr, 2001, 2, 3);
    Top()->OnClickButton(1);
    Step(40);
    // A single remaining popup means the confirmation has closed and the error message has taken
    // its place.
    ASSERT_EQ(Popup::popupList().size(), 1u);
    auto* failed = Top();
    EXPECT_NE(failed->bodyInstanceObject->GetComponentInChildren<Text>()->GetText().find(
                  "正しい生年月日を入力してください"),
              std::string::npos);
    Orbix::OrbixManeger::SetInstance(nullptr);
    Platform::Payment::PaymentSdk::Reset();
}

// Runs the real asset popup bodies instead of logging fakes. Their templates are registered under
// the full bundle path, so each bundle's asset uses that path as its template name.
class AssetPopupsFacadeTest : public GamePopupsTest {
protected:
    void SetUp() override {
        GamePopupsTest::SetUp();
        Components::RegisterAssetPopupTemplates();
        bundles.immediate = true;
        for (const char* name : {"receiveassetpopup", "assetdetailpopup", "unlockconditionconfirmpopup"}) {
            bundles.bundles[std::string("initial/components/popup/") + name] = {
                std::make_shared<TemplateAsset>(name, std::string("initial/components/popup/") + name)};
        }
    }
    static Popup* Top() { return Popup::popupList().empty() ? nullptr : Popup::popupList().back().Get(); }
};

TEST_F(AssetPopupsFacadeTest, ReceivedRewardsAreGroupedAndOkRunsTheCallerFirst) {
    std::vector<std::string> order;
    Popup* created = nullptr;
    AC::ShowReceiveAssetPopup(
        {{.assetId = 4, .referenceId = 5, .assetNumber = 2},
         {.assetId = 4, .referenceId = 5, .assetNumber = 3},
         {.assetId = 2, .referenceId = 7, .assetNumber = 1}},
        "受け取り", "以下を受け取りました", 1, [&] { order.push_back("ok"); },
        [&] { order.push_back("opened"); }, [&] { order.push_back("closed"); },
        [&](Popup* p) { created = p; }, true);
    auto* popup = Top();
    ASSERT_NE(popup, nullptr);
    // The creation callback has already run when the call returns, and it received the very popup
    // that is on the open list.
    EXPECT_EQ(created, popup);
    EXPECT_EQ(popup->titleText->GetText(), "受け取り");
    auto* body = popup->bodyInstanceObject->GetComponent<Components::ReceiveAssetPopup>();
    ASSERT_EQ(body->_rewardList.size(), 2u);
    EXPECT_EQ(body->_rewardList[0].assetNumber, 5);
    EXPECT_EQ(body->_rewardList[1].assetId, 2);
    // Lets the opening finish first, so that "opened" is logged before the click adds "ok";
    // "closed" follows during the second wait.
    Step(30);
    popup->OnClickButton(0);
    Step(30);
    EXPECT_EQ(order, (std::vector<std::string>{"opened", "ok", "closed"}));
    EXPECT_TRUE(Popup::popupList().empty());
}

TEST_F(AssetPopupsFacadeTest, AssetDetailLoadErrorResumesThePartialQueue) {
    int retries = 0;
    // The hook counts into a local declared before its token, so the counter outlives the token.
    auto retry = FacadeBundles::InstalledRetry().Install([&] { ++retries; });
    bundles.bundles.erase("initial/components/popup/assetdetailpopup");
    AC::ShowAssetDetailPopup(4, 11, 0);
    // A failed load must run the retry hook once and leave no popup behind.
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(Popup::popupList().empty());
}

TEST_F(AssetPopupsFacadeTest, LockedChapterNamesBothConditions) {
    // The row supplies both numbers in the texts: id 3 becomes the chapter in the description, and
    // level 12 becomes the user rank in the second condition.
    master.Put<DTO::DTOQuestMainChapter>("quest/main/chapter", {{.id = 3, .openConditionUserLevel = 12}});
    // The user is global, so the test installs one for the call and drops it at the end.
    LocalData::User = std::make_shared<User>();
    AC::ShowLockedChapterPopup(3);
    auto* popup = Top();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->GetText(), "確認");
    auto* body = popup->bodyInstanceObject->GetComponent<Components::UnlockConditionConfirmPopup>();
    EXPECT_EQ(body->_description->GetText(), "第3章を解放するためには\n以下条件をクリアする必要があります");
    EXPECT_EQ(body->_condition1->GetText(), "直前の章のステージを全てクリア");
    EXPECT_EQ(body->_condition2->GetText(), "ユーザーランク12以上達成");
    LocalData::User.reset();
}

TEST_F(AssetPopupsFacadeTest, IconComesFirstUnderItsParent) {
    Icon::RegisterTemplate();
    bundles.bundles["initial/components/page"] = {std::make_shared<TemplateAsset>("Icon", "Icon")};
    auto* parent = GameObject::CreateUI("Cell", canvas->GetTransform())->GetTransform();
    // The label takes the first child position beforehand; without it, the icon would be child 0
    // wherever it was inserted.
    GameObject::CreateUI("Label", parent);
    Icon* got = nullptr;
    AC::GetIconPrefab(parent, [&](Icon* icon) { got = icon; });
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(parent->GetChild(0), got->GetTransform());
}

TEST_F(GamePopupsTest, RenewalPopupHasOnlyOkAndRunsTheInstalledStep) {
    // Counts runs of the installed step, not calls to close. The step calls close twice on
    // purpose, and the popup must still leave the list with the step having run once.
    int closes = 0;
    auto renew = AC::ResourceRenewStep().Install([&](std::function<void()> close) {
        ++closes;
        close();
        close();
    });
    AC::PopupResourceRenew();
    auto* popup = Popup::popupList().back().Get();
    EXPECT_EQ(popup->titleText->GetText(), "リソース更新");
    EXPECT_EQ(popup->bodyInstanceObject->GetComponentInChildren<Text>()->GetText(), "リソース更新あります");
    EXPECT_EQ(Buttons(popup), std::vector<std::string>{"OK"});
    popup->OnClickButton(0);
    Step(30);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Popup::popupList().empty());
}

TEST_F(GamePopupsTest, RecoveryPopupOpensThroughTheFacade) {
    TestSupport::MasterDataFixture recoveryMaster;
    LocalData::User = std::make_shared<User>();
    AC::ShowRecoveryPopup(Zelvin::Game::EnumList::RecoveryItem::AP);
    ASSERT_EQ(PopupTab::popupTabList().size(), 1u);
    auto* tab = PopupTab::popupTabList().back().Get();
    // Tab order matters: diamond recovery is the first body and item recovery the second.
    EXPECT_NE(tab->bodyInstanceObjectList[0]->GetComponent<Components::ApBpDiaRecoveryPopup>(), nullptr);
    EXPECT_NE(tab->bodyInstanceObjectList[1]->GetComponent<Components::ApBpItemRecoveryPopup>(), nullptr);
    // Tabbed popups have their own open list, which the fixture does not reset, so the test does
    // it here.
    PopupTab::ResetOpenList();
    LocalData::User.reset();
}

TEST_F(GamePopupsTest, WidgetsReachTheFacadeUnlessAnotherIsInstalled) {
    UIPresenter::Install();
    ASSERT_NE(Components::IWidgetFacade::Installed(), nullptr);
    UIPresenter::Uninstall();
    EXPECT_EQ(Components::IWidgetFacade::Installed(), nullptr);
    // From here another facade holds the slot, so the presenter's Install must not displace it and
    // its Uninstall must not remove it. Both rules are needed for tests that put in a fake before
    // or after the presenter.
    UiTest::FakeWidgetFacade fake;
    UIPresenter::Install();
    EXPECT_EQ(Components::IWidgetFacade::Installed(), &fake);
    UIPresenter::Uninstall();
    EXPECT_EQ(Components::IWidgetFacade::Installed(), &fake);
}

// Logs the skin request and runs the callback within the call, so code that waits for the skin to
// be ready can go on without further steps.
class FakeFigure : public Engine::Copyable<FakeFigure, UIBaseCharacter> {
public:
    void SetSkinByCardId(int charaId, int chapterId, int textureId, std::function<void()> callback) override {
        BodyLog().push_back("skin:" + std::to_string(charaId) + ":" + std::to_string(chapterId) + ":" +
                            std::to_string(textureId));
        if (callback) callback();
    }
};

TEST_F(GamePopupsTest, UiFigureIsPlacedScaledAndDressedAsItsCard) {
    master.Put<DTO::DTOCard>("card", {{.id = 10010001, .charaId = 7, .sdTextureId = 42}});
    RegisterBody<FakeFigure>("test/uisd");
    bundles.bundles["initial/sdchara/basesd/uisd"] = {std::make_shared<TemplateAsset>("uisd", "test/uisd")};
    bundles.immediate = true;
    // This fixture does not clear the log in SetUp, so entries from an earlier test could still be
    // in it.
    BodyLog().clear();
    Card card;
    card.masterId = 10010001;
    auto* parent = GameObject::CreateUI("Stage", canvas->GetTransform())->GetTransform();
    GameObject* got = nullptr;
    AC::ShowSdCharaUI(card, parent, [&](GameObject* figure) { got = figure; });
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->GetTransform()->Parent(), parent);
    // The value 0.75 is exact in binary floating point, so plain equality works here.
    EXPECT_EQ(got->GetTransform()->LocalScale().x, 0.75f);
    EXPECT_EQ(got->GetTransform()->LocalPosition().x, 0.0f);
    // The card's master id leads to the row above, which gives character 7 and texture 42; the 1
    // between them is the chapter id, which is not set in that row.
    EXPECT_EQ(BodyLog(), std::vector<std::string>{"skin:7:1:42"});
}

}  // namespace
