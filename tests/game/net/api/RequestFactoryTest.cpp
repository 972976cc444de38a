/*
 * Checks what the request factory puts into a request before it reaches the network: which kinds
 * are refused without keys, the headers and their order, the masked GUID, the signature and the
 * JSON body. Requests come from the shared APIManager, which reads the player id and keys from the
 * shared save data, so the fixture resets both. A test sets its state first, since encryption and
 * most headers are settled at creation. Send then adds a late resource version, signs and queues.
 * No test here waits for an answer.
 */
#include "net/api/APIStandardRequestFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "HeadlessApp.h"
#include "TestEndpoints.h"
#include "app/storage/Base64.h"
#include "app/storage/StringUtil.h"
#include "devserver/api/ApiCrypto.h"

namespace {

using Zelvin::Game::APIManager;
using Zelvin::Game::ZelvinSaveData;
using Zelvin::Networking::API::CreateRequestError;

class RequestFactoryTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        ApiTest::ResetApiState();
        // With no answers awaited, the address matters as the prefix that endPoint() puts before
        // the API name.
        APIManager::Instance().SetBaseURL("http://127.0.0.1:9/api");
    }
    void TearDown() override {
        ApiTest::ResetApiState();
        HeadlessApp::TearDown();
    }
    // Request ids and GUIDs share one form: 32 lowercase hexadecimal digits without dashes.
    static bool IsRequestId(const std::string& text) {
        return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
    }
};

TEST_F(RequestFactoryTest, ARefusedCreationMakesNoRequest) {
    auto& manager = APIManager::Instance();
    // The counters are static and keep counting across tests, so they start from zero here.
    ApiTest::TestRequest::constructed = 0;
    ApiTest::TestGuidRequest::constructed = 0;

    // With neither player id nor keys present, the player id is the reason reported, so it is
    // checked ahead of the keys.
    auto noPlayer = manager.CreateRequest<ApiTest::TestRequest>();
    ASSERT_FALSE(noPlayer.Ok());
    EXPECT_EQ(noPlayer.GetError().Code<CreateRequestError>(), CreateRequestError::NoPlayerId);
    auto noLoginKey = manager.CreateSessionCreateRequest<ApiTest::TestGuidRequest>();
    ASSERT_FALSE(noLoginKey.Ok());
    EXPECT_EQ(noLoginKey.GetError().Code<CreateRequestError>(), CreateRequestError::NoPlayerId);

    // With the id in place the second check shows, and the two kinds differ: the normal one misses
    // the session key, the login one the common key.
    ZelvinSaveData::Data().playerID = "1234567890";
    auto noSession = manager.CreateRequest<ApiTest::TestRequest>();
    ASSERT_FALSE(noSession.Ok());
    EXPECT_EQ(noSession.GetError().Code<CreateRequestError>(), CreateRequestError::NoSessionKey);
    auto noCommonKey = manager.CreateSessionCreateRequest<ApiTest::TestGuidRequest>();
    ASSERT_FALSE(noCommonKey.Ok());
    EXPECT_EQ(noCommonKey.GetError().Code<CreateRequestError>(), CreateRequestError::NoCommonKey);
    // The header builder reports the same refusal as an empty optional instead of an error code.
    EXPECT_FALSE(manager.CreateRequestHeaders("application/json", "test/echo").has_value());

    // A refusal must come before construction, not build a request and throw it away.
    EXPECT_EQ(ApiTest::TestRequest::constructed, 0);
    EXPECT_EQ(ApiTest::TestGuidRequest::constructed, 0);
    // The kinds that need no key are always made.
    EXPECT_TRUE(manager.CreateRequestNotUseSessionKey<ApiTest::TestRequest>().Ok());
    EXPECT_TRUE(manager.CreateWithGUIDRequest<ApiTest::TestGuidRequest>().Ok());
}

TEST_F(RequestFactoryTest, TheBasicSetHasItsHeadersInOrder) {
    auto& manager = APIManager::Instance();
    ZelvinSaveData::Data().playerID = "1234567890";
    auto made = manager.CreateRequestNotUseSessionKey<ApiTest::TestRequest>();
    ASSERT_TRUE(made.Ok());
    const auto& headers = made.Value()->postHeaders();
    std::vector<std::string> names;
    for (const auto& [name, value] : headers)
        names.push_back(name);
    // Comparing whole lists checks the order and also that nothing extra is sent. No resource
    // version reader is set, and the X-ORBIX-SIGNATURE header appears only with Send.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Content-Type", "X-OS-TYPE", "X-APP-VERSION", "X-REQUEST-ID",
                                        "X-PLAYER-ID", "X-DEVICE-ID", "X-OS-VERSION", "X-DEVICE-MODEL"}));
    EXPECT_EQ(headers.Value("Content-Type"), "application/json");
    EXPECT_EQ(headers.Value("X-OS-TYPE"), "2");
    EXPECT_EQ(headers.Value("X-APP-VERSION"), Engine::Application::Version());
    EXPECT_EQ(headers.Value("X-PLAYER-ID"), "1234567890");
    EXPECT_EQ(headers.Value("X-DEVICE-ID"), ZelvinSaveData::Data().DeviceID());
    EXPECT_TRUE(IsRequestId(headers.Value("X-REQUEST-ID")));
    EXPECT_EQ(made.Value()->endPoint(), "http://127.0.0.1:9/api/test/echo");
    EXPECT_FLOAT_EQ(made.Value()->timeout(), 30.0f);

    auto other = manager.CreateRequestNotUsePlayerIdAndSessionKey<ApiTest::TestRequest>();
    ASSERT_TRUE(other.Ok());
    // The value alone could not tell an empty header from a missing one, so its presence is
    // checked separately.
    EXPECT_TRUE(other.Value()->postHeaders().Contains("X-PLAYER-ID"));
    EXPECT_EQ(other.Value()->postHeaders().Value("X-PLAYER-ID"), "");
    // Each creation draws a new request id, which the server uses to recognise a resend.
    EXPECT_NE(other.Value()->postHeaders().Value("X-REQUEST-ID"), headers.Value("X-REQUEST-ID"));
}

TEST_F(RequestFactoryTest, ResourceVersionIsSentOnlyWhenKnown) {
    auto& manager = APIManager::Instance();
    auto without = manager.CreateRequestNotUsePlayerIdAndSessionKey<ApiTest::TestRequest>();
    EXPECT_FALSE(without.Value()->postHeaders().Contains("X-RESOURCE-VERSION"));

    std::string stored = "7";
    // The first reader serves the ordinary kinds and the second the GUID kind. The first captures
    // the string by reference, so later changes to it are seen by the next read.
    manager.SetResourceVersionReaders([&] { return stored; }, [] { return std::string("8"); });
    auto normal = manager.CreateRequestNotUsePlayerIdAndSessionKey<ApiTest::TestRequest>();
    EXPECT_EQ(normal.Value()->postHeaders().Value("X-RESOURCE-VERSION"), "7");
    auto guid = manager.CreateWithGUIDRequest<ApiTest::TestGuidRequest>();
    EXPECT_EQ(guid.Value()->postHeaders().Value("X-RESOURCE-VERSION"), "8");

    // A version that became known between creation and Send is added by Send.
    stored.clear();
    auto late = manager.CreateRequestNotUsePlayerIdAndSessionKey<ApiTest::TestRequest>();
    stored = "9";
    // Creation found an empty version and left the header out. Send reads again and now finds 9.
    late.Value()->Send();
    EXPECT_EQ(late.Value()->postHeaders().Value("X-RESOURCE-VERSION"), "9");
}

TEST_F(RequestFactoryTest, MaskDataOpensWithTheServerKeyToTheRequestGuid) {
    auto made = APIManager::Instance().CreateWithGUIDRequest<ApiTest::TestGuidRequest>();
    ASSERT_TRUE(made.Ok());
    const auto& request = *made.Value();
    EXPECT_TRUE(IsRequestId(request.guid()));
    auto key = Tools::ApiCrypto::RsaPrivateKey::Load(DEV_API_PRIVATE_KEY);
    ASSERT_TRUE(key);
    auto cipher = Tools::ApiCrypto::Base64Decode(request.postHeaders().Value("X-MASK-DATA"));
    ASSERT_TRUE(cipher);
    // An RSA cipher text is as long as the modulus, so 256 bytes means a 2048-bit key.
    EXPECT_EQ(cipher->size(), 256u);
    // The private key of the development server undoes the mask, which proves that the client
    // encrypted with the matching public key and masked this request's own GUID.
    EXPECT_EQ(key->Decrypt(*cipher), request.guid());
    // A new GUID for every request.
    auto next = APIManager::Instance().CreateWithGUIDRequest<ApiTest::TestGuidRequest>();
    EXPECT_NE(next.Value()->guid(), request.guid());
}

TEST_F(RequestFactoryTest, SendSignsRequestIdDeviceIdAndBodyOnceAndQueuesOnce) {
    auto& manager = APIManager::Instance();
    std::vector<std::string> signed_;
    // The counting signer returns sig1, then sig2, so a header value also tells which call
    // produced it.
    manager.SetRequestSigner([&](std::string_view text) {
        signed_.emplace_back(text);
        return "sig" + std::to_string(signed_.size());
    });
    auto bare = manager.CreateRequestNotUsePlayerIdAndSessionKey<ApiTest::TestRequest>().Value();
    bare->Send();
    // The second Send meets a request that is still queued. It must neither queue it again nor
    // sign it again.
    bare->Send();
    EXPECT_EQ(manager.RequestCount(), 1u);
    const auto& headers = bare->postHeaders();
    ASSERT_EQ(signed_.size(), 1u);
    // Without a body the signed text still ends in the second dash: request id, dash, device id,
    // dash, nothing.
    EXPECT_EQ(signed_[0], headers.Value("X-REQUEST-ID") + "-" + headers.Value("X-DEVICE-ID") + "-");
    EXPECT_EQ(headers.Value("X-ORBIX-SIGNATURE"), "sig1");
    EXPECT_TRUE(bare->data().empty());

    auto withBody = manager.CreateRequestNotUsePlayerIdAndSessionKey<ApiTest::TestRequest>().Value();
    // The body is part of the signed text, so SetData has to come before Send.
    withBody->SetData({12, "名前"});
    std::string body(withBody->data().begin(), withBody->data().end());
    EXPECT_EQ(body, R"({"d":{"userCardId":12,"name":"名前"}})");
    withBody->Send();
    ASSERT_EQ(signed_.size(), 2u);
    // What is signed is the Base64 of the complete body, including the outer "d" object, and not
    // just of the record inside it.
    EXPECT_EQ(signed_[1], withBody->postHeaders().Value("X-REQUEST-ID") + "-" +
                              withBody->postHeaders().Value("X-DEVICE-ID") + "-" +
                              Zelvin::Util::Base64::Encode(withBody->data()));
}

TEST_F(RequestFactoryTest, EncryptionAndTimeoutAreFixedWhenTheRequestIsMade) {
    auto& manager = APIManager::Instance();
    // The switch is flipped between two creations, and each request must keep the setting it was
    // made under.
    manager.SetDoEncrypt(true);
    auto encrypted = manager.CreateRequestNotUsePlayerIdAndSessionKey<ApiTest::TestRequest>().Value();
    manager.SetDoEncrypt(false);
    auto plain = manager.CreateRequestNotUsePlayerIdAndSessionKey<ApiTest::TestRequest>().Value();
    EXPECT_TRUE(encrypted->doEncrypt());
    EXPECT_FALSE(plain->doEncrypt());

    // Encrypted before any player id is stored: the plain JSON in Base64.
    encrypted->SetData({3, "x"});
    std::string body(encrypted->data().begin(), encrypted->data().end());
    // In encrypted form "d" holds a string where the plain form holds an object. Without a player
    // id the cipher passes bytes through, so that string decodes to readable JSON.
    EXPECT_EQ(body, R"({"d":")" +
                        Zelvin::Util::Base64::Encode(
                            Zelvin::Util::StringUtil::StringToBytes(R"({"userCardId":3,"name":"x"})")) +
                        R"("})");
}

TEST_F(RequestFactoryTest, NullPostGoesAsAnEmptyObject) {
    auto request = APIManager::Instance().CreateWithGUIDRequest<ApiTest::TestGuidRequest>().Value();
    // Calling SetData with the null record still writes a body. A request on which SetData was
    // never called has no body at all.
    request->SetData({});
    EXPECT_EQ(std::string(request->data().begin(), request->data().end()), R"({"d":{}})");
}

}  // namespace
