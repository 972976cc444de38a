/*
 * Runs a story's message window without a display and checks what it shows frame by frame. One
 * plain test covers the tag splitter; the rest use a fixture that registers a story root as a
 * template, wired by hand with the text, name plate, next icon and log that the controller writes
 * to. Play loads a small CSV script through StoryManager, starts it and fetches the controller
 * from the new root, so message is null until then. After that a test drives time with Step and
 * input with TapNext, and reads the result off the widgets.
 */
#include "story/MessageController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "HeadlessApp.h"
#include "UI/Text.h"
#include "story/StoryLogText.h"
#include "story/StoryManager.h"
#include "story/StoryRoot.h"

namespace {

using Zelvin::Game::Story::StoryLogText;
using Zelvin::Game::Story::StoryManager;
using Zelvin::Game::Story::StoryRoot;
using Zelvin::Game::Story::Default::MessageController;
using Zelvin::Game::Story::Default::RichText;
using Zelvin::Game::Story::Default::StoryActionSerifParam;

// A tag entry holds the opening tag, the closing tag and a half-open range in the pure text.
// 蒼<b>真</b>だ gives the range 1 to 2, so positions count characters and not UTF-8 bytes. A pair
// around nothing leaves no entry, while a lone bracket or a closing tag without its opening stays
// in the text.
TEST(StoryActionSerifParam, SplitsPairedTagsOffTheLine) {
    struct Case {
        const char* serif;
        const char* pure;
        std::vector<RichText> tags;
    } cases[] = {
        {"abc<color=#ff0000>def</color>gh", "abcdefgh", {{"<color=#ff0000>", "</color>", 3, 6}}},
        {"<b>x<i>y</i>z</b>", "xyz", {{"<b>", "</b>", 0, 3}, {"<i>", "</i>", 1, 2}}},
        {"<b></b>a", "a", {}},
        {"a<b", "a<b", {}},
        {"1 < 2 <b>x</b>", "1 < 2 x", {{"<b>", "</b>", 6, 7}}},
        {"</b>x", "</b>x", {}},
        {"蒼<b>真</b>だ", "蒼真だ", {{"<b>", "</b>", 1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serif);
        StoryActionSerifParam param;
        param.serif = c.serif;
        param.buildPureStringFromOriginal();
        EXPECT_EQ(param.pure_serif, c.pure);
        EXPECT_EQ(param.richTextTags, c.tags);
    }
}

constexpr const char* ROOT_TEMPLATE = "test/story/message";

Engine::Text* AddText(Engine::GameObject& parent, const char* name) {
    auto* go = Engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    return go->AddComponent<Engine::Text>();
}

class MessageControllerTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Engine::Templates::Register(ROOT_TEMPLATE, [](Engine::GameObject& go) {
            auto* root = go.AddComponent<StoryRoot>();
            auto* area = Engine::GameObject::Create("MessageArea");
            area->GetTransform()->SetParent(go.GetTransform(), false);
            root->sharedParts.messageArea = area;
            auto* message = go.AddComponent<MessageController>();
            message->textLine = AddText(*area, "Line");
            auto* plate = Engine::GameObject::Create("NamePlate");
            plate->GetTransform()->SetParent(area->GetTransform(), false);
            message->namePlate = plate;
            message->textName = AddText(*plate, "Name");
            auto* next = Engine::GameObject::Create("Next");
            next->GetTransform()->SetParent(area->GetTransform(), false);
            message->nextIcon = next;
            // The log template hangs under the root and not under LogArea, so the search for
            // entries below LogArea finds only the ones made while playing.
            auto* logTemplate = Engine::GameObject::Create("LogText");
            logTemplate->GetTransform()->SetParent(go.GetTransform(), false);
            auto* log = logTemplate->AddComponent<StoryLogText>();
            log->NameText = AddText(*logTemplate, "LogName");
            log->SerifText = AddText(*logTemplate, "LogSerif");
            logTemplate->SetActive(false);
            message->logText = log;
            auto* logArea = Engine::GameObject::Create("LogArea");
            logArea->GetTransform()->SetParent(go.GetTransform(), false);
            message->logTextArea = logArea->GetTransform();
            // The controller is listed with the root as well as added to its object; this list is
            // how the root knows which controllers take part in the story.
            root->controllerBases.emplace_back(message);
        });
    }
    void TearDown() override {
        Engine::Templates::Unregister(ROOT_TEMPLATE);
        HeadlessApp::TearDown();
    }

    // Expects a whole CSV script, header included, and the template registered by SetUp. It does
    // not reset ended, so a test that plays more than once must not read a value left from the
    // round before.
    void Play(const std::string& script) {
        bool loaded = false;
        StoryManager::Instance()->LoadStoryFromPrefab(
            "1", script, ROOT_TEMPLATE, [&loaded] { loaded = true; },
            [](const std::string& text) { ADD_FAILURE() << text; });
        ASSERT_TRUE(RunUntil([&loaded] { return loaded; }, 10));
        ASSERT_TRUE(StoryManager::Instance()->StartStory([this] { ended = true; }));
        // Fetched again on each call, because a load builds its own root and a pointer from an
        // earlier story would belong to the released one.
        message =
            StoryManager::Instance()->ReadyController()->GetGameObject()->GetComponent<MessageController>();
        ASSERT_NE(message, nullptr);
    }
    [[nodiscard]] std::string Line() const { return message->textLine->GetText(); }
    // Every text the line showed while typing, in order.
    std::vector<std::string> TypeOut() {
        std::vector<std::string> shown;
        // The cap of 600 frames ends the loop even if typing never finishes. The text is read
        // after the step, so the frame that completes the line is recorded too.
        for (int i = 0; i < 600 && message->IsSerifAnimation(); ++i) {
            Step();
            // A character stays on screen for several frames, so a text equal to the last one
            // recorded is dropped, as is the blank line before the first character.
            if (!Line().empty() && (shown.empty() || shown.back() != Line())) shown.push_back(Line());
        }
        return shown;
    }
    void TapNext() { StoryManager::Instance()->ReadyController()->OnClickMessageNext(); }

    MessageController* message = nullptr;
    bool ended = false;
};

// While a tagged range is only partly typed, its closing tag is already added: after four
// characters of the first case the line reads abc<color=#ff0000>d</color>. Nested tags close from
// the inside out, and a tag never counts as a typing step of its own.
TEST_F(MessageControllerTest, TypingKeepsTagsClosedAtEveryCharacter) {
    struct Case {
        const char* serif;
        std::vector<std::string> shown;
    } cases[] = {
        {"abc<color=#ff0000>def</color>gh",
         {"a", "ab", "abc", "abc<color=#ff0000>d</color>", "abc<color=#ff0000>de</color>",
          "abc<color=#ff0000>def</color>", "abc<color=#ff0000>def</color>g",
          "abc<color=#ff0000>def</color>gh"}},
        {"<b>x<i>y</i>z</b>", {"<b>x</b>", "<b>x<i>y</i></b>", "<b>x<i>y</i>z</b>"}},
        {"a<b", {"a", "a<", "a<b"}},
        {"<b></b>ab", {"a", "ab"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serif);
        Play(std::string("id,message\n1,") + c.serif + "\n");
        EXPECT_EQ(TypeOut(), c.shown);
        StoryManager::Instance()->ReleaseStoryController();
        Step();
    }
}

// The first tap puts the script's own text on the line, so the empty pair that typing leaves out
// is there again. The second tap ends the row; one frame later row 2 is being typed, with no
// character out yet.
TEST_F(MessageControllerTest, ATapCompletesTheLineWithItsTagsThenEndsTheRow) {
    Play("id,message\n1,<b></b>ab\n2,next\n");
    Step();
    TapNext();
    EXPECT_EQ(Line(), "<b></b>ab");
    EXPECT_FALSE(message->IsSerifAnimation());
    EXPECT_TRUE(message->nextIcon->ActiveSelf());
    TapNext();
    Step();
    EXPECT_TRUE(message->IsSerifAnimation());
    EXPECT_EQ(Line(), "");
    EXPECT_FALSE(ended);
}

// At an even pace 25 characters in 60 frames take 2.4 frames each. Character 24 is then due by
// frame 58 and character 25 on frame 60, so frame 59 must still show 24.
TEST_F(MessageControllerTest, TwentyFiveCharactersAreTypedOnFrameSixty) {
    Play("id,message\n1,abcdefghijklmnopqrstuvwxy\n");
    Step(59);
    EXPECT_TRUE(message->IsSerifAnimation());
    EXPECT_EQ(Line().size(), 24U);
    Step();
    EXPECT_FALSE(message->IsSerifAnimation());
    EXPECT_EQ(Line(), "abcdefghijklmnopqrstuvwxy");
}

TEST_F(MessageControllerTest, AutoAdvancesTwoSecondsAfterTheLineIsComplete) {
    Play("id,message\n1,abc\n2,def\n");
    StoryManager::Instance()->isAutoNow = true;
    Step();
    TapNext();  // completes the line; the wait starts here
    // These 119 frames stop just short of the wait. The three that follow carry it past the end
    // and leave room for the change of row.
    Step(119);
    EXPECT_EQ(Line(), "abc");
    Step(3);
    // Compared with the old line only, since row 2 may by now show nothing or its first
    // characters.
    EXPECT_NE(Line(), "abc");
    EXPECT_FALSE(ended);
}

TEST_F(MessageControllerTest, NamesAndOneLogEntryPerLine) {
    // Set before Play, so that the name is known when the [:firstName] mark in the message is
    // replaced.
    StoryManager::Instance()->_firstName = "花子";
    Play("id,name,nameColor,message\n1,蒼真,#6a4c93,よろしく[:firstName]\n2,,,……\n");
    EXPECT_EQ(message->textName->GetText(), "<color=#6a4c93>蒼真</color>");
    EXPECT_TRUE(message->namePlate->ActiveSelf());
    // Two taps are needed to leave row 1: one completes the line, the next ends the row. Row 2 has
    // no name, which hides the plate and the name in its log entry.
    TapNext();
    TapNext();
    Step();
    EXPECT_FALSE(message->namePlate->ActiveSelf());
    auto entries = message->logTextArea->GetGameObject()->GetComponentsInChildren<StoryLogText>();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0]->NameText->GetText(), "<color=#6a4c93>蒼真</color>");
    EXPECT_EQ(entries[0]->SerifText->GetText(), "よろしく花子");
    EXPECT_FALSE(entries[1]->NameText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(entries[1]->SerifText->GetText(), "……");
}

TEST_F(MessageControllerTest, SkipEndsEveryMessageRowInItsFrame) {
    Play("id,message\n1,abc\n2,def\n3,ghi\n");
    StoryManager::Instance()->isSkipNow = true;
    // Three frames are enough for three rows, so under skip a row neither types its text nor waits
    // for a tap.
    Step(3);
    EXPECT_TRUE(ended);
}

}  // namespace
