/*
 * Fills a banner cell and shares downloaded pictures between cells. SetData turns the banner's
 * transition text into a link, which the tap reads later, and asks BannerPictureCache for the
 * picture. The cache answers at once when it has the picture or refuses the address; otherwise it
 * queues the callback on a download, and Finish answers those who wait. Because an answer can
 * arrive late, SetData raises _showing, and a callback carrying an older number is ignored.
 */
#include "pages/home/EventBannerCell.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "Core/GameObject.h"
#include "Net/WebRequest.h"
#include "UI/Image.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/FriendParam.h"
#include "scene/params/GachaParam.h"
#include "scene/params/GallanParam.h"
#include "scene/params/QuestParam.h"
#include "ui/ButtonBase.h"

namespace Page::Mypage {
namespace {

constexpr std::string_view NO_TRANSITION = "notTransition";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars takes a minus sign but no plus, so a leading plus is skipped by hand: "+12"
    // gives 12.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text has to be a number that fits an int. "12a", an empty text and an overflow
    // give nullopt, and CreateTransition then treats the argument as a word.
    if (ec != std::errc{} || ptr != end || begin == end) {
        return std::nullopt;
    }
    return value;
}

SceneChangeParam::FriendParam::PAGE_TYPE FriendPageType(const std::string& name) {
    using Type = SceneChangeParam::FriendParam::PAGE_TYPE;
    static const std::map<std::string, Type, std::less<>> members{
        {"NONE", Type::NONE}, {"REQUSET", Type::REQUSET}, {"ACCEPT", Type::ACCEPT},
        {"LIST", Type::LIST}, {"SEARCH", Type::SEARCH},   {"HISTORY", Type::HISTORY}};
    // CreateTransition has already lower-cased the text while the keys are upper case, so "accept"
    // is looked up as "ACCEPT". Unknown words fall back to NONE.
    auto it = members.find(Upper(name));
    return it == members.end() ? Type::NONE : it->second;
}

// scheme://[user@]host[:port]/... -> host, lower-cased; empty when the text is no such address.
std::string HostOf(std::string_view url, std::string_view& scheme) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos) {
        return {};
    }
    scheme = url.substr(0, colon);
    std::string_view rest = url.substr(colon + 3);
    // Cutting here first means that an '@' or ':' in the path or query cannot be taken for the end
    // of the user or the start of the port.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = rest.rfind('@'); at != std::string_view::npos) {
        rest = rest.substr(at + 1);
    }
    // A bracketed IPv6 host has colons of its own, so it is cut after the closing bracket. Without
    // one, find gives npos, npos + 1 wraps to 0 and the host comes out empty.
    if (!rest.empty() && rest.front() == '[') {
        rest = rest.substr(0, rest.find(']') + 1);
    } else {
        rest = rest.substr(0, rest.find(':'));
    }
    return Lower(std::string(rest));
}

}  // namespace

Zelvin::Game::Scene::TransferParamPtr EventBannerCell::CreateSceneChangeParam(const std::string& path,
                                                                              int id) {
    // These are substring tests tried in order, so a path holding both "gallan" and "quest" gets a
    // GallanParam. A path with none of the three words gets no record.
    if (path.find("gallan") != std::string::npos) {
        auto param = std::make_shared<SceneChangeParam::GallanParam>();
        param->charaId = id;
        return param;
    }
    if (path.find("gacha") != std::string::npos) {
        auto param = std::make_shared<SceneChangeParam::GachaParam>();
        param->initialGachaId = id;
        return param;
    }
    if (path.find("quest") != std::string::npos) {
        auto param = std::make_shared<SceneChangeParam::QuestParam>();
        param->chapterId = id;
        return param;
    }
    return nullptr;
}

Zelvin::Game::Scene::TransferParamPtr EventBannerCell::CreateSceneChangeParam(const std::string& path,
                                                                              const std::string& type) {
    if (path.find("friend") == std::string::npos) {
        return nullptr;
    }
    auto param = std::make_shared<SceneChangeParam::FriendParam>();
    param->PageType = FriendPageType(type);
    return param;
}

std::optional<SceneLink> EventBannerCell::CreateTransition(const std::string& transition) {
    if (transition == NO_TRANSITION) {
        return std::nullopt;
    }
    const std::string text = Lower(transition);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    SceneLink link;
    link.page = parts.front();
    // The name becomes a bundle path below the page folder: nothing that climbs out of it.
    if (!AppliSceneManager::IsPageName(link.page)) {
        return std::nullopt;
    }
    if (parts.size() >= 2) {
        // Middle parts are ignored when there are more than two. For an accepted page name,
        // "quest/top:7" gives the page "quest/top" with chapterId 7, and "friend/top:list" gives
        // PageType LIST.
        const std::string& argument = parts.back();
        if (auto number = ParseInt(argument)) {
            link.param = CreateSceneChangeParam(link.page, *number);
        } else {
            link.param = CreateSceneChangeParam(link.page, argument);
        }
    }
    return link;
}

void EventBannerCell::SetData(const API::BannerData& banner) {
    _banner = banner;
    ++_showing;
    // Cleared before Request, which calls back within the call when the picture is cached;
    // clearing afterwards would wipe that picture.
    if (_image) {
        _image->SetSprite(nullptr);
    }
    _link = CreateTransition(banner.transition);

    const std::uint64_t showing = _showing;
    const std::string url = banner.imageUrl;
    Engine::ObjectRef<EventBannerCell> self(this);
    BannerPictureCache::Instance().Request(
        url, [self, showing, url](const std::shared_ptr<Engine::Sprite>& sprite) {
            // A recycled cell may show another banner by now.
            if (self && self->_showing == showing) {
                self->ApplyPicture(url, sprite);
            }
        });

    if (auto* button = GetGameObject()->GetComponent<ButtonBase>()) {
        // SetData runs again on a recycled cell; without this, listeners would pile up and one tap
        // would change the page several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (!self || !self->_link) {
                return;
            }
            AppliSceneManager::Instance()->ChangePrefabSceneHistory(self->_link->page, self->_link->param);
        });
    }
}

void EventBannerCell::ApplyPicture(const std::string&, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (_image && sprite) {
        _image->SetSprite(sprite);
    }
}

void EventBannerCell::OnDestroy() {
    // Answers still on the way stop matching, so no picture is set on a destroyed cell.
    ++_showing;
    if (auto* button = GetGameObject() ? GetGameObject()->GetComponent<ButtonBase>() : nullptr) {
        button->onClick.RemoveAllListeners();
    }
}

BannerPictureCache& BannerPictureCache::Instance() {
    static BannerPictureCache cache;
    return cache;
}

// Clearing _pending destroys the callbacks without calling them. Plain http addresses are refused
// until trustedHost is set again.
void BannerPictureCache::Reset() {
    BannerPictureCache& cache = Instance();
    cache._pictures.clear();
    cache._pending.clear();
    cache._downloads = 0;
    cache.trustedHost.clear();
    cache.maxBytes = 4 * 1024 * 1024;
}

bool BannerPictureCache::Allows(std::string_view url) const {
    std::string_view scheme;
    const std::string host = HostOf(url, scheme);
    if (host.empty()) {
        return false;
    }
    if (Lower(std::string(scheme)) == "https") {
        return true;
    }
    // Plain http needs a host equal to trustedHost, ignoring case. The port plays no part, and an
    // empty trustedHost refuses http altogether. Schemes other than http and https are refused on
    // any host.
    return Lower(std::string(scheme)) == "http" && !trustedHost.empty() && host == Lower(trustedHost);
}

std::shared_ptr<Engine::Sprite> BannerPictureCache::Cached(const std::string& url) const {
    auto it = _pictures.find(url);
    return it == _pictures.end() ? nullptr : it->second;
}

void BannerPictureCache::Request(const std::string& url, Ready ready) {
    if (auto it = _pictures.find(url); it != _pictures.end()) {
        ready(it->second);
        return;
    }
    if (!Allows(url)) {
        ready(nullptr);
        return;
    }
    if (auto it = _pending.find(url); it != _pending.end()) {
        it->second.waiting.push_back(std::move(ready));
        return;
    }
    Pending& pending = _pending[url];
    pending.waiting.push_back(std::move(ready));
    pending.request = std::make_unique<Engine::WebRequest>(url);
    pending.request->SetOnCompleted([this, url] { Finish(url); });
    ++_downloads;
    // A send that fails is finished here, so that the waiters get an answer and the entry does not
    // hold up later requests for the address.
    if (!pending.request->Send().Ok()) {
        Finish(url);
    }
}

void BannerPictureCache::Finish(const std::string& url) {
    auto it = _pending.find(url);
    if (it == _pending.end()) {
        return;
    }
    // Taken out of the map before the callbacks run: one of them may request the same address
    // again, and after a failure that starts a new download instead of growing the list being
    // walked.
    Pending pending = std::move(it->second);
    _pending.erase(it);

    std::shared_ptr<Engine::Sprite> sprite;
    Engine::WebRequest& request = *pending.request;
    // A body of exactly maxBytes passes, and the size is checked before decoding. Failures are not
    // stored, so a later request tries the download again.
    if (request.IsDone() && !request.IsNetworkError() && !request.IsHttpError() &&
        request.Data().size() <= maxBytes) {
        auto texture = std::make_shared<Engine::Texture2D>();
        if (texture->LoadImage(request.Data())) {
            const Engine::Rect rect{0.0f, 0.0f, static_cast<float>(texture->Width()),
                                    static_cast<float>(texture->Height())};
            sprite = Engine::Sprite::Create(texture, rect, Engine::Vector2{0.5f, 0.5f}, 100.0f);
            _pictures[url] = sprite;
        }
    }
    for (Ready& ready : pending.waiting) {
        ready(sprite);
    }
}

}  // namespace Page::Mypage
