#include "UI/GraphicRaycast.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/Graphic.h"
#include "UI/Mask.h"
#include "UI/RectTransformUtility.h"
#include "UI/SortingLayer.h"

namespace Engine::Detail {
namespace {

struct Hit {
    RaycastResult result;
    int tier = 0;  // 1: overlay
    float cameraDepth = 0.0f;
    int layer = 0;
    int order = 0;
    int depth = 0;
};

struct Context {
    Vector2 point;
    const Camera* camera = nullptr;
    const GameObject* root = nullptr;
    int tier = 0;
    float cameraDepth = 0.0f;
    int depth = 0;
    std::vector<Hit>* hits = nullptr;
};

void Visit(GameObject& go, Context& ctx, int layer, int order, bool blocks) {
    if (!go.activeInHierarchy() || go.IsDestroyPending()) return;
    const auto& components = go.Components();
    for (auto& c : components) {
        if (c->IsDestroyPending()) continue;
        auto* ui = dynamic_cast<UIBehaviour*>(c.get());
        if (!ui || ui->Kind() == UIBehaviour::KIND_NONE) continue;
        switch (ui->Kind()) {
            case UIBehaviour::KIND_CANVAS: {
                auto* canvas = static_cast<Canvas*>(ui);
                if (!canvas->Enabled()) return;
                if (&go != ctx.root && canvas->overrideSorting) {
                    layer = SortingLayer::GetLayerValueFromName(canvas->sortingLayerName);
                    order = canvas->sortingOrder;
                }
                break;
            }
            case UIBehaviour::KIND_CANVAS_GROUP: {
                auto* group = static_cast<CanvasGroup*>(ui);
                if (!group->Enabled()) break;
                blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
                break;
            }
            case UIBehaviour::KIND_MASK:
                if (!static_cast<Mask*>(ui)->IsRaycastLocationValid(ctx.point, ctx.camera)) return;
                break;
            case UIBehaviour::KIND_RECT_MASK:
                if (!static_cast<RectMask2D*>(ui)->IsRaycastLocationValid(ctx.point, ctx.camera)) return;
                break;
            default:
                break;
        }
    }
    for (auto& c : components) {
        if (c->IsDestroyPending()) continue;
        auto* ui = dynamic_cast<UIBehaviour*>(c.get());
        if (!ui || ui->Kind() != UIBehaviour::KIND_GRAPHIC) continue;
        auto* graphic = static_cast<Graphic*>(ui);
        if (!graphic->Enabled()) continue;
        int depth = ctx.depth++;
        RectTransform* rect = graphic->rectTransform();
        if (!graphic->raycastTarget || !blocks || !rect) continue;
        Vector3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, ctx.point, ctx.camera, world))
            continue;
        if (!rect->GetRect().Contains(rect->InverseTransformPoint(world).xy())) continue;
        if (!graphic->Raycast(ctx.point, ctx.camera)) continue;
        Hit hit;
        hit.result.gameObject = ObjectRef<GameObject>(&go);
        hit.result.eventCamera = ObjectRef<Camera>(const_cast<Camera*>(ctx.camera));
        hit.result.depth = depth;
        hit.result.sortingLayer = layer;
        hit.result.sortingOrder = order;
        hit.result.worldPosition = world;
        hit.result.screenPosition = ctx.point;
        hit.result.distance =
            ctx.camera ? Vector3::Distance(ctx.camera->transform()->Position(), world) : 0.0f;
        hit.tier = ctx.tier;
        hit.cameraDepth = ctx.cameraDepth;
        hit.layer = layer;
        hit.order = order;
        hit.depth = depth;
        ctx.hits->push_back(std::move(hit));
    }
    Transform* t = go.transform();
    for (int i = 0; i < t->ChildCount(); ++i)
        Visit(*t->GetChild(i)->gameObject(), ctx, layer, order, blocks);
}

// True when `a` is drawn above `b`.
bool Above(const Hit& a, const Hit& b) {
    if (a.tier != b.tier) return a.tier > b.tier;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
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
        const Camera* camera = canvas->eventCamera();
        if (camera && !camera->pixelRect().Contains(screenPoint)) continue;
        bool overlay = canvas->renderMode == RenderMode::ScreenSpaceOverlay ||
                       (canvas->renderMode == RenderMode::ScreenSpaceCamera && !camera);
        ctx.camera = camera;
        ctx.root = canvas->gameObject();
        ctx.tier = overlay ? 1 : 0;
        ctx.cameraDepth = camera ? camera->depth : 0.0f;
        bool blocks = CanvasGroup::AllowsRaycasts(canvas->gameObject());
        // The root's own groups were folded into `blocks`; Visit applies them again harmlessly.
        Visit(*canvas->gameObject(), ctx, SortingLayer::GetLayerValueFromName(canvas->sortingLayerName),
              canvas->sortingOrder, blocks);
    }
    std::stable_sort(hits.begin(), hits.end(), Above);
    results.reserve(hits.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        hits[i].result.index = static_cast<int>(i);
        results.push_back(std::move(hits[i].result));
    }
}

}  // namespace Engine::Detail
