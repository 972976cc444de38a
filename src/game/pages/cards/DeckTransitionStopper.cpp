/*
 * While armed, a scene name containing "cardlist" disarms it and passes; other requests are marked
 * held and raise the question.
 */
#include "pages/cards/DeckTransitionStopper.h"

namespace Page::CardTop {

void DeckTransitionStopper::OnTransitionSceneRequest(
    const Zelvin::Game::SceneEventHandler::HandlerParam& handlerParam) {
    if (!IsStopEneble) return;
    if (handlerParam.nextSceneName.find("cardlist") != std::string::npos) {
        Disarm();
        return;
    }
    isChangeHeld = true;
    if (ask) ask();
}

}  // namespace Page::CardTop
