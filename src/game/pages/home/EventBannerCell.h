#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "net/api/messages/HomeNoticeRequest.h"
#include "scene/TransitionParam.h"

namespace Engine {
class Image;
class Sprite;
class WebRequest;
}  // namespace Engine

class ButtonBase;

namespace Page::Mypage {

// Where a banner tap leads: a page name and the page's parameter record (none for most pages).
struct SceneLink {
    std::string page;
    Zelvin::Game::Scene::TransferParamPtr param;
};

// Pictures of banners, downloaded once per address and shared by every cell that shows one. Only
// https addresses, or any address on the host the game's servers are reached at, are fetched, and
// bodies over `maxBytes` are dropped.
class BannerPictureCache {
public:
    using Ready = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;

    static BannerPictureCache& Instance();
    // Forgets every picture and drops the callbacks of running downloads.
    static void Reset();

    std::string trustedHost;
    std::size_t maxBytes = 4 * 1024 * 1024;

    // True when `url` may be fetched under the rules above.
    [[nodiscard]] bool Allows(std::string_view url) const;
    // Calls `ready` with the picture, at once when it is cached, else once the download ends (a
    // none sprite on any failure). Several requests for one address share one download.
    void Request(const std::string& url, Ready ready);
    [[nodiscard]] std::shared_ptr<Engine::Sprite> Cached(const std::string& url) const;
    // Downloads started since the last Reset.
    [[nodiscard]] int Downloads() const { return _downloads; }

private:
    struct Pending {
        std::unique_ptr<Engine::WebRequest> request;
        std::vector<Ready> waiting;
    };
    void Finish(const std::string& url);

    std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> _pictures;
    std::map<std::string, Pending, std::less<>> _pending;
    int _downloads = 0;
};

// One banner of the home pager: its picture and the page its tap opens.
class EventBannerCell : public Engine::Copyable<EventBannerCell, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Image> _image;
    API::BannerData _banner;

    // Shows `banner`: clears the picture, asks for the banner's picture and wires the tap. A
    // picture that arrives after the cell was given another banner is not shown.
    void SetData(const API::BannerData& banner);

    // The page the banner's transition text leads to; none for "notTransition" and for a page name
    // the navigator must not be given (empty, or not made of lower-case words joined by '/').
    [[nodiscard]] static std::optional<SceneLink> CreateTransition(const std::string& transition);
    [[nodiscard]] static Zelvin::Game::Scene::TransferParamPtr CreateSceneChangeParam(const std::string& path,
                                                                                      int id);
    [[nodiscard]] static Zelvin::Game::Scene::TransferParamPtr CreateSceneChangeParam(
        const std::string& path, const std::string& type);

protected:
    void OnDestroy() override;

private:
    void ApplyPicture(const std::string& url, const std::shared_ptr<Engine::Sprite>& sprite);
    std::optional<SceneLink> _link;
    std::uint64_t _showing = 0;

public:
    static constexpr auto REFS = Engine::Refs(&EventBannerCell::_image);
};

}  // namespace Page::Mypage
