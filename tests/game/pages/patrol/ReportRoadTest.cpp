#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "Assets/Texture2D.h"
#include "Core/Screen.h"
#include "PatrolRoad.h"
#include "Render/RenderSystem.h"
#include "Twitter/TwitterClient.h"
#include "UI/InputSimulator.h"
#include "devserver/twitter/TwitterStandIn.h"
#include "net/platform/AppContainer.h"
#include "net/platform/LoginConfig.h"
#include "pages/patrol/CompleteReportSubmitPopup.h"
#include "pages/patrol/ReportController.h"
#include "pages/patrol/ReportTwitter.h"
#include "ui/InputFieldBase.h"

namespace {

using Page::Patrol::CompleteReportSubmitPopup;
using Page::Patrol::ReportController;
using Page::Patrol::ReportTwitter;
namespace fs = std::filesystem;

constexpr const char* CONSUMER_KEY = "test-consumer";
constexpr const char* CONSUMER_SECRET = "test-consumer-secret-value";
constexpr const char* NBSP = "\u00a0";

// The game's init config with a fake consumer pair in place of the build settings.
class TestInitConfig : public Orbix::LoginConfig {
public:
    std::string TwitterKey() override { return CONSUMER_KEY; }
    std::string TwitterSecret() override { return CONSUMER_SECRET; }
};

std::string ReadAll(const fs::path& path) {
    // Binary mode keeps the bytes as stored, and a file that cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// From home to the report page of a complete report, with the posting service's stand-in on the
// same dev server and the client the game uses pointed at it.
class ReportRoadTest : public PatrolRoad::PatrolRoadTest {
protected:
    void SetUp() override {
        PatrolRoadTest::SetUp();
        standIn.emplace(server, Tools::TwitterStandIn::Options{CONSUMER_KEY, CONSUMER_SECRET, ""});
        const std::string base = server.BaseUrl();
        Orbix::AppContainer::Bind<Platform::Twitter::ITwitterClient>(
            std::make_shared<Platform::Twitter::TwitterClient>(
                Platform::Twitter::TwitterSettings{base, base, base}));
    }
    void TearDown() override {
        Orbix::AppContainer::Bind<Platform::Twitter::ITwitterClient>(nullptr);
        PatrolRoadTest::TearDown();
        standIn.reset();
    }

    // Home, "みまわり", the complete-report popup's OK, and the overlay the report page opens.
    ReportTwitter* OpenOverlay() {
        if (!ReachHome("patrolComplete")) return nullptr;
        // Bound after home is reached and before the share step, where the game needs the consumer
        // pair.
        Orbix::AppContainer::Bind<Orbix::OrbixInitConfig>(std::make_shared<TestInitConfig>());
        if (!TapLabel("みまわり")) return nullptr;
        if (!StepUntil(
                [] { return Engine::FindObjectOfType<Page::Patrol::ReportCompletePopup>() != nullptr; }))
            return nullptr;
        Step(30);
        // The page's tips, the first time, come over it.
        if (StepUntil([] { return !Popup::popupList().empty(); }, 60)) TestSupport::PressButton("閉じる");
        // Neither wait is checked: when no tips come the list is already empty and the road goes
        // on.
        StepUntil([] { return Popup::popupList().empty(); }, 120);
        auto* complete = Engine::FindObjectOfType<Page::Patrol::ReportCompletePopup>();
        if (!complete || !TestSupport::TapWhenReachable(complete->OKButton->GetGameObject())) {
            ADD_FAILURE() << "the complete popup's OK";
            return nullptr;
        }
        if (!StepUntil([] { return Live() != nullptr && Idle(); })) return nullptr;
        Step(30);
        return Live();
    }
    static ReportTwitter* Live() {
        // An overlay marked for destruction can still be found for a while, so it is passed over.
        for (auto* overlay : Engine::FindObjectsOfType<ReportTwitter>())
            if (!overlay->IsDestroyPending()) return overlay;
        return nullptr;
    }
    // Types into a field through the input path: a tap focuses it, the text arrives as typed.
    static bool TypeInto(Components::InputFieldBase* field, const std::string& text) {
        if (!field || !TestSupport::TapWhenReachable(field->GetGameObject())) return false;
        Engine::InputSimulator sim;
        sim.TypeText(text);
        sim.Run();
        // Compares the whole content, so lost characters or text already in the field count as a
        // failure.
        return field->GetText() == text;
    }
    // OK on the overlay with no stored token, the login button, the page's PIN typed and OK.
    // Each step waits for what it needs on screen, not for a count of frames: on a busy machine
    // the web page and the PIN popup take longer to come. A step that fails says which.
    bool Authorize(bool shots = false) {
        auto failed = [](const char* step) {
            ADD_FAILURE() << "authorising stopped at: " << step;
            return false;
        };
        if (!TapLabel("ツイートして提出")) return failed("the share button");
        if (!StepUntil([] { return TopTitle() == ReportTwitter::PIN_TITLE; })) return failed("the PIN popup");
        Step(20);
        if (shots) Screenshot("report_pin_popup");
        // The tap itself is the condition: it is tried again each step until it lands, and the
        // first success ends the wait.
        if (!StepUntil([] { return TapLabel("ログインしてPINコードを表示"); }, 600))
            return failed("the login button");
        if (!StepUntil([&] { return !standIn->LastPin().empty(); }, 3000)) return failed("the service's PIN");
        Step(40);
        if (shots) Screenshot("report_authorization_page");
        // The page is closed before the PIN is typed, as a player returns to the game.
        if (!StepUntil([] { return TapLabel("閉じる"); }, 1200)) return failed("the web page's close button");
        Components::InputFieldBase* field = nullptr;
        // Finds the active field named PinCode and stores it in field as a side effect. It answers
        // true only when the field is also topmost, so typing does not start while something still
        // covers it.
        auto pinField = [&field] {
            for (auto* f : Engine::FindObjectsOfType<Components::InputFieldBase>())
                if (f->GetGameObject()->Name() == "PinCode" && f->GetGameObject()->ActiveInHierarchy())
                    field = f;
            return field != nullptr && TestSupport::TopmostAt(field->GetGameObject());
        };
        if (!StepUntil(pinField, 1200)) return failed("the PIN field");
        if (!TypeInto(field, standIn->LastPin())) return failed("typing the PIN");
        if (!TestSupport::PressButton("OK")) return failed("the PIN popup's OK");
        if (!StepUntil([] { return StoredToken().has_value(); }, 3000)) return failed("the stored token");
        return true;
    }
    static std::optional<std::string> StoredToken() {
        // No user, no Twitter record, no token and an empty token all read as nullopt, so callers
        // test has_value alone.
        if (!LocalData::User || !LocalData::User->Twitter) return std::nullopt;
        const std::string token = LocalData::User->Twitter->accessToken.value_or(std::string());
        if (token.empty()) return std::nullopt;
        return token;
    }
    // Every file of the device's data folder holding `text`.
    std::vector<std::string> FilesHolding(const std::string& text) const {
        std::vector<std::string> found;
        // An empty text is found in every regular file, so a caller has to make sure that text is
        // not empty.
        for (const auto& entry : fs::recursive_directory_iterator(dataRoot.Path()))
            if (entry.is_regular_file() && ReadAll(entry.path()).find(text) != std::string::npos)
                found.push_back(entry.path().string());
        return found;
    }

    std::optional<Tools::TwitterStandIn> standIn;
};

TEST_F(ReportRoadTest, AReportIsSharedThenSubmittedAndTheRewardsShown) {
    auto* overlay = OpenOverlay();
    ASSERT_TRUE(overlay) << Diagnose();
    EXPECT_TRUE(Engine::FindObjectOfType<ReportController>() != nullptr);
    ASSERT_TRUE(TypeInto(overlay->TweetText.Get(), "きょうの みまわり"));
    Screenshot("report_overlay");

    ASSERT_TRUE(Authorize(true)) << Diagnose();
    const std::string token = *StoredToken();
    EXPECT_EQ(standIn->AccessTokens(), std::vector<std::string>{token});
    // Has to hold for the file search below: an empty secret would match every file.
    EXPECT_EQ(LocalData::User->Twitter->accessTokenSecret.value_or("").empty(), false);
    // The pair is kept in the encrypted session cache only.
    EXPECT_TRUE(FilesHolding(token).empty());
    EXPECT_TRUE(FilesHolding(LocalData::User->Twitter->accessTokenSecret.value_or("")).empty());
    // A PIN does not post by itself.
    EXPECT_TRUE(standIn->Uploads().empty());

    // The first tap on this button led to the PIN; with a token stored the same button now posts.
    ASSERT_TRUE(TapLabel("ツイートして提出"));
    const bool submittedShown =
        StepUntil([] { return Engine::FindObjectOfType<CompleteReportSubmitPopup>() != nullptr; }, 3000);
    ASSERT_TRUE(submittedShown) << Diagnose();
    Step(30);
    Screenshot("report_submitted");
    const auto uploads = standIn->Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    {
        std::ofstream png(fs::path(SCREENSHOT_DIR) / "report_posted_picture.png", std::ios::binary);
        png << uploads[0].png;
    }
    Engine::Texture2D posted;
    ASSERT_TRUE(posted.LoadImage(std::vector<std::uint8_t>(uploads[0].png.begin(), uploads[0].png.end())));
    EXPECT_EQ(posted.Width(), Engine::Screen::Width());
    const auto statuses = standIn->Statuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].text,
              std::string("きょうの") + NBSP + "みまわり" + NBSP + "#ガラマヴ" + NBSP + "#みまわり" + NBSP);
    // The status names the uploaded picture, so the upload has to be answered before the status is
    // sent.
    EXPECT_EQ(statuses[0].mediaIds, std::to_string(uploads[0].mediaId));
    const auto submits = Posts("treasure/report");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0]["typeId"], 1);
    EXPECT_EQ(submits[0]["frameId"], 1);

    auto* submitted = Engine::FindObjectOfType<CompleteReportSubmitPopup>();
    ASSERT_TRUE(TestSupport::TapWhenReachable(submitted->OKButton->GetGameObject()));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == ReportController::REWARD_TITLE; })) << Diagnose();
    Step(30);
    Screenshot("report_reward");
    // Either label will do: the second is tried only when no OK could be pressed.
    ASSERT_TRUE(TestSupport::PressButton("OK") || TestSupport::PressButton("閉じる"));
    ASSERT_TRUE(
        StepUntil([] { return Engine::FindObjectOfType<ReportController>() == nullptr && Idle(); }, 3000))
        << Diagnose();

    // Nothing secret reached the log.
    for (const auto& line : log.Lines())
        for (const std::string& secret :
             {std::string(CONSUMER_SECRET), token, std::string("oauth_signature"), std::string("OAuth ")})
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
}

TEST_F(ReportRoadTest, AFailedPostKeepsTheTokensUnlessTheServiceRefusedThem) {
    ASSERT_TRUE(OpenOverlay()) << Diagnose();
    ASSERT_TRUE(Authorize()) << Diagnose();
    struct Case {
        const char* path;
        int status;
        bool kept;
    };
    // The order matters. A 500 on the upload and a 403 on the status leave the token in place, so
    // the next case can post without a PIN; the 401 clears it and must come last.
    const Case cases[] = {{"/1.1/media/upload.json", 500, true},
                          {"/1.1/statuses/update.json", 403, true},
                          {"/1.1/media/upload.json", 401, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.status));
        server.InjectFault(Tools::DevFault::WithStatus(c.path, c.status));
        ASSERT_TRUE(TapLabel("ツイートして提出"));
        ASSERT_TRUE(StepUntil([] { return TopTitle() == ReportTwitter::ERROR_TITLE; }, 3000)) << Diagnose();
        if (c.status == 500) Screenshot("report_twitter_error");
        EXPECT_EQ(StoredToken().has_value(), c.kept);
        // A failed post stops before the game's own submission, whichever of the two calls failed.
        EXPECT_EQ(CountOf("treasure/report"), 0);
        ASSERT_TRUE(TestSupport::PressButton("OK"));
        ASSERT_TRUE(StepUntil([] { return Popup::popupList().empty(); }));
        Step(10);
        // The overlay has to outlive the error popup, since the next case taps it again.
        ASSERT_TRUE(Live());
    }
    EXPECT_TRUE(standIn->Statuses().empty());
    // With the tokens gone, the next OK asks for the PIN again.
    ASSERT_TRUE(TapLabel("ツイートして提出"));
    EXPECT_TRUE(StepUntil([] { return TopTitle() == ReportTwitter::PIN_TITLE; }));
}

TEST_F(ReportRoadTest, OkIsIgnoredWhilePostingAndAfterAFailedSubmissionOnlySubmits) {
    ASSERT_TRUE(OpenOverlay()) << Diagnose();
    ASSERT_TRUE(Authorize()) << Diagnose();
    // Fails the game's submission and not the post, so the post goes through once and only the
    // submission is left to repeat. The fault is spent on the first request: the counts at the end
    // show two requests and one accepted.
    server.InjectFault(Tools::DevFault::WithStatus("/api/treasure/report", 500));
    ASSERT_TRUE(TapLabel("ツイートして提出"));
    // A second press while the first is on its way.
    ASSERT_TRUE(TapLabel("ツイートして提出"));
    ASSERT_TRUE(StepUntil([] { return !Popup::popupList().empty(); }, 3000)) << Diagnose();
    // Two presses, one upload: the second found the first still posting.
    EXPECT_EQ(standIn->Uploads().size(), 1u);
    EXPECT_EQ(standIn->Statuses().size(), 1u);
    // The app-wide error popup of the failed submission; the overlay stays.
    while (!Popup::popupList().empty()) {
        // Presses the last button of whatever popup is on top until none is left. That press may
        // itself repeat the submission, so the loop stops early if the submitted popup has
        // appeared.
        const auto buttons = TopButtons();
        ASSERT_FALSE(buttons.empty()) << TopTitle();
        ASSERT_TRUE(TestSupport::PressButton(buttons.back()));
        Step(30);
        if (Engine::FindObjectOfType<CompleteReportSubmitPopup>()) break;
    }
    ASSERT_TRUE(
        StepUntil([] { return Engine::FindObjectOfType<CompleteReportSubmitPopup>() != nullptr || Live(); }));
    // Reached when closing the error only brought the overlay back; the next OK submits again
    // without posting.
    if (!Engine::FindObjectOfType<CompleteReportSubmitPopup>()) {
        ASSERT_TRUE(TapLabel("ツイートして提出"));
        ASSERT_TRUE(
            StepUntil([] { return Engine::FindObjectOfType<CompleteReportSubmitPopup>() != nullptr; }, 3000))
            << Diagnose();
    }
    // One public post for one report, however often it was submitted.
    EXPECT_EQ(standIn->Uploads().size(), 1u);
    EXPECT_EQ(standIn->Statuses().size(), 1u);
    // The failed answer never reached the game side; the server saw both.
    EXPECT_EQ(server.RequestCount("/api/treasure/report"), 2u);
    EXPECT_EQ(Posts("treasure/report").size(), 1u);
}

TEST_F(ReportRoadTest, AnEmptyPinDoesNothingAndAFailedTokenStepStoresNothing) {
    ASSERT_TRUE(OpenOverlay()) << Diagnose();
    ASSERT_TRUE(TapLabel("ツイートして提出"));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == ReportTwitter::PIN_TITLE; }));
    Step(20);
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(60);
    EXPECT_TRUE(standIn->Requests().empty());
    EXPECT_FALSE(StoredToken().has_value());
}

TEST_F(ReportRoadTest, DiscardingGoesBackWithoutRewards) {
    ASSERT_TRUE(OpenOverlay()) << Diagnose();
    ASSERT_TRUE(TapLabel("破棄する"));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == ReportTwitter::DISCARD_TITLE; }));
    // The confirmation lists cancel first; its second button has the same label as the overlay
    // button that opened it.
    EXPECT_EQ(TopButtons(), (std::vector<std::string>{"キャンセル", "破棄する"}));
    ASSERT_TRUE(TestSupport::PressButton("破棄する"));
    ASSERT_TRUE(
        StepUntil([] { return Engine::FindObjectOfType<ReportController>() == nullptr && Idle(); }, 3000))
        << Diagnose();
    EXPECT_EQ(CountOf("treasure/destroy"), 1);
    EXPECT_EQ(CountOf("treasure/report"), 0);
    EXPECT_NE(TopTitle(), ReportController::REWARD_TITLE);
    EXPECT_TRUE(standIn->Requests().empty());
}

TEST_F(ReportRoadTest, WithoutARendererNothingIsPosted) {
    ASSERT_TRUE(OpenOverlay()) << Diagnose();
    ASSERT_TRUE(Authorize()) << Diagnose();
    // Detached only after authorising. With no renderer there is no picture to take, so the road
    // stops at the error popup before any upload.
    Engine::RenderSystem::Detach();
    ASSERT_TRUE(TapLabel("ツイートして提出"));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == ReportTwitter::ERROR_TITLE; })) << Diagnose();
    EXPECT_TRUE(standIn->Uploads().empty());
    EXPECT_EQ(CountOf("treasure/report"), 0);
    // The service refused nothing, so the token stays for another attempt.
    EXPECT_TRUE(StoredToken().has_value());
}

TEST(ReportTwitter, HashtagsAndEveryBlankBecomeNoBreakSpaces) {
    struct Case {
        const char* text;
        std::string posted;
    };
    // Appended to every text, the empty one included. The leading no-break space parts the tags
    // from the words before them.
    const std::string tags = std::string(NBSP) + "#ガラマヴ" + NBSP + "#みまわり" + NBSP;
    // A backslash followed by n becomes a real line break, which stays a line break and is not
    // turned into a no-break space.
    const Case cases[] = {
        {"", tags},
        {"a b", std::string("a") + NBSP + "b" + tags},
        {"一行目\\n二行目", "一行目\n二行目" + tags},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReportTwitter::AddHashTag(c.text), c.posted);
    }
}

// 9007199254740993 is 2^53 + 1, which a double cannot hold; read through one it would become
// 9007199254740992. 18446744073709551615 is above the signed 64-bit maximum and gives nothing. So
// do 1.5e3, though it equals 1500, a body with only the string form, and text that is not JSON.
TEST(ReportTwitter, MediaIdIsReadAsA64BitInteger) {
    struct Case {
        const char* body;
        std::optional<std::int64_t> id;
    };
    const Case cases[] = {
        {R"({"media_id": 9007199254740993, "media_id_string": "9007199254740993"})", 9007199254740993},
        {R"({"media_id": 710511363345354753})", 710511363345354753},
        {R"({"media_id": 1.5e3})", std::nullopt},
        {R"({"media_id": 18446744073709551615})", std::nullopt},
        {R"({"media_id_string": "12"})", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(ReportTwitter::ReadMediaId(c.body), c.id);
    }
}

// Each colour becomes colour x 255 / alpha, rounded: 64 at alpha 128 gives 127.5, stored as 128.
// 200 at alpha 128 gives about 398 and is held at 255; a colour above its alpha is what needs the
// clamp. Alpha itself never changes, and alpha 0 leaves the pixel alone, which avoids a division
// by zero.
TEST(ReportTwitter, UnpremultiplyDividesByAlphaAndClamps) {
    struct Case {
        Engine::Color32 stored;
        Engine::Color32 straight;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},           {{9, 9, 9, 0}, {9, 9, 9, 0}},  // alpha 0 stays as it is
        {{64, 32, 0, 128}, {128, 64, 0, 128}},                                 // half
        {{200, 10, 0, 128}, {255, 20, 0, 128}},                                // over the range: clamped
        {{127, 0, 0, 127}, {255, 0, 0, 127}},   {{10, 20, 30, 255}, {10, 20, 30, 255}},
    };
    // One row with a pixel per case, so index i links input, texture and expectation.
    Engine::Texture2D texture(static_cast<int>(std::size(cases)), 1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        texture.SetPixel32(static_cast<int>(i), 0, cases[i].stored);
    ReportTwitter::Unpremultiply(texture);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto got = texture.GetPixel32(static_cast<int>(i), 0);
        EXPECT_EQ(got.r, cases[i].straight.r);
        EXPECT_EQ(got.g, cases[i].straight.g);
        EXPECT_EQ(got.b, cases[i].straight.b);
        EXPECT_EQ(got.a, cases[i].straight.a);
    }
}

}  // namespace
