/*
 * Exercises plain and tabbed popups from creation to destruction, then the two ways other layers
 * reach them: the presenter that opens popups on request and the scene hooks that pass on the back
 * key. A popup is built from a template, given its title and body by Initialize, then its buttons
 * by SetOptions, and then opened. Open popups are tracked in static lists and in
 * AC::activePopupCount, which the fixture clears around each test. Button and animation delegates
 * write to a journal, so the tests can compare the order of events as well as the end state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UiFixture.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/PopupTemplates.h"
#include "ui/UIPresenter.h"
#include "ui/UISceneHooks.h"

using namespace Engine;
using Strings = std::vector<std::string>;

namespace {

class PopupTest : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        PopupTemplates::Register();
        // The open lists and the counter are static and outlive a test. Without these resets a
        // popup left open earlier would shift sorting orders, counts and the target of the back
        // key.
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        AC::activePopupCount = 0;
    }
    void TearDown() override {
        Popup::ResetOpenList();
        PopupTab::ResetOpenList();
        AC::activePopupCount = 0;
        UiTest::Fixture::TearDown();
    }
    // Leaves the popup initialised but without options and unopened, so a test can set its own
    // options first. Without a parent it goes under the fixture's canvas.
    Popup* MakePopup(const std::string& title, Transform* parent = nullptr) {
        auto* popup = InstantiateAs<Popup>(PopupTemplates::POPUP, parent ? parent : canvas->GetTransform());
        popup->Initialize(title, PopupTemplates::CreateTextBody(title + " body"));
        return popup;
    }
    // The number of titles and of bodies may differ: one body under several titles is the case
    // where the tabs only report their index.
    PopupTab* MakeTab(std::vector<std::string> titles, int bodies) {
        auto* popup = InstantiateAs<PopupTab>(PopupTemplates::POPUP_TAB, canvas->GetTransform());
        std::vector<GameObject*> list;
        for (int i = 0; i < bodies; ++i)
            list.push_back(PopupTemplates::CreateTextBody("body" + std::to_string(i)));
        popup->Initialize(titles, list);
        return popup;
    }
    // Cancel (back key) and OK, each noting its press.
    PopupOptions TwoButtons(const std::string& name) {
        PopupOptions opt;
        opt.cancelButtonTitle = "キャンセル";
        // The name is captured by value because the delegates run long after this function has
        // returned. The suffix tells apart a press, the start of closing and the end of closing.
        opt.cancelButtonDelegate = [this, name] { journal.push_back(name + ".cancel"); };
        opt.okButtonTitle = "OK";
        opt.okButtonDelegate = [this, name] { journal.push_back(name + ".ok"); };
        opt.closeAnimationStartDelegate = [this, name] { journal.push_back(name + ".closing"); };
        opt.closeAnimationEndDelegate = [this, name] { journal.push_back(name + ".closed"); };
        return opt;
    }
    // The tabbed counterpart of TwoButtons. It notes no end of closing, so tabbed journals hold
    // presses and ".closing" entries.
    PopupTabOptions TwoTabButtons(const std::string& name) {
        PopupTabOptions opt;
        opt.cancelButtonTitle = "キャンセル";
        opt.cancelButtonDelegate = [this, name] { journal.push_back(name + ".cancel"); };
        opt.okButtonTitle = "OK";
        opt.okButtonDelegate = [this, name] { journal.push_back(name + ".ok"); };
        opt.closeAnimationStartDelegate = [this, name] { journal.push_back(name + ".closing"); };
        return opt;
    }
    static void Back() {
        InputSimulator sim;
        sim.KeyPress(KeyCode::Escape);
        sim.Run();
    }
    // Offers the back key in order: tabbed popups are asked just when no plain popup took it,
    // since the second call is skipped after a true.
    static bool OfferBack() { return Popup::OnNativeBackButton() || PopupTab::OnNativeBackButton(); }

    Strings journal;
};

TEST_F(PopupTest, StackedPopupsDrawAboveOneAnotherAndKeepTheirOrder) {
    auto* a = MakePopup("A");
    auto* b = MakePopup("B");
    a->SetOptions(PopupOptions{});
    b->SetOptions(PopupOptions{});
    a->Open();
    b->Open();
    // The order is 1000 plus the number of open popups, counting the new one. After A closes, C is
    // again the second open popup and gets 1002.
    EXPECT_EQ(a->SortingOrder(), 1001);
    EXPECT_EQ(b->SortingOrder(), 1002);
    a->Close();
    auto* c = MakePopup("C");
    c->SetOptions(PopupOptions{});
    c->Open();
    // Closing does not renumber: the next one shares B's order.
    EXPECT_EQ(c->SortingOrder(), 1002);
    EXPECT_EQ(AC::activePopupCount, 2);
    // The string overload moves the popup to a named sorting layer.
    c->SetOrderInLayer(std::string("Skill"));
    EXPECT_EQ(c->GetComponent<Canvas>()->sortingLayerName, "Skill");
}

TEST_F(PopupTest, ShortcutsGiveCancelLeftOfOkAndOnlyCancelTakesTheBackKey) {
    auto* p = MakePopup("P");
    p->SetOptions(TwoButtons("p"));
    // SetOptions turns the two title and delegate shortcuts into entries of buttonInfoList, cancel
    // first. The popup is not opened here: the list, the visible buttons and their sounds must be
    // right after SetOptions alone.
    ASSERT_EQ(p->options->buttonInfoList->size(), 2u);
    const auto& infos = *p->options->buttonInfoList;
    EXPECT_EQ(infos[0].title, "キャンセル");
    EXPECT_EQ(infos[0].imageType, PopupTypes::ButtonImageTypes::CANCEL_M);
    EXPECT_TRUE(infos[0].isNativeBackButton);
    EXPECT_EQ(infos[1].imageType, PopupTypes::ButtonImageTypes::OK_M);
    EXPECT_FALSE(infos[1].isNativeBackButton);
    EXPECT_TRUE(p->buttonList[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(p->buttonList[1]->GetGameObject()->ActiveSelf());
    // The template has more buttons than the options use, and those left over must be hidden.
    EXPECT_FALSE(p->buttonList[2]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(p->buttonList[0]->se, ButtonBase::seList::common_no);
    EXPECT_EQ(p->buttonList[1]->se, ButtonBase::seList::common_yes);

    // Only OK: the back key is swallowed and the popup stays.
    auto* q = MakePopup("Q");
    PopupOptions onlyOk;
    onlyOk.okButtonTitle = "OK";
    q->SetOptions(onlyOk);
    // P was never opened, so Q is the one popup that can receive this back key.
    q->Open();
    EXPECT_TRUE(Popup::OnNativeBackButton());
    EXPECT_TRUE(q->IsListed());
}

TEST_F(PopupTest, FrameFollowsTheSize) {
    struct Case {
        PopupTypes::Size size;
        Vector2 frame;
    };
    // The bodies here are a single short line, so the frame keeps the plain measures of its size
    // and the growth for long text plays no part.
    const Case cases[] = {{PopupTypes::Size::S, {744, 453}},
                          {PopupTypes::Size::M, {955, 453}},
                          {PopupTypes::Size::L, {1097, 526}}};
    for (const Case& c : cases) {
        auto* p = MakePopup("P");
        PopupOptions opt;
        opt.size = c.size;
        p->SetOptions(opt);
        EXPECT_EQ(p->popupObject->GetTransform()->AsRect()->SizeDelta(), c.frame);
    }
    // Tabbed popups with default options use the same frame as a plain one of size M.
    auto* tab = MakeTab({"a", "b"}, 2);
    tab->SetOptions(PopupTabOptions{});
    EXPECT_EQ(tab->popupObject->GetTransform()->AsRect()->SizeDelta(), (Vector2{955, 453}));
}

// A text body keeps the frame of its size while it fits; a longer text grows the frame so its last
// line still shows, never past the canvas.
TEST_F(PopupTest, ATextBodyGrowsTheFrameUntilItsLastLineFits) {
    struct Case {
        const char* name;
        int lines;
        float height;  // 0: the size's own height
    };
    // Eight lines still fit the default height of 453. Nine may need more, so that case sets only
    // a lower bound, and fifty must stop at 600.
    const Case cases[] = {{"one line", 1, 0.0f},
                          {"eight lines", 8, 0.0f},
                          {"nine lines", 9, 0.0f},
                          {"fifty lines", 50, 600.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "一行目";
        // Starts at 1 because the text already has its first line. The colour tags make sure that
        // markup goes through the same measuring as plain text.
        for (int i = 1; i < c.lines; ++i)
            text += "\n<color='red'>行</color>";
        auto* p = InstantiateAs<Popup>(PopupTemplates::POPUP, canvas->GetTransform());
        p->Initialize("確認", PopupTemplates::CreateTextBody(text));
        p->SetOptions(PopupOptions{});
        const Vector2 frame = p->popupObject->GetTransform()->AsRect()->SizeDelta();
        EXPECT_FLOAT_EQ(frame.x, 744.0f);
        // At the height limit the text no longer fits completely, so the check that the whole text
        // is shown is skipped for this case.
        if (c.height > 0.0f) {
            EXPECT_FLOAT_EQ(frame.y, c.height);
            continue;
        }
        EXPECT_GE(frame.y, 453.0f);
        // Every line is drawn: the body holds as many whole lines as the text has.
        auto* label = p->bodyInstanceObject->GetComponent<Text>();
        const float lineHeight = TextGenerator::LineHeight(label->fontSize, label->lineSpacing);
        // The body stretches with its frame, so its size delta is an offset to the frame's height
        // and the sum is the height left for text.
        const float body = frame.y + p->bodyObject->GetTransform()->AsRect()->SizeDelta().y;
        // The small addition keeps rounding from losing a line: 8.9999 would otherwise be floored
        // to 8 where 9 lines do fit.
        EXPECT_GE(std::floor(body / lineHeight + 1e-3f), static_cast<float>(c.lines));
        if (c.lines <= 8) {
            EXPECT_FLOAT_EQ(frame.y, 453.0f);
        }
    }
}

// With auto close on, a plain popup starts closing before it runs the button's action, while a
// tabbed one runs the action first. Code in an OK delegate can therefore find its tabbed popup
// still listed, but not its plain one.
TEST_F(PopupTest, ButtonPressOrderDependsOnTheKindAndAutoClose) {
    struct Case {
        const char* name;
        bool tabbed;
        bool allowAutoClose;
        bool pressOk;
        Strings journal;
        bool stillOpen;
    };
    // With auto close off a button that has an action leaves the popup open. A cancel button
    // without one still closes it, as otherwise the press would have no effect.
    const Case cases[] = {
        {"plain ok, auto close", false, true, true, {"p.closing", "p.ok"}, false},
        {"plain ok, no auto close", false, false, true, {"p.ok"}, true},
        {"plain cancel without action, no auto close", false, false, false, {"p.closing"}, false},
        {"tabbed ok, auto close", true, true, true, {"p.ok", "p.closing"}, false},
        {"tabbed ok, no auto close", true, false, true, {"p.ok"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the case a new scene and empty popup lists. The journal is a fixture member that
        // SetUp does not touch, so it is cleared by hand.
        Restart();
        journal.clear();
        bool open = false;
        if (c.tabbed) {
            auto* p = MakeTab({"a"}, 1);
            auto opt = TwoTabButtons("p");
            opt.allowAutoClose = c.allowAutoClose;
            p->SetOptions(opt);
            p->Open();
            // Buttons are addressed by their place in the options: 0 is cancel and 1 is OK.
            p->OnClickButton(c.pressOk ? 1 : 0);
            open = p->IsListed();
        } else {
            auto* p = MakePopup("P");
            auto opt = TwoButtons("p");
            opt.allowAutoClose = c.allowAutoClose;
            if (!c.pressOk) opt.cancelButtonDelegate = nullptr;
            // Leaves the end of the closing animation out of the journal, so the table holds just
            // the order of press and closing.
            opt.closeAnimationEndDelegate = nullptr;
            p->SetOptions(opt);
            p->Open();
            p->OnClickButton(c.pressOk ? 1 : 0);
            open = p->IsListed();
        }
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(open, c.stillOpen);
    }
}

TEST_F(PopupTest, BackKeyGoesToTheTopPlainPopupBeforeTabbedOnes) {
    // The tabbed popup is opened between the two plain ones, so the order in which they close
    // cannot be explained by opening time alone.
    auto* first = MakePopup("first");
    first->SetOptions(TwoButtons("first"));
    first->Open();
    auto* tab = MakeTab({"a", "b"}, 2);
    tab->SetOptions(TwoTabButtons("tab"));
    tab->Open();
    auto* second = MakePopup("second");
    second->SetOptions(TwoButtons("second"));
    second->Open();

    // The first three offers close second, first and then tab. The fourth finds nothing open and
    // returns false, which leaves the key free for other use.
    EXPECT_TRUE(OfferBack());
    EXPECT_TRUE(OfferBack());
    EXPECT_TRUE(OfferBack());
    EXPECT_FALSE(OfferBack());
    // The plain popups note closing before cancel and the tabbed one the reverse, the same
    // difference as with direct button presses.
    EXPECT_EQ(journal, (Strings{"second.closing", "second.cancel", "first.closing", "first.cancel",
                                "tab.cancel", "tab.closing"}));
    EXPECT_EQ(AC::activePopupCount, 0);
}

TEST_F(PopupTest, DisabledBackKeyIsSwallowed) {
    auto* p = MakePopup("P");
    auto opt = TwoButtons("p");
    opt.enableNativeBackButton = false;
    p->SetOptions(opt);
    p->Open();
    // True means that the key was consumed, though no button ran. Returning false would let the
    // key pass to whatever lies behind the popup.
    EXPECT_TRUE(Popup::OnNativeBackButton());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(p->IsListed());
}

TEST_F(PopupTest, DoubleCloseCountsOnce) {
    auto* a = MakePopup("A");
    auto* b = MakePopup("B");
    a->SetOptions(TwoButtons("a"));
    b->SetOptions(PopupOptions{});
    a->Open();
    b->Open();
    a->Close();
    // The second call arrives while the first closing is still playing. It must neither lower the
    // count again, which would leave 0 although B is open, nor report closing twice.
    a->Close();
    EXPECT_EQ(AC::activePopupCount, 1);
    EXPECT_EQ(journal, (Strings{"a.closing"}));
}

TEST_F(PopupTest, ClosingAnimationEndsInDestroyOrHide) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (const Case& c : {Case{"destroyed", true}, Case{"only hidden", false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        journal.clear();
        auto* p = MakePopup("P");
        // A reference that turns false once the popup is destroyed. The raw pointer could not be
        // tested after that.
        ObjectRef<Popup> ref = p;
        auto opt = TwoButtons("p");
        // Decides what the end of the closing animation does: true destroys the popup and reports
        // ".closed", false just deactivates it and reports nothing.
        opt.enableCloseAnimationFinishDelegate = c.destroy;
        p->SetOptions(opt);
        p->Open();
        RunFor(0.5);
        p->Close();
        EXPECT_TRUE(ref) << "the closing animation still plays";
        RunFor(0.5);
        if (c.destroy) {
            EXPECT_FALSE(ref);
            EXPECT_EQ(journal, (Strings{"p.closing", "p.closed"}));
        } else {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(ref->GetGameObject()->ActiveSelf());
            EXPECT_EQ(journal, (Strings{"p.closing"}));
            // A hidden popup can be opened again without new options, and it must count as one
            // open popup, not two.
            ref->Open();
            EXPECT_TRUE(ref->GetGameObject()->ActiveSelf());
            EXPECT_EQ(AC::activePopupCount, 1);
        }
    }
}

// A kept popup closed and opened again before its closing animation ends (the profile popup
// behind a quickly dismissed input error) stays on screen and takes taps.
TEST_F(PopupTest, AKeptPopupOpenedAgainWhileClosingStaysOpen) {
    auto* p = MakePopup("P");
    ObjectRef<Popup> ref = p;
    auto opt = TwoButtons("p");
    opt.enableCloseAnimationFinishDelegate = false;
    opt.allowAutoClose = false;
    p->SetOptions(opt);
    p->Open();
    RunFor(0.5);
    p->Close();
    // Short enough to fall inside the closing animation. The second Open has to cancel what that
    // animation would do at its end, and the full second that follows gives a leftover hide time
    // to show itself.
    RunFor(0.05);
    p->Open();
    RunFor(1.0);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->GetGameObject()->ActiveSelf());
    // Reopening must not list the popup twice.
    EXPECT_EQ(Popup::popupList().size(), 1u);
    // Drops the ".closing" noted by the Close above. Since auto close is off, the tap should then
    // leave nothing but the OK press.
    journal.clear();
    InputSimulator sim;
    ASSERT_TRUE(sim.Tap(ref->buttonList[1]->GetGameObject()));
    sim.Run();
    EXPECT_EQ(journal, (Strings{"p.ok"}));
}

TEST_F(PopupTest, OpeningAnimationEndIsReported) {
    auto* p = MakePopup("P");
    PopupOptions opt;
    opt.openAnimationEndDelegate = [this] { journal.push_back("opened"); };
    p->SetOptions(opt);
    p->Open();
    // Open returns before the animation has played, so the report may not come from inside the
    // call.
    EXPECT_TRUE(journal.empty());
    RunFor(0.5);
    EXPECT_EQ(journal, (Strings{"opened"}));
}

// Covers a popup that goes away without Close because its parent page is destroyed. If it stayed
// listed, the count would be wrong and the back key would be offered to a dead object.
TEST_F(PopupTest, PopupDestroyedWithItsPageLeavesTheListAndTheCount) {
    auto* page = GameObject::CreateUI("Page", canvas->GetTransform());
    auto* below = MakePopup("below");
    below->SetOptions(TwoButtons("below"));
    below->Open();
    auto* onPage = MakePopup("onPage", page->GetTransform());
    onPage->SetOptions(TwoButtons("onPage"));
    onPage->Open();
    ASSERT_EQ(AC::activePopupCount, 2);
    Object::Destroy(page);
    // The count and the list are read after a frame has passed since the destruction.
    Step();
    EXPECT_EQ(AC::activePopupCount, 1);
    EXPECT_EQ(Popup::popupList().size(), 1u);
    // The back key reaches the live popup below.
    EXPECT_TRUE(Popup::OnNativeBackButton());
    EXPECT_EQ(journal, (Strings{"below.closing", "below.cancel"}));
}

TEST_F(PopupTest, EscapeKeyPressesThroughTheBackDispatch) {
    auto* p = MakePopup("P");
    p->SetOptions(TwoButtons("p"));
    p->Open();
    Step();
    // The frame loop offers nothing by itself: the navigator calls the dispatch on the key.
    InputSimulator sim;
    sim.KeyPress(KeyCode::Escape);
    sim.Run();
    EXPECT_TRUE(journal.empty());
    // The same popup reacts at once when the dispatch is called, so the empty journal before this
    // was not due to its options.
    EXPECT_TRUE(OfferBack());
    EXPECT_EQ(journal, (Strings{"p.closing", "p.cancel"}));
}

TEST_F(PopupTest, TabsSwitchBodiesOrOnlyReportTheIndex) {
    struct Case {
        const char* name;
        bool switchTabs;
        int bodies;
    };
    // With switching on there is one body per tab. With it off, one body serves three tabs, and
    // the owner reacts to the reported index.
    for (const Case& c : {Case{"switching", true, 3}, Case{"one shared body", false, 1}}) {
        SCOPED_TRACE(c.name);
        Restart();
        auto* tab = MakeTab({"a", "b", "c"}, c.bodies);
        PopupTabOptions opt;
        opt.enableSwitchTabButton = c.switchTabs;
        tab->SetOptions(opt);
        std::vector<int> chosen;
        // Set before Open, so the expected list of just 2 also shows that selecting the first tab
        // on opening is not reported.
        tab->tabActionDelegete = [&chosen](int i) { chosen.push_back(i); };
        tab->Open();
        Step();
        ASSERT_EQ(tab->tabInstanceObjectList.size(), 3u);
        EXPECT_TRUE(tab->tabInstanceObjectList[0]->IsActiveLook());
        tab->OnClickTabButton(2);
        EXPECT_TRUE(tab->tabInstanceObjectList[2]->IsActiveLook());
        EXPECT_FALSE(tab->tabInstanceObjectList[0]->IsActiveLook());
        EXPECT_EQ(chosen, (std::vector<int>{2}));
        if (c.switchTabs) {
            EXPECT_FALSE(tab->bodyInstanceObjectList[0]->ActiveSelf());
            EXPECT_TRUE(tab->bodyInstanceObjectList[2]->ActiveSelf());
        } else {
            // The shared body must survive a switch to index 2, for which no body exists.
            EXPECT_TRUE(tab->bodyInstanceObjectList[0]->ActiveSelf());
        }
    }
}

TEST_F(PopupTest, TappingATabGoesThroughItsButton) {
    auto* tab = MakeTab({"ダイヤを使用", "アイテムを使用"}, 2);
    // Default options switch the bodies, since the second body is expected to be active after the
    // tap.
    tab->SetOptions(PopupTabOptions{});
    tab->Open();
    // Lets the opening animation finish before the tap, so that the tab is at rest when it is hit.
    RunFor(0.5);
    InputSimulator sim;
    ASSERT_TRUE(sim.Tap(tab->tabInstanceObjectList[1]->GetGameObject()));
    sim.Run();
    EXPECT_TRUE(tab->tabInstanceObjectList[1]->IsActiveLook());
    EXPECT_TRUE(tab->bodyInstanceObjectList[1]->ActiveSelf());
}

}  // namespace

namespace {

class PresenterTest : public PopupTest {};

// Code that knows AppPresenter alone asks for a popup through a plain struct, and the installed
// UIPresenter builds the real one. The test follows one request from the texts through a tap to
// the callback, then checks the loading display.
TEST_F(PresenterTest, LowerLayersOpenRealPopupsThroughThePresenter) {
    auto& presenter = UIPresenter::Install();
    Strings pressed;
    PresentedPopup asked;
    asked.title = "お知らせ";
    asked.text = "通信に失敗しました";
    asked.cancelButtonTitle = "キャンセル";
    asked.cancelButtonDelegate = [&pressed] { pressed.push_back("cancel"); };
    asked.okButtonTitle = "再送";
    asked.okButtonDelegate = [&pressed] {
        // Records whether the popup had left the open list when the callback ran. It must have, so
        // that a retry can open a new popup without the old one in the way.
        pressed.push_back(Popup::popupList().empty() ? "ok after close" : "ok while open");
    };
    AppPresenter::Popup(asked);
    ASSERT_EQ(Popup::popupList().size(), 1u);
    Popup* popup = Popup::popupList().front().Get();
    EXPECT_EQ(popup->titleText->GetText(), "お知らせ");
    EXPECT_EQ(popup->buttonList[1]->textObject->TextComponent()->GetText(), "再送");
    RunFor(0.5);
    InputSimulator sim;
    ASSERT_TRUE(sim.Tap(popup->buttonList[1]->GetGameObject()));
    sim.Run();
    EXPECT_EQ(pressed, (Strings{"ok after close"}));
    EXPECT_EQ(AC::activePopupCount, 0);

    AppPresenter::ShowLoading();
    EXPECT_TRUE(presenter.IsLoadingShown());
    AppPresenter::HideLoading();
    EXPECT_FALSE(presenter.IsLoadingShown());
    // The presenter is installed globally, so it is removed here for the tests that follow.
    UIPresenter::Uninstall();
    EXPECT_EQ(AppPresenter::Installed(), nullptr);
}

// A request may arrive while a transition covers the screen. At the usual order of about 1001 the
// popup would lie under the cover and could not be answered, so presented popups have to be placed
// higher.
TEST_F(PresenterTest, APopupFromBelowShowsAndTakesTapsAboveAPageTransitionsCover) {
    UIPresenter::Install();
    // A cover like the page transition's mask, over the whole screen.
    auto* cover = GameObject::CreateUI("Cover");
    auto* coverCanvas = cover->AddComponent<Engine::Canvas>();
    coverCanvas->sortingOrder = 20000;
    auto* shade = GameObject::CreateUI("Shade", cover->GetTransform());
    // Anchors from corner to corner with an opaque image make the shade fill the whole cover.
    shade->GetTransform()->AsRect()->SetAnchorMin({0.0f, 0.0f});
    shade->GetTransform()->AsRect()->SetAnchorMax({1.0f, 1.0f});
    shade->AddComponent<Engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    bool retried = false;
    PresentedPopup asked;
    asked.title = "エラー";
    asked.text = "リトライしますか？";
    asked.okButtonTitle = "リトライ";
    asked.okButtonDelegate = [&retried] { retried = true; };
    AppPresenter::Popup(asked);
    ASSERT_EQ(Popup::popupList().size(), 1u);
    RunFor(0.5);
    InputSimulator sim;
    // Index 0 is OK here, because no cancel title was given and buttons fill from the left.
    ASSERT_TRUE(sim.Tap(Popup::popupList().front()->buttonList[0]->GetGameObject()));
    sim.Run();
    EXPECT_TRUE(retried);
    UIPresenter::Uninstall();
}

}  // namespace

namespace {

class SceneHooksTest : public PopupTest {};

// Installing the hooks gives the navigator an object to ask about the back key, with separate
// questions for plain and tabbed popups. Each answers false while it has nothing open, so the
// navigator can go on to the next.
TEST_F(SceneHooksTest, TheNavigatorsBackKeyReachesTheOpenPopups) {
    UISceneHooks::Install();
    auto* receivers = Zelvin::Game::Scene::SceneServices::backReceivers();
    ASSERT_NE(receivers, nullptr);
    EXPECT_FALSE(receivers->PopupOnNativeBackButton());
    auto* tab = MakeTab({"a"}, 1);
    tab->SetOptions(TwoTabButtons("tab"));
    tab->Open();
    EXPECT_FALSE(receivers->PopupOnNativeBackButton());
    EXPECT_TRUE(receivers->PopupTabOnNativeBackButton());
    EXPECT_EQ(journal, (Strings{"tab.cancel", "tab.closing"}));
    receivers->ClearFooterBackButtonAction();  // no footer: nothing to clear, no crash
    UISceneHooks::Uninstall();
    EXPECT_EQ(Zelvin::Game::Scene::SceneServices::backReceivers(), nullptr);
}

}  // namespace
