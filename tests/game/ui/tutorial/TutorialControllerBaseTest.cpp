/*
 * Plays a one-button tutorial page from opening to destruction and checks what the back key does
 * on it. The page gives its button to the shared manager and starts a first talk; pressing the
 * button resets the focus and starts the second, and the page notes the manager's sequenceId at
 * each status change. OpenLesson stores both talk ids before it calls Create, because Create
 * starts the first talk at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OpenPopups.h"
#include "TutorialFixture.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace TutorialTest {
namespace {

// The smallest tutorial page: one button the talk lifts; pressing it starts the second talk,
// whose end the page notes.
class LessonPage : public Engine::WithRefs<LessonPage, ::Tutorial::TutorialControllerBase<>> {
public:
    static constexpr const char* TEMPLATE = "test/tutorial/lesson";

    Engine::ObjectRef<ButtonBase> _startButton;
    int firstTalk = 0;
    int secondTalk = 0;
    std::vector<int> ended;
    int pressed = 0;

    void Create() override {
        // Comes before AddFocusObject: it clears what an earlier page left in the manager, so the
        // button added next is number 1 in the focus list, the number the talk's Focus(1, ...) row
        // uses.
        BeginTutorialPage();
        auto* manager = Components::Tutorial::TutorialManager::Instance();
        manager->AddFocusObject(_startButton->GetGameObject());
        manager->CreateSequence(firstTalk);
    }
    void OnClickStart() {
        ++pressed;
        auto* manager = Components::Tutorial::TutorialManager::Instance();
        // Puts the lifted button back under the page and empties the focus list. The second talk
        // has no focus row, so it needs no list.
        manager->ResetFocus();
        manager->CreateSequence(secondTalk);
    }
    void OnTutorialStatusChanged() override {
        // Reads the id at the moment of the call, so finding firstTalk here also shows that the
        // second talk had not yet been created.
        ended.push_back(Components::Tutorial::TutorialManager::Instance()->sequenceId);
    }

    static constexpr auto REFS = Engine::Refs(&LessonPage::_startButton);

    static void Register() {
        // An earlier test in the same process may have registered the template already.
        if (Engine::Templates::Contains(TEMPLATE)) return;
        Engine::Templates::Register(TEMPLATE, [](Engine::GameObject& root) {
            using namespace TemplateParts;
            UiRoot(root);
            auto* page = root.AddComponent<LessonPage>();
            Box(root, "Back", Stretch(), Palette::PALE);
            auto* button = Button(root, "StartButton", Centre({0.0f, -120.0f}, {260.0f, 90.0f}),
                                  Palette::PINK, "はじめる");
            page->_startButton = button;
            PageKit::Bind(button, *page, &LessonPage::OnClickStart);
        });
    }
};

class TutorialPageTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        LessonPage::Register();
    }
    LessonPage* OpenLesson(bool loading = false) {
        auto* root = Engine::Instantiate(LessonPage::TEMPLATE, canvas->GetTransform());
        auto* lesson = root->GetComponent<LessonPage>();
        // The first row speaks; the second narrows the hole onto object 1 and, through its last
        // argument, lifts that same object above the dim.
        lesson->firstTalk = Put({Row(1, 0, "ボタンを押してみて。"), Focus(1, "mask", 1)});
        lesson->secondTalk = Put({Row(6, 0, "よくできました！")});
        lesson->setIsLoadingFinish(!loading);
        // Called through the interface because LessonPage::Create() hides inherited overloads of
        // that name.
        static_cast<Zelvin::Game::Scene::ISceneRoot*>(lesson)->Create(nullptr, "tutorial/lesson");
        Step(2);
        return lesson;
    }
};

TEST_F(TutorialPageTest, APageIsPlayedThroughByTappingTheLiftedButton) {
    // What the page before left lifted.
    AddButtons();
    manager->CreateSequence(Put({Focus(1, "mask", 1)}));
    Step(2);
    // A reference that reads null once its object is destroyed; the raw pointer in buttons[0]
    // could not show that.
    Engine::ObjectRef<Engine::GameObject> left(buttons[0]);
    auto* lesson = OpenLesson();
    EXPECT_EQ(left.Get(), nullptr) << "the page clears what the last page left";
    EXPECT_EQ(manager->status, TutorialStatus::INPROGRESS);
    TestSupport::TutorialDriver driver;
    ASSERT_TRUE(driver.TapThrough([&] { return !lesson->ended.empty(); }));
    EXPECT_EQ(lesson->ended, (std::vector<int>{lesson->firstTalk}));
    // The dim takes every tap but the lifted button's.
    ASSERT_TRUE(TapLabel("ボタン2"));
    EXPECT_EQ(clicks[1], 0);
    ASSERT_TRUE(TapLabel("はじめる"));
    EXPECT_EQ(lesson->pressed, 1);
    EXPECT_EQ(lesson->_startButton->GetTransform()->Parent(), lesson->GetTransform())
        << "put back by ResetFocus";
    ASSERT_TRUE(driver.TapThrough([&] { return lesson->ended.size() == 2; }));
    EXPECT_EQ(lesson->ended.back(), lesson->secondTalk);
    EXPECT_EQ(driver.sequences, (std::vector<std::int32_t>{lesson->firstTalk, lesson->secondTalk}));

    // Once the page is gone it hears no more.
    Engine::Object::Destroy(lesson->GetGameObject());
    Step(2);
    // Raises a status change by hand. A subscription that outlived the page would call into a
    // destroyed object here.
    manager->StatusChange(TutorialStatus::FINISH);
}

TEST_F(TutorialPageTest, TheBackKeyAsksToReturnToTheTitle) {
    // Calls are recorded by name from here on, which tells a cancel (an empty list) from OK
    // ("BackTopPage").
    AC::RecordStandInCalls(true);
    auto* lesson = OpenLesson(true);
    TestSupport::PressBack();
    EXPECT_TRUE(Popup::popupList().empty()) << "ignored while the page loads";
    lesson->setIsLoadingFinish(true);

    TestSupport::PressBack();
    ASSERT_EQ(TestSupport::OpenPopups().size(), 1u);
    EXPECT_EQ(TestSupport::OpenPopups()[0].text, "タイトルに戻りますか？");
    EXPECT_EQ(TestSupport::OpenPopups()[0].buttons, (std::vector<std::string>{"キャンセル", "OK"}));
    Shot("tutorial_pause_popup");
    EXPECT_EQ(manager->status, TutorialStatus::INPROGRESS) << "the talk goes on under the popup";

    // A second press is the popup's: it cancels.
    TestSupport::PressBack();
    ASSERT_TRUE(StepUntil([] { return Popup::popupList().empty(); }, 120));
    EXPECT_FALSE(lesson->_isShowingTutorialPausePopup);
    EXPECT_TRUE(AC::StandInCalls().empty());

    // Opens the popup again, which needs the showing flag to have been cleared by the cancel.
    TestSupport::PressBack();
    ASSERT_EQ(Popup::popupList().size(), 1u);
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    EXPECT_EQ(AC::StandInCalls(), std::vector<std::string>{"BackTopPage"});
    AC::RecordStandInCalls(false);
}

}  // namespace
}  // namespace TutorialTest
