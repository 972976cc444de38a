#include "pages/cards/DeckController.h"

#include <utility>

namespace Page::CardTop {

void DeckController::SettingParam(std::shared_ptr<CardParam> param) {
    _handedBack = param ? std::move(param) : std::make_shared<CardParam>();
    ++_handBacks;
}

}  // namespace Page::CardTop
