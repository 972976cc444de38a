#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "masterdata/records/DTOQuestMainTalkTitle.h"
#include "model/Quest.h"

class User;

namespace Engine {
class GameObject;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}

namespace Components {

class SynchroTalkPopupItem;

// One tab of the synchro talk popup: the talks of one partner of the stage, one row per lesson
// character.
class SynchroTalkPopup : public Engine::Copyable<SynchroTalkPopup, Engine::Behaviour>,
                         public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/synchrotalkpopup";
    static constexpr float ROW_HEIGHT = 100.0f;

    Logic::Stage _stage;
    std::shared_ptr<User> _user;
    int _partnerId = 0;
    std::vector<DTO::DTOQuestMainTalkTitle> _talkTitleMasterList;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<SynchroTalkPopupItem> cellViewPrefab;

    void Initialize(int partnerIndex, int partnerId, Logic::Stage stage, std::shared_ptr<User> user);
    // Whether a talk id is one of the partner's: four digits, the partner's index, and the lesson
    // character in the last two digits (never "00").
    [[nodiscard]] static bool IsPartnersTalk(int talkId, int partnerIndex);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static void BuildTemplate(Engine::GameObject& root);

    static constexpr auto REFS = Engine::Refs(&SynchroTalkPopup::scroller, &SynchroTalkPopup::cellViewPrefab);

protected:
    // Switching tabs shows this body again: its rows are reloaded.
    void OnEnable() override;

private:
    void Reload();
};

}  // namespace Components
