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

// One layout root as of the last canvas update. The raw pointers are valid while the
// structure version it was collected at holds.
struct RootState {
    ObjectRef<RectTransform> ref;
    RectTransform* root = nullptr;
    std::vector<const RectTransform*> nodes;  // the rectangles the passes read or drive
    std::vector<const UIBehaviour*> parts;    // their layout components
    std::vector<int> shape;                   // ids and flags of both, to recognise the root again
    Detail::LayoutProbe last;                 // what they held after the last rebuild
    // The last rebuild changed nothing it reads: the same inputs would change nothing again.
    bool settled = false;
};

struct State {
    Detail::Registry<UIBehaviour> controllers;
    std::vector<ObjectRef<RectTransform>> marked;
    bool forcing = false;
    std::vector<RootState> roots;
    std::uint64_t rootsVersion = 0;
    bool rootsStale = true;
    std::uint64_t rebuilds = 0;
    Detail::LayoutProbe probe;  // kept for its capacity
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
        if (!pr || !HasLiveLayoutGroup(*pr->GetGameObject())) break;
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
    GameObject& go = *rect.GetGameObject();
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
    Detail::ForEachLayoutPart(*rect.GetGameObject(), [&](const LayoutRoles& roles) {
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

// What Calculate and Control visit: the root, and the rectangle children of every node with a
// layout component (inactive ones included, as groups check that themselves).
void Collect(RootState& state, const RectTransform& rect) {
    const GameObject& go = *rect.GetGameObject();
    state.nodes.push_back(&rect);
    state.shape.push_back(rect.GetInstanceID());
    state.shape.push_back((go.ActiveInHierarchy() ? 1 : 0) | (go.IsDestroyPending() ? 2 : 0));
    std::size_t before = state.parts.size();
    Detail::ForEachLayoutBehaviour(go, [&](const UIBehaviour& ui) {
        state.parts.push_back(&ui);
        state.shape.push_back(ui.GetInstanceID());
    });
    state.shape.push_back(-1);
    if (state.parts.size() == before) return;
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (const RectTransform* child = rect.GetChild(i)->AsRect()) Collect(state, *child);
    }
}

// False when a component cannot tell what it reads: such a root is laid out every time.
bool Probe(const RootState& state, Detail::LayoutProbe& probe) {
    probe.Clear();
    Rect r = state.root->GetRect();
    probe.Add(r.width);
    probe.Add(r.height);
    for (const RectTransform* node : state.nodes) {
        for (Vector2 v : {node->AnchorMin(), node->AnchorMax(), node->Pivot(), node->SizeDelta()}) {
            probe.Add(v.x);
            probe.Add(v.y);
        }
        Vector3 scale = node->LocalScale();
        probe.Add(scale.x);
        probe.Add(scale.y);
    }
    bool known = true;
    for (const UIBehaviour* part : state.parts)
        known = part->AppendLayoutInputs(probe) && known;
    return known;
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
    if (layoutRoot && layoutRoot->GetGameObject()) RebuildForced(*layoutRoot);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    S().marked.emplace_back(LayoutRoot(rect));
}

// Finds the roots again after the tree changed; a root whose shape is unchanged keeps what
// its last rebuild left.
static void CollectRoots() {
    auto& s = S();
    std::vector<RectTransform*> roots;
    for (UIBehaviour* c : s.controllers.Snapshot()) {
        RectTransform* rect = c->GetRectTransform();
        if (!rect || !c->IsActiveAndEnabled()) continue;
        RectTransform* root = LayoutRoot(rect);
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](RectTransform* a, RectTransform* b) { return Depth(a) < Depth(b); });
    std::vector<RootState> old = std::move(s.roots);
    s.roots.clear();
    for (RectTransform* root : roots) {
        RootState state;
        state.ref = ObjectRef<RectTransform>(root);
        state.root = root;
        Collect(state, *root);
        auto same =
            std::find_if(old.begin(), old.end(), [&](const RootState& o) { return o.shape == state.shape; });
        if (same != old.end()) {
            state.last = std::move(same->last);
            state.settled = same->settled;
        }
        s.roots.push_back(std::move(state));
    }
    s.rootsVersion = GameObject::StructureVersion();
    s.rootsStale = false;
}

void LayoutRebuilder::RebuildChanged() {
    auto& s = S();
    if (s.rootsStale || s.rootsVersion != GameObject::StructureVersion()) CollectRoots();
    auto marked = std::move(s.marked);
    s.marked.clear();
    Detail::LayoutProbe& probe = s.probe;
    for (RootState& state : s.roots) {
        // A rebuild that changed the tree leaves the rest of the list to the next update.
        if (s.rootsStale || s.rootsVersion != GameObject::StructureVersion()) {
            s.rootsStale = true;
            if (!state.ref) continue;
            Rebuild(*state.root);
            ++s.rebuilds;
            continue;
        }
        RectTransform* root = state.root;
        bool force = std::any_of(marked.begin(), marked.end(), [root](auto& m) { return m.Get() == root; });
        bool known = Probe(state, probe);
        if (!force && known && state.settled && probe == state.last) continue;
        if (force) {
            RebuildForced(*root);
        } else {
            Rebuild(*root);
        }
        ++s.rebuilds;
        if (s.rootsVersion != GameObject::StructureVersion()) {
            s.rootsStale = true;
            continue;
        }
        state.settled = Probe(state, state.last) && state.last == probe;
    }
}

std::uint64_t LayoutRebuilder::RebuildCount() {
    return S().rebuilds;
}

void LayoutRebuilder::Register(UIBehaviour* controller) {
    S().controllers.Add(controller);
    S().rootsStale = true;
}

void LayoutRebuilder::Unregister(UIBehaviour* controller) {
    S().controllers.Remove(controller);
    S().rootsStale = true;
}

}  // namespace Engine
