/*
 * Drives TwitterClient through sign-in, upload and posting over HTTP against a local server, where
 * standIn answers the service's paths and records what it receives. The client reports through
 * callbacks on later frames, so a case passes an Answers, steps frames until its count rises and
 * then compares it with the server's records. Authorize runs the whole sign-in for cases that need
 * an access token first.
 */
#include "Twitter/TwitterClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "Crypto/Crypto.h"
#include "HeadlessApp.h"
#include "Net/WebRequest.h"
#include "Net/WebRequestManager.h"
#include "devserver/DevServer.h"
#include "devserver/twitter/TwitterStandIn.h"

namespace Platform::Twitter {
namespace {

using TestSupport::HeadlessApp;
using TestSupport::TempDir;

// The client and standIn are given the same pair; a differing secret gets the client's requests
// refused with 401.
constexpr const char* CONSUMER_KEY = "test-consumer-key";
constexpr const char* CONSUMER_SECRET = "test-consumer-secret";

// A tiny PNG signature and bytes whose Base64 holds both '+' and '/'.
const std::string PICTURE =
    std::string("\x89PNG\r\n\x1a\n\0", 9) + std::string("\xfb\xff\xbf\xfb\xef\xbe", 6);

// Counts the answers of one step and keeps the last.
struct Answers {
    // Counted rather than flagged, so that a callback run twice is noticed.
    int count = 0;
    bool success = false;
    long status = 0;
    std::string text;
    std::string secret;
};

class TwitterClientTest : public HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // If this fails, the case body is skipped but TearDown still runs, with both optionals
        // empty.
        ASSERT_TRUE(server.Start(root.String()).Ok());
        standIn.emplace(server, Tools::TwitterStandIn::Options{CONSUMER_KEY, CONSUMER_SECRET, ""});
        const std::string base = server.BaseUrl();
        // All three bases lead to the one server, so only the path tells sign-in, resource and
        // upload calls apart.
        client.emplace(TwitterSettings{base, base, base});
        client->SetConsumer(CONSUMER_KEY, CONSUMER_SECRET);
    }
    void TearDown() override {
        // Taken down from user to used: the client, the web requests, then standIn, which was
        // built on the server, and the server last.
        client.reset();
        Engine::WebRequestManager::Reset();
        standIn.reset();
        server.Stop();
        HeadlessApp::TearDown();
    }

    // Steps until `predicate` holds, waiting a moment for the sockets while transfers run so that
    // frames do not race ahead of the server.
    template <class Predicate>
    bool StepUntil(Predicate&& predicate, int frameLimit = 3000) {
        for (int i = 0; i < frameLimit; ++i) {
            // Checked before stepping, so a condition that already holds costs no frame.
            if (predicate()) return true;
            Step();
            auto& manager = Engine::WebRequestManager::Instance();
            if (manager.ActiveCount() > 0) manager.Wait(2);
        }
        // The last Step may have met the condition. On false the frame limit has run out, and the
        // caller has to check for that.
        return predicate();
    }

    ITwitterClient::OnRequestToken Into(Answers& a) {
        // Holds a reference, so the Answers must live until the callback has run.
        return [&a](bool success, std::string url) {
            ++a.count;
            a.success = success;
            a.text = std::move(url);
        };
    }
    ITwitterClient::OnAccessToken IntoPair(Answers& a) {
        return [&a](bool success, std::string token, std::string secret) {
            ++a.count;
            a.success = success;
            a.text = std::move(token);
            a.secret = std::move(secret);
        };
    }
    ITwitterClient::OnPost IntoPost(Answers& a) {
        return [&a](bool success, long status, std::string body) {
            ++a.count;
            a.success = success;
            a.status = status;
            a.text = std::move(body);
        };
    }

    // The page the authorisation address shows, fetched as the web view would.
    std::string FetchPage(const std::string& url) {
        Engine::WebRequest page(url);
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function gives back
        // a string.
        EXPECT_TRUE(page.Send().Ok());
        EXPECT_TRUE(StepUntil([&] { return page.IsDone(); }));
        return page.Text();
    }

    // Runs the PIN flow to its end; the access token's answer.
    Answers Authorize() {
        Answers request;
        client->RequestToken(Into(request));
        EXPECT_TRUE(StepUntil([&] { return request.count > 0; }));
        EXPECT_TRUE(request.success);
        // The first answer's text is the address of the page where the user would allow access. It
        // is fetched before the PIN is handed in, in the order a user would go.
        const std::string page = FetchPage(request.text);
        Answers access;
        client->AccessToken(standIn->LastPin(), IntoPair(access));
        EXPECT_TRUE(StepUntil([&] { return access.count > 0; }));
        return access;
    }

    TempDir root;
    Tools::DevServer server;
    std::optional<Tools::TwitterStandIn> standIn;
    std::optional<TwitterClient> client;
};

TEST_F(TwitterClientTest, PinFlowGivesTheAccessPairThePageShowedThePinFor) {
    // Fixed beforehand so that the page title and the verifier can be compared with a known PIN.
    standIn->SetNextPin("3141592");
    Answers request;
    client->RequestToken(Into(request));
    ASSERT_TRUE(StepUntil([&] { return request.count > 0; }));
    ASSERT_TRUE(request.success);
    EXPECT_TRUE(request.text.starts_with(server.BaseUrl() + "/oauth/authorize?oauth_token="));
    // The client keeps the address between the two steps and empties it once the access token has
    // arrived.
    EXPECT_EQ(client->AuthorizationUrl(), request.text);
    EXPECT_NE(FetchPage(request.text).find("<title>PIN 3141592</title>"), std::string::npos);

    Answers access;
    client->AccessToken("3141592", IntoPair(access));
    ASSERT_TRUE(StepUntil([&] { return access.count > 0; }));
    ASSERT_TRUE(access.success);
    // Exactly one token was issued, and it is the one the callback got.
    EXPECT_EQ(standIn->AccessTokens(), std::vector<std::string>{access.text});
    EXPECT_EQ(client->AccessTokenKey(), access.text);
    EXPECT_EQ(client->AccessTokenSecret(), access.secret);
    // The request token is spent.
    EXPECT_TRUE(client->AuthorizationUrl().empty());

    const auto sent = standIn->Requests();
    // The two token calls; the page fetch in between is not among the recorded requests. ASSERT
    // guards the indexing below.
    ASSERT_EQ(sent.size(), 2u);
    // "oob" is OAuth's out-of-band callback: the user gets a PIN to type in instead of being
    // redirected.
    EXPECT_NE(sent[0].authorization.find("oauth_callback=\"oob\""), std::string::npos);
    EXPECT_NE(sent[1].authorization.find("oauth_verifier=\"3141592\""), std::string::npos);
    // Secrets never reach the log.
    for (const auto& line : log.Lines())
        for (const std::string& secret : {std::string(CONSUMER_SECRET), access.text, access.secret})
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
}

TEST_F(TwitterClientTest, WrongPinOrWrongSecretIsRefusedWith401) {
    Answers request;
    client->RequestToken(Into(request));
    ASSERT_TRUE(StepUntil([&] { return request.count > 0; }));
    Answers access;
    // A digit added to the PIN makes it wrong whatever it was.
    client->AccessToken(standIn->LastPin() + "0", IntoPair(access));
    ASSERT_TRUE(StepUntil([&] { return access.count > 0; }));
    EXPECT_FALSE(access.success);
    EXPECT_TRUE(client->AccessTokenKey().empty());

    // The key stays the same, so only the signature can give the wrong secret away.
    client->SetConsumer(CONSUMER_KEY, "not-the-secret");
    Answers again;
    client->RequestToken(Into(again));
    ASSERT_TRUE(StepUntil([&] { return again.count > 0; }));
    EXPECT_FALSE(again.success);
    const auto sent = standIn->Requests();
    // The accepted token request, then the two refused ones.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].status, 401);
    EXPECT_EQ(sent[2].status, 401);
}

TEST_F(TwitterClientTest, UploadThenStatusReachTheServerByteForByte) {
    ASSERT_TRUE(Authorize().success);
    const std::string media = Engine::Crypto::Base64Encode(Engine::Crypto::AsBytes(PICTURE));
    // Without these two characters in the data, the upload would pass even if the form left them
    // unencoded.
    ASSERT_NE(media.find('+'), std::string::npos);
    ASSERT_NE(media.find('/'), std::string::npos);
    Answers upload;
    client->Post("media/upload", {{"media_data", media}}, IntoPost(upload));
    ASSERT_TRUE(StepUntil([&] { return upload.count > 0; }));
    ASSERT_TRUE(upload.success);
    EXPECT_EQ(upload.status, 200);
    const auto uploads = standIn->Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].png, PICTURE);
    // The id is above 2^53 and must come through as an integer.
    const auto id = nlohmann::json::parse(upload.text)["media_id"].get<std::int64_t>();
    EXPECT_EQ(static_cast<std::uint64_t>(id), Tools::TwitterStandIn::FIRST_MEDIA_ID);

    // Multi-byte text with no-break spaces, one of them at the very end, where trimming would
    // show.
    const std::string text = "みまわり完了\u00a0#ガラマヴ\u00a0#みまわり\u00a0";
    Answers status;
    client->Post("statuses/update", {{"media_ids", std::to_string(id)}, {"status", text}}, IntoPost(status));
    ASSERT_TRUE(StepUntil([&] { return status.count > 0; }));
    ASSERT_TRUE(status.success);
    const auto statuses = standIn->Statuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].text, text);
    EXPECT_EQ(statuses[0].mediaIds, std::to_string(id));
}

TEST_F(TwitterClientTest, EveryStepAnswersOnceOnALaterFrame) {
    ASSERT_TRUE(Authorize().success);
    Answers post;
    client->Post("statuses/update", {{"status", "a"}}, IntoPost(post));
    // Still zero right after the call: a callback never runs inside Post, so the caller can finish
    // its own work first.
    EXPECT_EQ(post.count, 0);
    ASSERT_TRUE(StepUntil([&] { return post.count > 0; }));
    // Thirty more frames give a second answer time to show up.
    Step(30);
    EXPECT_EQ(post.count, 1);

    // A failure found before sending still waits for a later frame.
    Answers noPin;
    // An empty PIN fails without a request, and must still not answer inside the call.
    client->AccessToken("", IntoPair(noPin));
    EXPECT_EQ(noPin.count, 0);
    Step(30);
    EXPECT_EQ(noPin.count, 1);
    EXPECT_FALSE(noPin.success);
}

TEST_F(TwitterClientTest, ServerFailuresAnswerFailureWithTheirStatus) {
    ASSERT_TRUE(Authorize().success);
    struct Case {
        int status;
    };
    for (const Case c : {Case{500}, Case{403}, Case{401}}) {
        SCOPED_TRACE(c.status);
        server.InjectFault(Tools::DevFault::WithStatus("/1.1/statuses/update.json", c.status));
        Answers post;
        client->Post("statuses/update", {{"status", "a"}}, IntoPost(post));
        ASSERT_TRUE(StepUntil([&] { return post.count > 0; }));
        EXPECT_FALSE(post.success);
        // The server's status reaches the caller unchanged, so it can tell a refused token (401)
        // from a server error (500).
        EXPECT_EQ(post.status, c.status);
    }
    // The token is the client's to keep: what a failure means is the caller's decision.
    EXPECT_FALSE(client->AccessTokenKey().empty());
}

TEST_F(TwitterClientTest, AReplayedRequestIsRefused) {
    ASSERT_TRUE(Authorize().success);
    Answers post;
    client->Post("statuses/update", {{"status", "once"}}, IntoPost(post));
    ASSERT_TRUE(StepUntil([&] { return post.count > 0; }));
    ASSERT_TRUE(post.success);
    // Its Authorization header holds the nonce, timestamp and signature that the server has
    // already accepted.
    const auto first = standIn->Requests().back();

    Engine::WebRequest replay(server.BaseUrl() + "/1.1/statuses/update.json", "POST");
    replay.SetRequestHeader("Authorization", first.authorization);
    replay.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    // Method, address and body equal the first request, so the signature still fits and what is
    // left to refuse is the repeated use.
    replay.SetUploadData(std::string_view("status=once"));
    ASSERT_TRUE(replay.Send().Ok());
    ASSERT_TRUE(StepUntil([&] { return replay.IsDone(); }));
    EXPECT_EQ(replay.ResponseCode(), 401);
    // The replay must not add a second status.
    EXPECT_EQ(standIn->Statuses().size(), 1u);
}

TEST_F(TwitterClientTest, EmptyBasesSendNothing) {
    TwitterClient empty(TwitterSettings{});
    empty.SetConsumer(CONSUMER_KEY, CONSUMER_SECRET);
    // With consumer and token set, the empty addresses are the only reason left to fail.
    empty.SetAccessToken("token", "secret");
    Answers request;
    Answers post;
    empty.RequestToken(Into(request));
    empty.Post("media/upload", {{"media_data", "AA=="}}, IntoPost(post));
    // A fixed number of frames is enough, as no transfer has to be waited for.
    Step(5);
    EXPECT_EQ(request.count, 1);
    EXPECT_FALSE(request.success);
    EXPECT_EQ(post.count, 1);
    EXPECT_FALSE(post.success);
    // The failures come from the client itself; the running server saw no request.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(TwitterClientTest, NoPostWithoutAnAccessToken) {
    Answers post;
    // SetUp gives the client its consumer pair but no access token, so this fails before anything
    // is sent.
    client->Post("statuses/update", {{"status", "a"}}, IntoPost(post));
    Step(5);
    EXPECT_EQ(post.count, 1);
    EXPECT_FALSE(post.success);
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
}  // namespace Platform::Twitter
