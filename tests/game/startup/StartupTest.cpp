/*
 * Checks small start-up helpers by their exact results: number grouping, free-space text, frame
 * rate, web page addresses and login-time pieces. The format and time cases call static functions
 * with plain values, while ACStartupTest needs the headless app because it changes engine settings
 * and the shared LocalData::Url.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "Core/Application.h"
#include "HeadlessApp.h"
#include "app/AC.h"
#include "app/Config.h"
#include "model/LocalData.h"
#include "startup/NativeStorege.h"

namespace {

TEST(ACFormatTest, ValuesAreGroupedByThousands) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {1234567, "1,234,567"},
        {-999999, "-999,999"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    // The smallest 64-bit value has no positive counterpart, so grouping cannot simply negate its
    // input first; -999999 checks that no comma follows the sign.
    for (const auto& c : cases)
        EXPECT_EQ(AC::ConvertValueToStringWithComma(c.value), c.text) << c.value;
}

TEST(NativeStoregeTest, FreeBytesAreWholeMebibytes) {
    // 1572863 is one byte short of 1.5 MiB and still gives 1, so the result is cut and not
    // rounded. 5 << 40 bytes is 5 TiB, or 5 * 1048576 = 5242880 MiB, which needs 64-bit input.
    EXPECT_EQ(NativeStorege::ToMB(1572863), "1");
    EXPECT_EQ(NativeStorege::ToMB(1048575), "0");
    EXPECT_EQ(NativeStorege::ToMB(std::int64_t{5} << 40), "5242880");
    EXPECT_EQ(NativeStorege::ToMB(-1), "0");
}

class ACStartupTest : public TestSupport::HeadlessApp {};

TEST_F(ACStartupTest, SetFpsTurnsVSyncOffAndZeroMeansSixty) {
    // Starts with VSync on, so that the 0 read below can only come from SetFPS.
    Engine::Application::SetVSyncCount(1);
    AC::Instance()->SetFPS(0);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Engine::Application::VSyncCount(), 0);
    AC::Instance()->SetFPS(30);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(AC::GetPlatformName(), "Android");
}

TEST_F(ACStartupTest, WebPagesAppendTheirPathToTheSettingsAddressUnchanged) {
    LocalData::Url.reset();
    // With no settings read, the address is empty and not a bare path.
    EXPECT_EQ(Config::AGREEMENT(), "");
    LocalData::Url = std::make_shared<Logic::Url>();
    LocalData::Url->webViewUrl = "http://h/web/";
    // The base is joined as it stands: its trailing slash meets the slash of the path and both
    // stay.
    EXPECT_EQ(Config::AGREEMENT(), "http://h/web//terms/android.html");
    LocalData::Url->webViewUrl = "http://h/web";
    EXPECT_EQ(Config::PRIVACYPOLICY(), "http://h/web/privacy_policy/android.html");
    EXPECT_EQ(Config::APPLI_URL_INFO_DETAIL(), "http://h/web/information/detail/");
    LocalData::Url.reset();
}

}  // namespace

namespace {

// Pieces of a login-time window "hh:mm-hh:mm" on one day.
TEST(LoginChallengeTimeTest, PiecesReadAsTimesOfTheDay) {
    // Just the date of `today` counts: "12:00" gives noon although it is already 12:30. An hour
    // above 23 becomes 23:59:59 whatever its minutes, as "99:30" shows, but minute 60 is refused.
    // A missing colon, letters, a minus sign or an empty piece give no time, while single digits
    // such as "0:5" are accepted.
    const Engine::DateTime today(2031, 5, 6, 12, 30, 0);
    const struct {
        const char* piece;
        std::optional<Engine::DateTime> at;
    } cases[] = {
        {"12:00", Engine::DateTime(2031, 5, 6, 12, 0, 0)},
        {"13:00", Engine::DateTime(2031, 5, 6, 13, 0, 0)},
        {"0:5", Engine::DateTime(2031, 5, 6, 0, 5, 0)},
        {"24:00", Engine::DateTime(2031, 5, 6, 23, 59, 59)},  // past 23: the end of the day
        {"99:30", Engine::DateTime(2031, 5, 6, 23, 59, 59)},
        {"12:60", std::nullopt},
        {"12", std::nullopt},
        {"ab:00", std::nullopt},
        {"-1:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AC::LoginChallengeTime(c.piece, today), c.at) << c.piece;
}

}  // namespace
