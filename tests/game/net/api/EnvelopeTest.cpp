/*
 * Hands made-up response bodies straight to a request and checks what it makes of them, with no
 * server and no frames stepped. Most tests go through the fixture's Read, which returns the error
 * the request routed, or nothing for a good answer, and then look at the payload, time and hook
 * counters left on the request. Encrypted bodies are made with the manager's own EncryptData. The
 * other tests call the in-place envelope reader, the wrapping of transport errors and the
 * completion callbacks directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "ApiTestSupport.h"
#include "HeadlessApp.h"
#include "TestEndpoints.h"
#include "app/storage/Base64.h"
#include "app/storage/StringUtil.h"
#include "net/api/JsonSerializer.h"

namespace {

using Zelvin::Game::APIManager;
using Zelvin::Game::ZelvinSaveData;
using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;
using Zelvin::Networking::HTTP::ResponseData;
using Zelvin::Networking::HTTP::ResponseHeaders;
using Zelvin::Util::Base64;
using Zelvin::Util::StringUtil;

// The result given to an answer the client could not read, as opposed to a code the server sent in
// "r".
constexpr int DESERIALIZE = 900001;
constexpr const char* UNEXPECTED = "予期せぬエラーが発生しました";
constexpr const char* UNKNOWN = "原因不明エラー";

class EnvelopeTest : public TestSupport::HeadlessApp {
protected:
    // The ids are set after the reset so that it cannot undo them, and before the request is
    // created.
    void SetUp() override {
        HeadlessApp::SetUp();
        ApiTest::ResetApiState();
        auto& data = ZelvinSaveData::Data();
        Engine::Json({{"_deviceID", "device-0001"}}).get_to(data);
        data.playerID = "1234567890";
        request = APIManager::Instance().CreateRequestNotUseSessionKey<ApiTest::TestRequest>().Value();
    }
    void TearDown() override {
        // Released before the manager is reset, so the fixture's request does not outlive the
        // manager state it was created under.
        request.reset();
        ApiTest::ResetApiState();
        HeadlessApp::TearDown();
    }

    // Reads `body` as an answer; the error the request hands to the routing, if any.
    std::optional<APIErrorResponseData> Read(const std::string& body, ResponseHeaders headers = {}) {
        std::optional<APIErrorResponseData> routed;
        // The error callback runs inside this call, so `routed` is settled when it returns.
        request->OnHTTPReceived(ResponseData(200, StringUtil::StringToBytes(body), std::move(headers)),
                                [&](IAPIRequest&, const APIErrorResponseData& error) { routed = error; });
        // The request's own error flag must agree with what it routed; this is checked for every
        // body passed through Read.
        EXPECT_EQ(request->isError(), routed.has_value());
        return routed;
    }
    static std::string Encrypted(const std::string& payload) {
        // Encrypts first and encodes second, the order a reader has to undo. Base64 text needs no
        // JSON escapes, so the result can be placed between quotes as it is.
        auto cipher = APIManager::Instance().EncryptData(StringUtil::StringToBytes(payload));
        return Base64::Encode(cipher.Value());
    }

    // As servers that escape every slash write a cipher text.
    static std::string EscapeSlashes(const std::string& text) {
        std::string escaped;
        // For example "ab/c=" becomes "ab\/c=". JSON reads both as the same text, but a reader
        // that takes the raw characters must remove the backslash before it decodes Base64.
        for (char c : text) {
            if (c == '/') escaped += '\\';
            escaped += c;
        }
        return escaped;
    }

    std::shared_ptr<ApiTest::TestRequest> request;
};

// The common form of an answer is read in place; what is read is the same either way (the cases
// above go through both).
TEST(EnvelopeInPlace, TheCommonFormIsReadInPlace) {
    using Zelvin::Networking::API::ResponseRootBase;
    using Zelvin::Networking::API::Detail::ReadEnvelopeInPlace;
    struct Case {
        const char* name;
        std::string_view text;
        bool inPlace;
        std::optional<std::string_view> payload;
    };
    // A payload is the raw text of "d", so a string keeps its quotes, while null and a missing "d"
    // both give none. A refusal is not yet an error: a repeated member is refused here, but a
    // whole answer with a repeated "d" is still read as good in the next test.
    const Case cases[] = {
        {"plain", R"({"r":0,"t":"2030-01-02 03:04:05","ed":"","d":{"value":7}})", true, R"({"value":7})"},
        {"cipher text", R"({"r":0,"t":"x","d":"QUJD+/=="})", true, R"("QUJD+/==")"},
        {"d null", R"({"r":3,"d":null,"ed":"e"})", true, std::nullopt},
        {"no d", R"({"r":0})", true, std::nullopt},
        {"a time of the wrong type", R"({"r":0,"t":12,"d":1})", true, "1"},
        {"a repeated member", R"({"r":0,"r":1})", false, std::nullopt},
        {"a result of the wrong type", R"({"r":"0"})", false, std::nullopt},
        {"text after the object", R"({"r":0} {})", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResponseRootBase root;
        std::optional<std::string_view> payload;
        ASSERT_EQ(ReadEnvelopeInPlace(c.text, root, payload), c.inPlace);
        // After a refusal the payload is not part of the result, so it is left unchecked.
        if (c.inPlace) {
            EXPECT_EQ(payload, c.payload);
        }
    }
}

TEST_F(EnvelopeTest, AGoodAnswerGivesItsPayloadAndTime) {
    struct Case {
        const char* name;
        std::string body;
        ResponseHeaders headers;
    };
    const Case cases[] = {
        {"plain", R"({"r":0,"t":"2030-01-02 03:04:05","ed":"","d":{"value":7,"text":"七"}})", {}},
        {"flag 0 is plain",
         R"({"r":0,"t":"2030-01-02 03:04:05","ed":"","d":{"value":7,"text":"七"}})",
         {{"X-ENCRYPTED", "0"}}},
        {"encrypted, lower-case header",
         R"({"r":0,"t":"2030-01-02 03:04:05","ed":"","d":")" + Encrypted(R"({"value":7,"text":"七"})") +
             R"("})",
         {{"x-encrypted", "1"}}},
        {"encrypted with a byte-order mark",
         R"({"r":0,"t":"2030-01-02 03:04:05","ed":"","d":")" +
             Encrypted("\xEF\xBB\xBF"
                       R"({"value":7,"text":"七"})") +
             R"("})",
         {{"X-ENCRYPTED", "1"}}},
        {"unknown members",
         R"({"r":0,"t":"2030-01-02 03:04:05","x":1,"d":{"value":7,"text":"七","more":[1]}})",
         {}},
        {"encrypted, with escaped slashes",
         R"({"r":0,"t":"2030-01-02 03:04:05","ed":"","d":")" +
             EscapeSlashes(Encrypted(R"({"value":7,"text":"七"})")) + R"("})",
         {{"X-ENCRYPTED", "1"}}},
        {"a repeated member: the last counts",
         R"({"r":0,"t":"2030-01-02 03:04:05","d":{"value":1},"d":{"value":7,"text":"七"}})",
         {}},
        {"a payload with escapes",
         R"( {"r":0,"t":"2030-01-02 03:04:05","d":{"value":7,"text":"\u4e03"}} )",
         {}},
    };
    // One request reads all the bodies in turn, so a plain answer must also come out right after
    // an encrypted one and the other way round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Read(c.body, c.headers).has_value());
        EXPECT_EQ(request->responseTime(), "2030-01-02 03:04:05");
        ASSERT_TRUE(request->Response());
        EXPECT_EQ(request->Response()->value, 7);
        EXPECT_EQ(request->Response()->text, "七");
        // The hook must be given the decoded payload, not an empty response: it saw the same 7.
        EXPECT_EQ(request->hookSaw, 7);
        // Asking for the base type must give the very object the request holds, so addresses are
        // compared rather than contents.
        auto base = request->GetResponseData<Zelvin::Networking::API::APIResponseDataBase>();
        EXPECT_EQ(base.get(), request->Response().get());
    }
}

TEST_F(EnvelopeTest, UnreadableAnswersBecomeDeserializeErrorsWithoutTheHook) {
    struct Case {
        const char* name;
        std::string body;
        ResponseHeaders headers;
        const char* text;
    };
    // The rows fail at successive stages. "%%%" is not Base64, whereas the 17 bytes decode well
    // and fail only in decryption; "seven" fails when the payload is converted. A body of null is
    // valid JSON without an envelope, which is why it alone has the other text.
    const Case cases[] = {
        {"not JSON", "<html>502</html>", {}, UNEXPECTED},
        {"empty body", "", {}, UNEXPECTED},
        {"no object", "null", {}, UNKNOWN},
        {"wrong type", R"({"r":0,"d":{"value":"seven"}})", {}, UNEXPECTED},
        {"d not Base64", R"({"r":0,"t":"","d":"%%%"})", {{"X-ENCRYPTED", "1"}}, UNEXPECTED},
        {"d does not decrypt",
         R"({"r":0,"t":"","d":")" + Base64::Encode(Zelvin::Bytes(17, 0x5a)) + R"("})",
         {{"X-ENCRYPTED", "1"}},
         UNEXPECTED},
        {"d an object while encrypted", R"({"r":0,"d":{"value":1}})", {{"X-ENCRYPTED", "1"}}, UNEXPECTED},
        // Unread keys too: the document is refused before anything reads it.
        {"nested 1,000 levels",
         R"({"r":0,"t":"","x":)" + std::string(1000, '[') + std::string(1000, ']') + R"(,"d":{"value":7}})",
         {},
         UNEXPECTED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto error = Read(c.body, c.headers);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->result, DESERIALIZE);
        EXPECT_EQ(error->apiError, c.text);
        // Keeps an unreadable answer apart from a transport failure, which does carry an
        // httpError.
        EXPECT_FALSE(error->httpError);
        EXPECT_EQ(request->hookCalls, 0);
        EXPECT_EQ(request->responseTime(), "");
    }
}

TEST_F(EnvelopeTest, TheServersCodeIsReadBeforeThePayload) {
    struct Case {
        const char* name;
        std::string body;
        ResponseHeaders headers;
    };
    // With "r" at 0, a flagged answer whose "d" is an object is unreadable. With 20001 the same
    // shape must report the server's code, so "r" has to be looked at before any attempt to
    // decrypt. Otherwise the player would lose the server's message in "ed" to a general error.
    const Case cases[] = {
        {"plain", R"({"r":20001,"t":"2030-01-02 03:04:05","ed":"もう一度","d":{}})", {}},
        {"flagged, empty d",
         R"({"r":20001,"t":"2030-01-02 03:04:05","ed":"もう一度","d":""})",
         {{"X-ENCRYPTED", "1"}}},
        {"flagged, plain d", R"({"r":20001,"ed":"もう一度","d":{"value":3}})", {{"X-ENCRYPTED", "1"}}},
        {"flagged, no d", R"({"r":20001,"ed":"もう一度"})", {{"X-ENCRYPTED", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto error = Read(c.body, c.headers);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->result, 20001);
        EXPECT_EQ(error->message(), "もう一度");
        EXPECT_EQ(request->hookCalls, 0);
        EXPECT_FALSE(request->Response());
    }
}

TEST_F(EnvelopeTest, AnEncryptedAnswerWithoutDataHasTheEmptyPayload) {
    // An empty "d" is the one flagged string that is not decrypted: it stands for a payload
    // without members, so `value` keeps its default of 0.
    EXPECT_FALSE(Read(R"({"r":0,"t":"2030-01-02 03:04:05","ed":"","d":""})", {{"X-ENCRYPTED", "1"}}));
    ASSERT_TRUE(request->Response());
    EXPECT_EQ(request->Response()->value, 0);
}

TEST_F(EnvelopeTest, AMissingTimeLeavesTheAnswerGood) {
    EXPECT_FALSE(Read(R"({"r":0,"d":{"value":1}})"));
    EXPECT_EQ(request->responseTime(), "");
    // A time of the wrong type is treated as a missing one: 12 leaves the time empty and the
    // payload still counts.
    EXPECT_FALSE(Read(R"({"r":0,"t":12,"d":{"value":1}})"));
    EXPECT_EQ(request->responseTime(), "");
}

TEST_F(EnvelopeTest, AFailingHookMakesTheAnswerUnreadable) {
    // The hook's own code, 1, does not reach the caller: the routed result is the one for
    // unreadable answers. The body carries a good time, yet responseTime stays empty, so the time
    // may be kept only once the hook has succeeded.
    request->hookResult = Engine::Error{1, "no key"};
    auto error = Read(R"({"r":0,"t":"2030-01-02 03:04:05","d":{"value":1}})");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->result, DESERIALIZE);
    EXPECT_EQ(request->hookCalls, 1);
    EXPECT_EQ(request->responseTime(), "");
}

TEST_F(EnvelopeTest, ValidationNeedsTheAnswerSignatureUnderTheSessionKey) {
    auto validated =
        APIManager::Instance().CreateRequestNotUseSessionKey<ApiTest::ValidatingRequest>().Value();
    std::optional<APIErrorResponseData> routed;
    auto read = [&](ResponseHeaders headers) {
        // Cleared before each read, so that the second check cannot pass on the error left by the
        // first.
        routed.reset();
        validated->OnHTTPReceived(
            ResponseData(200, StringUtil::StringToBytes(R"({"r":0,"t":"2030-01-02 03:04:05","d":{}})"),
                         headers),
            [&](IAPIRequest&, const APIErrorResponseData& error) { routed = error; });
    };
    // The body is a good answer in itself, so only the signature can cause the error. A missing
    // header and a wrong value must give the same result.
    read({});
    ASSERT_TRUE(routed);
    EXPECT_EQ(routed->result, 900000);
    EXPECT_EQ(routed->apiError, "Validationエラー");
    read({{"x-signature", "wrong"}});
    ASSERT_TRUE(routed);
    EXPECT_EQ(routed->result, 900000);
}

TEST_F(EnvelopeTest, TransportFailuresAreWrappedForTheErrorCallback) {
    auto wrapped = request->CreateAPIErrorResponse(Zelvin::Networking::HTTP::ErrorResponseData(
        503, "HTTP/1.1 503", Zelvin::Networking::HTTP::HTTPResult::Error));
    ASSERT_TRUE(wrapped.httpError);
    // The result is 0 here, the same number as a good "r", so a transport failure must be
    // recognised by httpError and not by its result. With no error data at all the result is -1.
    EXPECT_EQ(wrapped.result, 0);
    EXPECT_EQ(wrapped.message(), "HTTP/1.1 503");
    auto unknown = request->CreateAPIErrorResponse(std::nullopt);
    EXPECT_EQ(unknown.result, -1);
    EXPECT_EQ(unknown.message(), UNKNOWN);
}

TEST_F(EnvelopeTest, SkippedCallbacksStillComplete) {
    struct Case {
        bool skip;
        int successCalls;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.skip);
        int success = 0;
        int complete = 0;
        // Set anew in each round because the callbacks hold references to that round's counters.
        request->onRequestSuccessCallBack = [&](const ApiTest::TestResponse& response) {
            ++success;
            EXPECT_EQ(response.value, 4);
        };
        request->SetOnRequestComplete([&] { ++complete; });
        ASSERT_FALSE(Read(R"({"r":0,"t":"2030-01-02 03:04:05","d":{"value":4}})"));
        // Read alone runs neither callback; this call does. With skip false the counts are 1
        // success and 1 completion, with skip true 0 and 1, so code waiting on completion is not
        // left hanging by a skipped success.
        request->InvokeSuccessReceivedCallBack(c.skip);
        EXPECT_EQ(success, c.successCalls);
        EXPECT_EQ(complete, 1);
    }
}

}  // namespace
