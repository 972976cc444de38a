#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Core/Routine.h"
#include "model/PotentialPiece.h"
#include "pages/cards/PotentialAction.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
}  // namespace Engine
class ButtonBase;
class Card;
class Popup;

namespace Page::CardTop {

// One block of the potential board: five cells joined by lines. It draws the cells, decides which
// may open now, opens one through the cell popup and hands it to the page.
class PotentialBlockMng : public Engine::Copyable<PotentialBlockMng, Engine::Behaviour> {
public:
    static constexpr int BLCOK_LOCK = 2;
    static constexpr int BLCOK_MAX = 5;
    static constexpr float UNLOCK_GAP = 1.5f;
    static constexpr float PRESS_SCALE = 0.8f;
    static constexpr float PRESS_TIME = 0.1f;
    static constexpr const char* SHOW = "show";
    static constexpr const char* ON = "on";

    std::vector<Engine::ObjectRef<ButtonBase>> MassList;
    std::vector<Engine::ObjectRef<Engine::Image>> MassLineList;
    Engine::ObjectRef<Engine::Image> startLine, endLine;
    std::vector<std::shared_ptr<Engine::Sprite>> attributeFullList, attributeEmptyList, lineImageList,
        startImageList;
    std::shared_ptr<Engine::Sprite> lockImage;
    std::string PotentialPopup;
    Engine::ObjectRef<Engine::GameObject> BLockEffect, LineEffect;

    Logic::BlockReward blockReward{};
    std::shared_ptr<Card> card;
    int depth = 0;
    int openCount = 0;
    bool isSecond = false;
    PotentialAction openAction;
    Engine::ObjectRef<Popup> pop;

    // Builds or rebuilds the block from the card's cells of `blockDepth`.
    void Create(int blockDepth, Logic::BlockReward reward, std::shared_ptr<Card> target);
    void TapMass(const Logic::PotentialPiece& mass, int position);
    void OpenMass(const Logic::PotentialPiece& mass);
    void OpenMassByDia(const Logic::PotentialPiece& mass);
    // Whether a cell's open request is out (its taps are ignored until the answer).
    [[nodiscard]] bool IsOpening(int cellId) const { return _opening.count(cellId) != 0; }

    static constexpr auto REFS = Engine::Refs(
        &PotentialBlockMng::MassList, &PotentialBlockMng::MassLineList, &PotentialBlockMng::startLine,
        Engine::Optional(&PotentialBlockMng::endLine), Engine::Optional(&PotentialBlockMng::BLockEffect),
        Engine::Optional(&PotentialBlockMng::LineEffect), Engine::RunTime(&PotentialBlockMng::pop));

private:
    // The card's record of a cell of this block, by position; none when the board lacks it.
    [[nodiscard]] Logic::PotentialPiece* Cell(int position) const;
    void SetUI(Logic::PotentialPiece& cell, Engine::Image* image);
    static Engine::Routine MassOpenAnimation(Engine::ObjectRef<PotentialBlockMng> self,
                                             Engine::ObjectRef<ButtonBase> button, int position, bool isNew);
    static Engine::Routine OpenPotential(Engine::ObjectRef<PotentialBlockMng> self,
                                         Logic::PotentialPiece mass, bool isDia);
    std::vector<Engine::Coroutine> _cellRoutines;
    std::set<int> _opening;
};

}  // namespace Page::CardTop
