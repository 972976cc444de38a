/*
 * Checks the layout groups, the content size fitter and the rebuilder that decides when they run.
 * Most tests build a parent under a canvas, add children with known preferred sizes, let a Step
 * perform the layout and compare the rectangles with values worked out by hand. LayoutSkipping
 * builds one larger tree and uses the rebuild counter to check that unchanged input costs no work.
 * It also checks that an update after a change ends with the same placements as a forced full
 * layout.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UI/ContentSizeFitter.h"
#include "UI/GridLayoutGroup.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/LayoutElement.h"
#include "UI/LayoutRebuilder.h"
#include "UI/Text.h"
#include "UI/VerticalLayoutGroup.h"
#include "UITest.h"

using namespace Engine;

namespace {

class Layout : public UITest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Makes each character 10 units wide whatever its font size, so expected text widths can
        // be counted: "hello" is 50 wide.
        TextGenerator::SetMeasure([](char32_t, int, FontStyle) { return 10.0f; });
    }
};

// A child's rectangle as offsets from its parent's top-left corner: x right, y down.
struct Placed {
    float x, y, width, height;
};

// A rectangle is relative to its own pivot and LocalPosition is relative to the parent's pivot, so
// both are brought to the parent's edges, and y is turned to point down. For a 300 by 100 parent
// and a 50 by 20 child, both with centred pivots, a child at local (-125, 40) gives x = -125 - 25
// + 150 = 0 and y = 50 - (40 + 10) = 0. The child's scale and rotation are not considered.
Placed PlacedIn(const RectTransform& child) {
    const RectTransform* parent = child.Parent()->AsRect();
    Rect pr = parent->GetRect();
    Rect cr = child.GetRect();
    Vector3 local = child.LocalPosition();
    return {local.x + cr.xMin() - pr.xMin(), pr.yMax() - (local.y + cr.yMax()), cr.width, cr.height};
}

void ExpectPlaced(const RectTransform& child, Placed expected) {
    Placed p = PlacedIn(child);
    // A tolerance is needed because some expected positions are thirds, which floats cannot hold
    // exactly.
    EXPECT_NEAR(p.x, expected.x, 1e-3f) << child.GetGameObject()->Name();
    EXPECT_NEAR(p.y, expected.y, 1e-3f) << child.GetGameObject()->Name();
    EXPECT_NEAR(p.width, expected.width, 1e-3f) << child.GetGameObject()->Name();
    EXPECT_NEAR(p.height, expected.height, 1e-3f) << child.GetGameObject()->Name();
}

// Hangs the new object under the first root canvas, so a canvas must have been made before this is
// called.
RectTransform* MakeParent(Vector2 size) {
    auto* go = GameObject::CreateUI("parent", Canvas::RootCanvases().front()->GetTransform());
    go->GetTransform()->AsRect()->SetSizeDelta(size);
    return go->GetTransform()->AsRect();
}

// Sets just the preferred size. The minimum and flexible sizes stay at their defaults, which lets
// a row shrink the child when space is short.
LayoutElement* AddChild(RectTransform* parent, const std::string& name, Vector2 preferred) {
    auto* go = GameObject::CreateUI(name, parent);
    auto* e = go->AddComponent<LayoutElement>();
    e->SetPreferredWidth(preferred.x);
    e->SetPreferredHeight(preferred.y);
    return e;
}

}  // namespace

TEST_F(Layout, RowsAndColumnsFollowPaddingSpacingAlignmentAndExpansion) {
    struct Case {
        const char* name;
        bool vertical;
        Vector2 parentSize;
        // Runs once the group and its three children exist but before the first layout, so a case
        // may change either.
        std::function<void(HorizontalOrVerticalLayoutGroup&, std::vector<LayoutElement*>&)> configure;
        std::vector<Placed> expected;  // active children taking part, in order
    };
    auto noExpand = [](HorizontalOrVerticalLayoutGroup& g) {
        g.childForceExpandWidth = false;
        g.childForceExpandHeight = false;
    };
    // Each child prefers 50 by 20. In the default case the 300 wide row has 300 - 150 = 150 to
    // spare, 50 for each child, so all become 100 wide. In the narrow case 100 units must serve a
    // preferred total of 150, so each child shrinks evenly to 100 / 3.
    const Case cases[] = {
        {"defaults share the surplus and fill the height",
         false,
         {300, 100},
         [](auto&, auto&) {},
         {{0, 0, 100, 100}, {100, 0, 100, 100}, {200, 0, 100, 100}}},
        {"no expansion: preferred sizes from the upper left",
         false,
         {300, 100},
         [&](auto& g, auto&) { noExpand(g); },
         {{0, 0, 50, 20}, {50, 0, 50, 20}, {100, 0, 50, 20}}},
        {"padding, spacing, centred",
         false,
         {300, 100},
         [&](auto& g, auto&) {
             // The children and gaps take 3 * 50 + 2 * 10 = 170 of the 295 units right of the
             // padding, so the row starts at 5 + (295 - 170) / 2 = 67.5. Vertically it is 7 + (93
             // - 20) / 2 = 43.5.
             noExpand(g);
             g.spacing = 10;
             g.padding.left = 5;
             g.padding.top = 7;
             g.childAlignment = TextAnchor::MiddleCenter;
         },
         {{67.5f, 43.5f, 50, 20}, {127.5f, 43.5f, 50, 20}, {187.5f, 43.5f, 50, 20}}},
        {"lower right alignment",
         false,
         {300, 100},
         [&](auto& g, auto&) {
             noExpand(g);
             // The block is 150 wide and 20 high, so it starts at 300 - 150 = 150 and 100 - 20 =
             // 80.
             g.childAlignment = TextAnchor::LowerRight;
         },
         {{150, 80, 50, 20}, {200, 80, 50, 20}, {250, 80, 50, 20}}},
        {"inactive children take no part",
         false,
         {300, 100},
         [&](auto& g, auto& kids) {
             noExpand(g);
             kids[1]->GetGameObject()->SetActive(false);
         },
         {{0, 0, 50, 20}, {50, 0, 50, 20}}},
        {"ignoreLayout takes a child out",
         false,
         {300, 100},
         [&](auto& g, auto& kids) {
             noExpand(g);
             kids[0]->SetIgnoreLayout(true);
         },
         {{0, 0, 50, 20}, {50, 0, 50, 20}}},
        {"uncontrolled width keeps the child's own",
         false,
         {300, 100},
         [&](auto& g, auto& kids) {
             noExpand(g);
             // Height is still controlled, so the 99 set below is replaced by the preferred 20
             // while the width of 30 stays and sets the step between children.
             g.childControlWidth = false;
             for (auto* k : kids)
                 k->GetRectTransform()->SetSizeDelta({30, 99});
         },
         {{0, 0, 30, 20}, {30, 0, 30, 20}, {60, 0, 30, 20}}},
        {"flexible child takes the surplus",
         false,
         {300, 100},
         [&](auto& g, auto& kids) {
             noExpand(g);
             // One flexible child gets the whole surplus: 50 + 150 = 200.
             kids[1]->SetFlexibleWidth(1);
         },
         {{0, 0, 50, 20}, {50, 0, 200, 20}, {250, 0, 50, 20}}},
        {"too narrow: between min and preferred",
         false,
         {100, 100},
         [&](auto& g, auto&) { noExpand(g); },
         {{0, 0, 100.0f / 3, 20}, {100.0f / 3, 0, 100.0f / 3, 20}, {200.0f / 3, 0, 100.0f / 3, 20}}},
        {"reverse arrangement",
         false,
         {300, 100},
         [&](auto& g, auto&) {
             noExpand(g);
             // The last child now comes first from the left, so the expected x values fall while
             // the list keeps child order.
             g.reverseArrangement = true;
         },
         {{100, 0, 50, 20}, {50, 0, 50, 20}, {0, 0, 50, 20}}},
        {"column",
         true,
         {100, 300},
         [&](auto& g, auto&) {
             noExpand(g);
             g.spacing = 5;
         },
         {{0, 0, 50, 20}, {0, 25, 50, 20}, {0, 50, 50, 20}}},
        {"column with expanded width",
         true,
         {100, 300},
         [&](auto& g, auto&) { g.childForceExpandHeight = false; },
         {{0, 0, 100, 20}, {0, 20, 100, 20}, {0, 40, 100, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeCanvas("c");
        RectTransform* parent = MakeParent(c.parentSize);
        HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.vertical) {
            group = parent->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        } else {
            group = parent->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        }
        std::vector<LayoutElement*> kids;
        for (int i = 0; i < 3; ++i)
            kids.push_back(AddChild(parent, "k" + std::to_string(i), {50, 20}));
        c.configure(*group, kids);
        Step();
        auto children = group->RectChildren();
        // Stops before the loop below could index past the end of the expected list, which is
        // shorter when a child takes no part.
        ASSERT_EQ(children.size(), c.expected.size());
        for (std::size_t i = 0; i < children.size(); ++i)
            ExpectPlaced(*children[i], c.expected[i]);
    }
}

TEST_F(Layout, GridFillsCellsFromItsStartCorner) {
    using G = GridLayoutGroup;
    struct Case {
        const char* name;
        std::function<void(G&)> configure;
        std::vector<Vector2> topLefts;
    };
    // Cells are 100 by 50 with gaps of 10, so columns are 110 apart and rows 60. In 300 units two
    // columns fit, since three would need 320. Starting from the upper right corner mirrors the
    // order inside the 210 wide block, which itself stays at the left: the first cell is at 110,
    // not at 200.
    const Case cases[] = {
        {"flexible: as many columns as fit", [](G&) {}, {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
        {"three fixed columns",
         [](G& g) {
             g.constraint = G::Constraint::FixedColumnCount;
             g.constraintCount = 3;
         },
         {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
        {"two fixed rows, filled by column",
         [](G& g) {
             g.constraint = G::Constraint::FixedRowCount;
             g.constraintCount = 2;
             // The vertical axis fills downwards first, so the second cell goes below the first
             // and the third opens a new column.
             g.startAxis = G::Axis::Vertical;
         },
         {{0, 0}, {0, 60}, {110, 0}, {110, 60}, {220, 0}}},
        {"upper right corner",
         [](G& g) { g.startCorner = G::Corner::UpperRight; },
         {{110, 0}, {0, 0}, {110, 60}, {0, 60}, {110, 120}}},
        {"centred block",
         [](G& g) {
             g.constraint = G::Constraint::FixedColumnCount;
             g.constraintCount = 2;
             // Five cells in two columns make three rows, a block of 210 by 170, so it starts at
             // (300 - 210) / 2 = 45 and (300 - 170) / 2 = 65.
             g.childAlignment = TextAnchor::MiddleCenter;
         },
         {{45, 65}, {155, 65}, {45, 125}, {155, 125}, {45, 185}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeCanvas("c");
        RectTransform* parent = MakeParent({300, 300});
        auto* grid = parent->GetGameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 10};
        c.configure(*grid);
        // The cells carry no layout element, because the grid gives each one cellSize whatever it
        // would prefer.
        for (int i = 0; i < 5; ++i)
            GameObject::CreateUI("cell" + std::to_string(i), parent);
        Step();
        auto cells = grid->RectChildren();
        ASSERT_EQ(cells.size(), 5u);
        for (std::size_t i = 0; i < cells.size(); ++i)
            ExpectPlaced(*cells[i], {c.topLefts[i].x, c.topLefts[i].y, 100, 50});
    }
}

TEST_F(Layout, ContentSizeFitterTakesTheTextsPreferredSize) {
    MakeCanvas("c");
    RectTransform* parent = MakeParent({500, 500});
    auto* go = GameObject::CreateUI("label", parent);
    auto* text = go->AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("hello");
    auto* fitter = go->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step();
    EXPECT_FLOAT_EQ(go->GetTransform()->AsRect()->GetRect().width, 50);
    EXPECT_FLOAT_EQ(go->GetTransform()->AsRect()->GetRect().height, 20 * TextGenerator::LINE_HEIGHT_FACTOR);

    // Fixed width, fitted height: the text wraps.
    fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    // At 10 units a character, 30 units hold one two-letter word but not "aa bb", which needs 50.
    // Each word therefore gets its own line, three in all.
    go->GetTransform()->AsRect()->SetSizeDelta({30, 0});
    text->SetText("aa bb cc");
    Step();
    EXPECT_FLOAT_EQ(go->GetTransform()->AsRect()->GetRect().height,
                    3 * 20 * TextGenerator::LINE_HEIGHT_FACTOR);
}

TEST_F(Layout, ListContentGrowsWithItsRows) {
    MakeCanvas("c");
    RectTransform* content = MakeParent({200, 0});
    auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->spacing = 4;
    column->padding.top = 10;
    column->padding.bottom = 10;
    auto* fitter = content->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i)
        AddChild(content, "row" + std::to_string(i), {200, 30});
    Step();
    // The parent starts with no height, so all of it comes from the fitter: padding, four rows and
    // three gaps make 152.
    EXPECT_FLOAT_EQ(content->GetRect().height, 10 + 4 * 30 + 3 * 4 + 10);
    GameObject::CreateUI("late", content)->AddComponent<LayoutElement>()->SetPreferredHeight(50);
    Step();
    // The late row adds its own 50 and a fourth gap of 4, giving 206.
    EXPECT_FLOAT_EQ(content->GetRect().height, 10 + 4 * 30 + 50 + 4 * 4 + 10);
}

TEST_F(Layout, UnchangedInputsLeaveMovedChildrenAloneUntilARebuild) {
    MakeCanvas("c");
    RectTransform* parent = MakeParent({300, 100});
    auto* row = parent->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    auto* a = AddChild(parent, "a", {50, 20});
    auto* b = AddChild(parent, "b", {50, 20});
    Step();
    RectTransform* bt = b->GetRectTransform();
    // The reference position for the rest of the test, read after the first layout has run.
    Vector2 laidOut = bt->AnchoredPosition();

    bt->SetAnchoredPosition(laidOut + Vector2{0, 15});  // a tween moving the child
    Step(3);
    // A child's position is an output of the row and not one of its inputs, so moving the child
    // does not cause a new layout.
    EXPECT_EQ(bt->AnchoredPosition(), (laidOut + Vector2{0, 15}));

    a->SetPreferredWidth(80);  // an input changed: the row is laid out again
    Step();
    // The first child grew from 50 to 80, which pushes this one 30 to the right. Laying out the
    // row also discards the offset of 15.
    EXPECT_EQ(bt->AnchoredPosition(), (laidOut + Vector2{30, 0}));

    bt->SetAnchoredPosition({0, 0});
    // Marking the child is enough to have the row that places it laid out again.
    LayoutRebuilder::MarkLayoutForRebuild(bt);
    Step();
    EXPECT_EQ(bt->AnchoredPosition(), (laidOut + Vector2{30, 0}));

    bt->SetAnchoredPosition({0, 0});
    // Takes effect inside the call, with no Step in between.
    LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    EXPECT_EQ(bt->AnchoredPosition(), (laidOut + Vector2{30, 0}));

    bt->SetSizeDelta({10, 10});  // a driven size is put back at the next canvas update
    Step();
    EXPECT_EQ(bt->GetRect().width, 50);
}

// A fitted column of rows (a label, a sized element and a spare element each) and a grid beside
// it: two layout roots whose every kind of input the cases below change.
class LayoutSkipping : public Layout {
protected:
    void SetUp() override {
        Layout::SetUp();
        MakeCanvas("c");
        content = MakeParent({300, 0});
        column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        column->childForceExpandHeight = false;
        fitter = content->GetGameObject()->AddComponent<ContentSizeFitter>();
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        auto* rowGo = GameObject::CreateUI("row", content);
        row = rowGo->AddComponent<HorizontalLayoutGroup>();
        row->childForceExpandWidth = false;
        label = GameObject::CreateUI("label", rowGo->GetTransform())->AddComponent<Text>();
        label->fontSize = 10;
        label->SetText("abc");
        element = AddChild(rowGo->GetTransform()->AsRect(), "element", {40, 20});
        spare = AddChild(rowGo->GetTransform()->AsRect(), "spare", {30, 25});
        gridRoot = MakeParent({300, 300});
        grid = gridRoot->GetGameObject()->AddComponent<GridLayoutGroup>();
        for (int i = 0; i < 3; ++i)
            GameObject::CreateUI("cell", gridRoot);
        // Lets the tree settle, so a test can take the state after SetUp as one with no layout
        // work pending.
        Step(2);
    }

    // Every rectangle's placement under the canvas, in tree order.
    static std::vector<float> Placements() {
        std::vector<float> out;
        std::function<void(const Transform&)> walk = [&](const Transform& t) {
            // The cast is there just to call AsRect; the walk reads and changes nothing.
            if (const RectTransform* r = const_cast<Transform&>(t).AsRect()) {
                // Adds eight numbers for each rectangle, so adding or removing an object changes
                // the length of the result as well as its values. Scale and pivot are not
                // recorded.
                for (Vector2 v : {r->AnchorMin(), r->AnchorMax(), r->AnchoredPosition(), r->SizeDelta()}) {
                    out.push_back(v.x);
                    out.push_back(v.y);
                }
            }
            for (int i = 0; i < t.ChildCount(); ++i)
                walk(*t.GetChild(i));
        };
        walk(*Canvas::RootCanvases().front()->GetTransform());
        return out;
    }

public:
    // These are public because the case lambdas reach them through a LayoutSkipping reference, and
    // a test class derived from it may not use protected members that way. They point into the
    // scene and are assigned anew by each SetUp.
    RectTransform* content = nullptr;
    RectTransform* gridRoot = nullptr;
    VerticalLayoutGroup* column = nullptr;
    ContentSizeFitter* fitter = nullptr;
    HorizontalLayoutGroup* row = nullptr;
    GridLayoutGroup* grid = nullptr;
    Text* label = nullptr;
    LayoutElement* element = nullptr;
    LayoutElement* spare = nullptr;
};

TEST_F(LayoutSkipping, EveryKindOfInputChangeIsLaidOutAndNothingElseIs) {
    struct Case {
        const char* name;
        std::function<void(LayoutSkipping&)> change;
        bool moves = true;  // false: the layout puts back what the change did
    };
    const Case cases[] = {
        {"text", [](LayoutSkipping& f) { f.label->SetText("a much longer label"); }},
        {"font size", [](LayoutSkipping& f) { f.label->fontSize = 30; }},
        {"line spacing", [](LayoutSkipping& f) { f.label->lineSpacing = 3.0f; }},
        {"root size",
         [](LayoutSkipping& f) {
             f.content->SetSizeDelta({180, 0});
         }},
        {"driven child size",
         [](LayoutSkipping& f) {
             f.spare->GetRectTransform()->SetSizeDelta({1, 1});
         },
         false},
        {"child pivot",
         [](LayoutSkipping& f) {
             // The anchored position is measured at the pivot, so it changes even where the
             // child's edges stay put.
             f.spare->GetRectTransform()->SetPivot({0, 0});
         }},
        {"padding", [](LayoutSkipping& f) { f.column->padding.left = 7; }},
        {"alignment", [](LayoutSkipping& f) { f.row->childAlignment = TextAnchor::MiddleRight; }},
        {"spacing", [](LayoutSkipping& f) { f.row->spacing = 12; }},
        {"force expand", [](LayoutSkipping& f) { f.row->childForceExpandWidth = true; }},
        {"child scale",
         [](LayoutSkipping& f) {
             // Scale is not part of Placements, so the case passes its check for movement only
             // because the row takes the scale into account when placing children.
             f.spare->GetTransform()->SetLocalScale({2, 2, 1});
             f.row->childScaleWidth = true;
         }},
        {"reverse", [](LayoutSkipping& f) { f.row->reverseArrangement = true; }},
        {"element size", [](LayoutSkipping& f) { f.element->SetPreferredWidth(90); }},
        {"ignore layout", [](LayoutSkipping& f) { f.element->SetIgnoreLayout(true); }},
        {"added child",
         [](LayoutSkipping& f) {
             AddChild(f.row->GetRectTransform(), "late", {50, 50});
         }},
        {"removed child", [](LayoutSkipping& f) { Object::DestroyImmediate(f.element->GetGameObject()); }},
        {"deactivated child", [](LayoutSkipping& f) { f.element->GetGameObject()->SetActive(false); }},
        {"disabled element", [](LayoutSkipping& f) { f.spare->SetEnabled(false); }},
        {"reordered children", [](LayoutSkipping& f) { f.spare->GetTransform()->SetAsFirstSibling(); }},
        {"fitter mode",
         [](LayoutSkipping& f) { f.fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize; }},
        {"grid cell size",
         [](LayoutSkipping& f) {
             f.grid->cellSize = {40, 40};
         }},
        {"grid constraint",
         [](LayoutSkipping& f) {
             f.grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             f.grid->constraintCount = 1;
         }},
        {"disabled group", [](LayoutSkipping& f) { f.row->SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand so that each case starts from a fresh, settled tree. The last SetUp is
        // paired with the TearDown that the test framework runs.
        TearDown();
        SetUp();
        std::uint64_t count = LayoutRebuilder::RebuildCount();
        Step(3);
        // Idle steps must not rebuild at all. Without this check, a layout that ran every frame
        // would pass the comparisons below.
        EXPECT_EQ(LayoutRebuilder::RebuildCount(), count) << "an unchanged update did work";

        std::vector<float> before = Placements();
        c.change(*this);
        // Read after the change, so that the increase has to come from the Step and not from the
        // change itself.
        count = LayoutRebuilder::RebuildCount();
        Step();
        EXPECT_GT(LayoutRebuilder::RebuildCount(), count);
        std::vector<float> updated = Placements();
        if (c.moves) {
            EXPECT_NE(updated, before) << "the change moved nothing";
        }
        // What the updates left is what a full layout gives.
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        // Both roots are rebuilt because a case may have changed either. Placements are compared
        // exactly, so the update may not differ from a full layout even by rounding.
        LayoutRebuilder::ForceRebuildLayoutImmediate(gridRoot);
        EXPECT_EQ(Placements(), updated);

        count = LayoutRebuilder::RebuildCount();
        Step(3);
        // Forcing the layouts may leave up to two rebuilds to be done in the next steps; the
        // single Step after that must do none.
        EXPECT_LE(LayoutRebuilder::RebuildCount(), count + 2) << "it did not settle";
        std::uint64_t settled = LayoutRebuilder::RebuildCount();
        Step();
        EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled);
    }
}

// Updates the canvases while its object is being taken down, as a closing page might.
class UpdatesCanvasesOnDisable : public Copyable<UpdatesCanvasesOnDisable, Behaviour> {
protected:
    // Starts a canvas update from within the teardown, while the tree is only partly taken down,
    // so the layout code meets objects that are on their way out.
    void OnDisable() override { Canvas::ForceUpdateCanvases(); }
};

TEST_F(LayoutSkipping, ALayoutUpdateDuringADestructionKeepsNothingThatWentAway) {
    row->GetGameObject()->AddComponent<UpdatesCanvasesOnDisable>();
    element->GetGameObject()->AddComponent<UpdatesCanvasesOnDisable>();
    // The row loses a child while that child's OnDisable is updating the canvases; the Step
    // afterwards would use anything the layout had wrongly kept.
    Object::DestroyImmediate(element->GetGameObject());
    Step();
    // Now a whole nested group goes, together with the children still in it.
    Object::DestroyImmediate(row->GetGameObject());
    Step();
    gridRoot->GetGameObject()->AddComponent<UpdatesCanvasesOnDisable>();
    // This root goes through Destroy rather than DestroyImmediate, and gets two steps to be gone
    // before the test moves on.
    Object::Destroy(gridRoot->GetGameObject());
    Step(2);
    // The fitter is removed ahead of its object, so the column is first left without it and then
    // destroyed.
    Object::DestroyImmediate(fitter);
    Object::DestroyImmediate(content->GetGameObject());
    Step();
    // One rectangle gives four vectors of two numbers. Any leftover object with a rectangle would
    // add eight more.
    EXPECT_EQ(Placements().size(), 8u);  // the canvas alone
}
