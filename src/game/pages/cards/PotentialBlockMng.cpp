/*
 * Runs one block of a card's potential cells: drawing them, reacting to taps and opening them
 * through the server. Create binds the card and starts one MassOpenAnimation per cell, which calls
 * SetUI and counts the open cells. A tap goes through TapMass to the popup, whose answer reaches
 * OpenMass or OpenMassByDia; both run OpenPotential, which updates the card and calls openAction.
 * Cell state lives in the card's own list, so the routines look up the block and cell again after
 * waiting.
 */
#include "pages/cards/PotentialBlockMng.h"

#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "model/BitFlgMng.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/PotentialRequest.h"
#include "pages/cards/CardPictures.h"
#include "pages/cards/PotentialOpenPopup.h"
#include "pages/cards/PotentialRules.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/Popup.h"
#include "ui/page/PageKit.h"

namespace Page::CardTop {
namespace {

constexpr const char* TITLE = "ポテンシャル特訓";
// Tints the icon of a closed cell that cannot be reached yet.
constexpr Engine::Color GREY{0.55f, 0.55f, 0.55f, 1.0f};

// Null when the button, its "Icon" child or the Image is missing, so callers test the result.
Engine::Image* IconOf(ButtonBase* button) {
    if (!button) return nullptr;
    auto* icon = button->GetTransform()->Find("Icon");
    return icon ? icon->GetGameObject()->GetComponent<Engine::Image>() : nullptr;
}

// An index outside the list gives null instead of reading past its end.
std::shared_ptr<Engine::Sprite> Pick(const std::vector<std::shared_ptr<Engine::Sprite>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

}  // namespace

// Returns a pointer into the card's own list, so writes through it change the card. It is null
// without a card, block or matching position, and should not be kept across a wait, as the list
// may change meanwhile.
Logic::PotentialPiece* PotentialBlockMng::Cell(int position) const {
    if (!card || !card->potentialMassList) return nullptr;
    auto block = card->potentialMassList->find(depth);
    if (block == card->potentialMassList->end()) return nullptr;
    for (auto& cell : block->second)
        if (cell.position == position) return &cell;
    return nullptr;
}

void PotentialBlockMng::Create(int blockDepth, Logic::BlockReward reward, std::shared_ptr<Card> target) {
    // Old routines must stop before the counters are reset; one still running would add its cell
    // to the new block's openCount.
    for (auto& routine : _cellRoutines)
        StopCoroutine(routine);
    _cellRoutines.clear();
    openCount = 0;
    isSecond = false;
    depth = blockDepth;
    blockReward = reward;
    card = std::move(target);
    // Listeners from an earlier card may remain on the buttons, but Cell finds nothing without a
    // card, so their taps do nothing.
    if (!card) return;
    const int rarity = card->Master().rarity;
    for (std::size_t i = 0; i < MassList.size(); ++i) {
        // Buttons count from 0 and positions from 1: MassList[0] shows the cell at position 1.
        auto* cell = Cell(static_cast<int>(i) + 1);
        auto* button = MassList[i].Get();
        if (!cell || !button) continue;
        if (IsBlockLocked(rarity, card->talent, cell->depth)) cell->isLock = true;
        // Despite its name, isPrev is true for a cell that cannot be reached yet; it greys the
        // icon later.
        cell->isPrev = !IsReachable(*cell, card->flagPotential);
        if (IsRewardCell(*cell) && blockReward.assetId != 0) {
            cell->rewardId = blockReward.assetId;
            cell->rewardMstId = blockReward.referenceId;
            // A reward the player already owns counts as open, even if the card's flags do not say
            // so.
            if (LocalData::User && OwnsMemory(*LocalData::User, blockReward.assetId, blockReward.referenceId))
                cell->isOpen = true;
        }
        Engine::ObjectRef<PotentialBlockMng> self(this);
        _cellRoutines.push_back(StartCoroutine(
            MassOpenAnimation(self, Engine::ObjectRef<ButtonBase>(button), cell->position, cell->isNew)));
        // The routine got its own copy of the flag, so clearing it here is harmless and keeps the
        // next Create from playing the reveal again.
        cell->isNew = false;
        button->onClick.RemoveAllListeners();
        const int position = cell->position;
        // Captures the position, not the cell pointer, and looks the cell up at tap time, so a
        // changed list cannot leave it dangling.
        button->onClick.AddListener([self, position] {
            auto* block = self.Get();
            if (!block) return;
            if (auto* tapped = block->Cell(position)) block->TapMass(*tapped, position);
        });
    }
}

void PotentialBlockMng::SetUI(Logic::PotentialPiece& cell, Engine::Image* image) {
    // A cell is open by its own mark or by its bit in the card's flags. The count grows here, so
    // SetUI must run once per cell after a Create.
    const bool open = cell.isOpen || BitFlgMng::Is(cell.id, card->flagPotential);
    if (open) ++openCount;
    Engine::Image* line = nullptr;
    if (cell.position == 1) {
        line = startLine.Get();
        if (line) line->SetSprite(Pick(startImageList, open ? 1 : 0));
    } else if (cell.position - 2 < static_cast<int>(MassLineList.size())) {
        line = MassLineList[static_cast<std::size_t>(cell.position - 2)].Get();
        if (line) line->SetSprite(Pick(lineImageList, open ? 1 : 0));
    }
    if (open && line && LineEffect) {
        if (auto* effect = Engine::Instantiate(LineEffect.Get(), line->GetTransform()))
            effect->SetActive(true);
    }
    if (!image) return;
    // The lock picture replaces the cell's picture on the first position; the other cells of a
    // locked block keep theirs.
    if (cell.position == 1 && cell.isLock) {
        image->SetSprite(lockImage);
        return;
    }
    const std::string type = cell.type.value_or("");
    if (type.find("normal") != std::string::npos) {
        image->SetSprite(Pick(open ? attributeFullList : attributeEmptyList, cell.attributeId));
    } else if (type.find("all") != std::string::npos) {
        // Entry 0 of both lists stands for all attributes; the single ones are found by their
        // attributeId.
        image->SetSprite(Pick(open ? attributeFullList : attributeEmptyList, 0));
    } else if (blockReward.assetId != 0) {
        ShowBundleSprite(POTENTIAL_TEXTURES, SmallRewardImage(blockReward.assetId, open ? 1 : 2), image);
    } else if (MassLineList.size() > 3) {
        // Without a reward the line to position 5 would lead to nothing, so it is hidden.
        if (auto* last = MassLineList[3].Get()) last->GetGameObject()->SetActive(false);
    }
}

Engine::Routine PotentialBlockMng::MassOpenAnimation(Engine::ObjectRef<PotentialBlockMng> self,
                                                     Engine::ObjectRef<ButtonBase> button, int position,
                                                     bool isNew) {
    auto* block = self.Get();
    auto* cell = block ? block->Cell(position) : nullptr;
    if (!cell || !button) co_return;
    const bool noReward = IsRewardCell(*cell) && block->blockReward.assetId == 0;
    auto* animator = button->GetGameObject()->GetComponent<Engine::Animator>();
    if (isNew) {
        if (noReward) co_return;
        // The first new cell appears at once and sets isSecond; new cells starting after that wait
        // UNLOCK_GAP first.
        if (block->isSecond) {
            co_await Engine::WaitForSeconds(UNLOCK_GAP);
            // The block or the button may have been destroyed during the wait, so both are checked
            // and the animator is fetched again.
            block = self.Get();
            animator = button ? button->GetGameObject()->GetComponent<Engine::Animator>() : nullptr;
            if (!block || !button) co_return;
        }
        block->isSecond = true;
        if (animator) animator->SetBool(SHOW, true);
    }
    cell = block->Cell(position);
    if (!cell) co_return;
    block->SetUI(*cell, IconOf(button.Get()));
    if (noReward) {
        // A reward cell in a block without a reward is disabled and gets no further animation.
        button->SetEnable(false);
        co_return;
    }
    const bool open = cell->isOpen || BitFlgMng::Is(cell->id, block->card->flagPotential);
    if (auto* icon = IconOf(button.Get())) icon->SetColor(cell->isPrev && !open ? GREY : Palette::WHITE);
    if (!cell->isPrev && !open) {
        // Lets the current animation reach its end, where normalizedTime is 1, before the cell is
        // marked as available.
        while (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) {
            co_await Engine::NextFrame{};
            if (!button) co_return;
        }
        if (animator) animator->SetBool(ON, true);
    }
    if (open && animator) animator->SetBool(ON, false);
    block = self.Get();
    if (!block) co_return;
    // Without a reward one cell can never be opened, so one fewer completes the block.
    const bool complete = block->openCount == BLCOK_MAX ||
                          (block->openCount == BLCOK_MAX - 1 && block->blockReward.assetId == 0);
    // Tested for the last position alone, so the block's effect is made once rather than by each
    // cell.
    if (position == static_cast<int>(block->MassList.size()) && complete && block->BLockEffect)
        if (auto* effect = Engine::Instantiate(block->BLockEffect.Get(), block->GetTransform()))
            effect->SetActive(true);
}

void PotentialBlockMng::TapMass(const Logic::PotentialPiece& mass, int position) {
    // Ignores taps while a popup is up or while this cell's request is still running.
    if (pop || IsOpening(mass.id) || !card) return;
    if (position >= 1 && position <= static_cast<int>(MassList.size()))
        if (auto* button = MassList[static_cast<std::size_t>(position - 1)].Get()) {
            auto* transform = button->GetTransform();
            // The button may go away during the tween, so the way back to full size goes through a
            // weak handle.
            Engine::ObjectRef<Engine::Transform> pressed(transform);
            Platform::Tween::Scale(transform, PRESS_SCALE, PRESS_TIME).OnComplete([pressed] {
                if (auto* live = pressed.Get()) Platform::Tween::Scale(live, 1.0f, PRESS_TIME);
            });
        }
    if (mass.isOpen || BitFlgMng::Is(mass.id, card->flagPotential)) {
        AC::SimpleMessage("特訓済みです");
        return;
    }
    if (PotentialPopup.empty() || !Engine::Templates::Contains(PotentialPopup)) return;
    auto* body = Engine::InstantiateAs<PotentialOpenPopup>(PotentialPopup, nullptr);
    if (!body) return;
    Engine::ObjectRef<PotentialBlockMng> self(this);
    Engine::ObjectRef<PotentialOpenPopup> bodyRef(body);
    PageKit::PopupLayout layout;
    layout.size = PopupTypes::Size::M;
    layout.cancel = PageKit::Cancel();
    layout.ok = PageKit::Ok(
        [self, bodyRef] {
            auto* popup = bodyRef.Get();
            if (!popup) return;
            // The ok button opens the cell with isDia false; the tapAction set on the body below
            // is the way that passes true.
            popup->TapAction([self](Logic::PotentialPiece cell) {
                if (auto* block = self.Get()) block->OpenMass(cell);
            });
        },
        "チャームで特訓");
    auto* popup = PageKit::OpenBody(TITLE, body->GetGameObject(), std::move(layout));
    if (!popup) return;
    pop = popup;
    // Handed over before Create, so the body already has its button when Create runs.
    if (popup->buttonList.size() > 1) body->okButton = popup->buttonList[1];
    body->Create(mass, card);
    body->tapAction = [self](Logic::PotentialPiece cell) {
        if (auto* block = self.Get()) block->OpenMassByDia(cell);
    };
}

void PotentialBlockMng::OpenMass(const Logic::PotentialPiece& mass) {
    // insert reports false for an id already in the set, so a second tap does not send a second
    // request; the id leaves the set once the answer is in.
    if (!_opening.insert(mass.id).second) return;
    StartCoroutine(OpenPotential(Engine::ObjectRef<PotentialBlockMng>(this), mass, false));
}

void PotentialBlockMng::OpenMassByDia(const Logic::PotentialPiece& mass) {
    if (!_opening.insert(mass.id).second) return;
    StartCoroutine(OpenPotential(Engine::ObjectRef<PotentialBlockMng>(this), mass, true));
}

// Takes the cell by value: the caller's reference may be gone by the time the routine resumes.
Engine::Routine PotentialBlockMng::OpenPotential(Engine::ObjectRef<PotentialBlockMng> self,
                                                 Logic::PotentialPiece mass, bool isDia) {
    // The cell popup is gone at the end of its close animation.
    auto popupGone = Engine::WaitUntil([self] {
        auto* block = self.Get();
        // A destroyed block also ends the wait, and the check after it then leaves the routine.
        return !block || !block->pop;
    });
    co_await popupGone;
    auto* block = self.Get();
    if (!block || !block->card) co_return;
    auto created = AppliAPIManager::CreateRequest<API::PotentialRequest>();
    if (!created.Ok()) co_return;
    auto request = created.Value();
    request->SetData({block->card->id, mass.depth, mass.position, isDia});
    // Shared with the callback, so the answer has a place to go whichever of the two ends first.
    auto answer = std::make_shared<std::shared_ptr<User>>();
    auto done = std::make_shared<bool>(false);
    request->Send(
        [answer, done](const API::PotentialResponse& response) {
            if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
            (void)LocalData::Save();
            *answer = response.User;
            *done = true;
        },
        {});
    // The wait reads the flag through a plain pointer: GCC 12 destroys a co_await operand's
    // captured shared_ptr twice. The routine's frame keeps `done` alive while it waits.
    bool* answered = done.get();
    co_await Engine::WaitUntil([answered] { return *answered; });
    block = self.Get();
    if (!block || !block->card) co_return;
    block->_opening.erase(mass.id);
    if (auto* cell = block->Cell(mass.position)) cell->isOpen = true;
    // Marks the routine's own copy as well, since that copy is what openAction receives.
    mass.isOpen = true;
    const auto& user = *answer;
    // The server's flags replace the card's when the answer holds a card; otherwise the old flags
    // stay and the cell's own isOpen mark shows it as open.
    if (user && !user->Card.empty() && user->Card.front())
        block->card->flagPotential = user->Card.front()->flagPotential;
    // Gains are added to the card here, so this must run once per opened cell.
    block->card->potentialParam1 += mass.param1;
    block->card->potentialParam2 += mass.param2;
    block->card->potentialParam3 += mass.param3;
    ++block->openCount;
    // Called last, so the handler sees the card, the cell and the count already updated.
    if (block->openAction) block->openAction(mass);
}

}  // namespace Page::CardTop
