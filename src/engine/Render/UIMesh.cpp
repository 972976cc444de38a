/*
 * Turns a rectangle and its texture area into triangles, appended to what the mesh already holds.
 * Indices are counted from the current number of vertices, so several shapes can share one mesh.
 * Plain, sliced and tiled images are built from quads; a partial fill is either one trimmed quad
 * or a fan swept by angle around a point. When sizes leave no room for a shape it falls back on a
 * simpler one: tiling becomes slicing or a single stretched quad. Where a piece is cut short, its
 * uv is cut by the same fraction, so the picture is cropped and not squeezed.
 */
#include "Render/UIMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

void UIMesh::AddQuad(Rect p, Rect uv) {
    // Callers rely on this test: a zero border or a used-up middle gives cells of no width or
    // height, which simply add nothing.
    if (p.width <= 0.0f || p.height <= 0.0f) return;
    const auto first = static_cast<std::int32_t>(vertices.size());
    vertices.push_back({{p.xMin(), p.yMin()}, {uv.xMin(), uv.yMin()}});
    vertices.push_back({{p.xMin(), p.yMax()}, {uv.xMin(), uv.yMax()}});
    vertices.push_back({{p.xMax(), p.yMax()}, {uv.xMax(), uv.yMax()}});
    vertices.push_back({{p.xMax(), p.yMin()}, {uv.xMax(), uv.yMin()}});
    // The corners run bottom-left, top-left, top-right, bottom-right, and both triangles share the
    // diagonal from first to first + 2.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Takes every vertex from `first` to the end of the list, so call it before anything else is
// added. With first = 4 and 8 vertices it adds (4, 5, 6) and (4, 6, 7); fewer than three vertices
// add nothing.
void UIMesh::AddFan(std::int32_t first) {
    const auto count = static_cast<std::int32_t>(vertices.size());
    for (std::int32_t i = first + 1; i + 1 < count; ++i)
        indices.insert(indices.end(), {first, i, i + 1});
}

namespace ImageMesh {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Point at normalised (s, t) of the rect, with its uv.
UIMesh::Vertex At(Rect rect, Rect uv, float s, float t) {
    return {{Lerp(rect.xMin(), rect.xMax(), s), Lerp(rect.yMin(), rect.yMax(), t)},
            {Lerp(uv.xMin(), uv.xMax(), s), Lerp(uv.yMin(), uv.yMax(), t)}};
}

// Where the ray from `c` at `angle` leaves the unit square.
Vector2 RayExit(Vector2 c, float angle) {
    // For each axis, finds how far the ray goes before it meets the side it heads for; the nearest
    // side is the exit. From (0.5, 0.5) at angle 0 that is 0.5, giving (1, 0.5).
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    float best = 1e9f;
    // The threshold matters for rays along an edge: the float cosine of PI / 2 is not quite zero,
    // and from corner (0, 0) it would find the left side at distance 0 and collapse the point onto
    // the centre.
    if (dx > 1e-6f) best = std::min(best, (1.0f - c.x) / dx);
    if (dx < -1e-6f) best = std::min(best, -c.x / dx);
    if (dy > 1e-6f) best = std::min(best, (1.0f - c.y) / dy);
    if (dy < -1e-6f) best = std::min(best, -c.y / dy);
    return {std::clamp(c.x + dx * best, 0.0f, 1.0f), std::clamp(c.y + dy * best, 0.0f, 1.0f)};
}

// Builds the swept area as a fan: the centre, then the outline points at the start angle, at each
// corner passed on the way, and at the end angle.
void Radial(UIMesh& mesh, Rect rect, Rect uv, Vector2 centre, float start, float sweep, bool clockwise) {
    // Angles counter-clockwise from +x; a clockwise fill turns the other way.
    const float dir = clockwise ? -1.0f : 1.0f;
    const float end = start + dir * sweep;
    std::vector<float> angles{start};
    // The square's corners as seen from the centre: the outline bends only there.
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        // A centre that lies on a corner has no direction towards it.
        if (corner.x == centre.x && corner.y == centre.y) continue;
        float a = std::atan2(corner.y - centre.y, corner.x - centre.x);
        // atan2 answers within -PI to PI, but a sweep can run past that, so whole turns are tried.
        // Clockwise from -PI / 2 by 1.5 PI ends at -2 PI; the top-left corner at 3 PI / 4 is then
        // found as -5 PI / 4.
        for (int k = -2; k <= 2; ++k) {
            const float candidate = a + static_cast<float>(k) * 2.0f * std::numbers::pi_v<float>;
            // Strictly between the ends: a corner right at the start or end is already covered by
            // that angle and would add an empty triangle.
            if ((candidate - start) * dir > 1e-5f && (end - candidate) * dir > 1e-5f)
                angles.push_back(candidate);
        }
    }
    // The start angle stays first; multiplying by dir sorts the corners in the order the sweep
    // meets them, which the fan needs.
    std::sort(angles.begin() + 1, angles.end(), [dir](float a, float b) { return a * dir < b * dir; });
    angles.push_back(end);
    const auto first = static_cast<std::int32_t>(mesh.vertices.size());
    mesh.vertices.push_back(At(rect, uv, centre.x, centre.y));
    for (float a : angles) {
        Vector2 p = RayExit(centre, a);
        mesh.vertices.push_back(At(rect, uv, p.x, p.y));
    }
    mesh.AddFan(first);
}

// `region` covered by repeats of `uv`, each `tileW` x `tileH` from the bottom-left; the last
// ones cut (with their uv). A tile size of 0 stretches along that axis instead.
void TileRegion(UIMesh& mesh, Rect region, Rect uv, float tileW, float tileH) {
    if (region.width <= 0.0f || region.height <= 0.0f) return;
    const float fullW = tileW > 0.0f ? tileW : region.width;
    const float fullH = tileH > 0.0f ? tileH : region.height;
    // The small slack keeps rounding in the repeated addition from adding a sliver of a row at the
    // far edge; the columns do the same.
    for (float y = region.yMin(); y < region.yMax() - 1e-4f; y += fullH) {
        const float h = std::min(fullH, region.yMax() - y);
        for (float x = region.xMin(); x < region.xMax() - 1e-4f; x += fullW) {
            const float w = std::min(fullW, region.xMax() - x);
            // A region 25 wide with tiles of 10 gives widths 10, 10 and 5, and the last one takes
            // half of the uv width.
            mesh.AddQuad(Rect{x, y, w, h}, Rect{uv.x, uv.y, uv.width * (w / fullW), uv.height * (h / fullH)});
        }
    }
}

}  // namespace

void Simple(UIMesh& mesh, Rect rect, Rect uv) {
    mesh.AddQuad(rect, uv);
}

void Sliced(UIMesh& mesh, Rect rect, Rect uv, Vector4 border, Vector4 uvBorder, bool fillCenter) {
    const float horizontal = border.x + border.z;
    const float vertical = border.y + border.w;
    // Left 30 and right 10 in a width of 20 give k = 0.5, so 15 and 5 with no middle column. The
    // uv borders stay as they are, so the whole border picture is squeezed. The second test avoids
    // dividing by a zero sum.
    if (horizontal > rect.width && horizontal > 0.0f) {
        const float k = rect.width / horizontal;
        border.x *= k;
        border.z *= k;
    }
    if (vertical > rect.height && vertical > 0.0f) {
        const float k = rect.height / vertical;
        border.y *= k;
        border.w *= k;
    }
    // Four cut lines per axis make a grid of nine cells; cell (i, j) lies between lines i and i +
    // 1 across, j and j + 1 upwards.
    const float xs[4] = {rect.xMin(), rect.xMin() + border.x, rect.xMax() - border.z, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + border.y, rect.yMax() - border.w, rect.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + uvBorder.x, uv.xMax() - uvBorder.z, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uvBorder.y, uv.yMax() - uvBorder.w, uv.yMax()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            mesh.AddQuad(Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                         Rect::MinMax(us[i], vs[j], us[i + 1], vs[j + 1]));
        }
    }
}

void Tiled(UIMesh& mesh, Rect rect, Rect uv, Vector2 tileSize, Vector4 border, Vector4 uvBorder,
           bool fillCenter) {
    // Tile sizes are divisors and loop steps further on, so they must be positive.
    if (tileSize.x <= 0.0f || tileSize.y <= 0.0f) return Simple(mesh, rect, uv);
    const bool bordered = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
    // With a border, only the part of the tile inside it repeats.
    const Vector2 inner{tileSize.x - border.x - border.z, tileSize.y - border.y - border.w};
    if (bordered && (inner.x <= 0.0f || inner.y <= 0.0f))
        return Sliced(mesh, rect, uv, border, uvBorder, fillCenter);
    // A tile far smaller than the rect would make a huge mesh; past this the picture is noise anyway.
    constexpr float MAX_TILES = 4096.0f;
    const Vector2 tile = bordered ? inner : tileSize;
    // A 1000 x 1000 rect with tiles of 10 would need 100 * 100 = 10000 quads, so it is drawn as
    // one. This drops the border too.
    if (std::ceil(rect.width / tile.x) * std::ceil(rect.height / tile.y) > MAX_TILES)
        return Simple(mesh, rect, uv);
    if (!bordered) return TileRegion(mesh, rect, uv, tile.x, tile.y);
    const float xs[4] = {rect.xMin(), rect.xMin() + border.x, rect.xMax() - border.z, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + border.y, rect.yMax() - border.w, rect.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + uvBorder.x, uv.xMax() - uvBorder.z, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uvBorder.y, uv.yMax() - uvBorder.w, uv.yMax()};
    // Borders that overlap would turn the middle cells inside out; Sliced shrinks them to fit.
    if (xs[2] < xs[1] || ys[2] < ys[1]) return Sliced(mesh, rect, uv, border, uvBorder, fillCenter);
    constexpr float STRETCH = 0.0f;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // The middle column repeats across and the middle row upwards, so the bottom edge
            // tiles in x only, and a corner, stretched on both axes, is a single quad.
            TileRegion(mesh, Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                       Rect::MinMax(us[i], vs[j], us[i + 1], vs[j + 1]), i == 1 ? tile.x : STRETCH,
                       j == 1 ? tile.y : STRETCH);
        }
    }
}

void Filled(UIMesh& mesh, Rect rect, Rect uv, Image::FillMethod method, int origin, bool clockwise,
            float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    constexpr float PI = std::numbers::pi_v<float>;
    // Brings any origin, negative ones included, into 0 to 3 for the tables below: -1 becomes 3.
    // The straight fills treat everything but 1 as 0.
    origin = ((origin % 4) + 4) % 4;
    switch (method) {
        case Image::FillMethod::Horizontal: {
            // From the right with amount 0.25, s runs from 0.75 to 1 in both position and uv. The
            // turning direction plays no part here.
            const float s0 = origin == 1 ? 1.0f - amount : 0.0f;
            const float s1 = origin == 1 ? 1.0f : amount;
            mesh.AddQuad(Rect::MinMax(Lerp(rect.xMin(), rect.xMax(), s0), rect.yMin(),
                                      Lerp(rect.xMin(), rect.xMax(), s1), rect.yMax()),
                         Rect::MinMax(Lerp(uv.xMin(), uv.xMax(), s0), uv.yMin(),
                                      Lerp(uv.xMin(), uv.xMax(), s1), uv.yMax()));
            return;
        }
        case Image::FillMethod::Vertical: {
            const float t0 = origin == 1 ? 1.0f - amount : 0.0f;
            const float t1 = origin == 1 ? 1.0f : amount;
            mesh.AddQuad(Rect::MinMax(rect.xMin(), Lerp(rect.yMin(), rect.yMax(), t0), rect.xMax(),
                                      Lerp(rect.yMin(), rect.yMax(), t1)),
                         Rect::MinMax(uv.xMin(), Lerp(uv.yMin(), uv.yMax(), t0), uv.xMax(),
                                      Lerp(uv.yMin(), uv.yMax(), t1)));
            return;
        }
        case Image::FillMethod::Radial90: {
            if (amount >= 1.0f) return Simple(mesh, rect, uv);
            // Corner, and the angle of the edge a clockwise fill starts from.
            static constexpr Vector2 CORNERS[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float CLOCKWISE_START[4] = {PI / 2, 0.0f, -PI / 2, PI};
            // The other direction starts from the other edge of the same quarter: at bottom-left,
            // clockwise turns from PI / 2 down to 0, counter-clockwise from 0 up to PI / 2.
            const float start = clockwise ? CLOCKWISE_START[origin] : CLOCKWISE_START[origin] - PI / 2;
            return Radial(mesh, rect, uv, CORNERS[origin], start, amount * PI / 2, clockwise);
        }
        case Image::FillMethod::Radial180: {
            if (amount >= 1.0f) return Simple(mesh, rect, uv);
            static constexpr Vector2 EDGES[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float CLOCKWISE_START[4] = {PI, PI / 2, 0.0f, -PI / 2};
            // From the middle of an edge the square spans half a turn, so the opposite start is PI
            // away.
            const float start = clockwise ? CLOCKWISE_START[origin] : CLOCKWISE_START[origin] - PI;
            return Radial(mesh, rect, uv, EDGES[origin], start, amount * PI, clockwise);
        }
        case Image::FillMethod::Radial360: {
            if (amount >= 1.0f) return Simple(mesh, rect, uv);
            // One table serves both directions, because a full turn ends where it began.
            static constexpr float START[4] = {-PI / 2, 0.0f, PI / 2, PI};
            return Radial(mesh, rect, uv, {0.5f, 0.5f}, START[origin], amount * 2.0f * PI, clockwise);
        }
    }
}

}  // namespace ImageMesh
}  // namespace Engine
