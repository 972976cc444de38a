/*
 * Finds the raycast targets under a screen point, topmost first. RaycastGraphics turns the point
 * into a world ray for each root canvas and starts Visit, which walks down the tree and appends to
 * one shared hit list; a final sort with Above puts the hits in order. World-to-local maps are
 * built from parent to child during the walk, so a parent's Frame has to exist before its child's.
 * The Context is shared by the whole walk, while sorting and group state are passed by value and
 * so reach only descendants.
 */
#include "UI/GraphicRaycast.h"

#include <algorithm>
#include <cmath>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/Graphic.h"
#include "UI/Mask.h"
#include "UI/RectMask2D.h"
#include "UI/SortingLayer.h"

namespace Engine::Detail {
namespace {

// A result together with the keys that Above compares. Tier and camera depth come from the root
// canvas, the others from the walk.
struct Hit {
    RaycastResult result;
    int tier = 0;  // 1: overlay
    float cameraDepth = 0.0f;
    int layer = 0;
    int order = 0;
    int depth = 0;
};

// World-to-local map of one object: local = m * world + t.
struct Inverse {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t{};

    [[nodiscard]] Vector3 Point(Vector3 p) const { return Direction(p) + t; }
    [[nodiscard]] Vector3 Direction(Vector3 d) const {
        return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
                m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
    }
};

// inverse(parentWorld * T * R * S) = S^-1 * R^-1 * T^-1 * inverse(parentWorld).
Inverse Compose(const Inverse& parent, Vector3 position, Quaternion rotation, Vector3 scale) {
    // A zero scale has no inverse, so 0 stands in and clears that row of the map. With z scale 0
    // the local ray direction has z 0, and Meet then reports no crossing.
    auto inv = [](float v) { return v == 0.0f ? 0.0f : 1.0f / v; };
    Vector3 s{inv(scale.x), inv(scale.y), inv(scale.z)};
    Quaternion r = rotation.Inverse();
    // The columns of R^-1. Multiplying each row by the inverse scale of its axis below gives S^-1
    // * R^-1.
    Vector3 cols[3] = {r * Vector3{1, 0, 0}, r * Vector3{0, 1, 0}, r * Vector3{0, 0, 1}};
    float local[3][3];
    for (int row = 0; row < 3; ++row) {
        float f = row == 0 ? s.x : row == 1 ? s.y : s.z;
        local[row][0] = f * (row == 0 ? cols[0].x : row == 1 ? cols[0].y : cols[0].z);
        local[row][1] = f * (row == 0 ? cols[1].x : row == 1 ? cols[1].y : cols[1].z);
        local[row][2] = f * (row == 0 ? cols[2].x : row == 1 ? cols[2].y : cols[2].z);
    }
    Inverse out;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            out.m[i][j] =
                local[i][0] * parent.m[0][j] + local[i][1] * parent.m[1][j] + local[i][2] * parent.m[2][j];
        }
    }
    // The position is given in the parent's space, so it is subtracted after the parent's map and
    // before rotation and scale are undone. With an identity parent, position x 10 and scale 2,
    // world x 14 becomes 14 / 2 - 10 / 2 = 2.
    Vector3 shifted = parent.t - position;
    out.t = {local[0][0] * shifted.x + local[0][1] * shifted.y + local[0][2] * shifted.z,
             local[1][0] * shifted.x + local[1][1] * shifted.y + local[1][2] * shifted.z,
             local[2][0] * shifted.x + local[2][1] * shifted.y + local[2][2] * shifted.z};
    return out;
}

// Where an object sits: its world-to-local map and, for rectangles, its rect.
struct Frame {
    Inverse inverse;
    bool isRect = false;
    Rect rect{};
};

Frame FrameOf(const Frame& parent, Transform& t) {
    Frame f;
    Vector3 local = t.LocalPosition();
    if (RectTransform* rt = t.AsRect()) {
        // Same layout as RectTransform, from the parent's rect already at hand.
        Vector2 parentSize = parent.isRect ? parent.rect.size() : Vector2{};
        Vector2 amin = rt->AnchorMin(), amax = rt->AnchorMax(), pivot = rt->Pivot();
        // The anchor span of the parent plus the delta: parent width 200, anchors 0.25 to 0.75 and
        // a delta of 20 give 200 * 0.5 + 20 = 120.
        Vector2 size = Vector2::Scale(parentSize, amax - amin) + rt->SizeDelta();
        f.isRect = true;
        // The pivot is the local origin, so width 120 with pivot 0.5 runs from -60 to 60.
        f.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        // Only a parent with a rect can place the child by its anchors; otherwise the plain local
        // position is kept. Local z is kept in both cases.
        if (parent.isRect) {
            Vector2 at{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
            Vector2 xy = parent.rect.position() + Vector2::Scale(parentSize, at) + rt->AnchoredPosition();
            local = {xy.x, xy.y, local.z};
        }
    }
    f.inverse = Compose(parent.inverse, local, t.LocalRotation(), t.LocalScale());
    return f;
}

// Collects the ancestors upwards, then composes them from the top down, starting from an identity
// frame without a rect.
Frame RootFrame(Transform& t) {
    std::vector<Transform*> chain;
    for (Transform* p = &t; p; p = p->Parent())
        chain.push_back(p);
    Frame f;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        f = FrameOf(f, **it);
    return f;
}

struct Context {
    Vector3 origin;  // the pointer's ray in world space
    Vector3 direction;
    Vector2 point;
    const Camera* camera = nullptr;
    const GameObject* root = nullptr;
    int tier = 0;
    float cameraDepth = 0.0f;
    // Runs on from one canvas to the next, so no two graphics share a value within one call.
    int depth = 0;
    std::vector<Hit>* hits = nullptr;
};

// Where the ray meets the object's plane: the local point and the ray parameter.
bool Meet(const Frame& f, const Context& ctx, Vector2& local, float& along) {
    Vector3 o = f.inverse.Point(ctx.origin);
    Vector3 d = f.inverse.Direction(ctx.direction);
    if (std::fabs(d.z) < 1e-12f) return false;
    // Solves o.z + along * d.z = 0, the crossing with the local plane z = 0. The map is affine, so
    // the same parameter also gives the world point on the original ray, which Visit relies on.
    along = -o.z / d.z;
    local = {o.x + d.x * along, o.y + d.y * along};
    return true;
}

bool Inside(const Frame& f, const Context& ctx, Vector4 inset = {}) {
    Vector2 local;
    float along;
    // An object without a rect contains nothing, so an enabled mask on it cuts off its whole
    // subtree.
    if (!f.isRect || !Meet(f, ctx, local, along)) return false;
    // The inset's x, y, z and w move the left, bottom, right and top edges inwards. A span of -50
    // to 50 with 10 on both sides becomes -40 to 40.
    Rect r = Rect::MinMax(f.rect.xMin() + inset.x, f.rect.yMin() + inset.y, f.rect.xMax() - inset.z,
                          f.rect.yMax() - inset.w);
    return r.Contains(local);
}

void Visit(GameObject& go, const Frame& frame, Context& ctx, int layer, int order, bool blocks) {
    if (!go.ActiveInHierarchy() || go.IsDestroyPending()) return;
    const auto& components = go.Components();
    // Graphics are only gathered in this loop and tested after it, because a canvas, group or mask
    // further along the component list still affects them. Up to 8 fit here without an allocation;
    // with more, the components are walked a second time.
    UIBehaviour* graphics[8];
    int graphicCount = 0;
    bool moreGraphics = false;
    const Component* transform = go.GetTransform();
    for (auto& c : components) {
        if (c.get() == transform || c->IsDestroyPending()) continue;
        auto* ui = Detail::AsUIBehaviour(c.get());
        if (!ui || ui->Kind() == UIBehaviour::KIND_NONE) continue;
        switch (ui->Kind()) {
            case UIBehaviour::KIND_CANVAS: {
                auto* canvas = static_cast<Canvas*>(ui);
                if (!canvas->Enabled()) return;
                // The root's own sorting was already passed in by RaycastGraphics.
                if (&go != ctx.root && canvas->overrideSorting) {
                    layer = SortingLayer::GetLayerValueFromName(canvas->sortingLayerName.Get());
                    order = canvas->sortingOrder;
                }
                break;
            }
            case UIBehaviour::KIND_CANVAS_GROUP: {
                auto* group = static_cast<CanvasGroup*>(ui);
                if (!group->Enabled()) break;
                // Ignoring the parents drops the inherited value: a group that blocks raycasts
                // turns them on again beneath one that does not. Otherwise a single false above is
                // enough to keep them off.
                blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
                break;
            }
            case UIBehaviour::KIND_MASK:
                // A pointer outside the mask can hit neither this object's graphics nor its
                // descendants, so the walk stops here.
                if (ui->Enabled() && !Inside(frame, ctx)) return;
                break;
            case UIBehaviour::KIND_RECT_MASK:
                if (ui->Enabled() && !Inside(frame, ctx, static_cast<RectMask2D*>(ui)->padding)) return;
                break;
            case UIBehaviour::KIND_GRAPHIC:
                if (graphicCount < 8) {
                    graphics[graphicCount++] = ui;
                } else {
                    moreGraphics = true;
                }
                break;
            default:
                break;
        }
    }
    auto test = [&](Graphic* graphic) {
        if (!graphic->Enabled()) return;
        // Counted before the target tests, so an enabled graphic takes its number even when it
        // cannot be hit. Parents are numbered before children and earlier siblings before later
        // ones.
        int depth = ctx.depth++;
        if (!graphic->raycastTarget || !blocks || !frame.isRect) return;
        Vector2 local;
        float along;
        if (!Meet(frame, ctx, local, along) || !frame.rect.Contains(local)) return;
        if (!graphic->Raycast(ctx.point, ctx.camera)) return;
        Vector3 world = ctx.origin + ctx.direction * along;
        Hit hit;
        hit.result.gameObject = ObjectRef<GameObject>(&go);
        hit.result.eventCamera = ObjectRef<Camera>(const_cast<Camera*>(ctx.camera));
        hit.result.depth = depth;
        hit.result.sortingLayer = layer;
        hit.result.sortingOrder = order;
        hit.result.worldPosition = world;
        hit.result.screenPosition = ctx.point;
        hit.result.distance =
            ctx.camera ? Vector3::Distance(ctx.camera->GetTransform()->Position(), world) : 0.0f;
        hit.tier = ctx.tier;
        hit.cameraDepth = ctx.cameraDepth;
        hit.layer = layer;
        hit.order = order;
        hit.depth = depth;
        ctx.hits->push_back(std::move(hit));
    };
    if (!moreGraphics) {
        for (int i = 0; i < graphicCount; ++i)
            test(static_cast<Graphic*>(graphics[i]));
    } else {
        for (auto& c : components) {
            auto* ui = c->IsDestroyPending() ? nullptr : Detail::AsUIBehaviour(c.get());
            if (ui && ui->Kind() == UIBehaviour::KIND_GRAPHIC) test(static_cast<Graphic*>(ui));
        }
    }
    Transform* t = go.GetTransform();
    int count = t->ChildCount();
    for (int i = 0; i < count; ++i) {
        Transform* child = t->GetChild(i);
        // Avoids building a frame for a child that Visit would reject at once.
        if (!child->GetGameObject()->ActiveSelf()) continue;
        Visit(*child->GetGameObject(), FrameOf(frame, *child), ctx, layer, order, blocks);
    }
}

// True when `a` is drawn above `b`.
bool Above(const Hit& a, const Hit& b) {
    if (a.tier != b.tier) return a.tier > b.tier;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    // Overlay hits compare order before layer, the others layer before order. Order 5 on layer 0
    // beats order 1 on layer 3 in the overlay tier, but loses to it in the other.
    if (a.tier == 1) {
        if (a.order != b.order) return a.order > b.order;
        if (a.layer != b.layer) return a.layer > b.layer;
    } else {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
    }
    return a.depth > b.depth;
}

}  // namespace

void RaycastGraphics(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    std::vector<Hit> hits;
    Context ctx;
    ctx.point = screenPoint;
    ctx.hits = &hits;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        const Camera* camera = canvas->EventCamera();
        if (camera && !camera->PixelRect().Contains(screenPoint)) continue;
        // A camera-space canvas that has no camera is ranked with the overlays.
        bool overlay = canvas->renderMode == RenderMode::ScreenSpaceOverlay ||
                       (canvas->renderMode == RenderMode::ScreenSpaceCamera && !camera);
        ctx.camera = camera;
        ctx.root = canvas->GetGameObject();
        if (camera) {
            camera->ScreenPointToRay(screenPoint, ctx.origin, ctx.direction);
        } else {
            // Without a camera, screen pixels serve directly as world x and y, and the ray runs
            // straight along z.
            ctx.origin = {screenPoint.x, screenPoint.y, -100.0f};
            ctx.direction = {0.0f, 0.0f, 1.0f};
        }
        ctx.tier = overlay ? 1 : 0;
        ctx.cameraDepth = camera ? camera->depth : 0.0f;
        bool blocks = CanvasGroup::AllowsRaycasts(canvas->GetGameObject());
        // The root's own groups were folded into `blocks`; Visit applies them again harmlessly.
        Visit(*canvas->GetGameObject(), RootFrame(*canvas->GetTransform()), ctx,
              SortingLayer::GetLayerValueFromName(canvas->sortingLayerName.Get()), canvas->sortingOrder,
              blocks);
    }
    // Depths are unique within the call, so no two hits tie. When all other keys are equal, the
    // graphic visited later comes first, also across canvases.
    std::stable_sort(hits.begin(), hits.end(), Above);
    results.reserve(hits.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // The index is the rank after sorting, so it can only be set now; 0 is the topmost hit.
        hits[i].result.index = static_cast<int>(i);
        results.push_back(std::move(hits[i].result));
    }
}

}  // namespace Engine::Detail
