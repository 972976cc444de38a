#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Card;
namespace Engine {
class Image;
}

namespace Page::CardTop {

// A card picture's bundle can be fetched: the catalogues are prepared and list it. Asking for one
// they do not list would end in the download error popup, or, before the catalogues are ready,
// never answer; the page shows the placeholder instead.
[[nodiscard]] bool PictureDownloadable(const std::string& bundle);
// Shows the sprite `name` of `bundle` on `image` once loaded; a bundle that cannot be fetched, or a
// failed load, leaves the image as it was.
void ShowBundleSprite(const std::string& bundle, const std::string& name, Engine::Image* image);
// Fetches the medium pictures of `cards` that can be fetched, under the progress overlay, then
// calls `done`: also when a download fails, the cells keeping their placeholders.
void DownloadMediumPictures(const std::vector<std::shared_ptr<Card>>& cards, std::function<void()> done);

}  // namespace Page::CardTop
