// Known answers computed once with Python's hashlib, hmac and base64 and the openssl command
// line (AES-256-CBC with -K and -iv), never with the code under test.
#include <gtest/gtest.h>

#include <string>

#include "ApiTestSupport.h"
#include "HeadlessApp.h"
#include "TestEndpoints.h"
#include "app/storage/Base64.h"
#include "app/storage/PersistentSaveDataController.h"
#include "app/storage/StorageBuildConfig.h"
#include "app/storage/StringUtil.h"
#include "net/api/APISaveData.h"
#include "net/api/APIStandardRequestFactory.h"

namespace {

using Zelvin::Game::APIKeyError;
using Zelvin::Game::APIManager;
using Zelvin::Game::ZelvinSaveData;
using Zelvin::Game::SaveData::REGISTER_TYPE;
using Zelvin::Networking::API::APIStandardRequestFactory;
using Zelvin::Util::Base64;
using Zelvin::Util::StringUtil;

// Ten digits split evenly into 12345 and 67890, which gives the rotated cipher seed 6789012345
// used below.
constexpr std::string_view PLAYER_ID = "1234567890";
constexpr std::string_view DEVICE_ID = "device-0001";
constexpr std::string_view GUID = "7d3f1c2a9b8e4f6071a2b3c4d5e6f708";
constexpr std::string_view REQUEST_ID = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
constexpr std::string_view COMMON_KEY = "CommonKey-0123456789abcdefABCDEF";
// This key has 31 characters while the common key and the GUID have 32, so unmasking is also
// exercised with operands of unequal length.
constexpr std::string_view SESSION_KEY = "SessionKey-zyxwvutsrqponmlkjihg";
// base64(COMMON_KEY xor GUID), base64(SESSION_KEY xor COMMON_KEY xor GUID), cyclic XOR.
constexpr std::string_view MASKED_COMMON_KEY = "dAteC14NeQRATwhUBlUCBQEGWQsDUQBQAVMkdCVzdX4=";
// Both masks are taken off by applying the same XOR again. For the first byte, S (0x53) xor C
// (0x43) xor 7 (0x37) is 0x27, and 0x27 xor 0x37 xor 0x43 is 0x53 again.
constexpr std::string_view MASKED_SESSION_KEY = "J24teDdiF08lNiUufy11c3RyKnlyIW8+bD9PHkwbEg==";
// base64(HMAC-SHA1(COMMON_KEY, PLAYER_ID)), base64(HMAC-SHA1(SESSION_KEY, "user/login-" + REQUEST_ID)),
// base64(HMAC-SHA1(SESSION_KEY, REQUEST_ID)).
constexpr std::string_view AUTHORIZATION = "S9x//mRN9gXq9LIez6xETev7Kgs=";
constexpr std::string_view LOGIN_SIGNATURE = "Hk8P1nq2wFHiQI10bm2I/hUu1FI=";
constexpr std::string_view ANSWER_SIGNATURE = "OaPBlIJSEAHYCUuae7b9Ji/cny4=";
// AES-256-CBC of PLAIN_BODY, key SHA-256("6789012345"), IV SHA-256(DEVICE_ID)[0..16).
constexpr std::string_view PLAIN_BODY = R"({"nickName":"ゲスト"})";
// The three kana take three bytes each, so the plain body is 24 bytes. Padding brings it to two
// 16-byte AES blocks, and 32 bytes make 44 Base64 characters.
constexpr std::string_view CIPHER_BODY = "RZAsD18fpjZou5ZsOD7oi18qKI5gg5lyNMnlO44qRP4=";

// The manager and the save data are process-wide, so state is reset on both sides of a test. Both
// resets run while the headless application is up.
class KeyTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        ApiTest::ResetApiState();
    }
    void TearDown() override {
        ApiTest::ResetApiState();
        HeadlessApp::TearDown();
    }
    // Puts a known device id and player id into the in-memory record without saving it. The device
    // id goes in through the record's JSON form, and playerID is assigned afterwards so that
    // reading the JSON cannot have the last word on it.
    static void StoreIdentity(std::string_view playerId) {
        auto& data = ZelvinSaveData::Data();
        Engine::Json json = {{"_deviceID", std::string(DEVICE_ID)}};
        json.get_to(data);
        data.playerID = std::string(playerId);
    }
};

TEST(APIManager, KeySeedIsTheSecondHalfOfThePlayerIdThenTheFirst) {
    struct Case {
        const char* playerId;
        const char* seed;
    };
    // The half is length / 2 rounded down, and an odd last character is dropped. "123456789" has a
    // half of 4, so the seed is "5678" then "1234" and the 9 is lost. A single character has a
    // half of 0 and gives an empty seed.
    const Case cases[] = {
        {"1234567890", "6789012345"}, {"123456789", "56781234"}, {"ab", "ba"}, {"a", ""}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playerId);
        EXPECT_EQ(APIManager::CreateCryptKey(c.playerId), c.seed);
    }
}

TEST_F(KeyTest, CommonKeyIsUnmaskedWithTheGuidAndSurvivesARestart) {
    auto& manager = APIManager::Instance();
    ASSERT_TRUE(manager.SetRegisterInfo(PLAYER_ID, MASKED_COMMON_KEY, GUID, REGISTER_TYPE::REGISTER).Ok());
    EXPECT_EQ(ZelvinSaveData::Data().playerID, PLAYER_ID);
    EXPECT_EQ(ZelvinSaveData::Data().commonKey, COMMON_KEY);
    EXPECT_EQ(ZelvinSaveData::Data().registerType, REGISTER_TYPE::REGISTER);

    // Memory is dropped here, so the two headers checked below have to be built from what
    // SetRegisterInfo saved.
    ApiTest::ResetApiState();
    auto login = APIManager::Instance().CreateRequestWithAuthorization<ApiTest::TestGuidRequest>();
    ASSERT_TRUE(login.Ok());
    EXPECT_EQ(login.Value()->postHeaders().Value("X-AUTHORIZATION"), AUTHORIZATION);
    EXPECT_EQ(login.Value()->postHeaders().Value("X-PLAYER-ID"), PLAYER_ID);
}

TEST_F(KeyTest, SessionKeyIsUnmaskedWithTheCommonKeyThenTheGuid) {
    auto& manager = APIManager::Instance();
    ASSERT_TRUE(manager.SetRegisterInfo(PLAYER_ID, MASKED_COMMON_KEY, GUID, REGISTER_TYPE::REGISTER).Ok());
    // CreateSession needs the common key, so the registration above has to come first. XOR gives
    // the same result whichever mask comes off first.
    ASSERT_TRUE(manager.CreateSession(MASKED_SESSION_KEY, GUID).Ok());
    EXPECT_TRUE(manager.HasSessionKey());
    EXPECT_TRUE(manager.Validation(REQUEST_ID, ANSWER_SIGNATURE));
    // AUTHORIZATION is a genuine HMAC-SHA1 in Base64 but over other input and another key, so it
    // must fail on its value and not on its form.
    EXPECT_FALSE(manager.Validation(REQUEST_ID, AUTHORIZATION));

    // The signature a request gets at connection start, over its own X-REQUEST-ID.
    auto request = manager.CreateRequest<ApiTest::TestRequest>();
    ASSERT_TRUE(request.Ok());
    auto& r = *request.Value();
    // A fixed id makes the signed text predictable: "test/echo-" followed by REQUEST_ID.
    r.AddHeader("X-REQUEST-ID", std::string(REQUEST_ID));
    APIStandardRequestFactory factory("");
    factory.SettingHeaderPreConnect(r, SESSION_KEY);
    EXPECT_EQ(r.postHeaders().Value("X-SIGNATURE"),
              APIStandardRequestFactory::CreateSignature(SESSION_KEY, "test/echo", REQUEST_ID));
    // The check above compares two results of CreateSignature, so it shows which inputs
    // SettingHeaderPreConnect passes on. This one compares with an answer computed elsewhere and
    // so pins the algorithm itself.
    EXPECT_EQ(APIStandardRequestFactory::CreateSignature(SESSION_KEY, "user/login", REQUEST_ID),
              LOGIN_SIGNATURE);
    EXPECT_EQ(APIStandardRequestFactory::CreateAuthorization(COMMON_KEY, PLAYER_ID), AUTHORIZATION);
}

TEST_F(KeyTest, KeysStayAsTheyWereWhenTheAnswerCannotBeUnmasked) {
    auto& manager = APIManager::Instance();
    // The percent signs and spaces are outside the Base64 alphabet, so decoding the masked key
    // fails before there is a key to store.
    auto bad = manager.SetRegisterInfo(PLAYER_ID, "%%% not base64", GUID, REGISTER_TYPE::REGISTER);
    ASSERT_FALSE(bad.Ok());
    EXPECT_EQ(bad.GetError().Code<APIKeyError>(), APIKeyError::BadKey);
    // The player id in the same answer was valid. Its absence shows that nothing is written until
    // the key has been unmasked, so id and key cannot end up half updated.
    EXPECT_TRUE(ZelvinSaveData::Data().playerID.empty());
    // No common key yet: no session, and the normal kind cannot be made.
    auto session = manager.CreateSession(MASKED_SESSION_KEY, GUID);
    ASSERT_FALSE(session.Ok());
    EXPECT_EQ(session.GetError().Code<APIKeyError>(), APIKeyError::NoCommonKey);
    EXPECT_FALSE(manager.HasSessionKey());
    EXPECT_FALSE(manager.CreateSessionCreateRequest<ApiTest::TestGuidRequest>().Ok());
}

TEST_F(KeyTest, APlayerIdWithControlCharactersIsRefusedBeforeAnythingIsStored) {
    using namespace std::string_literals;
    auto& manager = APIManager::Instance();
    // The s suffix keeps the full length of each string. As a plain C string the fourth entry
    // would end at its NUL and arrive as a harmless "1". The id is later sent as the X-PLAYER-ID
    // header, where CR LF would end the line and begin another header.
    for (const std::string& id : {"12\r\nX-Injected: 1"s, "12\n"s, "1\t2"s, "1\0"s, "1\x7f"s}) {
        SCOPED_TRACE(id);
        auto refused = manager.SetRegisterInfo(id, MASKED_COMMON_KEY, GUID, REGISTER_TYPE::REGISTER);
        ASSERT_FALSE(refused.Ok());
        EXPECT_EQ(refused.GetError().Code<APIKeyError>(), APIKeyError::BadPlayerId);
        EXPECT_TRUE(ZelvinSaveData::Data().playerID.empty());
        EXPECT_TRUE(ZelvinSaveData::Data().commonKey.empty());
    }
}

TEST_F(KeyTest, BodyCipherUsesTheRotatedPlayerIdAndTheDeviceId) {
    auto plain = StringUtil::StringToBytes(PLAIN_BODY);
    // This overload takes the device id and the rotated seed directly, so the known answer is
    // checked without any stored state.
    auto cipher = APIManager::EncryptData(plain, DEVICE_ID, "6789012345");
    ASSERT_TRUE(cipher.Ok());
    EXPECT_EQ(Base64::Encode(cipher.Value()), CIPHER_BODY);

    StoreIdentity(PLAYER_ID);
    auto& manager = APIManager::Instance();
    // This overload has to derive the same two inputs from the stored identity, hence the same
    // cipher text.
    auto stored = manager.EncryptData(plain);
    ASSERT_TRUE(stored.Ok());
    EXPECT_EQ(Base64::Encode(stored.Value()), CIPHER_BODY);
    auto back = manager.DecryptData(stored.Value());
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value(), plain);
    // A plain body of 24 bytes is no multiple of the 16-byte block, so it cannot be cipher text
    // and must give an error, not garbage bytes.
    EXPECT_FALSE(manager.DecryptData(plain).Ok());
}

TEST_F(KeyTest, BodyDecryptionGivesTheBytesBackExactly) {
    using Zelvin::Bytes;
    // Bodies are compared as bytes and never as text, since a conversion to a string along the way
    // could alter any of these. The empty body has to come back empty and not as a failure.
    const Bytes cases[] = {
        {0xEF, 0xBB, 0xBF, '{', '}'},      // a byte-order mark stays
        {'{', '"', 0xFF, 0xFE, '"', '}'},  // bytes that are not UTF-8 are not replaced
        {'a', 0x00, 'b'},                  // nor is a NUL cut
        {},
    };
    StoreIdentity(PLAYER_ID);
    auto& manager = APIManager::Instance();
    for (const auto& plain : cases) {
        SCOPED_TRACE(plain.size());
        auto cipher = APIManager::EncryptData(plain, DEVICE_ID, "6789012345");
        ASSERT_TRUE(cipher.Ok());
        auto back = manager.DecryptData(cipher.Value());
        ASSERT_TRUE(back.Ok());
        EXPECT_EQ(back.Value(), plain);
    }
}

TEST_F(KeyTest, BodiesGoPlainWhileNoPlayerIdIsStored) {
    // The device id is still set, so the missing player id alone is what switches the cipher off.
    StoreIdentity("");
    auto plain = StringUtil::StringToBytes(PLAIN_BODY);
    auto& manager = APIManager::Instance();
    EXPECT_EQ(manager.EncryptData(plain).Value(), plain);
    EXPECT_EQ(manager.DecryptData(plain).Value(), plain);
}

// The common key lives in two places, the main save record and the API store. Here just the main
// record is written, and Initialize has to create the store from it.
TEST_F(KeyTest, AMissingApiStoreIsRebuiltFromTheMainRecord) {
    ZelvinSaveData::Data().playerID = std::string(PLAYER_ID);
    ZelvinSaveData::Data().commonKey = std::string(COMMON_KEY);
    ASSERT_TRUE(ZelvinSaveData::Save().Ok());
    ApiTest::ResetApiState();

    // The reset above emptied memory, so Initialize works from the saved main record.
    ASSERT_TRUE(APIManager::Instance().Initialize(Zelvin::Networking::API::APISystem::KilnWeb).Ok());
    EXPECT_EQ(ZelvinSaveData::Data().commonKey, COMMON_KEY);
    // SHA-256 of "nnnQC2ThEFir".
    auto store = std::filesystem::path(Engine::Application::PersistentDataPath()) / "Application" / "Data" /
                 "c5bf0f8abc09fce3131d7e52e6bba6e5cfc4440894681853a991ab7f9e2e3edb";
    EXPECT_TRUE(std::filesystem::exists(store));
    auto login = APIManager::Instance().CreateSessionCreateRequest<ApiTest::TestGuidRequest>();
    ASSERT_TRUE(login.Ok());
    EXPECT_EQ(login.Value()->postHeaders().Value("X-AUTHORIZATION"), AUTHORIZATION);
}

// Runs Initialize over four combinations of the two copies of the key and checks that both end up
// equal. A non-empty key in the main record wins; otherwise the store's key is copied back. In the
// second row the main record holds COMMON_KEY and the store an older key, and both must finish
// with COMMON_KEY.
TEST_F(KeyTest, TheMainRecordsKeyWinsOverTheStoreAndAnEmptyKeyNeverReplacesOne) {
    using Zelvin::Networking::API::APISaveData;
    using Store = Zelvin::Storage::PersistentSaveDataController<APISaveData>;
    // Opened once to plant a key and again to read what Initialize left, so the second look comes
    // from disk and not from the first object.
    const auto openStore = [] {
        return Store(APISaveData::FILE_NAME, true, std::string(Zelvin::Storage::SAVE_PASS_PHRASE));
    };
    struct Case {
        const char* name;
        std::string_view mainKey;
        std::string_view storeKey;
        std::string_view expected;
    };
    const Case cases[] = {
        {"store left empty by a failed save", COMMON_KEY, "", COMMON_KEY},
        {"store stale after a re-authorisation", COMMON_KEY, "OldKey-before-authorize", COMMON_KEY},
        {"main record without its copy", "", COMMON_KEY, COMMON_KEY},
        {"never registered", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ApiTest::ResetApiState();
        // Removes the record the previous row saved, so that no key carries over between rows.
        ASSERT_TRUE(ZelvinSaveData::Delete().Ok());
        ZelvinSaveData::Data().playerID = std::string(PLAYER_ID);
        ZelvinSaveData::Data().commonKey = std::string(c.mainKey);
        ASSERT_TRUE(ZelvinSaveData::Save().Ok());
        Store written = openStore();
        written.SetData(APISaveData{std::string(c.storeKey)});
        ASSERT_TRUE(written.Save().Ok());
        // Forgets the record in memory, so Initialize has to read the planted one from disk.
        ZelvinSaveData::Reset();

        ASSERT_TRUE(APIManager::Instance().Initialize(Zelvin::Networking::API::APISystem::KilnWeb).Ok());
        EXPECT_EQ(ZelvinSaveData::Data().commonKey, c.expected);
        Store reread = openStore();
        // The store file must load even in the row without any key, where it holds an empty one.
        ASSERT_TRUE(reread.Load());
        EXPECT_EQ(reread.Data().commonKey, c.expected);
        // What the next start reads from disk.
        ZelvinSaveData::Reset();
        EXPECT_EQ(ZelvinSaveData::Data().commonKey, c.expected);
    }
}

}  // namespace
