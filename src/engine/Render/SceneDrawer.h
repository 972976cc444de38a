#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Transform.h"
#include "Math/Color.h"
#include "Math/Vector.h"
#include "Render/RenderDevice.h"
#include "Render/UIMesh.h"

namespace Engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class MeshRenderer;
class Renderer;
class Shadow;
class Text;
class TextRenderer;
struct Mesh;
struct TextRun;
struct NativeOverlayView;

// Draws the scene into a RenderDevice. Draw order:
//  1. cameras (enabled, without a target texture) by ascending depth; each clears by its clear
//     flags, then draws the renderers on layers it sees and the camera-space canvases that name
//     it (and world-space canvases on layers it sees), by sorting layer, then sorting order, then
//     creation order (renderers) and hierarchy order (canvases);
//  2. overlay canvases (and camera-space canvases without a camera) by sorting layer, sorting
//     order, then hierarchy order;
//  3. the visible native views (NativeOverlay), in the order they were made.
// A nested canvas with overrideSorting sorts on its own among its root's kind. Inside a canvas
// objects draw in hierarchy order, parents before children; inactive objects, disabled canvases
// and disabled graphics draw nothing. RectMask2D and Mask clip their subtree to their rectangle
// on screen (a mask's graphic shape is not used).
class SceneDrawer {
public:
    SceneDrawer(RenderDevice& device, TextRenderer* text) : _device(device), _text(text) {}

    void DrawScreen();
    // What one camera sees, into the device's current target (Camera::Render).
    void DrawCamera(Camera& camera);

    // Graphics and renderers drawn by the last call.
    [[nodiscard]] int DrawnCount() const { return _drawn; }

private:
    struct Item {
        int layer = 0;
        int order = 0;
        std::uint64_t sequence = 0;
        Canvas* canvas = nullptr;
        Renderer* renderer = nullptr;
    };
    using Corners = std::array<Vector2, 4>;  // bottom-left, top-left, top-right, bottom-right

    void RefreshLists();
    void DrawCameraItems(Camera& camera);
    void DrawItems(std::vector<Item>& items, Camera* camera);
    void AddCanvasItems(std::vector<Item>& items, std::size_t rootIndex, std::uint64_t& sequence) const;

    void DrawCanvas(Canvas& canvas, Camera* camera);
    using Placement = Transform::Placement;
    // What the walk carries down from the objects above, so no drawn graphic looks up the tree:
    // the nearest enabled canvas and the alpha of the enabled canvas groups.
    struct Above {
        const Canvas* canvas = nullptr;
        float groupAlpha = 1.0f;
    };
    // `parent`: the placement of the object's parent (null for a root).
    void Walk(GameObject* go, const Placement* parent, bool batchRoot, Camera* camera,
              const std::optional<PixelRect>& clip, Above above);
    void DrawGraphic(Graphic& graphic, const Placement& placement, const Corners& corners,
                     const Camera* camera, const std::optional<PixelRect>& clip, const Above& here);
    void DrawCanvasMesh(Graphic& graphic, const Placement& placement, const Mesh& mesh, const Camera* camera,
                        const std::optional<PixelRect>& clip, float groupAlpha);
    // The camera's view cut by the canvas masks above a world object placed inside a canvas.
    [[nodiscard]] std::optional<PixelRect> RendererClip(const GameObject& go, Camera& camera) const;
    [[nodiscard]] static PixelRect ViewArea(const Camera& camera);
    bool BuildImage(const Image& image, const Canvas* canvas, Rect rect, UIMesh& mesh) const;
    void DrawText(Text& text, Rect rect, const Corners& corners, const std::optional<PixelRect>& clip,
                  float groupAlpha);
    void DrawRenderer(Renderer& renderer, Camera& camera);
    void DrawNativeView(const NativeOverlayView& view);
    void FillRect(const PixelRect& rect, Color color);
    void DrawSubMeshes(MeshRenderer& renderer, Camera& camera);

    // The mesh in the rect's local space placed by the rect's screen corners.
    void EmitMesh(const UIMesh& mesh, Rect rect, const Corners& corners, Vector2 offset, Color color,
                  SDL_Texture* texture, BlendMode blend, bool snap = false);
    [[nodiscard]] static Vector2 ToScreen(Vector3 world, const Camera* camera);
    [[nodiscard]] static Corners ScreenCorners(const Placement& placement, const Camera* camera,
                                               Vector4 inset = {});
    [[nodiscard]] static PixelRect Bounds(const Corners& corners);

    RenderDevice& _device;
    TextRenderer* _text;
    UIMesh _mesh;
    std::vector<RenderDevice::Vertex> _vertices;
    std::vector<std::int32_t> _indices;
    int _drawn = 0;
    // What the scene holds to draw, kept while its structure stays the same.
    struct Lists {
        bool valid = false;
        std::uint64_t structure = 0;
        std::vector<Canvas*> roots;
        std::vector<std::vector<Canvas*>> nested;  // each root's canvases, itself included
        std::vector<Camera*> cameras;
        std::vector<Renderer*> renderers;
    };
    Lists _lists;
    std::vector<Camera*> _cameras;
    std::vector<Item> _overlayItems;
    std::vector<Item> _cameraItems;
    // A line of text split by style; kept across frames with their strings' room.
    struct TextSegment {
        std::string text;
        const TextRun* run = nullptr;
        bool tab = false;  // room only: the font has no glyph for it
    };
    std::vector<TextSegment> _segments;
    std::vector<const Shadow*> _effects;
    std::string _char;
};

}  // namespace Engine
