/*
 * Titles the shared header for the team editor as soon as a scene whose name contains "deck" is
 * requested; other requests leave it alone.
 */
#include "pages/cards/CardListTransitionStopper.h"

#include "ui/BarsWhenReady.h"
#include "ui/header/Header.h"

namespace Page::CardTop {

void CardListTransitionStopper::OnTransitionSceneRequest(
    const Zelvin::Game::SceneEventHandler::HandlerParam& handlerParam) {
    if (handlerParam.nextSceneName.find("deck") == std::string::npos) return;
    Bars::WhenHeaderReady(
        [](Components::Header& header) { header.SetTitle("チーム編成", Components::Header::TIPS_NONE); });
}

}  // namespace Page::CardTop
