/*
 * Declares the controller that BuildGallanMemory puts on the page root, filling its object refs
 * while it lays out the children. One scroller shows the characters and asks this class, as its
 * data source, for the number, size and view of its cells. The rest of the page follows a single
 * selected character, kept as _selectedIndex beside _charaList, which is why the methods that
 * refresh the name, gauge, stories and badges take no character argument. Work that finishes
 * later, such as the picture download and memory/get, reports back through a Callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Scroller/IScrollerDataSource.h"
#include "model/Chara.h"
#include "scene/SceneEvents.h"
#include "scene/SceneRoot.h"
#include "scene/params/GallanParam.h"

namespace Engine {
// Forward declarations are enough because this header uses these types only inside ObjectRef or as
// pointers and references. A source file that calls into one of them has to include its full
// header.
class GameObject;
class Text;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
namespace Components {
class GallanLoveGauge;
}
class ButtonBase;

namespace Page::Gallan {

class GallanLoveStoryScrollController;
class GallanMemberCell;

// The page "gallan": a carousel of every character; for the one in front its name, line, love
// gauge, love stories (or the message that they are still to come), the favourite choice and the
// ways to its card stories, voices, cards, movies and profile. Back from a first reading it offers
// the reward and the next story.
class GallanMemoryController
    : public Engine::Copyable<GallanMemoryController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::GallanParam>>,
      public Platform::Scroller::IScrollerDataSource,
      public Zelvin::Game::SceneEventHandler::IPrefabSceneInAnimationBeginEventHandler {
public:
    using Param = SceneChangeParam::GallanParam;
    using Callback = std::function<void()>;

    // Also the width of the carousel viewport and of the member cell in BuildGallanMemory, so one
    // character fills the visible strip exactly. A change here moves the layout too, but not the
    // arrows, whose positions are fixed numbers there.
    static constexpr float CELL_SIZE = 490.0f;
    static constexpr float JUMP_TIME = 0.3f;
    static constexpr const char* TITLE_SUFFIX = "との思い出";
    // {0} stands for the character and {1} for the highest love rank that can be reached for now.
    // The adjacent literals are joined at compile time, so the color tag split across two of them
    // is whole in the final string; the label has to understand size and color tags.
    static constexpr const char* NOT_RELEASED_FORMAT =
        "{0}の個別ストーリーは今後追加予定です\nアップデートまでもうしばらくお待ちください\n\n<size=16>"
        "※先行して<"
        "color=#EC3A78>親密度RANKは{1}まで</color>あげることが可能です</size>";
    static constexpr const char* NOMINATE_TITLE = "推し王子設定";
    static constexpr const char* NOMINATE_FORMAT = "{0}を推し王子に設定しますか？";
    static constexpr const char* NEXT_TITLE = "恋愛ストーリー";
    // {0} is the number of the next story and {1} its title, so 3 and "abc" give 第3話「abc」 inside
    // the question.
    static constexpr const char* NEXT_FORMAT = "第{0}話「{1}」も続けて読みますか？";
    static constexpr const char* REWARD_TITLE = "報酬";
    static constexpr const char* REWARD_TEXT = "報酬を受け取りました";
    // Ends in a slash, so a file name can be appended directly.
    static constexpr const char* MEMBER_IMAGE_PATH = "partial/textures/member/story/";
    // The achievement after which the server no longer needs memory/get from this page.
    static constexpr int MEMORY_CHALLENGE_ID = 3;
    static constexpr int MEMORY_CHALLENGE_SETTING_ID = 6;

    Engine::ObjectRef<Engine::GameObject> _expArea;
    // Stays unset if the gauge template could not be instantiated, so check it before making a
    // copy. The object it points to is inactive.
    Engine::ObjectRef<Components::GallanLoveGauge> _expPrefab;
    // The one ref that the template leaves empty; it is marked RunTime in REFS because it is
    // filled while the page runs.
    Engine::ObjectRef<Components::GallanLoveGauge> _exp;
    Engine::ObjectRef<Engine::Text> _name;
    Engine::ObjectRef<Engine::Text> _nickName;
    Engine::ObjectRef<GallanLoveStoryScrollController> _storyScrollCtrl;
    // Shares its exact rectangle with _notReleaseMessage, so only one of the two should be active
    // at a time. The template starts with the list shown and the message hidden.
    Engine::ObjectRef<Engine::GameObject> _storyListView;
    Engine::ObjectRef<Engine::Text> _notReleaseMessage;
    Engine::ObjectRef<ButtonBase> _nominateButton;
    Engine::ObjectRef<ButtonBase> _profileButton;
    Engine::ObjectRef<Engine::Text> _serifName;
    Engine::ObjectRef<Engine::Text> _serif;
    // This badge and the three after it are children of their list buttons and start inactive, so
    // a badge shows only after it has been switched on.
    Engine::ObjectRef<Engine::GameObject> _storyBadge;
    Engine::ObjectRef<Engine::GameObject> _voiceBadge;
    Engine::ObjectRef<Engine::GameObject> _movieBadge;
    Engine::ObjectRef<Engine::GameObject> _cardBadge;
    Engine::ObjectRef<ButtonBase> _prevButton;
    Engine::ObjectRef<ButtonBase> _nextButton;
    Engine::ObjectRef<ButtonBase> _storyListButton;
    Engine::ObjectRef<ButtonBase> _voiceListButton;
    Engine::ObjectRef<ButtonBase> _cardListButton;
    Engine::ObjectRef<ButtonBase> _movieListButton;
    std::shared_ptr<Param> _param;
    std::vector<Logic::Chara> _charaList;
    bool _firestView = true;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    // An inactive cell under the page root, outside the scroller, that serves as the pattern for
    // the carousel cells.
    Engine::ObjectRef<GallanMemberCell> cellViewPrefab;
    int _selectedIndex = 0;

    using PrefabSceneRoot<Param>::Create;
    // Declaring this overload would hide any other Create of the base class; the using-declaration
    // above keeps them callable.
    void Create(std::shared_ptr<Param> param) override;
    // `callback` (may be empty) runs once the member pictures are there and memory/get has
    // answered.
    void Initialize(std::shared_ptr<Param> param, Callback callback);
    void OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam& handlerParam) override;

    int GetNumberOfCells(Platform::Scroller::Scroller& list) override;
    float GetCellViewSize(Platform::Scroller::Scroller& list, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                              int cellIndex) override;
    // Takes both indices because the strip loops: dataIndex names the character, while cellIndex
    // is a place in the strip and can differ from it.
    void ScrollerSnapped(int cellIndex, int dataIndex);
    void JumpToDataIndex(int index, bool animated);
    void OnClickNextButton();
    void OnClickPrevButton();
    void UpdateView(int index);
    void ForceUpdateView();
    void SetNominateButton();
    void SetLoveStory();
    void SetCharaExp();
    void SetName();
    void SetBadge();
    void StoryListPage();
    void VoiceListPage();
    void CardListPage();
    void MovieListPage();
    void ProfilePage();
    void SetNominate();
    void HistoryBack();
    void MemoryGetRequest(Callback callback);
    void NextStory();
    void ShowNextPopup();
    [[nodiscard]] GallanLoveStoryScrollController* StoryListController() const;

    // Names each ObjectRef member of the class, so a new ref has to be added here as well. Plain
    // values such as _param, _charaList and _selectedIndex are not part of it.
    static constexpr auto REFS =
        Engine::Refs(&GallanMemoryController::_expArea, &GallanMemoryController::_expPrefab,
                     Engine::RunTime(&GallanMemoryController::_exp), &GallanMemoryController::_name,
                     &GallanMemoryController::_nickName, &GallanMemoryController::_storyScrollCtrl,
                     &GallanMemoryController::_storyListView, &GallanMemoryController::_notReleaseMessage,
                     &GallanMemoryController::_nominateButton, &GallanMemoryController::_profileButton,
                     &GallanMemoryController::_serifName, &GallanMemoryController::_serif,
                     &GallanMemoryController::_storyBadge, &GallanMemoryController::_voiceBadge,
                     &GallanMemoryController::_movieBadge, &GallanMemoryController::_cardBadge,
                     &GallanMemoryController::_prevButton, &GallanMemoryController::_nextButton,
                     &GallanMemoryController::_storyListButton, &GallanMemoryController::_voiceListButton,
                     &GallanMemoryController::_cardListButton, &GallanMemoryController::_movieListButton,
                     &GallanMemoryController::scroller, &GallanMemoryController::cellViewPrefab);

protected:
    void OnDestroy() override;

private:
    void AddPage(const char* name) const;
    void DownloadMemberImages(Callback done);
    [[nodiscard]] Logic::Chara* FindChara(int charaId);

    bool _listAttached = false;
};

}  // namespace Page::Gallan
