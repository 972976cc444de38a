/*
 * Checks that the sandbox login answers later and exactly once, refuses before Initialize, and
 * gives each platform its own account that stays the same on one device. The fixture's Login turns
 * the callback pair into a return value by stepping the engine, and the test compares the accounts
 * of several kits.
 */
#include "SocialLogin/SandboxSocialLogin.h"

#include <gtest/gtest.h>

#include <optional>

#include "Core/Application.h"
#include "HeadlessApp.h"

namespace Platform::SocialLogin {
namespace {

class SandboxSocialLoginTest : public TestSupport::HeadlessApp {
protected:
    // Returns the account on success and an empty optional on failure, when the error code goes to
    // the optional out parameter. No answer may come inside the call itself; after two frames
    // exactly one of the two callbacks must have run.
    std::optional<SocialAccount> Login(SandboxSocialLogin& kit, SocialPlatform platform,
                                       int* code = nullptr) {
        std::optional<SocialAccount> account;
        int answers = 0;
        kit.Login(
            platform,
            [&](SocialAccount a) {
                ++answers;
                account = a;
            },
            [&](int c, std::string) {
                ++answers;
                if (code) *code = c;
            });
        EXPECT_EQ(answers, 0);
        Step(2);
        EXPECT_EQ(answers, 1);
        return account;
    }
    TestSupport::TempDir folder;
};

TEST_F(SandboxSocialLoginTest, EachPlatformAnswersOneStableAccountPerDevice) {
    SandboxSocialLogin kit(folder.String());
    int code = 0;
    EXPECT_FALSE(Login(kit, SocialPlatform::LINE, &code));
    EXPECT_EQ(code, static_cast<int>(SandboxSocialCode::NotInitialized));
    kit.Initialize();
    auto line = Login(kit, SocialPlatform::LINE);
    auto facebook = Login(kit, SocialPlatform::Facebook);
    ASSERT_TRUE(line && facebook);
    EXPECT_NE(line->userId, facebook->userId);
    EXPECT_FALSE(line->accessToken.empty());
    EXPECT_TRUE(kit.IsLoggedIn(SocialPlatform::LINE));
    kit.Logout(SocialPlatform::LINE);
    EXPECT_FALSE(kit.IsLoggedIn(SocialPlatform::LINE));

    // A second kit on the same folder and data root stands for a restart of the app, so user id
    // and token must both come back unchanged.
    SandboxSocialLogin again(folder.String());
    again.Initialize();
    auto lineAgain = Login(again, SocialPlatform::LINE);
    ASSERT_TRUE(lineAgain);
    EXPECT_EQ(lineAgain->userId, line->userId);
    EXPECT_EQ(lineAgain->accessToken, line->accessToken);

    TestSupport::TempDir otherDevice;
    // The folder stays the same and only the data root changes, so a different user id shows that
    // the account is tied to the data root.
    Engine::Application::SetDataRoot(otherDevice.String());
    SandboxSocialLogin other(folder.String());
    other.Initialize();
    auto otherLine = Login(other, SocialPlatform::LINE);
    ASSERT_TRUE(otherLine);
    EXPECT_NE(otherLine->userId, line->userId);
}

}  // namespace
}  // namespace Platform::SocialLogin
