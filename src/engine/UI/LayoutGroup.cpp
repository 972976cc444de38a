#include "UI/LayoutGroup.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"

namespace Engine {
namespace {

bool IgnoresLayout(const GameObject& go) {
    for (ILayoutIgnorer* ignorer : go.GetComponents<ILayoutIgnorer>()) {
        if (auto* b = dynamic_cast<Behaviour*>(ignorer); b && !b->IsActiveAndEnabled()) continue;
        if (ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    for (int i = 0; i < rt->ChildCount(); ++i) {
        Transform* child = rt->GetChild(i);
        RectTransform* rect = child->AsRect();
        GameObject* go = child->gameObject();
        if (!rect || !go->activeInHierarchy() || IgnoresLayout(*go)) continue;
        _rectChildren.emplace_back(rect);
    }
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    out.reserve(_rectChildren.size());
    for (auto& r : _rectChildren) {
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
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    RectTransform* rt = rectTransform();
    float available = rt ? (axis == 0 ? rt->GetRect().width : rt->GetRect().height) : 0.0f;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) const {
    float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size, scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) const {
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    Vector2 sizeDelta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition();
    Vector2 pivot = child.Pivot();
    if (axis == 0) {
        sizeDelta.x = size;
        anchored.x = pos + size * pivot.x * scaleFactor;
    } else {
        sizeDelta.y = size;
        anchored.y = -pos - size * (1.0f - pivot.y) * scaleFactor;
    }
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::AppendCommonInputs(int axis, std::vector<double>& inputs) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    inputs.push_back(r.width);
    inputs.push_back(r.height);
    inputs.push_back(padding.left);
    inputs.push_back(padding.right);
    inputs.push_back(padding.top);
    inputs.push_back(padding.bottom);
    inputs.push_back(static_cast<double>(childAlignment));
    inputs.push_back(axis);
    for (auto& ref : _rectChildren) {
        RectTransform* child = ref.Get();
        inputs.push_back(child ? child->GetInstanceID() : 0);
        if (!child) continue;
        Vector2 pivot = child->Pivot();
        Rect cr = child->GetRect();
        inputs.push_back(pivot.x);
        inputs.push_back(pivot.y);
        inputs.push_back(cr.width);
        inputs.push_back(cr.height);
    }
}

}  // namespace Engine
