/*
 * Builds bundle paths for the login bonus pictures and turns asynchronous bundle loads into
 * sprites for the panels. LoadSprites takes several sprites from one bundle, LoadTogether one
 * sprite from each of several, and SetSprite and SetRewardIcon rest on LoadSprites for a single
 * image. Sprite lists keep the order of the request and may hold null, so callers test each entry.
 */
#include "pages/loginbonus/LoginBonusAssets.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Assets/Sprite.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "model/IconMaker.h"
#include "ui/FacadeBundles.h"

namespace Page::LoginBonus::Assets {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// For no name, the bundle's first sprite: the first asset of a picture bundle is often its
// texture, the sprite cut from it coming after.
std::shared_ptr<Engine::Sprite> SpriteOf(const FacadeBundles::Data& data, const std::string& name) {
    auto loader = data.assetBundleLoader();
    if (!loader) return nullptr;
    if (!name.empty()) return loader->LoadAsset<Engine::Sprite>(name);
    // FirstSprite is tried before the costlier step of loading all the sprites; a bundle with no
    // sprite gives null.
    if (auto first = FacadeBundles::FirstSprite(data)) return first;
    auto sprites = loader->LoadAllAssets<Engine::Sprite>();
    return sprites.empty() ? nullptr : sprites.front();
}

}  // namespace

std::string ThemeBundle(Logic::LoginBonus& bonus) {
    return "partial/textures/loginbonus/" + Lower(bonus.Master().theme);
}

std::string EventThemeBundle(Logic::LoginBonus& bonus, std::string_view name) {
    // Only the theme is put in lower case: theme "Spring" with name "background" gives
    // partial/page/event/spring/textures/loginbonus/background.
    return "partial/page/event/" + Lower(bonus.Master().theme) + "/textures/loginbonus/" + std::string(name);
}

void LoadSprites(const std::string& bundle, std::vector<std::string> names, Loaded loaded) {
    FacadeBundles::Load(
        bundle,
        [names = std::move(names), loaded = std::move(loaded)](const FacadeBundles::Data& data) {
            Sprites sprites;
            // An empty list of names still yields one entry, so the callback gets one sprite slot
            // here and otherwise one per name.
            if (names.empty()) sprites.push_back(SpriteOf(data, {}));
            for (const auto& name : names)
                sprites.push_back(SpriteOf(data, name));
            if (loaded) loaded(sprites);
        },
        [](const std::string&) {});
}

void SetSprite(const std::string& bundle, const std::string& name, Engine::Image* image) {
    if (!image) return;
    LoadSprites(bundle, name.empty() ? std::vector<std::string>{} : std::vector<std::string>{name},
                [target = Engine::ObjectRef<Engine::Image>(image)](const Sprites& sprites) {
                    auto* live = target.Get();
                    if (live && !sprites.empty() && sprites.front()) live->SetSprite(sprites.front());
                });
}

void LoadTogether(const std::vector<std::string>& bundles, Loaded loaded, std::function<void()> failed) {
    struct Gather {
        Sprites sprites;
        std::size_t waiting = 0;
        bool broken = false;
        Loaded loaded;
        std::function<void()> failed;
    };
    // The callbacks of all the loads share this record, which lives until the last of them is
    // released. Its counter is a plain integer, so they must not run at the same time.
    auto gather = std::make_shared<Gather>();
    gather->sprites.resize(bundles.size());
    // The full count is set before any load starts. With three bundles it goes 3, 2, 1, 0, and a
    // load that finishes at once cannot bring it to 0 early.
    gather->waiting = bundles.size();
    gather->loaded = std::move(loaded);
    gather->failed = std::move(failed);
    if (bundles.empty()) {
        if (gather->loaded) gather->loaded(gather->sprites);
        return;
    }
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        FacadeBundles::Load(
            bundles[i],
            [gather, i](const FacadeBundles::Data& data) {
                // The slot is chosen by index, so the order in which loads finish does not matter.
                // A bundle that loads without a sprite still counts and leaves null.
                gather->sprites[i] = SpriteOf(data, {});
                if (--gather->waiting == 0 && !gather->broken && gather->loaded)
                    std::exchange(gather->loaded, nullptr)(gather->sprites);
            },
            [gather](const std::string&) {
                if (gather->broken) return;
                gather->broken = true;
                // Dropping the callback releases what it captured, and later successes can no
                // longer report. A failed load does not lower the counter either.
                gather->loaded = nullptr;
                if (auto failed = std::exchange(gather->failed, nullptr)) failed();
            });
    }
}

void SetRewardIcon(const DTO::DTOLoginBonusReward& reward, Engine::Image* image, Engine::Text* number) {
    std::string name = IconMaker::GetImageName(reward.assetId1, reward.referenceId1);
    // The label is cleared first, so a reward with a thumbnail does not keep an earlier quantity.
    if (number) number->SetText({});
    if (!reward.thumbnail.empty()) {
        name = reward.thumbnail;
    } else if (number) {
        number->SetText(std::to_string(reward.assetNumber1));
    }
    SetSprite(AC::GetTexturePath(AC::SpriteType::Icon, name), {}, image);
}

}  // namespace Page::LoginBonus::Assets
