/*
 * Sends requests through the API front to a loopback dev server that is told to fail, refuse or
 * add notices, and checks what the player and the sender get. SendHearing counts the sender's
 * callbacks in a Heard, Settle runs frames until nothing is in flight, and then the open popups,
 * the recorded facade and page calls and the server's own call list are compared. Pressing popup
 * buttons carries a case on to its second half: a resend, a move to another page or the opening of
 * the store. The front's state is static, so it is reset around each test and between the rows of
 * the big tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "NetFaults.h"
#include "OpenPopups.h"
#include "UI/EventSystem.h"
#include "app/AC.h"
#include "app/Config.h"
#include "app/storage/GameTemporarySaveData.h"
#include "front/AppliAPIManager.h"
#include "model/AppliTemporarySaveDataObject.h"
#include "model/LocalData.h"
#include "net/api/messages/MaintenanceRequest.h"
#include "net/api/messages/ResourceGetRequest.h"
#include "net/api/messages/ResponseBase.h"
#include "net/api/messages/UserRegisterRequest.h"
#include "ui/Popup.h"

namespace {

using TestSupport::OpenPopups;
using TestSupport::PressButton;
using Tools::DevFault;
using Tools::GameApiFault;
using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;
using Zelvin::Networking::API::JsonAPIRequest;
using Zelvin::Networking::API::NullPost;

using Strings = std::vector<std::string>;

// "resource/get" read as a ResponseBase, so the server's notices and gifts reach the front.
class NoticeProbe final : public JsonAPIRequest<NullPost, API::ResponseBase> {
public:
    [[nodiscard]] std::string apiName() const override { return "resource/get"; }
    [[nodiscard]] bool doValidation() const override { return false; }
};

// What the sender of one request heard, and in which state the screen was at that moment.
struct Heard {
    // Counts and not flags, so a callback that runs twice for one answer shows up. After a retry
    // that lands, one error and one success stand side by side.
    int successes = 0;
    int errors = 0;
    std::optional<API::ResponseBase> response;
    // Popups open when the error callback ran.
    std::size_t popupsAtError = 0;
    [[nodiscard]] bool Done() const { return successes + errors > 0; }
};

class AppliAPIManagerTest : public ApiTest::ApiLoopbackTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        // Comes after the base fixture is up and before the recorders are installed, so nothing
        // left by an earlier test is recorded as a call of this one.
        ResetFront();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        _abort = AppliAPIManager::navigation().abortSceneTransition.Install(
            [] { sceneCalls().push_back("Abort"); });
        _friend = AppliAPIManager::navigation().openFriendPage.Install(
            [] { sceneCalls().push_back("History:friend"); });
    }
    void TearDown() override {
        ResetFront();
        // Has to follow ResetFront, which switches the recording on again.
        AC::RecordStandInCalls(false);
        ApiLoopbackTest::TearDown();
    }
    static void ResetFront() {
        // All of this is static and outlives a fixture object. A table that leaves the reset out
        // between its rows would see the popups, gifts and recorded calls of the row before.
        AppliAPIManager::Reset();
        LocalData::Reset();
        AppliTemporarySaveData::Reset();
        Zelvin::Game::GameTemporarySaveData::Reset();
        Popup::ResetOpenList();
        AC::RecordStandInCalls(true);
        sceneCalls().clear();
    }
    // The error routes' page moves, recorded.
    Slot<void()>::Token _abort, _friend;
    // The session cache as the next run reads it.
    static AppliTemporarySaveDataObject Saved() {
        // Both resets drop what is held in memory, so Data() has to come from what was saved.
        // Checks made through this prove that the state was stored and not just set.
        AppliTemporarySaveData::Reset();
        Zelvin::Game::GameTemporarySaveData::Reset();
        return AppliTemporarySaveData::Data();
    }
    // The list is null until gifts have arrived, and that counts as zero.
    static std::size_t GiftCount() { return LocalData::Gift ? LocalData::Gift->size() : 0; }
    static Strings& sceneCalls() {
        // A static behind a function, so the recorders, which capture nothing, can write to it.
        static Strings calls;
        return calls;
    }

    template <class Request>
    std::shared_ptr<Request> Create() {
        // Goes through the front's creator and not through Manager(), because the creator also
        // registers the front's error handling. A failed creation is recorded and answered as
        // null.
        auto created = AppliAPIManager::CreateRequestNotUsePlayerIdAndSessionKey<Request>();
        EXPECT_TRUE(created.Ok());
        return created.Ok() ? created.Value() : nullptr;
    }
    template <class Request>
    void SendHearing(Request& request, Heard& heard) {
        // Both callbacks hold heard by reference, so it has to live until the request is finished
        // for good. A resend from the popup uses the same callbacks and adds to the same counts.
        request.Send(
            [&heard](const auto& response) {
                ++heard.successes;
                // Compiled only for requests whose answer is a ResponseBase; the answers of other
                // requests could not be assigned to the field.
                if constexpr (std::is_same_v<std::decay_t<decltype(response)>, API::ResponseBase>)
                    heard.response = response;
            },
            [&heard](IAPIRequest&, const APIErrorResponseData&) {
                ++heard.errors;
                // Read inside the callback, because the count after the frame could not tell
                // whether the popup opened before or after the sender was told.
                heard.popupsAtError = Popup::popupList().size();
            });
    }
    // Frames until the API client has nothing left and a few more, so late effects would show.
    void Settle() {
        // The queue must be empty before the extra frames are run, or an answer still on its way
        // would be missed by the checks that follow.
        EXPECT_TRUE(StepUntil([] { return Manager().RequestCount() == 0; }));
        Step(3);
    }
    std::vector<Tools::GameApiCall> CallsTo(const std::string& endpoint) const {
        std::vector<Tools::GameApiCall> found;
        for (auto& call : api.Calls())
            if (call.endpoint == endpoint) found.push_back(call);
        return found;
    }
    static Strings FacadeCalls() {
        Strings calls;
        // The loading calls come with the requests and would stand in nearly every list, so they
        // are left out here; the indicator is checked on its own through IsLoadingShown.
        for (const auto& call : AC::StandInCalls())
            if (call != "ShowLoading" && call != "HideLoading") calls.push_back(call);
        return calls;
    }
};

TEST_F(AppliAPIManagerTest, ResultCodesOpenTheirPopupsAndButtonsTakeTheirRoutes) {
    // What the last button press does with the request itself: with None the server sees no
    // further call, with Resend exactly one more.
    enum class Effect { None, Resend };
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // The popup that opens (empty title: none).
        std::string title;
        std::string text;
        Strings buttons;
        // False for the rows in which the failure is handled without the sender: no network, and
        // the codes 9002, 9003, 9150 and 109001.
        bool senderHearsError;
        // Facade and navigator calls before any button is pressed.
        Strings facadeBefore;
        Strings sceneBefore;
        // Labels pressed in order, then the effects.
        Strings press;
        Effect effect;
        Strings facadeAfter;
        Strings sceneAfter;
        // How often the callback given to SetErrorPopupCallback ran once the buttons were pressed.
        // It belongs to the OK of the "お知らせ" popup, but not in each case: 15000 gives 1, while
        // 9150 and 40030 give 0.
        int callbackRuns;
        bool opensStore = false;
    };
    const std::string retry = "リトライしますか？";
    const Strings yesNo{"いいえ", "はい"};
    const Strings ok{"OK"};
    // Makes a step that lets the server refuse with the code and the text "理由". A popup showing
    // that text passes on the server's words; the time-out, update and resource popups replace
    // them with fixed ones.
    auto code = [this](int result) {
        return [this, result] { api.InjectResult("resource/get", result, "理由"); };
    };
    // The first rows fail in the network or on an unreadable answer and lead to a yes/no popup.
    // There "はい" sends again, while "いいえ" opens a second popup whose OK goes to the title. The
    // numbered rows each pin one result code. Codes with the same popup can still part after OK:
    // 15000 only closes, 25000 sends again and 35000 goes to the title. 40001 and 9002 show the
    // same text too, but only 40001 aborts the page change and tells the sender. 40020 opens no
    // popup and starts an authorisation.
    const Case cases[] = {
        {"no network",
         [] { Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable); },
         "ネットワークエラー",
         "ネットワークに接続されていません。\n" + retry,
         yesNo,
         false,
         {},
         {},
         {"はい"},
         Effect::Resend,
         {},
         {},
         0},
        {"no network, then no",
         [] { Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable); },
         "ネットワークエラー",
         "ネットワークに接続されていません。\n" + retry,
         yesNo,
         false,
         {},
         {},
         {"いいえ", "OK"},
         Effect::None,
         {"BackTopPage"},
         {},
         0},
        {"stall",
         [this] { server.InjectFault(DevFault::Stall("/api/resource/get", 60.0)); },
         "通信タイムアウト",
         "通信がタイムアウトしました。\n" + retry,
         yesNo,
         true,
         {},
         {},
         {"いいえ", "OK"},
         Effect::None,
         {"BackTopPage"},
         {},
         0},
        {"status 500",
         [this] { server.InjectFault(DevFault::WithStatus("/api/resource/get", 500)); },
         "通信タイムアウト",
         "通信がタイムアウトしました。\n" + retry,
         yesNo,
         true,
         {},
         {},
         {"はい"},
         Effect::Resend,
         {},
         {},
         0},
        {"unreadable",
         [this] { api.InjectFault("resource/get", GameApiFault::BadJson); },
         "通信タイムアウト",
         "通信がタイムアウトしました。\n" + retry,
         yesNo,
         true,
         {},
         {},
         {"はい"},
         Effect::Resend,
         {},
         {},
         0},
        {"900001",
         code(900001),
         "通信タイムアウト",
         "通信がタイムアウトしました。\n" + retry,
         yesNo,
         true,
         {},
         {},
         {"はい"},
         Effect::Resend,
         {},
         {},
         0},
        {"15000", code(15000), "お知らせ", "理由", ok, true, {}, {}, {"OK"}, Effect::None, {}, {}, 1},
        {"25000", code(25000), "お知らせ", "理由", ok, true, {}, {}, {"OK"}, Effect::Resend, {}, {}, 1},
        {"35000",
         code(35000),
         "お知らせ",
         "理由",
         ok,
         true,
         {},
         {"Abort"},
         {"OK"},
         Effect::None,
         {"BackTopPage"},
         {},
         1},
        {"40000",
         code(40000),
         "アプリアップデート",
         "最新バージョンにアップデートしてください。",
         ok,
         true,
         {},
         {},
         {"OK"},
         Effect::None,
         {},
         {},
         0,
         true},
        {"40001",
         code(40001),
         "リソース更新",
         "リソース更新あります",
         ok,
         true,
         {"PopupResourceRenew"},
         {"Abort"},
         {"OK"},
         Effect::None,
         {},
         {},
         0},
        {"40020", code(40020), "", "", {}, true, {"UserAuth"}, {}, {}, Effect::None, {}, {}, 0},
        {"40030",
         code(40030),
         "お知らせ",
         "理由",
         ok,
         true,
         {},
         {},
         {"OK"},
         Effect::None,
         {},
         {"Abort", "History:friend"},
         0},
        {"102200",
         code(102200),
         "お知らせ",
         "理由",
         ok,
         true,
         {},
         {"Abort"},
         {"OK"},
         Effect::None,
         {"BackTopPage"},
         {},
         1},
        {"900000",
         code(900000),
         "お知らせ",
         "理由",
         ok,
         true,
         {},
         {"Abort"},
         {"OK"},
         Effect::None,
         {"BackTopPage"},
         {},
         1},
        {"9002",
         code(9002),
         "リソース更新",
         "リソース更新あります",
         ok,
         false,
         {"PopupResourceRenew"},
         {},
         {"OK"},
         Effect::None,
         {},
         {},
         0},
        {"9003",
         code(9003),
         "お知らせ",
         "理由",
         ok,
         false,
         {},
         {"Abort"},
         {"OK"},
         Effect::None,
         {"BackTopPage"},
         {},
         0},
        {"9150", code(9150), "お知らせ", "理由", ok, false, {}, {}, {"OK"}, Effect::None, {}, {}, 0},
        {"109001",
         code(109001),
         "アプリアップデート",
         "最新バージョンにアップデートしてください。",
         ok,
         false,
         {},
         {},
         {"OK"},
         Effect::None,
         {},
         {},
         0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetFront();
        api.ClearCalls();
        api.ClearInjections();
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The list of opened addresses is not cleared between rows, so each row compares with its
        // length at the start.
        const auto urlsBefore = Engine::Application::OpenedURLs().size();
        c.arrange();

        int callbackRuns = 0;
        auto request = Create<API::ResourceGetRequest>();
        AppliAPIManager::SetErrorPopupCallback(*request, [&callbackRuns] { ++callbackRuns; });
        Heard heard;
        SendHearing(*request, heard);
        // The test gives up its pointer while the answer is still to come. The request must be
        // kept alive elsewhere, or "はい" would have nothing left to send.
        request.reset();
        // The stall lasts 60 seconds, so after 31 the client can have ended the request only by
        // its own time-out. The other rows end without waiting.
        if (std::string(c.name) == "stall") RunFor(31.0);
        Settle();

        // The sender's error callback ran in the frame the popup opened, with the popup open.
        EXPECT_EQ(heard.errors, c.senderHearsError ? 1 : 0);
        EXPECT_EQ(heard.successes, 0);
        // The popup is already in the open list when the sender is told. For 40020, which opens
        // none, the count has to be 0.
        if (c.senderHearsError) {
            EXPECT_EQ(heard.popupsAtError, c.title.empty() ? 0u : 1u);
        }
        auto open = OpenPopups();
        if (c.title.empty()) {
            EXPECT_TRUE(open.empty());
        } else {
            ASSERT_EQ(open.size(), 1u);
            EXPECT_EQ(open[0].title, c.title);
            EXPECT_EQ(open[0].text, c.text);
            EXPECT_EQ(open[0].buttons, c.buttons);
            // Automatic closing is off only for an "お知らせ" popup whose sender heard the error:
            // false for 15000, true for 9150, and true for the time-out popup.
            EXPECT_EQ(open[0].allowAutoClose, c.title != "お知らせ" || c.senderHearsError == false);
        }
        EXPECT_EQ(FacadeCalls(), c.facadeBefore);
        EXPECT_EQ(sceneCalls(), c.sceneBefore);
        EXPECT_FALSE(AC::IsLoadingShown());
        EXPECT_FALSE(AppliAPIManager::IsConnecting());

        // Taken after the first half has settled. It is empty in the rows without network, as
        // nothing reached the server there.
        const auto callsBefore = CallsTo("resource/get");
        // The network must be back before a button is pressed, or the resend would fail like the
        // first attempt.
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Cleared so that the lists compared below hold only what the buttons caused.
        AC::StandInCalls().clear();
        sceneCalls().clear();
        // Pressed in order, and a later label may belong to a popup that the earlier press opened,
        // as with "いいえ" and then "OK".
        for (const auto& label : c.press)
            ASSERT_TRUE(PressButton(label)) << label;
        Settle();
        EXPECT_TRUE(OpenPopups().empty());
        EXPECT_EQ(FacadeCalls(), c.facadeAfter);
        EXPECT_EQ(sceneCalls(), c.sceneAfter);
        EXPECT_EQ(callbackRuns, c.callbackRuns);
        EXPECT_FALSE(AC::IsLoadingShown());

        auto calls = CallsTo("resource/get");
        if (c.effect == Effect::Resend) {
            ASSERT_EQ(calls.size(), callsBefore.size() + 1);
            // A resend repeats the same request, so its ID has to match the first one. Without
            // network there was no first call to compare with, and only the single new call is
            // checked.
            if (!callsBefore.empty()) {
                EXPECT_EQ(calls.back().requestId, callsBefore.back().requestId);
            }
            // The answer to the resend reaches the callbacks of the first Send; the sender does
            // not have to ask again.
            EXPECT_EQ(heard.successes, 1);
        } else {
            EXPECT_EQ(calls.size(), callsBefore.size());
        }
        const auto& urls = Engine::Application::OpenedURLs();
        // One address more for the two update rows, 40000 and 109001, and none for the others.
        ASSERT_EQ(urls.size(), urlsBefore + (c.opensStore ? 1 : 0));
        if (c.opensStore) {
            EXPECT_EQ(urls.back(), Config::STORE_URL);
        }
    }
}

// Each way the network fails one API answer: the player gets the time-out popup with its retry
// (a slow answer within the time-out is simply read), "はい" sends the same request again, and the
// sender hears the answer once; nothing waits for ever.
TEST_F(AppliAPIManagerTest, EveryNetworkFaultEndsInTheRetryPopupAndTheRetryLands) {
    for (NetTest::NetFault fault : NetTest::ALL_NET_FAULTS) {
        if (fault == NetTest::NetFault::WrongHash) continue;
        SCOPED_TRACE(NetTest::NetFaultName(fault));
        ResetFront();
        server.ClearFaults();
        // Set to zero for each fault, so the final count of 2 is the failed call and its one
        // resend.
        server.ResetCounters();
        server.InjectFault(*NetTest::DevFaultFor(fault, "/api/resource/get"));
        auto request = Create<API::ResourceGetRequest>();
        Heard heard;
        SendHearing(*request, heard);
        request.reset();
        // Only this fault needs time to pass; the others show their result while Settle runs
        // frames.
        if (fault == NetTest::NetFault::StallPastTimeout) RunFor(31.0);
        Settle();
        // The slow answer arrives within the time-out, so it counts as a success and must leave no
        // popup behind.
        const bool fails = fault != NetTest::NetFault::SlowWithinTimeout;
        auto open = OpenPopups();
        std::cout << "API request | " << NetTest::NetFaultName(fault) << " | "
                  << (open.empty() ? std::string("-") : "[" + open[0].title + "]") << "\n";
        if (!fails) {
            EXPECT_TRUE(open.empty());
            EXPECT_EQ(heard.successes, 1);
            continue;
        }
        EXPECT_EQ(heard.errors, 1);
        EXPECT_EQ(heard.successes, 0);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].title, "通信タイムアウト");
        EXPECT_EQ(open[0].buttons, (Strings{"いいえ", "はい"}));
        ASSERT_TRUE(PressButton("はい"));
        Settle();
        EXPECT_TRUE(OpenPopups().empty());
        // The error count of 1 stands beside this one: the sender heard the failure first and
        // then, once, the answer to the retry.
        EXPECT_EQ(heard.successes, 1);
        EXPECT_EQ(server.RequestCount("/api/resource/get"), 2u);
    }
}

// A request's error popup callback is its own: a request that failed before it connected keeps
// it to itself, and good answers of other requests leave it.
TEST_F(AppliAPIManagerTest, TheErrorPopupCallbackBelongsToItsOwnRequest) {
    Strings runs;
    // Fails before connecting: no network, so it never reaches its connection start.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    // Kept in a local for the whole test, because the same object is sent again at the end.
    auto unsent = Create<API::ResourceGetRequest>();
    AppliAPIManager::SetErrorPopupCallback(*unsent, [&runs] { runs.push_back("unsent"); });
    Heard unsentHeard;
    SendHearing(*unsent, unsentHeard);
    Settle();
    ASSERT_EQ(OpenPopups().size(), 1u);
    EXPECT_EQ(OpenPopups()[0].title, "ネットワークエラー");
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // "いいえ" and then OK leave both popups without a resend, so the callback of this request is
    // still unused when the next requests fail.
    ASSERT_TRUE(PressButton("いいえ"));
    Settle();
    ASSERT_TRUE(PressButton("OK"));
    Settle();
    ASSERT_TRUE(OpenPopups().empty());

    // Unrelated requests fail with an error popup each: only their own callback runs on OK.
    struct Case {
        const char* name;
        bool ownCallback;
        Strings runs;
    };
    const Case cases[] = {{"without a callback", false, {}}, {"with its own", true, {"own"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runs.clear();
        // Only maintenance/get is refused, so the resource/get request sent beside it gets a good
        // answer.
        api.InjectResult("maintenance/get", 15000, "だめ");
        auto failing = Create<API::MaintenanceRequest>();
        failing->SetData({""});
        if (c.ownCallback)
            AppliAPIManager::SetErrorPopupCallback(*failing, [&runs] { runs.push_back("own"); });
        Heard failed;
        SendHearing(*failing, failed);
        // An unrelated good answer on the way does not drop the failing request's action.
        auto other = Create<API::ResourceGetRequest>();
        Heard succeeded;
        SendHearing(*other, succeeded);
        Settle();
        ASSERT_EQ(failed.errors, 1);
        ASSERT_EQ(succeeded.successes, 1);
        ASSERT_TRUE(PressButton("OK"));
        // In the first row the failing request has no callback and the list must stay empty. An
        // entry "unsent" would mean that the waiting callback had run for a request it does not
        // belong to.
        EXPECT_EQ(runs, c.runs);
    }

    // The request that never connected still has its own: resent, refused, OK runs it once.
    runs.clear();
    api.InjectResult("resource/get", 15000, "だめ");
    // The very object that never connected is sent again, this time with a network and a refusal
    // from the server. Its callback was set before the first attempt and is not set again.
    SendHearing(*unsent, unsentHeard);
    Settle();
    ASSERT_TRUE(PressButton("OK"));
    EXPECT_EQ(runs, Strings{"unsent"});
}

TEST_F(AppliAPIManagerTest, TheIndicatorStaysUntilTheLastRequestInFlightFinishes) {
    // Half a second is long enough for the second request to overtake this one, and the request
    // still ends with an answer.
    server.InjectFault(DevFault::Stall("/api/resource/get", 0.5));
    auto slow = Create<API::ResourceGetRequest>();
    Heard slowHeard;
    SendHearing(*slow, slowHeard);
    auto fast = Create<API::MaintenanceRequest>();
    fast->SetData({""});
    Heard fastHeard;
    fast->Send([&fastHeard](const auto&) { ++fastHeard.successes; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return fastHeard.Done(); }));
    EXPECT_FALSE(slowHeard.Done());
    EXPECT_TRUE(AC::IsLoadingShown());
    EXPECT_TRUE(AppliAPIManager::IsConnecting());
    // Compared frame by frame: the indicator has to go in the same frame in which the slow request
    // is heard, neither earlier nor later. The frame limit ends the loop if that never happens.
    for (int i = 0; i < FRAME_LIMIT && !slowHeard.Done(); ++i) {
        Step();
        EXPECT_EQ(AC::IsLoadingShown(), !slowHeard.Done());
        Engine::WebRequestManager::Instance().Wait(WAIT_MS);
    }
    EXPECT_TRUE(slowHeard.Done());
    EXPECT_FALSE(AC::IsLoadingShown());
    EXPECT_FALSE(AppliAPIManager::IsConnecting());
    // Two requests were in flight but the indicator was shown once: the second joined it, and the
    // first to finish did not hide it.
    EXPECT_EQ(std::count(AC::StandInCalls().begin(), AC::StandInCalls().end(), "ShowLoading"), 1);
}

TEST_F(AppliAPIManagerTest, NoticesAndGiftsReachTheSavedState) {
    struct Case {
        const char* name;
        std::string payload;
        bool senderHears;
        bool review;
        // Counts the entries of the gift list and not the amounts in them: counts of 2 and 1 give
        // two gifts.
        std::size_t gifts;
        int calls;
        bool questTimeOver;
    };
    // With REVIEW ahead of ORBIX_RESTORE the review flag is set and nothing is sent again, while
    // ORBIX_RESTORE alone leads to a second call. The quest notice is the one that keeps the
    // answer from the sender and opens a popup instead. An unknown notice changes nothing, and the
    // sender gets the answer as usual.
    const Case cases[] = {
        {"review then restore", R"({"Notice":[{"type":"REVIEW"},{"type":"ORBIX_RESTORE"}]})", true, true, 0,
         1, false},
        {"gifts", R"({"Gift":[{"count":2,"point":5},{"count":1,"point":3}]})", true, false, 2, 1, false},
        // The dev server replays the same answer for the resend, so the notice comes twice: one resend.
        {"restore", R"({"Notice":[{"type":"ORBIX_RESTORE"}],"User":{"playerId":"p1","nickName":"復元"}})",
         true, false, 0, 2, false},
        {"quest time over", R"({"Notice":[{"type":"QURST_TIME_OVER"}]})", false, false, 0, 1, true},
        {"other notice", R"({"Notice":[{"type":"OTHER"}]})", true, false, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetFront();
        api.ClearCalls();
        ASSERT_TRUE(api.SetExtraPayload("resource/get", c.payload).Ok());
        auto request = Create<NoticeProbe>();
        Heard heard;
        SendHearing(*request, heard);
        Settle();
        // The restore row has two calls but still one success, so the answer that caused the
        // resend is not passed on as well.
        EXPECT_EQ(heard.successes, c.senderHears ? 1 : 0);
        EXPECT_EQ(LocalData::showReviewPopup, c.review);
        EXPECT_EQ(GiftCount(), c.gifts);
        EXPECT_EQ(static_cast<int>(CallsTo("resource/get").size()), c.calls);
        if (c.review || c.gifts) {
            // Saved() throws away the copies in memory, so these checks see only what the front
            // has written to storage.
            const auto saved = Saved();
            EXPECT_EQ(saved.showReviewPopup, c.review);
            EXPECT_EQ(saved.Gift ? saved.Gift->size() : 0, c.gifts);
        }
        auto open = OpenPopups();
        EXPECT_EQ(open.size(), c.questTimeOver ? 1u : 0u);
        if (c.questTimeOver && !open.empty()) {
            EXPECT_EQ(open[0].title, "お知らせ");
            EXPECT_EQ(open[0].text, "この練習は終了しました");
            EXPECT_EQ(open[0].buttons, Strings{"閉じる"});
            ASSERT_TRUE(PressButton("閉じる"));
            EXPECT_EQ(FacadeCalls(), Strings{"BackTopPage"});
        }
        if (std::string(c.name) == "restore") {
            ASSERT_TRUE(LocalData::User);
            EXPECT_EQ(LocalData::User->nickName, std::optional<std::string>("復元"));
            const auto saved = Saved();
            ASSERT_TRUE(saved.user);
            EXPECT_EQ(saved.user->nickName, std::optional<std::string>("復元"));
            auto calls = CallsTo("resource/get");
            // The same ID on both calls shows that the restore repeats the request and does not
            // make a new one.
            EXPECT_EQ(calls[0].requestId, calls[1].requestId);
        }
        EXPECT_FALSE(AC::IsLoadingShown());
    }
    // Puts the endpoint back to an answer without extras once the table is done.
    ASSERT_TRUE(api.SetExtraPayload("resource/get", "{}").Ok());
}

TEST_F(AppliAPIManagerTest, AnswersThatAreNoResponseBaseKeepTheirNoticesToThemselves) {
    ASSERT_TRUE(
        api.SetExtraPayload("resource/get", R"({"Notice":[{"type":"QURST_TIME_OVER"}],"Gift":[{"count":1}]})")
            .Ok());
    // The payload holds a notice and a gift that would both take effect through NoticeProbe. This
    // request reads the answer as its own type, so the front does not act on them and the sender
    // simply gets its success.
    auto request = Create<API::ResourceGetRequest>();
    Heard heard;
    SendHearing(*request, heard);
    Settle();
    EXPECT_EQ(heard.successes, 1);
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_EQ(GiftCount(), 0u);
}

TEST_F(AppliAPIManagerTest, ASecondAuthorisationRefusalGoesToTheTitlePage) {
    // The last argument is the number of refusals, so both requests of the loop below are refused.
    api.InjectResult("resource/get", 40020, "認証", 2);
    for (int i = 0; i < 2; ++i) {
        auto request = Create<API::ResourceGetRequest>();
        Heard heard;
        SendHearing(*request, heard);
        Settle();
    }
    // Only the first refusal asks for authorisation. The second one opens a popup, whose OK leads
    // to the title, so a server that keeps refusing cannot cause an endless chain.
    EXPECT_EQ(FacadeCalls(), Strings{"UserAuth"});
    auto open = OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "お知らせ");
    EXPECT_EQ(open[0].text, "認証");
    ASSERT_TRUE(PressButton("OK"));
    EXPECT_EQ(FacadeCalls(), (Strings{"UserAuth", "BackTopPage"}));

    // A good answer ends the chain: the next refusal authorises again.
    auto good = Create<API::ResourceGetRequest>();
    Heard fine;
    SendHearing(*good, fine);
    Settle();
    api.InjectResult("resource/get", 40020, "認証");
    auto again = Create<API::ResourceGetRequest>();
    Heard heard;
    SendHearing(*again, heard);
    Settle();
    // The recorded calls are not cleared in this test, so the list grows: the last "UserAuth"
    // comes from the refusal after the good answer.
    EXPECT_EQ(FacadeCalls(), (Strings{"UserAuth", "BackTopPage", "UserAuth"}));
}

TEST_F(AppliAPIManagerTest, CreatorsKeepTheAddressUntilTheSettingsAreReadAndRegisterTheFrontOnce) {
    const std::string before = Manager().baseURL();
    auto request = Create<API::ResourceGetRequest>();
    EXPECT_EQ(Manager().baseURL(), before);
    // Until these settings exist the creator leaves the address alone. The next request made
    // through the front takes the new one over.
    LocalData::Url = std::make_shared<Logic::Url>();
    LocalData::Url->apiServerUrl = "http://elsewhere.invalid/api";
    auto second = Create<API::ResourceGetRequest>();
    EXPECT_EQ(Manager().baseURL(), "http://elsewhere.invalid/api");
    EXPECT_EQ(second->endPoint(), "http://elsewhere.invalid/api/resource/get");
    LocalData::Url.reset();
    // Put back because the rest of the test needs the loopback server; without it the requests
    // below would go to the made-up host.
    Manager().SetBaseURL(before);

    // Registered once however many requests were made: one popup per failure.
    api.InjectResult("resource/get", 15000, "一度");
    Heard heard;
    SendHearing(*request, heard);
    Settle();
    EXPECT_EQ(OpenPopups().size(), 1u);
    // Drops the registration of the front's error handling. The next request is made through
    // Manager() itself, since the front's creator would register it again, and its refusal must
    // then open no popup.
    AppliAPIManager::Reset();
    // Clears the popup of the first half, so the empty list at the end speaks for the second
    // request alone.
    Popup::ResetOpenList();
    api.InjectResult("resource/get", 15000, "一度");
    auto unheard = Manager().CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>().Value();
    Heard quiet;
    SendHearing(*unheard, quiet);
    Settle();
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(AppliAPIManagerTest, PopupAlreadyEntryShowsTheServerText) {
    // Called directly, without a request. The title is fixed, the text is the one handed in, and
    // OK does nothing but close the popup.
    AppliAPIManager::PopupAlreadyEntry("登録済みです");
    auto open = OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "既に本登録が完了している");
    EXPECT_EQ(open[0].text, "登録済みです");
    EXPECT_EQ(open[0].buttons, Strings{"OK"});
    EXPECT_TRUE(open[0].allowAutoClose);
    ASSERT_TRUE(PressButton("OK"));
    EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
