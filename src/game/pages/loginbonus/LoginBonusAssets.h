#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/records/DTOLoginBonusReward.h"
#include "model/LoginBonus.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

// The pictures the login bonus panels load, and the rules that name them.
namespace Page::LoginBonus::Assets {

using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;
using Loaded = std::function<void(const Sprites& sprites)>;

// "partial/textures/loginbonus/" + the theme in lower case.
[[nodiscard]] std::string ThemeBundle(Logic::LoginBonus& bonus);
// "partial/page/event/<theme>/textures/loginbonus/" + `name`.
[[nodiscard]] std::string EventThemeBundle(Logic::LoginBonus& bonus, std::string_view name);

// Loads `bundle` and calls `loaded` with its sprites named `names` (none for a missing one), or
// with its first sprite when `names` is empty; a failed load calls nothing.
void LoadSprites(const std::string& bundle, std::vector<std::string> names, Loaded loaded);
// Sets `image` to the sprite `name` of `bundle` (its first sprite for an empty name) once it
// has loaded; a failed load keeps the picture it has. The image is held by a ref.
void SetSprite(const std::string& bundle, const std::string& name, Engine::Image* image);
// Loads `bundles` together and calls `loaded` with each one's first sprite, in order, once all
// have loaded; the first failure calls `failed` instead (once).
void LoadTogether(const std::vector<std::string>& bundles, Loaded loaded, std::function<void()> failed = {});

// The reward's icon and quantity as a day cell shows them: the thumbnail without a quantity,
// else the first reward's icon with its number.
void SetRewardIcon(const DTO::DTOLoginBonusReward& reward, Engine::Image* image, Engine::Text* number);

}  // namespace Page::LoginBonus::Assets
