/*
 * Chooses the sprite for an asset and hands it to the installed widget facade; without a facade or
 * an image nothing happens.
 */
#include "ui/icon/IconMaker.h"

#include <exception>
#include <string>

#include "app/AC.h"
#include "ui/WidgetFacade.h"

using AssetType = IconMaker::AssetType;
using SpriteType = IconMaker::SpriteType;

void IconMaker::MakeIcon(int assetType, const std::string& refId, Engine::Image* image) {
    auto* facade = Components::IWidgetFacade::Installed();
    if (!facade || !image) return;
    if (static_cast<AssetType>(assetType) == AssetType::CARD) {
        // Cards pass the text id on directly, without converting it to a number.
        facade->SetSprite(SpriteType::CardS, refId, image);
        return;
    }
    int id = 0;
    try {
        // stoi throws on non-numeric or out-of-range text; the id then falls back to 0.
        id = std::stoi(refId);
    } catch (const std::exception&) {
        id = 0;
    }
    facade->SetSprite(SpriteType::Icon, GetImageName(assetType, id), image);
}

void IconMaker::MakeIcon(SpriteType type, int assetType, int refId, Engine::Image* image) {
    auto* facade = Components::IWidgetFacade::Installed();
    if (!facade || !image) return;
    facade->SetSprite(type, GetImageName(assetType, refId), image);
}
