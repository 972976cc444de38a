/*
 * Checks the arithmetic and tree rules of transforms: reparenting, sibling order, activation,
 * rectangle layout and placement worked out from a parent. The tests build their objects directly
 * and step no frame, since positions and hooks must be right as soon as a call returns.
 * Hand-worked numbers are compared with a small tolerance, while the last test asks for exact
 * equality between two ways of computing one placement.
 */
#include <gtest/gtest.h>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Transform.h"
#include "HeadlessApp.h"

using namespace Engine;

namespace {

class Transforms : public TestSupport::HeadlessApp {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(Transforms, SetParentKeepsWorldOrLocalPlacement) {
    auto* parent = GameObject::Create("parent");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    // With this parent, local (1, 0, 0) is scaled to (2, 0, 0), turned a quarter to (0, 2, 0) and
    // moved to (10, 2, 0). The two children below test that same pair from opposite ends.
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});

    auto* a = GameObject::Create("a");
    a->GetTransform()->SetLocalPosition({10, 2, 0});
    // With true the world position stays and the local one is recomputed, from (10, 2, 0) to (1,
    // 0, 0).
    a->GetTransform()->SetParent(parent->GetTransform(), true);
    ExpectNear(a->GetTransform()->Position(), {10, 2, 0});
    ExpectNear(a->GetTransform()->LocalPosition(), {1, 0, 0});

    auto* b = GameObject::Create("b");
    b->GetTransform()->SetLocalPosition({1, 0, 0});
    // With false the local values stay, so the object moves in the world and takes on the parent's
    // rotation.
    b->GetTransform()->SetParent(parent->GetTransform(), false);
    ExpectNear(b->GetTransform()->LocalPosition(), {1, 0, 0});
    ExpectNear(b->GetTransform()->Position(), {10, 2, 0});
    EXPECT_NEAR(b->GetTransform()->EulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(a->GetScene(), parent->GetScene());
}

TEST_F(Transforms, SiblingOrderAndCycleRefusal) {
    auto* root = GameObject::Create("root");
    std::vector<GameObject*> kids;
    for (auto name : {"a", "b", "c"})
        kids.push_back(GameObject::Create(name, root->GetTransform()));
    // The order goes from abc to cab here, and the next move takes a to the end.
    kids[2]->GetTransform()->SetAsFirstSibling();
    kids[0]->GetTransform()->SetSiblingIndex(5);  // clamped to last
    std::string order;
    for (int i = 0; i < root->GetTransform()->ChildCount(); ++i)
        order += root->GetTransform()->GetChild(i)->GetGameObject()->Name();
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(kids[1]->GetTransform()->GetSiblingIndex(), 1);
    // Root is the parent of this child, so accepting would close a loop in the tree. The call logs
    // the refusal and leaves root without a parent.
    root->GetTransform()->SetParent(kids[0]->GetTransform());
    EXPECT_EQ(root->GetTransform()->Parent(), nullptr);
    EXPECT_TRUE(log.Contains("own child"));
}

TEST_F(Transforms, ReparentingUnderInactiveParentDisablesAndBack) {
    struct Flag : Behaviour {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* go = GameObject::Create("go");
    auto* flag = go->AddComponent<Flag>();
    go->GetTransform()->SetParent(hidden->GetTransform());
    EXPECT_FALSE(go->ActiveInHierarchy());
    // The component was never disabled itself; the inactive ancestor alone triggers the hook, and
    // during SetParent rather than in a later frame.
    EXPECT_EQ(flag->disables, 1);
    go->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(go->ActiveInHierarchy());
    // One call came from adding the component to an active object, the second from moving back to
    // the top level.
    EXPECT_EQ(flag->enables, 2);
}

TEST_F(Transforms, RectLayoutFromAnchorsPivotAndSize) {
    auto* canvas = GameObject::CreateUI("canvas");
    auto* canvasRect = canvas->GetTransform()->AsRect();
    // The canvas is centred on the origin, so it spans -568 to 568 across and -320 to 320 up; the
    // expected rectangles are measured from those edges.
    canvasRect->SetSizeDelta({1136, 640});
    struct Case {
        const char* name;
        // The size is added to the span between the anchors: equal anchors give the size itself,
        // while anchors stretched over the canvas turn -40 into a width of 1136 - 40 = 1096.
        Vector2 anchorMin, anchorMax, pivot, anchored, size;
        Rect expectedWorld;
    };
    // For the top-left case the anchor lies at (-568, 320). Adding (10, -20) puts the pivot, here
    // the rectangle's own top-left corner, at (-558, 300), and a height of 50 puts the lower edge
    // at 250.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {-558, 250, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {-548, -310, 1096, 620}},
        {"bottom stretch", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}, {-568, -315, 1136, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = GameObject::CreateUI(c.name, canvas->GetTransform());
        auto* rt = go->GetTransform()->AsRect();
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchored);
        rt->SetSizeDelta(c.size);
        Rect r = rt->WorldRect();
        EXPECT_NEAR(r.x, c.expectedWorld.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expectedWorld.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expectedWorld.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expectedWorld.height, 1e-3f);
        // Setting the local position back gives the same anchored position.
        Vector2 before = rt->AnchoredPosition();
        // The setter has to invert the layout formula exactly enough that writing back a value
        // just read does not shift the rectangle.
        rt->SetLocalPosition(rt->LocalPosition());
        EXPECT_NEAR(rt->AnchoredPosition().x, before.x, 1e-3f);
        EXPECT_NEAR(rt->AnchoredPosition().y, before.y, 1e-3f);
    }
}

TEST_F(Transforms, RectOffsetsAndCorners) {
    auto* canvas = GameObject::CreateUI("canvas");
    canvas->GetTransform()->AsRect()->SetSizeDelta({200, 100});
    auto* rt = GameObject::CreateUI("r", canvas->GetTransform())->GetTransform()->AsRect();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 5});
    // Offsets are measured from the matching anchor corner, so the upper one is negative to move
    // inwards: the width is 200 - 10 - 30 = 160 and the height 100 - 5 - 15 = 80.
    rt->SetOffsetMax({-30, -15});
    EXPECT_NEAR(rt->GetRect().width, 160.0f, 1e-4f);
    EXPECT_NEAR(rt->GetRect().height, 80.0f, 1e-4f);
    auto corners = rt->GetWorldCorners();
    // Corner 0 is the lower left, (-100, -50) plus (10, 5); corner 2 is the opposite one, (100,
    // 50) minus (30, 15).
    ExpectNear(corners[0], {-90, -45, 0});
    ExpectNear(corners[2], {70, 35, 0});
    EXPECT_EQ(rt->OffsetMin().x, 10.0f);
    EXPECT_EQ(rt->OffsetMax().y, -15.0f);
    // Axis 0 is the width. With the anchors still 200 apart, a width of 50 means a size delta of
    // -150.
    rt->SetSizeWithCurrentAnchors(0, 50);
    EXPECT_NEAR(rt->GetRect().width, 50.0f, 1e-4f);
}

TEST_F(Transforms, AddingRectTransformReplacesPlainTransformInPlace) {
    auto* go = GameObject::Create("go");
    go->GetTransform()->SetLocalPosition({3, 4, 5});
    auto* child = GameObject::Create("child", go->GetTransform());
    // Replaces the object's transform component, so a pointer fetched from go earlier must not be
    // used afterwards. Position and child links have to carry over to the new one.
    auto* rect = go->AddComponent<RectTransform>();
    EXPECT_EQ(go->GetTransform(), rect);
    ExpectNear(rect->LocalPosition(), {3, 4, 5});
    EXPECT_EQ(child->GetTransform()->Parent(), rect);
    // Adding it a second time returns the existing component instead of replacing it again.
    EXPECT_EQ(go->AddComponent<RectTransform>(), rect);
}

// A walk down the tree places each object from its parent's placement; it must give exactly the
// values (and the rect) the climbing getters give, rotated, scaled, stretched or not.
TEST_F(Transforms, APlacementFromTheParentsEqualsTheClimbingGetters) {
    auto* root = GameObject::Create("root");
    // Uneven fractions and unequal scales let rounding show, so two computations that differ in
    // the order of their operations are likely to differ in the result.
    root->GetTransform()->SetLocalPosition({3.25f, -1.5f, 2});
    root->GetTransform()->SetLocalEulerAngles({0, 0, 33});
    root->GetTransform()->SetLocalScale({1.5f, 0.75f, 1});
    auto* panel = GameObject::CreateUI("panel", root->GetTransform());
    auto* prt = panel->GetTransform()->AsRect();
    prt->SetSizeDelta({300.5f, 170.25f});
    prt->SetPivot({0.3f, 0.8f});
    prt->SetAnchoredPosition({12.7f, -40.1f});
    auto* row = GameObject::CreateUI("row", panel->GetTransform());
    auto* rrt = row->GetTransform()->AsRect();
    rrt->SetAnchorMin({0.1f, 0.2f});
    rrt->SetAnchorMax({0.9f, 0.4f});
    rrt->SetSizeDelta({-7.3f, 3.1f});
    rrt->SetLocalEulerAngles({0, 0, -12});
    rrt->SetLocalScale({0.9f, 1.1f, 1});
    // A plain transform between two rectangles: it has no rect of its own to offer, so the leaf's
    // anchors have no parent rectangle to refer to.
    auto* plain = GameObject::Create("plain", row->GetTransform());
    plain->GetTransform()->SetLocalPosition({5.5f, 6.5f, 0});
    auto* leaf = GameObject::CreateUI("leaf", plain->GetTransform());
    leaf->GetTransform()->AsRect()->SetAnchoredPosition({1.1f, 2.2f});

    Transform::Placement above;
    // Null stands for having no parent, which is the case for root, the first in the list.
    const Transform::Placement* parent = nullptr;
    // The list must run from parent to child, since each placement is the base for the next.
    for (auto* go : {root, panel, row, plain, leaf}) {
        const Transform* t = go->GetTransform();
        const Transform::Placement placed = t->PlacedUnder(parent);
        const Vector3 p = placed.TransformPoint({4.5f, -3.25f, 0});
        const Vector3 q = t->TransformPoint({4.5f, -3.25f, 0});
        // Compared with == and not ExpectNear, because the two routes must agree to the last bit.
        EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << go->Name();
        const Vector3 at = t->Position();
        EXPECT_TRUE(placed.position.x == at.x && placed.position.y == at.y) << go->Name();
        // The cast is there just to call AsRect; root and plain give null and skip the rectangle
        // check.
        if (auto* rt = const_cast<Transform*>(t)->AsRect()) {
            EXPECT_TRUE(placed.rect == rt->GetRect()) << go->Name();
        }
        EXPECT_EQ(placed.isRect, const_cast<Transform*>(t)->AsRect() != nullptr) << go->Name();
        const Transform::Placement climbed = t->GetPlacement();
        EXPECT_TRUE(climbed.position.x == placed.position.x && climbed.rect == placed.rect) << go->Name();
        // placed ends with this pass of the loop, so it is copied to above, which outlives it. The
        // copy must come after the checks, as parent may already point at above.
        above = placed;
        parent = &above;
    }
}
