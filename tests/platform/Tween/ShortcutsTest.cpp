/*
 * Checks the ready-made tweens for transforms, text, colours and sliders by the property they
 * change. A table of cases starts one tween each and reads the property half way and at the end;
 * the later tests look closer at jumps, typed text, widgets and null targets. With the fixture's
 * frame of 0.125 s, a one-second tween is half done after 4 frames and finished after 8. Even
 * easing is set where values on the way are compared, so that half the time means half the
 * distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "Tween/UIShortcuts.h"
#include "TweenFixture.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"

using namespace Platform::Tween;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class Shortcuts : public TweenTest::Fixture {};

// Compares with a small tolerance, because world positions and angles are worked out through the
// parent and pick up rounding.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

TEST_F(Shortcuts, MoveTheirPropertyHalfWayAndToTheEnd) {
    struct Case {
        // Each case sets up its own start values before it starts the tween, and hands back a
        // reader so that the shared loop can check any property as a Vector3.
        const char* name;
        // Builds the object, starts the tween (1 s) and returns a reader of the moved property.
        std::function<std::function<Vector3()>(GameObject* parent, GameObject* go)> start;
        Vector3 half, end;
    };
    auto rect = [](GameObject* go) { return go->GetTransform()->AsRect(); };
    Case cases[] = {
        {"local move",
         [](GameObject*, GameObject* go) {
             LocalMove(go->GetTransform(), {10, 20, 0}, 1);
             return [t = go->GetTransform()] { return t->LocalPosition(); };
         },
         {5, 10, 0},
         {10, 20, 0}},
        {"local move x keeps y",
         [](GameObject*, GameObject* go) {
             go->GetTransform()->SetLocalPosition({0, 7, 0});
             LocalMoveX(go->GetTransform(), 10, 1);
             return [t = go->GetTransform()] { return t->LocalPosition(); };
         },
         {5, 7, 0},
         {10, 7, 0}},
        {"world move under a moved parent",
         [](GameObject* parent, GameObject* go) {
             // The child begins at world x 100 because of its parent, so half way to 200 is 150. A
             // tween that mixed up local and world values would miss this.
             parent->GetTransform()->SetLocalPosition({100, 0, 0});
             Move(go->GetTransform(), {200, 50, 0}, 1);
             return [t = go->GetTransform()] { return t->Position(); };
         },
         {150, 25, 0},
         {200, 50, 0}},
        {"world move y",
         [](GameObject* parent, GameObject* go) {
             parent->GetTransform()->SetLocalPosition({0, 10, 0});
             MoveY(go->GetTransform(), 30, 1);
             return [t = go->GetTransform()] { return t->Position(); };
         },
         {0, 20, 0},
         {0, 30, 0}},
        {"anchored position",
         [&](GameObject*, GameObject* go) {
             AnchorPos(rect(go), {40, -20}, 1);
             return [t = rect(go)] { return Vector3(t->AnchoredPosition()); };
         },
         {20, -10, 0},
         {40, -20, 0}},
        {"anchored y",
         [&](GameObject*, GameObject* go) {
             rect(go)->SetAnchoredPosition({3, 0});
             AnchorPosY(rect(go), 30, 1);
             return [t = rect(go)] { return Vector3(t->AnchoredPosition()); };
         },
         {3, 15, 0},
         {3, 30, 0}},
        {"size delta",
         [&](GameObject*, GameObject* go) {
             // The half value follows from the default size of 100 by 100: (100 + 200) / 2 = 150
             // and (100 + 50) / 2 = 75.
             SizeDelta(rect(go), {200, 50}, 1);
             return [t = rect(go)] { return Vector3(t->SizeDelta()); };
         },
         {150, 75, 0},
         {200, 50, 0}},
        {"uniform scale",
         [](GameObject*, GameObject* go) {
             Scale(go->GetTransform(), 3.0f, 1);
             return [t = go->GetTransform()] { return t->LocalScale(); };
         },
         {2, 2, 2},
         {3, 3, 3}},
        {"scale x",
         [](GameObject*, GameObject* go) {
             ScaleX(go->GetTransform(), 3.0f, 1);
             return [t = go->GetTransform()] { return t->LocalScale(); };
         },
         {2, 1, 1},
         {3, 1, 1}},
        {"rotation the short way",
         [](GameObject*, GameObject* go) {
             // From 350 to 10 the short way is 20 degrees through 0, so half way reads 0. The long
             // way round would read 180 there.
             go->GetTransform()->SetLocalEulerAngles({0, 0, 350});
             LocalRotateZ(go->GetTransform(), 10, 1);
             return [t = go->GetTransform()] { return t->LocalEulerAngles(); };
         },
         {0, 0, 0},
         {0, 0, 10}},
        {"rotation beyond 360",
         [](GameObject*, GameObject* go) {
             // In this mode the full turn is kept although start and end look the same; half way
             // is -180, which reads as 180.
             LocalRotateZ(go->GetTransform(), -360, 1, RotateMode::FastBeyond360);
             return [t = go->GetTransform()] { return t->LocalEulerAngles(); };
         },
         {0, 0, 180},
         {0, 0, 0}},
        {"world rotation under a turned parent",
         [](GameObject* parent, GameObject* go) {
             // The parent's 90 degrees are the child's world start, so half way to 180 is 135.
             parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
             RotateZ(go->GetTransform(), 180, 1);
             return [t = go->GetTransform()] { return t->EulerAngles(); };
         },
         {0, 0, 135},
         {0, 0, 180}},
        {"one jump",
         [](GameObject*, GameObject* go) {
             // With a single hop, half time is the top of the arc: x is at 5 and y at the full
             // power of 4.
             LocalJump(go->GetTransform(), {10, 0, 0}, 4, 1, 1);
             return [t = go->GetTransform()] { return t->LocalPosition(); };
         },
         {5, 4, 0},
         {10, 0, 0}},
        {"two jumps land half way",
         [&](GameObject*, GameObject* go) {
             // With two hops, half time is the landing between them. The hop adds nothing there,
             // and y shows just the even rise towards 2, which is 1.
             AnchorJump(rect(go), {10, 2}, 4, 2, 1);
             return [t = rect(go)] { return Vector3(t->AnchoredPosition()); };
         },
         {5, 1, 0},
         {10, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the case starts its tween, since a tween takes the default ease when it is
        // created.
        Tweens::SetDefaultEase(Ease::Linear);
        auto* parent = GameObject::CreateUI("parent");
        // Both are UI objects so that the same pair serves the plain transform cases and those
        // that need a RectTransform.
        auto* go = GameObject::CreateUI("go", parent->GetTransform());
        auto read = c.start(parent, go);
        Step(4);
        ExpectNear(read(), c.half);
        Step(4);
        ExpectNear(read(), c.end);
        // A finished tween must remove itself. The parent is then destroyed together with its
        // child, so the next case starts with fresh objects.
        EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
        Engine::Object::DestroyImmediate(parent);
    }
}

// Each of the two hops lasts 4 frames and follows a parabola: a quarter into a hop the height is 4
// x 2 x 0.25 x 0.75 = 1.5, in the middle it is 2, and on landing 0.
TEST_F(Shortcuts, JumpRisesByItsPowerInEachHop) {
    auto* go = GameObject::Create("go");
    LocalJump(go->GetTransform(), {8, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    std::vector<float> heights;
    for (int i = 0; i < 8; ++i) {
        Step();
        heights.push_back(go->GetTransform()->LocalPosition().y);
    }
    EXPECT_EQ(heights, (std::vector<float>{1.5f, 2, 1.5f, 0, 1.5f, 2, 1.5f, 0}));
}

// A null target gives a handle that can still be asked, and nothing is registered to run.
TEST_F(Shortcuts, NullTargetsGiveInactiveHandles) {
    EXPECT_FALSE(LocalMove(nullptr, {1, 1, 1}, 1).IsActive());
    EXPECT_FALSE(AnchorPos(nullptr, {1, 1}, 1).IsActive());
    EXPECT_FALSE(LocalRotateZ(nullptr, 1, 1).IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

// Text is counted in visible characters, not bytes or tags: a Japanese character is one step, and
// an opening tag comes with the first character inside it. Shortened text gets its closing tags,
// so "<b>ab</b>c" shows "<b>a</b>" first. A "<" that starts no tag counts as a character, and so
// does every part of a tag when rich text is off.
TEST_F(Shortcuts, TypewriterKeepsTagsWhole) {
    struct Case {
        const char* name;
        std::string text;
        bool richText;
        std::vector<std::string> shown;  // one more character per frame
    } cases[] = {
        {"plain", "abc", true, {"a", "ab", "abc"}},
        {"japanese", "あいう", true, {"あ", "あい", "あいう"}},
        {"colour",
         "<color=#FF6666FF>赤</color>字",
         true,
         {"<color=#FF6666FF>赤</color>", "<color=#FF6666FF>赤</color>字"}},
        {"bold", "<b>ab</b>c", true, {"<b>a</b>", "<b>ab</b>", "<b>ab</b>c"}},
        {"nested",
         "<size=40><color=red>ab</color></size>",
         true,
         {"<size=40><color=red>a</color></size>", "<size=40><color=red>ab</color></size>"}},
        {"not a tag", "a<3b", true, {"a", "a<", "a<3", "a<3b"}},
        {"tags as text", "<b>a", false, {"<", "<b", "<b>", "<b>a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> written;
        int count = static_cast<int>(c.shown.size());
        // The length is chosen to give one character per frame, and the even ease keeps that pace.
        // For "abc" it is 3 x 0.125 = 0.375 s.
        Tweens::ToText([&](std::string s) { written.push_back(std::move(s)); }, c.text, 0.125f * count,
                       c.richText)
            .SetEase(Ease::Linear);
        // The extra frame shows that the finished text is not written again.
        Step(count + 1);
        EXPECT_EQ(written, c.shown);
    }
}

TEST_F(Shortcuts, TypewriterOfAnEmptyTextWritesItOnceAndEnds) {
    std::vector<std::string> written;
    Tween t = Tweens::ToText([&](std::string s) { written.push_back(std::move(s)); }, "", 0.5f);
    Step();
    EXPECT_EQ(written, (std::vector<std::string>{""}));
    // Five frames make 0.625 s, past the 0.5 s length. The tween lives out its time but writes
    // nothing after the first frame.
    Step(4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(written.size(), 1u);
}

TEST_F(Shortcuts, WidgetsFadeAndChangeColour) {
    Tweens::SetDefaultEase(Ease::Linear);
    auto* go = GameObject::CreateUI("widget");
    auto* image = go->AddComponent<Engine::Image>();
    image->SetColor({1, 0, 0, 1});
    auto* label = GameObject::CreateUI("label", go->GetTransform())->AddComponent<Engine::Text>();
    label->SetColor({0, 0, 1, 0});
    auto* group = go->AddComponent<Engine::CanvasGroup>();
    auto* tinted = GameObject::CreateUI("tinted", go->GetTransform())->AddComponent<Engine::Image>();
    tinted->SetColor(Engine::Color::white());
    Fade(image, 0.0f, 1);
    Fade(label, 1.0f, 1);
    Fade(group, 0.5f, 1);
    ColorTo(tinted, {0, 0, 0, 0}, 1);
    Typewrite(label, "あいうえ", 1);
    // Half way, the fades have changed alpha and left the other channels alone, the group went
    // from 1 to 0.75, and two of the four characters are shown.
    Step(4);
    EXPECT_EQ(image->GetColor(), (Engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(label->GetColor(), (Engine::Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(group->alpha, 0.75f);
    EXPECT_EQ(tinted->GetColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(label->GetText(), "あい");
    // Five tweens are running and two of them belong to the label, so three must remain.
    Engine::Object::DestroyImmediate(label->GetGameObject());
    Step();
    EXPECT_EQ(Tweens::TotalActiveTweens(), 3) << "the label's fade and typing died with it";
    // The cast picks the overload, since Fade takes a CanvasGroup as well and a bare nullptr would
    // not say which is meant.
    EXPECT_FALSE(Fade(static_cast<Engine::Graphic*>(nullptr), 1, 1).IsActive());
}

TEST_F(Shortcuts, SliderValueMovesThroughItsListeners) {
    auto* slider = GameObject::CreateUI("slider")->AddComponent<Engine::Slider>();
    // The range is widened before the tween so that 8 lies within it, and before the listener is
    // added so that only the tween's changes are recorded.
    slider->SetMaxValue(10.0f);
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    SliderValue(slider, 8.0f, 0.5f).SetEase(Ease::Linear);
    // The tween needs 4 frames, each moving the value by 2. The fifth shows that listeners hear
    // nothing once it has ended.
    Step(5);
    ExpectValues(heard, {2, 4, 6, 8});
    EXPECT_EQ(slider->Value(), 8.0f);
}
