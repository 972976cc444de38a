#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Time/DateTime.h"
#include "Time/TimeSpan.h"
#include "app/SingletonFixture.h"
#include "net/api/messages/PatrolViewRequest.h"
#include "pages/patrol/PatrolEventBase.h"
#include "pages/patrol/PatrolState.h"
#include "pages/patrol/PatrolStory.h"

class BTAction;
class BTActionSequence;
namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Page::Patrol {

class PatrolAnimationController;
class PatrolBgController;
class PatrolCharaController;
class PatrolMessageController;
class PatrolStartImageController;

// The patrol shown on the patrol page: its countdown on the server clock, the departure and
// return scenes, and the chain of results. One per page, bound to the page's template.
class PatrolController
    : public Engine::WithRefs<PatrolController, Zelvin::Util::SingletonFixture<PatrolController>> {
public:
    static constexpr bool CREATE_IF_MISSING = false;
    using PatrolEventData = Page::Patrol::PatrolEventData;
    using OnView = std::function<void(const API::PatrolResponse&)>;

    static constexpr int SLOT_COUNT = PatrolStory::SLOT_COUNT;
    static constexpr float DEPARTURE_INTERVAL = 1.3f;
    static constexpr float RETURN_INTERVAL = 2.3f;
    static constexpr float REBUILT_ELAPSED = 1.5f;
    static constexpr float PHOTO_DELAY = 0.5f;
    static constexpr float BANNER_DELAY = 0.1f;
    static constexpr float TITLE_SPEED = 0.1f;
    // A failed time check is asked again at most this often.
    static constexpr float TIME_CHECK_RETRY = 5.0f;
    static constexpr float END_PANEL_OUT_X = -1800.0f;
    static constexpr const char* PATROL_PAGE = "patrol";
    static constexpr const char* REPORT_PAGE = "report";

    // Template settings.
    Engine::ObjectRef<Engine::GameObject> PatrolObject;
    // The narration and background actors (any actor will do).
    Engine::ObjectRef<PatrolEventBase> _messageCtrl;
    Engine::ObjectRef<PatrolEventBase> _bgCtrl;
    Engine::ObjectRef<PatrolStartImageController> _startCtrl;
    Engine::ObjectRef<Engine::GameObject> _endCtrl;
    Engine::ObjectRef<Engine::GameObject> _charaBase;
    Engine::ObjectRef<Engine::Transform> _charaTransform;
    Engine::ObjectRef<Engine::GameObject> _storyMask;
    Engine::ObjectRef<Engine::GameObject> _menuPanel;
    Engine::ObjectRef<Engine::GameObject> _completedPanel;
    Engine::ObjectRef<Engine::GameObject> titleArea;
    Engine::ObjectRef<Engine::Text> ramainTime;

    // State.
    std::unique_ptr<BTActionSequence> patrolAction;
    std::map<int, Engine::ObjectRef<PatrolCharaController>> characterList;
    std::vector<PatrolStory> patrolStoryList;
    PatrolState patrolState = PatrolState::NONE;
    bool isComplete = false;
    bool isStoryAuto = false;
    Engine::ObjectRef<PatrolAnimationController> animationController;
    float interval = DEPARTURE_INTERVAL;
    float timeElapsed = DEPARTURE_INTERVAL;
    Engine::TimeSpan ts;
    Engine::DateTime finishTime;
    bool isTimeCheck = false;
    Engine::ObjectRef<Engine::GameObject> completedPanel;
    std::string soundQue = "game_se";

    PatrolController();
    ~PatrolController() override;
    PatrolController(const PatrolController&) = delete;
    PatrolController& operator=(const PatrolController&) = delete;

    void Init(PatrolState state, bool isStart);
    void GetPatrolData(OnView action);
    void SetRemainTime();
    [[nodiscard]] bool CanCompleteRightNow() const;
    void PatrolDone();
    void StoryStartTab();
    void ShowPhotoGetPopup();
    void ShowRewardPopup();
    void ShowCompleteReportPopup();
    void OnNativeBackButton();

    // The scene player.
    void GetPatrolCsv(int comicId);
    void CreateSequence(bool onStart);
    void PatrolUpdate();
    void StoryUpdate();
    void StoryNext();
    [[nodiscard]] bool IsProgress() const;
    void PrepareStoryAnimation(std::function<void()> action);
    void SetPatrolFinishedPage();
    void EndPatrolPage();
    [[nodiscard]] std::unique_ptr<BTAction> CreateCharaEventAction(const PatrolStory& row, int slot);
    [[nodiscard]] std::unique_ptr<BTAction> CreateBgEventAction(const PatrolStory& row);
    [[nodiscard]] std::unique_ptr<BTAction> CreateMessageEventAction(const PatrolStory& row);
    [[nodiscard]] std::unique_ptr<BTAction> CreateStartEventAction(const PatrolStory& row);

    // "残り{0:D2}時間{1:D2}分{2:D2}秒" in total hours (a day or more shows 24 and up); zero once
    // the time is up.
    [[nodiscard]] static std::string RemainText(Engine::TimeSpan rest);
    // The state rule on a `treasure/view` answer.
    [[nodiscard]] static PatrolState StateOf(const API::PatrolResponse& response);

    // Ticks the script has had since it was built (tests and diagnostics).
    [[nodiscard]] int Ticks() const { return _ticks; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Tick();
    void FinishStory();
    void SendTimeCheck();

    int _ticks = 0;
    // When the last failed time check came back (unscaled frame time); none yet.
    double _timeCheckFailedAt = -1.0;

public:
    static constexpr auto REFS = Engine::Refs(
        &PatrolController::PatrolObject, &PatrolController::_messageCtrl, &PatrolController::_bgCtrl,
        &PatrolController::_startCtrl, &PatrolController::_endCtrl, &PatrolController::_charaBase,
        &PatrolController::_charaTransform, &PatrolController::_storyMask, &PatrolController::_menuPanel,
        &PatrolController::_completedPanel, &PatrolController::titleArea, &PatrolController::ramainTime,
        Engine::RunTime(&PatrolController::animationController),
        Engine::RunTime(&PatrolController::completedPanel));
};

}  // namespace Page::Patrol
