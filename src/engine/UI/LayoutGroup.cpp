/*
 * Shared base work for layout groups: gathering the children to arrange, turning alignment and
 * padding into a start offset, and placing a child along one axis. CalculateLayoutInputHorizontal
 * has to run first, since RectChildren and AppendCommonInputs work from the list it builds. Axis 0
 * is horizontal and axis 1 vertical throughout.
 */
#include "UI/LayoutGroup.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"

namespace Engine {
namespace {

// One part that asks to be ignored is enough, whatever the others on the object say.
bool IgnoresLayout(const GameObject& go) {
    bool ignore = false;
    Detail::ForEachLayoutPart(go, [&](const LayoutRoles& roles) {
        ignore = ignore || (roles.ignorer && roles.ignorer->IgnoreLayout());
    });
    return ignore;
}

}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the early return, so a group without a rectangle ends up with no children
    // rather than old ones.
    _rectChildren.clear();
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    for (int i = 0; i < rt->ChildCount(); ++i) {
        Transform* child = rt->GetChild(i);
        RectTransform* rect = child->AsRect();
        GameObject* go = child->GetGameObject();
        if (!rect || !go->ActiveInHierarchy() || IgnoresLayout(*go)) continue;
        _rectChildren.emplace_back(rect);
    }
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    out.reserve(_rectChildren.size());
    for (auto& r : _rectChildren) {
        // References that no longer resolve are dropped, so the result can be shorter than
        // _rectChildren.
        if (RectTransform* t = r.Get()) out.push_back(t);
    }
    return out;
}

void LayoutGroup::OnEnable() {
    _inputs.Invalidate();
    LayoutRebuilder::Register(this);
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    // Reads the alignment as a cell in rows of three: value 5 is column 2, row 1, giving 1.0
    // horizontally and 0.5 vertically. Reordering the enum would break this.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    RectTransform* rt = GetRectTransform();
    float available = rt ? (axis == 0 ? rt->GetRect().width : rt->GetRect().height) : 0.0f;
    // Negative when the content doesn't fit. In a width of 200 with padding 10 on each side,
    // centred content of 100 starts at 10 + 80 * 0.5 = 50, while content of 220 starts at -10 and
    // overflows both sides equally.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) const {
    float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size, scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) const {
    // With both anchors on the parent's upper left corner, the size delta is the child's size and
    // the anchored position is measured from that corner.
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    Vector2 sizeDelta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition();
    Vector2 pivot = child.Pivot();
    if (axis == 0) {
        sizeDelta.x = size;
        // The anchored position places the pivot, not the edge: pos 10, size 100 and pivot 0.5 at
        // scale 1 give 60. Scale affects this distance but not the stored size.
        anchored.x = pos + size * pivot.x * scaleFactor;
    } else {
        sizeDelta.y = size;
        // Here pos counts down from the top while y points up, hence the signs: pos 10, size 40
        // and pivot 0.5 give -30.
        anchored.y = -pos - size * (1.0f - pivot.y) * scaleFactor;
    }
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

bool LayoutGroup::AppendLayoutInputs(Detail::LayoutProbe& probe) const {
    probe.Add(padding.left);
    probe.Add(padding.right);
    probe.Add(padding.top);
    probe.Add(padding.bottom);
    probe.Add(static_cast<int>(childAlignment));
    return true;
}

void LayoutGroup::AppendCommonInputs(int axis, Detail::InputHash& inputs) const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    inputs.Add(r.width);
    inputs.Add(r.height);
    inputs.Add(padding.left);
    inputs.Add(padding.right);
    inputs.Add(padding.top);
    inputs.Add(padding.bottom);
    inputs.Add(static_cast<double>(childAlignment));
    inputs.Add(axis);
    for (auto& ref : _rectChildren) {
        RectTransform* child = ref.Get();
        // A lost child still adds a 0, so its disappearance changes the inputs.
        inputs.Add(child ? child->GetInstanceID() : 0);
        if (!child) continue;
        // The child's size in this rect, as RectTransform::GetRect has it.
        Vector2 amin = child->AnchorMin(), amax = child->AnchorMax();
        // A child stretched across a parent 200 wide with a size delta of -20 counts as 180, so
        // resizing the parent shows up here too.
        Vector2 size = Vector2::Scale(r.size(), amax - amin) + child->SizeDelta();
        Vector2 pivot = child->Pivot();
        inputs.Add(pivot.x);
        inputs.Add(pivot.y);
        inputs.Add(size.x);
        inputs.Add(size.y);
    }
}

}  // namespace Engine
