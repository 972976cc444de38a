#include "UI/LayoutRebuilder.h"

#include <algorithm>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/ILayoutElement.h"
#include "UI/LayoutUtility.h"
#include "UI/Registry.h"
#include "UI/UIBehaviour.h"

namespace Engine {
namespace {

struct State {
    Detail::Registry<UIBehaviour> controllers;
    std::vector<ObjectRef<RectTransform>> marked;
    bool forcing = false;
};

State& S() {
    static State state;
    return state;
}

bool HasLiveLayoutGroup(const GameObject& go) {
    bool found = false;
    Detail::ForEachLayoutPart(go, [&](const LayoutRoles& roles) { found = found || roles.group; });
    return found;
}

RectTransform* LayoutRoot(RectTransform* rect) {
    RectTransform* root = rect;
    for (Transform* p = rect->Parent(); p; p = p->Parent()) {
        RectTransform* pr = p->AsRect();
        if (!pr || !HasLiveLayoutGroup(*pr->gameObject())) break;
        root = pr;
    }
    return root;
}

int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->Parent(); p; p = p->Parent())
        ++d;
    return d;
}

// Children first: a group's size depends on its children's.
void Calculate(RectTransform& rect, int axis) {
    GameObject& go = *rect.gameObject();
    ILayoutElement* elements[8];
    int count = 0;
    bool group = false;
    Detail::ForEachLayoutPart(go, [&](const LayoutRoles& roles) {
        group = group || roles.group;
        if (roles.element && count < 8) elements[count++] = roles.element;
    });
    if (count == 0 && !group) return;
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (RectTransform* child = rect.GetChild(i)->AsRect()) Calculate(*child, axis);
    }
    for (int i = 0; i < count; ++i) {
        if (axis == 0) {
            elements[i]->CalculateLayoutInputHorizontal();
        } else {
            elements[i]->CalculateLayoutInputVertical();
        }
    }
}

// Parents first: a child's size is set before its own children are placed in it. Self
// controllers (fitters) go before the groups of the same object.
void Control(RectTransform& rect, int axis) {
    ILayoutController* controllers[8];
    bool self[8];
    int count = 0;
    Detail::ForEachLayoutPart(*rect.gameObject(), [&](const LayoutRoles& roles) {
        if (roles.controller && count < 8) {
            self[count] = roles.selfController;
            controllers[count++] = roles.controller;
        }
    });
    if (count == 0) return;
    auto drive = [axis](ILayoutController* c) {
        if (axis == 0) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    };
    for (int i = 0; i < count; ++i) {
        if (self[i]) drive(controllers[i]);
    }
    for (int i = 0; i < count; ++i) {
        if (!self[i]) drive(controllers[i]);
    }
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (RectTransform* child = rect.GetChild(i)->AsRect()) Control(*child, axis);
    }
}

void Rebuild(RectTransform& root) {
    Calculate(root, 0);
    Control(root, 0);
    Calculate(root, 1);
    Control(root, 1);
}

void RebuildForced(RectTransform& root) {
    auto& s = S();
    bool was = s.forcing;
    s.forcing = true;
    Rebuild(root);
    s.forcing = was;
}

}  // namespace

bool Detail::LayoutInputs::ShouldDrive(int axis, std::uint64_t inputs) {
    bool changed = !_valid[axis] || inputs != _last[axis];
    _last[axis] = inputs;
    _valid[axis] = true;
    return changed || LayoutRebuilder::IsForcing();
}

bool LayoutRebuilder::IsForcing() {
    return S().forcing;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot && layoutRoot->gameObject()) RebuildForced(*layoutRoot);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    S().marked.emplace_back(LayoutRoot(rect));
}

void LayoutRebuilder::RebuildChanged() {
    auto& s = S();
    std::vector<RectTransform*> roots;
    for (UIBehaviour* c : s.controllers.Snapshot()) {
        RectTransform* rect = c->rectTransform();
        if (!rect || !c->IsActiveAndEnabled()) continue;
        RectTransform* root = LayoutRoot(rect);
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](RectTransform* a, RectTransform* b) { return Depth(a) < Depth(b); });
    auto marked = std::move(s.marked);
    s.marked.clear();
    for (RectTransform* root : roots) {
        ObjectRef<RectTransform> ref(root);
        if (!ref) continue;
        bool force = std::any_of(marked.begin(), marked.end(), [root](auto& m) { return m.Get() == root; });
        if (force) {
            RebuildForced(*root);
        } else {
            Rebuild(*root);
        }
    }
}

void LayoutRebuilder::Register(UIBehaviour* controller) {
    S().controllers.Add(controller);
}

void LayoutRebuilder::Unregister(UIBehaviour* controller) {
    S().controllers.Remove(controller);
}

}  // namespace Engine
