/*
 * Turns the scene into triangle lists for the RenderDevice. DrawScreen draws the active cameras
 * that have no target texture by depth, then the overlay canvases, then the native overlay views;
 * DrawCamera draws a single camera. Both collect canvases and renderers as items and sort them; a
 * canvas is then walked from its object downwards, handing placement, clip and group alpha to the
 * children, while a renderer is drawn by itself. UI shapes are built in the units of their
 * rectangle and mapped onto its four screen corners. The vertex, index, mesh and item buffers are
 * members reused from draw to draw, so each draw must be handed to the device before the next one
 * fills them.
 */
#include "Render/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "Assets/Material.h"
#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Render/TextRenderer.h"
#include "Text/Utf8.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Mask.h"
#include "UI/MeshRenderer.h"
#include "UI/NativeOverlay.h"
#include "UI/Outline.h"
#include "UI/ParticleSystem.h"
#include "UI/ParticleSystemRenderer.h"
#include "UI/RawImage.h"
#include "UI/RectMask2D.h"
#include "UI/Renderer.h"
#include "UI/Shadow.h"
#include "UI/SpriteRenderer.h"
#include "UI/Text.h"

namespace Engine {
namespace {

// A material without a shader blends as Alpha, and so does a missing material in BlendOf.
BlendMode BlendOfMaterial(const Material& material) {
    return material.GetShader() ? material.GetShader()->GetBlendMode() : BlendMode::Alpha;
}

BlendMode BlendOf(const std::shared_ptr<Material>& material) {
    return material ? BlendOfMaterial(*material) : BlendMode::Alpha;
}

// Turns the sprite's pixel rectangle into texture fractions: 32x32 pixels at (64, 0) in a 128x64
// texture give {0.5, 0, 0.25, 0.5}. Without a usable texture the full range is returned, which
// also avoids dividing by zero.
Rect SpriteUv(const Sprite& sprite) {
    const auto& tex = sprite.Texture();
    if (!tex || tex->Width() <= 0 || tex->Height() <= 0) return {0, 0, 1, 1};
    const Rect r = sprite.Rect();
    const auto w = static_cast<float>(tex->Width());
    const auto h = static_cast<float>(tex->Height());
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

// The part of `rect` that keeps the sprite's aspect, placed by the pivot.
Rect PreserveAspect(Rect rect, Vector2 spriteSize, Vector2 pivot) {
    // Both ratios below divide by these heights; without a proper size the rectangle is left as it
    // is.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width / rect.height;
    // The sprite is wider in shape than the rectangle, so the height shrinks. A 200x100 sprite in
    // a 100x100 rectangle gets height 50, and a pivot y of 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        const float h = rect.width / spriteRatio;
        rect.y += (rect.height - h) * pivot.y;
        rect.height = h;
    } else {
        // Here the width shrinks instead: a 50x100 sprite in 100x100 gets width 50, and a pivot x
        // of 0 keeps it at the left edge.
        const float w = rect.height * spriteRatio;
        rect.x += (rect.width - w) * pivot.x;
        rect.width = w;
    }
    return rect;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// An empty first clip means "no limit", so the result is then just the second rectangle.
std::optional<PixelRect> Intersect(const std::optional<PixelRect>& a, const PixelRect& b) {
    return a ? a->Intersect(b) : b;
}

// Tests that the left edge is vertical and the top edge level, within a hundredth of a pixel. A
// half turn passes, a quarter turn does not.
bool IsAxisAligned(const std::array<Vector2, 4>& c) {
    return std::abs(c[0].x - c[1].x) < 0.01f && std::abs(c[1].y - c[2].y) < 0.01f;
}

}  // namespace

// Without a camera, world coordinates are taken as screen pixels; that is how overlay canvases are
// drawn.
Vector2 SceneDrawer::ToScreen(Vector3 world, const Camera* camera) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Corners come in the order bottom left, top left, top right, bottom right, and EmitMesh, DrawText
// and IsAxisAligned rely on it. The inset is left, bottom, right, top in the rectangle's own
// units, applied before the transform, so it turns and scales with the object.
SceneDrawer::Corners SceneDrawer::ScreenCorners(const Placement& p, const Camera* camera, Vector4 inset) {
    const Rect r = p.rect;
    const Rect in =
        Rect::MinMax(r.xMin() + inset.x, r.yMin() + inset.y, r.xMax() - inset.z, r.yMax() - inset.w);
    return {ToScreen(p.TransformPoint({in.xMin(), in.yMin(), 0}), camera),
            ToScreen(p.TransformPoint({in.xMin(), in.yMax(), 0}), camera),
            ToScreen(p.TransformPoint({in.xMax(), in.yMax(), 0}), camera),
            ToScreen(p.TransformPoint({in.xMax(), in.yMin(), 0}), camera)};
}

// The upright box around the corners, whatever their rotation. Edges are rounded rather than the
// size, so neighbours sharing an edge meet without a gap: 0.4 to 10.6 becomes x 0, width 11, and
// 10.6 to 20.2 becomes x 11, width 9.
PixelRect SceneDrawer::Bounds(const Corners& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const int ix0 = static_cast<int>(std::lround(x0));
    const int iy0 = static_cast<int>(std::lround(y0));
    return {ix0, iy0, static_cast<int>(std::lround(x1)) - ix0, static_cast<int>(std::lround(y1)) - iy0};
}

// Adds the root canvas and those nested canvases that sort themselves. Walk stops at exactly such
// canvases, so they are drawn through their own item and not a second time with the canvas above.
// The sequence runs on across calls to keep ties in list order.
void SceneDrawer::AddCanvasItems(std::vector<Item>& items, std::size_t rootIndex,
                                 std::uint64_t& sequence) const {
    Canvas* root = _lists.roots[rootIndex];
    items.push_back(
        {root->EffectiveSortingLayerValue(), root->EffectiveSortingOrder(), sequence++, root, nullptr});
    for (Canvas* nested : _lists.nested[rootIndex]) {
        // Tested on each draw because the cached list follows the tree's structure, not these
        // settings.
        if (nested == root || !nested->IsActiveAndEnabled() || !nested->overrideSorting) continue;
        items.push_back({nested->EffectiveSortingLayerValue(), nested->EffectiveSortingOrder(), sequence++,
                         nested, nullptr});
    }
}

void SceneDrawer::RefreshLists() {
    // Which canvases, cameras and renderers exist changes only with the tree's structure; their
    // settings (sorting, render mode, depth) are read as they are drawn.
    const std::uint64_t structure = GameObject::StructureVersion();
    // The valid flag is needed besides the version: lists that were never filled must not pass as
    // current because the numbers happen to match.
    if (_lists.valid && _lists.structure == structure) return;
    _lists.roots = Canvas::RootCanvases();
    // Kept parallel to the roots: nested[i] holds the canvases found under roots[i], and
    // AddCanvasItems uses one index for both.
    _lists.nested.resize(_lists.roots.size());
    for (std::size_t i = 0; i < _lists.roots.size(); ++i)
        _lists.nested[i] = _lists.roots[i]->GetGameObject()->GetComponentsInChildren<Canvas>();
    _lists.cameras = Camera::AllCameras();
    _lists.renderers = Renderer::EnabledRenderers();
    _lists.structure = structure;
    _lists.valid = true;
}

// Later steps cover earlier ones, so the order here is the stacking order: cameras, overlay
// canvases, native views.
void SceneDrawer::DrawScreen() {
    _drawn = 0;
    RefreshLists();
    auto& cameras = _cameras;
    cameras.clear();
    // Cameras with a target texture are left out; they do not draw to the screen.
    for (Camera* c : _lists.cameras)
        if (!c->targetTexture && c->GetGameObject()->ActiveInHierarchy()) cameras.push_back(c);
    // By depth, keeping the list's order among equals (an insertion sort: a handful of cameras).
    for (std::size_t i = 1; i < cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
            std::swap(cameras[j], cameras[j - 1]);
    // Gives parts of the screen that no camera covers or clears a defined colour, opaque black.
    _device.Clear(Color{0, 0, 0, 1}, {0, 0, _device.Width(), _device.Height()});
    for (Camera* camera : cameras)
        DrawCameraItems(*camera);

    auto& overlay = _overlayItems;
    overlay.clear();
    std::uint64_t sequence = 0;
    for (std::size_t i = 0; i < _lists.roots.size(); ++i) {
        const Canvas* root = _lists.roots[i];
        // A camera-space canvas without a camera is treated as an overlay. DrawCameraItems
        // compares the canvas's camera with its own, so such a canvas would otherwise not be drawn
        // at all.
        const bool overlayMode =
            root->renderMode == RenderMode::ScreenSpaceOverlay ||
            (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera.Get());
        if (overlayMode) AddCanvasItems(overlay, i, sequence);
    }
    DrawItems(overlay, nullptr);
    for (const NativeOverlayView* view : NativeOverlay::Visible())
        DrawNativeView(*view);
    // Drawing leaves the last clip set on the device; it is lifted so that it does not limit
    // whatever is drawn next.
    _device.SetClip(std::nullopt);
}

// Draws a flat rectangle, with no texture, inside the clip the caller has set. Empty or fully
// transparent rectangles produce no draw call.
void SceneDrawer::FillRect(const PixelRect& rect, Color color) {
    if (rect.Empty() || color.a <= 0.0f) return;
    const auto x0 = static_cast<float>(rect.x), y0 = static_cast<float>(rect.y);
    const auto x1 = static_cast<float>(rect.x + rect.width), y1 = static_cast<float>(rect.y + rect.height);
    _vertices = {{{x0, y0}, {0, 0}, color},
                 {{x0, y1}, {0, 1}, color},
                 {{x1, y1}, {1, 1}, color},
                 {{x1, y0}, {1, 0}, color}};
    // Two triangles sharing the diagonal from bottom left to top right.
    _indices = {0, 1, 2, 0, 2, 3};
    _device.DrawTriangles(nullptr, _vertices, _indices, BlendMode::Alpha);
}

// Draws a page-like view: a background, text blocks stacked from the top down, and a progress bar.
// The view is given as margins from the screen edges, with y pointing up: on a 1000x800 screen,
// margins of 10 left and right, 50 top and 0 bottom give a 980x750 area at (10, 0).
void SceneDrawer::DrawNativeView(const NativeOverlayView& view) {
    const PixelRect area{view.left, view.bottom, _device.Width() - view.left - view.right,
                         _device.Height() - view.top - view.bottom};
    // Used for the clip alone. Layout keeps the full area, so lines break in the same places when
    // the view hangs over the screen's edge.
    const PixelRect shown = area.Intersect({0, 0, _device.Width(), _device.Height()});
    if (shown.Empty()) return;
    _device.SetClip(shown);
    FillRect(area, view.background);
    // Upper edge of the next block; it moves down by each block's height, and the loop ends once
    // it reaches the bottom of the area.
    int top = area.y + area.height;
    for (const NativeOverlayBlock& block : view.blocks) {
        if (top <= area.y) break;
        const int lineHeight = static_cast<int>(std::lround(static_cast<float>(block.fontSize) * 1.3f));
        const float width = static_cast<float>(area.width - 2 * block.padding);
        // Broken at line feeds, then wherever the next character would pass the width: page
        // text is mostly Japanese, which breaks between any two characters.
        std::vector<std::string> lines(1);
        float lineWidth = 0.0f;
        for (std::size_t at = 0; at < block.text.size();) {
            const std::size_t start = at;
            // Moves "at" past one character, which is what drives the loop. The bytes from start
            // to at are then appended together, so a multi-byte character is not split.
            const char32_t cp = Utf8::NextCodePoint(block.text, at);
            if (cp == U'\n') {
                lines.emplace_back();
                lineWidth = 0.0f;
                continue;
            }
            // Without a text renderer advances count as 0: lines then break at line feeds alone,
            // and the block still gets its height and background.
            const float advance = _text ? _text->Advance(cp, block.fontSize, block.bold) : 0.0f;
            // With a width of 50 and advances of 20, the third character would reach 60 and starts
            // a new line. A character wider than the whole width stays on the line if that is
            // empty, so no blank lines appear before it.
            if (lineWidth + advance > width && !lines.back().empty()) {
                lines.emplace_back();
                lineWidth = 0.0f;
            }
            lines.back().append(block.text, start, at - start);
            lineWidth += advance;
        }
        // Empty text still counts as one line. With padding 8 and two lines of 26 the block is 16
        // + 52 = 68 pixels high.
        const int height = 2 * block.padding + lineHeight * static_cast<int>(lines.size());
        FillRect({area.x, top - height, area.width, height}, block.background);
        int lineTop = top - block.padding;
        for (const std::string& line : lines) {
            if (lineTop <= area.y) break;  // below the view: clipped anyway
            if (_text && !line.empty()) {
                const TextRenderer::Run& run = _text->Get(line, block.fontSize, block.bold, false);
                if (run.texture) {
                    const float x0 = static_cast<float>(area.x + block.padding);
                    // Centres the run in its line: a 20 pixel run in a 26 pixel line starts 3
                    // pixels below the line's top.
                    const float y1 =
                        static_cast<float>(lineTop) - static_cast<float>(lineHeight - run.height) * 0.5f;
                    const float x1 = x0 + static_cast<float>(run.width);
                    const float y0 = y1 - static_cast<float>(run.height);
                    _vertices = {{{x0, y0}, {0, 0}, block.color},
                                 {{x0, y1}, {0, 1}, block.color},
                                 {{x1, y1}, {1, 1}, block.color},
                                 {{x1, y0}, {1, 0}, block.color}};
                    _indices = {0, 1, 2, 0, 2, 3};
                    _device.DrawTriangles(run.texture, _vertices, _indices, BlendMode::Alpha);
                }
            }
            // Moves down even when nothing was drawn, so empty lines keep their space.
            lineTop -= lineHeight;
        }
        top -= height;
    }
    // Drawn after the blocks so that it lies over them, along the top 3 pixels of the area. At
    // progress 0.25 a 400 pixel wide view gets a 100 pixel bar; values above 1 count as full.
    if (view.progress > 0.0f) {
        const int barWidth = static_cast<int>(static_cast<float>(area.width) * std::min(view.progress, 1.0f));
        FillRect({area.x, area.y + area.height - 3, barWidth, 3}, Color{0.2f, 0.5f, 1.0f, 1.0f});
    }
    ++_drawn;
}

// Can be called outside DrawScreen, so it refreshes the lists itself and lifts the clip when done.
// It resets the count of drawn things as well.
void SceneDrawer::DrawCamera(Camera& camera) {
    _drawn = 0;
    RefreshLists();
    DrawCameraItems(camera);
    _device.SetClip(std::nullopt);
}

// Shared by DrawScreen and DrawCamera. It clears the camera's area if asked to, gathers what this
// camera shows, and draws it sorted.
void SceneDrawer::DrawCameraItems(Camera& camera) {
    const Rect view = camera.PixelRect();
    const PixelRect area{static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                         static_cast<int>(std::lround(view.width)),
                         static_cast<int>(std::lround(view.height))};
    // Skybox is cleared with the plain background colour too. With other flags the picture drawn
    // so far stays, so this camera draws over the ones before it.
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
        Color bg = camera.backgroundColor;
        bg.a = camera.targetTexture ? bg.a : 1.0f;  // the screen has no alpha
        _device.Clear(bg, area);
    }
    auto& items = _cameraItems;
    items.clear();
    std::uint64_t sequence = 0;
    for (Renderer* r : _lists.renderers) {
        // Activity and layer are checked per draw; the cached list does not depend on the camera.
        if (!r->GetGameObject()->ActiveInHierarchy() || !camera.SeesLayer(r->GetGameObject()->Layer()))
            continue;
        items.push_back({r->SortingLayerValue(), r->sortingOrder, sequence++, nullptr, r});
    }
    // Canvases after renderers of the same sorting.
    sequence = 1ull << 32;
    // Canvas sequences start at 2 to the power of 32, far above the renderers' numbers, so a
    // renderer with the same layer and order is drawn first and ends up beneath the canvas.
    for (std::size_t i = 0; i < _lists.roots.size(); ++i) {
        const Canvas* root = _lists.roots[i];
        // A camera-space canvas belongs to exactly one camera and its layer is not asked about; a
        // world-space canvas shows in every camera that sees its layer.
        const bool cameraMode =
            root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera.Get() == &camera;
        const bool worldMode =
            root->renderMode == RenderMode::WorldSpace && camera.SeesLayer(root->GetGameObject()->Layer());
        if (cameraMode || worldMode) AddCanvasItems(items, i, sequence);
    }
    // A starting clip for the items; canvases and renderers set their own as they draw.
    _device.SetClip(area);
    DrawItems(items, &camera);
}

// An item holds either a canvas or a renderer. Without a camera renderers are passed over, as they
// need one to be placed on the screen.
void SceneDrawer::DrawItems(std::vector<Item>& items, Camera* camera) {
    // Sequences are unique: the order is total, and std::sort needs no buffer.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Layer decides first, then order within the layer, then the sequence: layer 0 with order
        // 100 is still drawn before layer 1 with order 0.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const Item& item : items) {
        if (item.canvas)
            DrawCanvas(*item.canvas, camera);
        else if (camera)
            DrawRenderer(*item.renderer, *camera);
    }
}

// Prepares what Walk normally gets from the parent: placement, clip, canvas and group alpha. This
// is needed because a nested canvas with its own sorting starts here and not in the walk of the
// canvas above it.
void SceneDrawer::DrawCanvas(Canvas& canvas, Camera* camera) {
    // Stays empty for overlays, meaning no clip. With a camera the clip starts as its view; masks
    // above the canvas are not gathered here.
    std::optional<PixelRect> clip;
    if (camera) {
        const Rect view = camera->PixelRect();
        clip =
            PixelRect{static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                      static_cast<int>(std::lround(view.width)), static_cast<int>(std::lround(view.height))};
    }
    const Transform* parent = canvas.GetTransform()->Parent();
    const Placement above = parent ? parent->GetPlacement() : Placement{};
    // The groups above a canvas count for it (a popup's canvas under a fading root).
    const float groupAlpha = parent ? CanvasGroup::GroupAlpha(parent->GetGameObject()) : 1.0f;
    // The true marks this object as the start of the walk, so that the canvas's own
    // overrideSorting does not end it at once.
    Walk(canvas.GetGameObject(), parent ? &above : nullptr, true, camera, clip, {&canvas, groupAlpha});
}

// Goes through the tree depth first: an object's graphic is drawn before its children, and later
// siblings cover earlier ones. Each object's components are read in one pass, before anything is
// drawn, since a canvas, group or mask among them changes how the object or its children are
// shown.
void SceneDrawer::Walk(GameObject* go, const Placement* parent, bool batchRoot, Camera* camera,
                       const std::optional<PixelRect>& clip, Above above) {
    if (!go->ActiveInHierarchy()) return;
    const Placement placement = go->GetTransform()->PlacedUnder(parent);
    Graphic* graphic = nullptr;
    bool drawGraphic = true;
    // Kept apart from clip because a mask on this object limits its children, not its own graphic.
    std::optional<PixelRect> childClip = clip;
    auto* rt = go->GetTransform()->AsRect();
    // As CanvasGroup::GroupAlpha and Canvas::FindCanvasFor find them, one object at a time.
    const Canvas* ownCanvas = nullptr;
    float ownAlpha = 1.0f;
    bool ignoreAbove = false;
    for (const auto& component : go->Components()) {
        // Components already marked for destruction must no longer draw, mask or fade.
        if (component->IsDestroyPending()) continue;
        UIBehaviour* ui = Detail::AsUIBehaviour(component.get());
        if (!ui) continue;
        switch (ui->Kind()) {
            case UIBehaviour::KIND_CANVAS: {
                auto* canvas = static_cast<Canvas*>(ui);
                // A nested canvas that sorts itself has its own item, and a disabled one hides
                // everything below it. Leaving here also skips the object's own graphic, as
                // drawing comes after this loop.
                if (!batchRoot && (!canvas->Enabled() || canvas->overrideSorting)) return;
                if (!ownCanvas && canvas->Enabled()) ownCanvas = canvas;
                break;
            }
            case UIBehaviour::KIND_CANVAS_GROUP:
                if (ui->Enabled()) {
                    auto* group = static_cast<CanvasGroup*>(ui);
                    // Several enabled groups on one object multiply; a single one that ignores its
                    // parents is enough to drop the alpha from above.
                    ownAlpha *= group->alpha;
                    ignoreAbove = ignoreAbove || group->ignoreParentGroups;
                }
                break;
            case UIBehaviour::KIND_GRAPHIC:
                // The first graphic on the object counts; further ones are not drawn.
                if (!graphic) graphic = static_cast<Graphic*>(ui);
                break;
            case UIBehaviour::KIND_RECT_MASK:
                // Masks clip to upright boxes, so a rotated mask clips to the box around it.
                // Nested masks narrow the clip step by step.
                if (ui->Enabled() && rt)
                    childClip = Intersect(
                        childClip,
                        Bounds(ScreenCorners(placement, camera, static_cast<RectMask2D*>(ui)->padding)));
                break;
            case UIBehaviour::KIND_MASK: {
                auto* mask = static_cast<Mask*>(ui);
                if (mask->MaskEnabled() && rt) {
                    childClip = Intersect(childClip, Bounds(ScreenCorners(placement, camera)));
                    // Hides the mask's own picture if asked, while the children stay clipped to
                    // it.
                    drawGraphic = mask->showMaskGraphic;
                }
                break;
            }
            default:
                break;
        }
    }
    // With 0.5 from above and 0.8 here, children get 0.4, or 0.8 when parent groups are ignored.
    // The nearest enabled canvas replaces the one handed down.
    const Above here{ownCanvas ? ownCanvas : above.canvas,
                     (ignoreAbove ? 1.0f : above.groupAlpha) * ownAlpha};
    if (graphic && drawGraphic && graphic->Enabled() && rt) {
        // A graphic that is not maskable ignores the masks above it but not the camera's view.
        std::optional<PixelRect> own = graphic->maskable ? clip : std::nullopt;
        if (camera && !graphic->maskable) {
            const Rect view = camera->PixelRect();
            own = PixelRect{static_cast<int>(view.x), static_cast<int>(view.y), static_cast<int>(view.width),
                            static_cast<int>(view.height)};
        }
        DrawGraphic(*graphic, placement, ScreenCorners(placement, camera), camera, own, here);
    }
    // Ends the walk for all children, including graphics that are not maskable. Nested canvases
    // with their own sorting are not affected, as they are drawn from their own item.
    if (childClip && childClip->Empty()) return;
    Transform* t = go->GetTransform();
    const int count = t->ChildCount();
    // Children are placed relative to the placement worked out above, so each level's transform is
    // computed once per walk.
    for (int i = 0; i < count; ++i)
        Walk(t->GetChild(i)->GetGameObject(), &placement, false, camera, childClip, here);
}

// Fills the mesh in the rectangle's units with texture fractions for the image's type. Returns
// false when no triangles came out, and DrawGraphic then draws nothing, shadows included.
bool SceneDrawer::BuildImage(const Image& image, const Canvas* canvas, Rect rect, UIMesh& mesh) const {
    const Sprite* sprite = image.ActiveSprite().get();
    const Rect uv = sprite ? SpriteUv(*sprite) : Rect{0, 0, 1, 1};
    const Vector2 spriteSize = sprite ? Vector2{sprite->Rect().width, sprite->Rect().height} : Vector2{};
    // Converts sprite pixels to rectangle units for borders and tiles; at 2, a 16 pixel border is
    // 8 units wide.
    const float ppu = image.PixelsPerUnit(canvas) * image.pixelsPerUnitMultiplier;
    const Vector2 pivot = image.GetRectTransform()->Pivot();
    switch (image.type) {
        case Image::Type::Simple:
            ImageMesh::Simple(
                mesh, image.preserveAspect && sprite ? PreserveAspect(rect, spriteSize, pivot) : rect, uv);
            break;
        case Image::Type::Sliced: {
            const Vector4 border = sprite ? sprite->Border() : Vector4{};
            const bool hasBorder = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
            // Without a border there is nothing to slice, and a scale of 0 or less cannot be
            // divided by, so the image is simply stretched.
            if (!sprite || !hasBorder || ppu <= 0.0f) {
                ImageMesh::Simple(mesh, rect, uv);
                break;
            }
            const auto& tex = sprite->Texture();
            const float tw = static_cast<float>(tex->Width());
            const float th = static_cast<float>(tex->Height());
            // Borders are passed twice, as sizes in the rectangle and as texture fractions. With 2
            // pixels per unit, a 16 pixel border on a 64 pixel wide texture is 8 units and 0.25.
            ImageMesh::Sliced(mesh, rect, uv,
                              {border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu},
                              {border.x / tw, border.y / th, border.z / tw, border.w / th}, image.fillCenter);
            break;
        }
        case Image::Type::Tiled: {
            if (!sprite || ppu <= 0.0f) {
                ImageMesh::Simple(mesh, rect, uv);
                break;
            }
            const Vector4 b = sprite->Border();
            const auto& tex = sprite->Texture();
            const float tw = static_cast<float>(tex->Width());
            const float th = static_cast<float>(tex->Height());
            // One tile is the sprite's size in units: 64 pixels at 2 pixels per unit make a 32
            // unit tile. Unlike the sliced type, tiling works without a border.
            ImageMesh::Tiled(mesh, rect, uv, {spriteSize.x / ppu, spriteSize.y / ppu},
                             {b.x / ppu, b.y / ppu, b.z / ppu, b.w / ppu},
                             {b.x / tw, b.y / th, b.z / tw, b.w / th}, image.fillCenter);
            break;
        }
        case Image::Type::Filled:
            ImageMesh::Filled(
                mesh, image.preserveAspect && sprite ? PreserveAspect(rect, spriteSize, pivot) : rect, uv,
                image.fillMethod, image.fillOrigin, image.fillClockwise, image.FillAmount());
            break;
    }
    return !mesh.indices.empty();
}

// Picks the way to draw by the graphic's kind: its own mesh, text, image or raw image. Other kinds
// draw nothing.
void SceneDrawer::DrawGraphic(Graphic& graphic, const Placement& placement, const Corners& corners,
                              const Camera* camera, const std::optional<PixelRect>& clip, const Above& here) {
    // Comes before the size and off-screen tests because the mesh's vertices are not tied to the
    // rectangle.
    if (const Mesh* mesh = graphic.CanvasMesh())
        return DrawCanvasMesh(graphic, placement, *mesh, camera, clip, here.groupAlpha);
    const Rect rect = placement.rect;
    // EmitMesh and DrawText divide by the rectangle's size, so an empty one has to stop here.
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    if (clip && clip->Empty()) return;
    // Off screen: nothing to draw. A box rounded to zero width may still touch pixels.
    const PixelRect box = Bounds(corners);
    if (box.width > 0 && box.height > 0 && box.Intersect({0, 0, _device.Width(), _device.Height()}).Empty())
        return;
    if (auto* text = Detail::KnownCast<Text>(&graphic))
        return DrawText(*text, rect, corners, clip, here.groupAlpha);

    _mesh.Clear();
    SDL_Texture* texture = nullptr;
    if (auto* image = Detail::KnownCast<Image>(&graphic)) {
        if (!BuildImage(*image, here.canvas, rect, _mesh)) return;
        // An image without a sprite keeps a null texture and is drawn as a plain coloured shape.
        if (const auto& sprite = image->ActiveSprite()) texture = _device.TextureFor(sprite->Texture());
    } else if (auto* raw = Detail::KnownCast<RawImage>(&graphic)) {
        _mesh.AddQuad(rect, raw->uvRect);
        texture = _device.TextureFor(raw->texture);
        // A texture that cannot be drawn shows as nothing rather than as a flat rectangle.
        if (raw->texture && !texture) return;
    } else {
        return;
    }
    Color color = graphic.TintedColor();
    color.a *= here.groupAlpha;
    // Checked before the effects: a fully faded graphic casts no shadow either.
    if (color.a <= 0.0f) return;
    const BlendMode blend = BlendOf(graphic.material);
    // Sets or lifts the clip, so that none is left over from the graphic drawn before.
    _device.SetClip(clip);
    // Effects are emitted before the graphic and so lie beneath it, in the order of the
    // components.
    for (const auto& component : graphic.GetGameObject()->Components()) {
        auto* shadow = Detail::KnownCast<Shadow>(component.get());
        if (!shadow || !shadow->IsActiveAndEnabled()) continue;
        Color effect = shadow->effectColor;
        // A shadow with alpha 0.5 on a graphic faded to 0.5 is drawn at 0.25, so it fades out
        // together with the graphic.
        if (shadow->useGraphicAlpha) effect.a *= color.a;
        const Vector2 d = shadow->effectDistance;
        // An outline is found through the Shadow cast as well, so it has to be told apart here. It
        // draws four copies, one towards each diagonal, instead of one.
        if (Detail::KnownCast<Outline>(shadow)) {
            for (Vector2 o : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
                EmitMesh(_mesh, rect, corners, o, effect, texture, blend);
        } else {
            EmitMesh(_mesh, rect, corners, d, effect, texture, blend);
        }
    }
    EmitMesh(_mesh, rect, corners, {}, color, texture, blend);
    ++_drawn;
}

// Draws a mesh supplied by the graphic, one call per submesh. Vertices go through the placement
// and camera one at a time, since they need not lie in the graphic's rectangle.
void SceneDrawer::DrawCanvasMesh(Graphic& graphic, const Placement& placement, const Mesh& mesh,
                                 const Camera* camera, const std::optional<PixelRect>& clip,
                                 float groupAlpha) {
    if (!mesh.IsValid() || mesh.triangles.empty() || (clip && clip->Empty())) return;
    Color tint = graphic.TintedColor();
    tint.a *= groupAlpha;
    if (tint.a <= 0.0f) return;
    _device.SetClip(clip);
    const auto total = static_cast<std::int32_t>(mesh.triangles.size());
    // Each run with the vertices it uses, indices kept in order: quads stay recognisable.
    auto run = [&](const Material* material, std::int32_t start, std::int32_t count) {
        // Submesh ranges that do not fit in the triangle list are skipped; the others are still
        // drawn.
        if (start < 0 || count <= 0 || start + count > total) return;
        const auto first = mesh.triangles.begin() + start;
        // Copies just the vertices between the lowest and highest index and shifts the indices to
        // match: 8, 9, 10, 8, 10, 11 copies vertices 8 to 11 and becomes 0, 1, 2, 0, 2, 3. Unused
        // vertices inside that span are copied too.
        const auto [lo, hi] = std::minmax_element(first, first + count);
        _vertices.clear();
        _indices.clear();
        for (std::int32_t k = *lo; k <= *hi; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // Vertex colours are optional; without them the whole mesh takes the tint.
            const Color c = mesh.colors.empty() ? tint : Multiply(mesh.colors[i], tint);
            _vertices.push_back(
                {ToScreen(placement.TransformPoint(mesh.vertices[i]), camera), mesh.uv[i], c});
        }
        for (auto it = first; it != first + count; ++it)
            _indices.push_back(*it - *lo);
        const auto& own = graphic.material.Get();
        SDL_Texture* texture = _device.TextureFor(graphic.CanvasMeshTexture(material));
        // The submesh's material decides the blending; without one the graphic's own material
        // does.
        _device.DrawTriangles(texture, _vertices, _indices,
                              material ? BlendOfMaterial(*material) : BlendOf(own));
    };
    // A mesh without submeshes is drawn as one run over all its triangles.
    if (mesh.subMeshes.empty()) run(nullptr, 0, total);
    for (const auto& sub : mesh.subMeshes)
        run(sub.material.get(), sub.start, sub.count);
    ++_drawn;
}

// The camera's pixel rectangle on whole pixels, as the device's clip needs it.
PixelRect SceneDrawer::ViewArea(const Camera& camera) {
    const Rect view = camera.PixelRect();
    return {static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
            static_cast<int>(std::lround(view.width)), static_cast<int>(std::lround(view.height))};
}

// Starts with the camera's view and narrows it by each mask found among the ancestors. Renderers
// are not reached through Walk, so they have to look for their masks themselves. The search begins
// at the parent, so a mask on the renderer's own object does not count.
std::optional<PixelRect> SceneDrawer::RendererClip(const GameObject& go, Camera& camera) const {
    std::optional<PixelRect> clip = ViewArea(camera);
    for (Transform* t = go.GetTransform()->Parent(); t; t = t->Parent()) {
        RectTransform* rt = t->AsRect();
        if (!rt) continue;
        GameObject* holder = t->GetGameObject();
        Vector4 inset{};
        bool masks = false;
        // An active RectMask2D is preferred; a Mask on the same object is then not looked at. Only
        // the RectMask2D has padding.
        if (auto* rect = holder->GetComponent<RectMask2D>(); rect && rect->IsActiveAndEnabled()) {
            masks = true;
            inset = rect->padding;
        } else if (auto* mask = holder->GetComponent<Mask>(); mask && mask->MaskEnabled()) {
            masks = true;
        }
        if (!masks) continue;
        // The mask is placed by its own canvas: on the screen itself, or through its camera.
        const Camera* maskCamera = &camera;
        // A renderer can sit below a canvas drawn differently from itself. Under an overlay
        // canvas, or a camera-space one without a camera, the mask's coordinates are already
        // pixels, so no camera is used; a world-space canvas keeps the camera passed in.
        if (Canvas* canvas = Canvas::FindCanvasFor(holder)) {
            Canvas* root = canvas->RootCanvas();
            if (root && root->renderMode == RenderMode::ScreenSpaceOverlay) maskCamera = nullptr;
            if (root && root->renderMode == RenderMode::ScreenSpaceCamera)
                maskCamera = root->worldCamera.Get() ? root->worldCamera.Get() : nullptr;
        }
        clip = Intersect(clip, Bounds(ScreenCorners(rt->GetPlacement(), maskCamera, inset)));
    }
    return clip;
}

// Maps a mesh built in the rectangle's units onto its screen corners and draws it. Positions
// become fractions of the rectangle and are then laid along its right and up edges, so rotation
// and scale carry over. The rectangle must have a size above zero. The offset is in the same
// units, which makes shadows turn and grow with the graphic.
void SceneDrawer::EmitMesh(const UIMesh& mesh, Rect rect, const Corners& c, Vector2 offset, Color color,
                           SDL_Texture* texture, BlendMode blend, bool snap) {
    _vertices.resize(mesh.vertices.size());
    const Vector2 right = c[3] - c[0];
    const Vector2 up = c[1] - c[0];
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto& v = mesh.vertices[i];
        // With x = 10 and width 100, a vertex at 60 gives 0.5, and an offset of 5 makes it 0.55.
        // If the corners run from 200 to 400 on the screen, it lands at 310.
        const float s = (v.position.x + offset.x - rect.x) / rect.width;
        const float t = (v.position.y + offset.y - rect.y) / rect.height;
        _vertices[i] = {c[0] + right * s + up * t, v.uv, color};
    }
    // Moves the whole mesh by the shift that brings its first vertex onto a pixel: from 10.3 every
    // vertex moves by -0.3. Rounding each vertex separately would change the glyphs' size.
    if (snap && !_vertices.empty()) {
        const Vector2 p = _vertices.front().position;
        const Vector2 shift{std::round(p.x) - p.x, std::round(p.y) - p.y};
        for (auto& v : _vertices)
            v.position += shift;
    }
    _device.DrawTriangles(texture, _vertices, mesh.indices, blend);
}

// Lays out the lines in the rectangle's units, while glyphs are made at their size on the screen.
// Each line is cut into segments of one style, and each segment is drawn as one textured quad with
// its shadows and outline beneath it.
void SceneDrawer::DrawText(Text& text, Rect rect, const Corners& corners,
                           const std::optional<PixelRect>& clip, float groupAlpha) {
    if (!_text) return;
    const Vector2 up = corners[1] - corners[0];
    // A rectangle 50 units high that covers 100 pixels has scale 2. It is taken from the corners,
    // so camera and transform are both included.
    const float scale = std::sqrt(up.x * up.x + up.y * up.y) / rect.height;  // screen pixels per unit
    if (scale <= 0.0f) return;
    Color base = text.TintedColor();
    base.a *= groupAlpha;
    const auto& lines = text.Lines(rect.width);
    const auto& runs = text.Runs();
    if (lines.empty()) return;

    // Lines hold the visible text less line feeds; walk the runs beside them to keep each
    // character's style.
    struct Cursor {
        std::size_t run = 0;
        std::size_t byte = 0;
    } cursor;
    // Copies the next character's bytes into out and returns the run it belongs to, or null at the
    // end. The cursor persists from line to line, so the lines must be visited in order.
    auto nextChar = [&](std::string& out) -> const TextRun* {
        // A loop rather than a single test, so that empty runs are stepped over as well.
        while (cursor.run < runs.size() && cursor.byte >= runs[cursor.run].text.size()) {
            ++cursor.run;
            cursor.byte = 0;
        }
        if (cursor.run >= runs.size()) return nullptr;
        const TextRun& run = runs[cursor.run];
        const std::size_t start = cursor.byte;
        (void)Utf8::NextCodePoint(run.text, cursor.byte);
        out.assign(run.text, start, cursor.byte - start);
        return &run;
    };

    const float lineHeight = TextGenerator::LineHeight(text.fontSize, text.lineSpacing);
    // Glyph runs land on whole pixels when upright: sharp, and the same in every back end.
    const bool snap = IsAxisAligned(corners);
    const bool clipToRect = text.horizontalOverflow == HorizontalWrapMode::Wrap &&
                            text.verticalOverflow == VerticalWrapMode::Truncate && IsAxisAligned(corners);
    std::size_t shown = lines.size();
    if (text.verticalOverflow == VerticalWrapMode::Truncate) {
        // Counts the whole lines that fit. The small addition protects against rounding: 60 / 20
        // may come out just under 3, and floor would then drop the third line.
        shown = static_cast<std::size_t>(std::max(0.0f, std::floor(rect.height / lineHeight + 1e-3f)));
        shown = std::min(shown, lines.size());
        if (shown == 0) return;
    }
    const float total = lineHeight * static_cast<float>(shown);
    // The nine anchors are numbered row by row: 5 gives column 2 and row 1, so right and middle.
    const int anchor = static_cast<int>(text.alignment.Get());
    const int column = anchor % 3;  // 0 left, 1 centre, 2 right
    const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
    // Upper edge of the text block. For a rectangle from 0 to 100 with 40 units of text it is 100
    // for upper, 70 for middle and 40 for lower.
    float top = rect.yMax();
    if (row == 1) top = rect.yMax() - (rect.height - total) * 0.5f;
    if (row == 2) top = rect.yMin() + total;

    std::optional<PixelRect> ownClip = clip;
    // Added to the masks' clip, so the text is cut by both.
    if (clipToRect) ownClip = Intersect(clip, Bounds(corners));
    if (ownClip && ownClip->Empty()) return;
    _device.SetClip(ownClip);

    auto& effects = _effects;
    effects.clear();
    // Gathered once, since every segment of the text gets the same effects.
    for (const auto& component : text.GetGameObject()->Components()) {
        auto* shadow = Detail::KnownCast<Shadow>(component.get());
        if (shadow && shadow->IsActiveAndEnabled()) effects.push_back(shadow);
    }
    std::string& ch = _char;
    // Segments and their strings are kept from frame to frame: no allocation once they fit.
    std::size_t count = 0;
    // Hands out the next kept segment with its old text cleared. Use the reference before the next
    // call, which may grow the list.
    auto add = [&](const TextRun* run, bool tab) -> TextSegment& {
        if (count == _segments.size()) _segments.emplace_back();
        TextSegment& segment = _segments[count++];
        segment.text.clear();
        segment.run = run;
        segment.tab = tab;
        return segment;
    };
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        // Split the line into style runs.
        count = 0;
        std::size_t matched = 0;
        while (matched < line.text.size()) {
            const TextRun* run = nextChar(ch);
            if (!run) break;
            // The character is in the runs but not in this line, so it is passed over. For runs
            // "ab", line feed, "cd", the second line first meets the line feed, skips it and then
            // matches "c".
            if (line.text.compare(matched, ch.size(), ch) != 0) continue;  // a line feed between lines
            matched += ch.size();
            // A tab gets a segment of its own, as it moves the position and has no glyph. Other
            // characters join the last segment unless the run changed or a tab came before.
            if (ch == "\t")
                add(run, true);
            else if (count == 0 || _segments[count - 1].run != run || _segments[count - 1].tab)
                add(run, false).text = ch;
            else
                _segments[count - 1].text += ch;
        }
        if (li >= shown) continue;
        // Upper edge of this line: with top 70 and a line height of 20, the line with index 2
        // starts at 30.
        const float baselineTop = top - lineHeight * static_cast<float>(li);
        float x = rect.xMin();
        if (column == 1) x = rect.center().x - line.width * 0.5f;
        if (column == 2) x = rect.xMax() - line.width;
        for (std::size_t si = 0; si < count; ++si) {
            const TextSegment& seg = _segments[si];
            // A run's own size replaces the text's, while bold and italic add up: either the run
            // or the text's font style can switch them on.
            const int size = seg.run->size.value_or(text.fontSize);
            const bool bold = seg.run->bold || text.fontStyle == FontStyle::Bold ||
                              text.fontStyle == FontStyle::BoldAndItalic;
            const bool italic = seg.run->italic || text.fontStyle == FontStyle::Italic ||
                                text.fontStyle == FontStyle::BoldAndItalic;
            if (seg.tab) {
                const FontStyle style = bold && italic ? FontStyle::BoldAndItalic
                                        : bold         ? FontStyle::Bold
                                        : italic       ? FontStyle::Italic
                                                       : FontStyle::Normal;
                // Measured with the unscaled size, since x is in the rectangle's units.
                x += TextGenerator::Advance(U'\t', size, style);
                continue;
            }
            // At scale 2, font size 20 is rendered at 40 pixels. An 80 pixel wide run is then
            // divided back to 40 units, and EmitMesh brings it to 80 pixels again, so the glyphs
            // are shown close to the size they were made at.
            const int pixelSize = static_cast<int>(std::lround(static_cast<float>(size) * scale));
            const TextRenderer::Run& glyphs = _text->Get(seg.text, pixelSize, bold, italic);
            if (!glyphs.texture) continue;
            const float w = static_cast<float>(glyphs.width) / scale;
            const float h = static_cast<float>(glyphs.height) / scale;
            // Bottom edge of the quad, placed so that the run is centred in the height of its
            // line.
            const float y = baselineTop - (lineHeight - h) * 0.5f - h;
            _mesh.Clear();
            _mesh.AddQuad(Rect{x, y, w, h}, Rect{0, 0, 1, 1});
            // A coloured run replaces the text's own colour but still follows the renderer's. The
            // group alpha is applied separately on the next line because base already contains it.
            Color color = seg.run->color ? Multiply(*seg.run->color, text.RendererColor()) : base;
            if (seg.run->color) color.a *= groupAlpha;
            for (const Shadow* shadow : effects) {
                Color effect = shadow->effectColor;
                if (shadow->useGraphicAlpha) effect.a *= color.a;
                const Vector2 d = shadow->effectDistance;
                if (Detail::KnownCast<Outline>(shadow)) {
                    for (Vector2 o :
                         {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
                        EmitMesh(_mesh, rect, corners, o, effect, glyphs.texture, BlendMode::Alpha, snap);
                } else {
                    EmitMesh(_mesh, rect, corners, d, effect, glyphs.texture, BlendMode::Alpha, snap);
                }
            }
            // The text's own outline adds four copies straight left, right, up and down, where an
            // Outline component uses the diagonals. It fades with the segment's colour.
            if (text.outlineWidth > 0.0f) {
                const float o = text.outlineWidth;
                Color outline = text.outlineColor;
                outline.a *= color.a;
                for (Vector2 d : {Vector2{o, 0}, Vector2{-o, 0}, Vector2{0, o}, Vector2{0, -o}})
                    EmitMesh(_mesh, rect, corners, d, outline, glyphs.texture, BlendMode::Alpha, snap);
            }
            EmitMesh(_mesh, rect, corners, {}, color, glyphs.texture, BlendMode::Alpha, snap);
            // The next segment starts where this one ends; shadows and outlines take no room.
            x += w;
        }
    }
    ++_drawn;
}

// Draws one sprite, mesh or particle system with its own transform and material. Everything is
// gathered into one vertex list and sent in a single call, except meshes with submeshes, which go
// through DrawSubMeshes.
void SceneDrawer::DrawRenderer(Renderer& renderer, Camera& camera) {
    // Set here: the canvas drawn before may have left a mask's clip.
    const std::optional<PixelRect> clip = RendererClip(*renderer.GetGameObject(), camera);
    if (clip && clip->Empty()) return;
    _device.SetClip(clip);
    Transform* t = renderer.GetTransform();
    // Multiplied into sprite, vertex and particle colours; white leaves them unchanged.
    const Color tint = renderer.material ? renderer.material->GetColor() : Color::white();
    const BlendMode blend = BlendOf(renderer.material);
    _vertices.clear();
    _indices.clear();
    SDL_Texture* texture = nullptr;
    // Adds a flat rectangle at the depth of lo, in the renderer's local space. Its indices start
    // at the current vertex count, so many quads can share one draw call.
    auto quad = [&](Vector3 lo, Vector3 hi, Rect uv, Color color) {
        const auto first = static_cast<std::int32_t>(_vertices.size());
        const Vector3 local[4] = {
            {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}};
        const Vector2 uvs[4] = {
            {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
        for (int i = 0; i < 4; ++i)
            _vertices.push_back({ToScreen(t->TransformPoint(local[i]), &camera), uvs[i], color});
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
        if (!sprite->sprite) return;
        Rect uv = SpriteUv(*sprite->sprite);
        // Mirrors by starting at the far edge and running backwards: 0.25 with width 0.5 becomes
        // 0.75 with width -0.5. The shape on the screen stays the same.
        if (sprite->flipX) uv = Rect{uv.xMax(), uv.y, -uv.width, uv.height};
        if (sprite->flipY) uv = Rect{uv.x, uv.yMax(), uv.width, -uv.height};
        const Rect r = sprite->LocalRect();
        texture = _device.TextureFor(sprite->sprite->Texture());
        quad({r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, uv, Multiply(sprite->color, tint));
    } else if (auto* mesh = dynamic_cast<MeshRenderer*>(&renderer)) {
        if (!mesh->mesh.IsValid() || mesh->mesh.triangles.empty()) return;
        // Each submesh can have its own material and so needs its own call; DrawSubMeshes also
        // does the counting.
        if (!mesh->mesh.subMeshes.empty()) return DrawSubMeshes(*mesh, camera);
        if (renderer.material) texture = _device.TextureFor(renderer.material->MainTexture());
        for (std::size_t i = 0; i < mesh->mesh.vertices.size(); ++i) {
            const Color c = mesh->mesh.colors.empty() ? tint : Multiply(mesh->mesh.colors[i], tint);
            _vertices.push_back(
                {ToScreen(t->TransformPoint(mesh->mesh.vertices[i]), &camera), mesh->mesh.uv[i], c});
        }
        // Can be copied unchanged because all vertices were added in their original order.
        _indices = mesh->mesh.triangles;
    } else if (dynamic_cast<ParticleSystemRenderer*>(&renderer)) {
        auto* system = renderer.GetGameObject()->GetComponent<ParticleSystem>();
        if (!system) return;
        if (renderer.material) texture = _device.TextureFor(renderer.material->MainTexture());
        // Each living particle becomes a square around its position, size units wide: size 2
        // reaches 1 unit to each side. The squares lie in the renderer's local plane and are not
        // turned towards the camera.
        for (const auto* p : system->AliveParticles()) {
            const float half = p->size * 0.5f;
            quad({p->position.x - half, p->position.y - half, p->position.z},
                 {p->position.x + half, p->position.y + half, p->position.z}, {0, 0, 1, 1},
                 Multiply(p->color, tint));
        }
    } else {
        return;
    }
    _device.DrawTriangles(texture, _vertices, _indices, blend);
    ++_drawn;
}

// Relies on the clip already set by DrawRenderer. All submeshes together count as one drawn thing.
void SceneDrawer::DrawSubMeshes(MeshRenderer& renderer, Camera& camera) {
    Transform* t = renderer.GetTransform();
    const auto& mesh = renderer.mesh;
    const auto total = static_cast<std::int32_t>(mesh.triangles.size());
    for (const auto& sub : mesh.subMeshes) {
        // A range outside the triangle list is skipped so that the loop below does not read past
        // its end.
        if (sub.start < 0 || sub.count <= 0 || sub.start + sub.count > total) continue;
        // The submesh's material comes first, then the renderer's. With neither, the part is drawn
        // white and without a texture.
        const auto& material = sub.material ? sub.material : renderer.material.Get();
        const Color tint = material ? material->GetColor() : Color::white();
        SDL_Texture* texture = material ? _device.TextureFor(material->MainTexture()) : nullptr;
        _vertices.clear();
        _indices.clear();
        for (std::int32_t i = sub.start; i < sub.start + sub.count; ++i) {
            const auto v = mesh.triangles[static_cast<std::size_t>(i)];
            const auto k = static_cast<std::size_t>(v);
            const Color c = mesh.colors.empty() ? tint : Multiply(mesh.colors[k], tint);
            // Each index gets its own copy of the vertex, so the new indices simply count up: 0,
            // 2, 1 becomes 0, 1, 2 with the vertices stored in that order. Vertices shared by
            // triangles are repeated.
            _indices.push_back(static_cast<std::int32_t>(_vertices.size()));
            _vertices.push_back({ToScreen(t->TransformPoint(mesh.vertices[k]), &camera), mesh.uv[k], c});
        }
        _device.DrawTriangles(texture, _vertices, _indices, BlendOf(material));
    }
    ++_drawn;
}

}  // namespace Engine
