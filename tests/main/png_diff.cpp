// Compares two PNG files: exit 0 when they have the same size and at most the allowed share of
// pixels differs by more than the tolerance (in any channel) from every pixel of the other picture
// within one pixel of it. Renderers may place an edge half a pixel apart; that is not a fault.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Assets/Texture2D.h"

namespace {

bool Load(const char* path, Engine::Texture2D& texture) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return texture.LoadImage(bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: png_diff A.png B.png TOLERANCE MAX_SHARE\n");
        return 2;
    }
    Engine::Texture2D a, b;
    if (!Load(argv[1], a) || !Load(argv[2], b)) {
        std::fprintf(stderr, "png_diff: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        std::fprintf(stderr, "png_diff: sizes differ: %dx%d and %dx%d\n", a.Width(), a.Height(), b.Width(),
                     b.Height());
        return 1;
    }
    const int tolerance = std::atoi(argv[3]);
    const double maxShare = std::atof(argv[4]);
    long off = 0;
    int worst = 0;
    const auto& pa = a.GetPixels32();
    const auto& pb = b.GetPixels32();
    const int w = a.Width();
    const int h = a.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto& p = pa[static_cast<std::size_t>(y) * w + x];
            int best = 256;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const auto& q = pb[static_cast<std::size_t>(ny) * w + nx];
                    best = std::min(
                        best, std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}));
                }
            worst = std::max(worst, best);
            if (best > tolerance) ++off;
        }
    const double share = static_cast<double>(off) / static_cast<double>(pa.size());
    std::printf("png_diff: %ld of %zu pixels differ by more than %d (share %.5f), largest difference %d\n",
                off, pa.size(), tolerance, share, worst);
    return share <= maxShare ? 0 : 1;
}
