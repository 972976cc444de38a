#pragma once

#include <cstdint>
#include <vector>

#include "Math/Rect.h"
#include "Math/Vector.h"
#include "UI/Image.h"

namespace Engine {

// Triangles in a graphic's local rectangle space (y up) with texture coordinates (v up, 0 at the
// texture's bottom row). The renderer places them on screen through the graphic's corners.
struct UIMesh {
    struct Vertex {
        Vector2 position;
        Vector2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<std::int32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // An axis-aligned quad; nothing for an empty one.
    void AddQuad(Rect position, Rect uv);
    // A triangle fan around vertices[first]: first, first+1, first+2 ... (convex polygons).
    void AddFan(std::int32_t first);
};

// The shapes of an image. `rect` is where it draws, `uv` the sprite's part of its texture.
namespace ImageMesh {

void Simple(UIMesh& mesh, Rect rect, Rect uv);
// `border` and `uvBorder`: left, bottom, right, top (x, y, z, w) in local units and in uv. Borders
// wider than the rect shrink in proportion so they meet.
void Sliced(UIMesh& mesh, Rect rect, Rect uv, Vector4 border, Vector4 uvBorder, bool fillCenter);
// Whole tiles of `tileSize` from the bottom-left; the last row and column are cut. With a border
// (as Sliced) the corners stay, the edges tile along their length and the centre tiles both ways.
void Tiled(UIMesh& mesh, Rect rect, Rect uv, Vector2 tileSize, Vector4 border = {}, Vector4 uvBorder = {},
           bool fillCenter = true);
// The filled part. Angles of the radial methods are measured in the rect's normalised square,
// as on the engine's images. Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial 90 the corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; radial 180 the
// edge 0 bottom, 1 left, 2 top, 3 right; radial 360 the start 0 bottom, 1 right, 2 top, 3 left.
void Filled(UIMesh& mesh, Rect rect, Rect uv, Image::FillMethod method, int origin, bool clockwise,
            float amount);

}  // namespace ImageMesh

}  // namespace Engine
