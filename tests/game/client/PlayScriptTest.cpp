/*
 * Feeds play scripts to the parser as text and checks the steps it makes, or the exact message
 * when a line does not read. One script covers ten kinds of step in order, a table gives bad lines
 * with their messages, and the last test loads a path that does not exist. A message for a bad
 * line starts with the script's name and the line, so a writer can find the spot.
 */
#include "client/PlayScript.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayScript, ReadsEveryStepWithItsLine) {
    const auto script = PlayScript::Parse(
        "# a walk\n"
        "\n"
        "tap 568 320\n"
        "  tap \"タップしてスタート\"\n"
        "drag 100 200.5 300 400 12\n"
        "back\n"
        "wait 30\n"
        "expect page mypage\n"
        "expect text \"say \\\"hi\\\" \\\\ now\"\n"
        "shot home-1\n"
        "signal stop-server\n"
        "limit 600\n",
        "walk.play");
    ASSERT_TRUE(script.Ok()) << script.GetError().message;
    using Kind = PlayStep::Kind;
    const auto& steps = script.Value().steps;
    ASSERT_EQ(steps.size(), 10u);
    const Kind kinds[] = {Kind::TapPoint,   Kind::TapLabel,   Kind::Drag, Kind::Back,   Kind::Wait,
                          Kind::ExpectPage, Kind::ExpectText, Kind::Shot, Kind::Signal, Kind::Limit};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].kind, kinds[i]) << i;
        EXPECT_EQ(steps[i].line, static_cast<int>(i) + 3) << i;
    }
    EXPECT_FLOAT_EQ(steps[0].from.x, 568.0f);
    EXPECT_FLOAT_EQ(steps[0].from.y, 320.0f);
    EXPECT_EQ(steps[1].text, "タップしてスタート");
    // Coordinates may have a fraction, unlike frame counts, where "1.5" is refused.
    EXPECT_FLOAT_EQ(steps[2].from.y, 200.5f);
    EXPECT_FLOAT_EQ(steps[2].to.x, 300.0f);
    EXPECT_EQ(steps[2].frames, 12);
    EXPECT_EQ(steps[4].frames, 30);
    EXPECT_EQ(steps[5].text, "mypage");
    // Inside quotes a backslash keeps the next quote or backslash as text, so the label holds
    // plain quotes and one backslash.
    EXPECT_EQ(steps[6].text, "say \"hi\" \\ now");
    EXPECT_EQ(steps[7].text, "home-1");
    EXPECT_EQ(steps[9].frames, 600);
}

TEST(PlayScript, ABadLineIsNamedWithItsNumberAndWhatIsWrong) {
    struct Case {
        const char* script;
        // Compared in full, so a changed wording in the parser shows up here.
        const char* message;
    } cases[] = {
        {"tap 1 1\njump 3\n", "s.play:2: unknown step \"jump\""},
        {"wait 0\n", "s.play:1: \"0\" is not a frame count (a whole number from 1)"},
        {"wait 1.5\n", "s.play:1: \"1.5\" is not a frame count (a whole number from 1)"},
        {"\n\ntap 1200 20\n", "s.play:3: \"1200 20\" is not a point of the 1136 x 640 design screen"},
        {"tap x 20\n", "s.play:1: \"x 20\" is not a point of the 1136 x 640 design screen"},
        {"tap -1 20\n", "s.play:1: \"-1 20\" is not a point of the 1136 x 640 design screen"},
        {"tap 10\n", "s.play:1: expected tap X Y or tap \"LABEL\""},
        {"drag 1 2 3 4\n", "s.play:1: expected drag X1 Y1 X2 Y2 FRAMES"},
        {"drag 1 2 3 4 nan\n", "s.play:1: \"nan\" is not a frame count (a whole number from 1)"},
        {"tap \"OK\n", "s.play:1: the quoted text is not closed"},
        {"expect title x\n", "s.play:1: expected expect page NAME, expect text \"TEXT\" or expect idle"},
        {"expect text bare\n", "s.play:1: expected expect page NAME, expect text \"TEXT\" or expect idle"},
        {"expect idle now\n", "s.play:1: expected expect page NAME, expect text \"TEXT\" or expect idle"},
        {"shot ../up\n", "s.play:1: expected shot NAME (letters, digits, - _ .)"},
        {"back now\n", "s.play:1: expected back with nothing after it"},
        {"\"tap\" 1 2\n", "s.play:1: a line starts with a step, not a quoted text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The second argument is only the name put in front of the message; the text comes from
        // the table and no file is opened.
        const auto script = PlayScript::Parse(c.script, "s.play");
        // Has to be an ASSERT, since GetError is read next and needs a script that was refused.
        ASSERT_FALSE(script.Ok());
        EXPECT_EQ(script.GetError().message, c.message);
    }
}

TEST(PlayScript, AMissingFileSaysWhichOne) {
    const auto script = PlayScript::Load("/nonexistent/walk.play");
    ASSERT_FALSE(script.Ok());
    // The message names the path but no line, as nothing was read.
    EXPECT_EQ(script.GetError().message, "cannot read the play script /nonexistent/walk.play");
}

}  // namespace
