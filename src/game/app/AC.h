#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Time/DateTime.h"
#include "app/ActionController.h"
#include "app/EnumList.h"
#include "app/SingletonFixture.h"
#include "app/Slot.h"

class Card;
class Deck;
class Icon;
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
class Popup;
class PopupTab;
namespace Engine {
class GameObject;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace Engine
namespace DTO {
struct DTOTips;
struct DTOShopItem;
}  // namespace DTO
namespace SceneChangeParam {
class StoryParam;
}  // namespace SceneChangeParam
namespace Logic {
struct Reward;
}
namespace Components {
class Badge;
class DownloadProgress;
}  // namespace Components

// The application facade: one instance, kept across scene loads. Its operations come in groups,
// each implemented in its own AC<Group>.cpp.
class AC : public Zelvin::Util::SingletonFixture<AC> {
public:
    using TimeoutFunction = std::function<void()>;

    // Open popups of both kinds; kept by the popups themselves and ordering their drawing.
    static inline int activePopupCount = 0;

    // One pausable timer made by SetTimeout.
    class Timer {
    public:
        // Empty until SetTimeout.
        Zelvin::Game::ActionController ctrl;

        Zelvin::Game::ActionController SetTimeout(TimeoutFunction function, float delayTime);
        void SetPause(bool isPause);
    };

    // ---- timers (ACTimer.cpp)

    // Runs `function` after `delayTime` seconds of counted frame time; a delay of exactly 0 runs
    // it now and gives an empty controller.
    Zelvin::Game::ActionController SetTimeout(TimeoutFunction function, float delayTime);
    // Pauses or resumes every timer still waiting. A paused timer keeps its counted time.
    void SetPause(bool isPause);
    // Timers kept in the list: fired ones leave at once, stopped ones at the next SetTimeout or
    // SetPause.
    [[nodiscard]] std::size_t TimerCount() const { return _actionControllerList.size(); }

    // ---- asset paths and texts (ACPath.cpp)

    // Master-data texts: every backslash-n pair becomes a line break, then every blank a no-break
    // space, so the text keeps its breaks and is never wrapped at blanks.
    static std::string ReplaceNewlineCode(std::string_view text);
    using SpriteType = Zelvin::Game::EnumList::SpriteType;
    using SDType = Zelvin::Game::EnumList::SDType;
    using QuestType = Zelvin::Game::EnumList::QuestType;

    // The bundle of an image of `type` named `name`; empty for None and unknown kinds.
    static std::string GetTexturePath(SpriteType type, std::string_view name);
    static std::string GetTexturePath(SpriteType type, long long id) {
        return GetTexturePath(type, std::to_string(id));
    }
    // The built-in placeholder shown while an image of `type` loads; empty when the kind has none.
    static std::string GetDummyIconImagePath(SpriteType type);
    // The picture of a character in a story: "p<chara>_<image>_<expression>".
    static std::string GetMemberStoryImageName(int charaId, int imageId, std::string_view expression);
    static std::string GetMemberStoryImageFilePath(std::string_view name);
    static std::string GetMemberStoryImageFilePath(int charaId, int imageId, std::string_view expression);
    static std::string GetPageAssetPath(std::string_view page);
    static std::string GetBaseSDAssetPath(SDType type);
    static std::string GetSkeletonDataAssetPath(QuestType type, int chapterId, int eventId);
    static std::string GetQuestBackgroundPath(std::string_view name);
    static std::string GetTrophyImagePath(int trophyId);
    // A folder: the caller appends the image name.
    static std::string GetCharaNameImagePath();
    static std::string GetSkillPrefabPath(int charaId);
    static std::string GetSDTexturePath(SpriteType type, int id, int textureId, QuestType stageType);
    static std::string GetSDTexturePath(std::string_view actionName);
    static std::string GetSDQuestTexturePath(std::string_view stage, QuestType stageType);
    static std::string GetSDQuestTexturePath(std::string_view actionName);

    // ---- movie overlay (media/ACMovie.cpp)

    // Plays a movie (a local path or a remote address) full screen above the page. An overlay
    // already open takes the new file, title and callback; `callback` runs once when it ends.
    static void PlayMovie(const std::string& moviePath, const std::string& movieName,
                          std::function<void()> callback);

    // ---- small character figures (media/ACFigure.cpp)

    using FigureCallback = std::function<void(Engine::GameObject* figure)>;
    // The figure template ("SdFigure") the base figure bundles name, registered once.
    static void EnsureSdFigureTemplate();
    // The card's practice figure under `parent`, playing `animationName` (empty: the master's
    // waiting motion) on track 1 and dressed with the card's figure textures; `callback` gets
    // the figure once it exists. A load error makes nothing.
    static void ShowSdCharaSprite(const Card& card, Engine::Transform* parent, const std::string& shaderName,
                                  const std::string& animationName, FigureCallback callback);
    // ---- popups and overlays (ui/ACPopup.cpp)

    // A popup (the full-screen frame when `full`) around `body`, hidden until opened; the caller
    // sets a fresh PopupOptions and opens it. None when the template cannot be made.
    static ::Popup* Popup(const std::string& title, Engine::GameObject* body, bool full);
    // The same around a text (rich-text colour tags allowed).
    static ::Popup* Popup(const std::string& title, const std::string& text);
    static ::PopupTab* PopupTab(const std::vector<std::string>& titles,
                                const std::vector<Engine::GameObject*>& bodies);
    // A toast that fades in and out and removes itself.
    static void SimpleMessage(const std::string& msg);
    static void ShowLoading();
    static void HideLoading();
    [[nodiscard]] static bool IsLoadingShown();
    static void ShowDownloadProgress();
    static void HideDownloadProgress();
    // The overlay once made by ShowDownloadProgress, else none.
    [[nodiscard]] static Components::DownloadProgress* DownloadProgressOverlay();
    // The bars are made once from their bundles and then only shown. A failed load leaves no
    // flag set, so the next call tries again.
    static void CreateHeader();
    static void CreateFooter();
    [[nodiscard]] static bool IsHeaderCreated();
    [[nodiscard]] static bool IsFooterCreated();
    // Forgets the bars and overlays (tests, a new run).
    static void ResetOverlays();

    // The tips viewer around `tipsList`; `callback` runs when it has closed.
    static void ShowTipsPopup(const std::vector<DTO::DTOTips>& tipsList, std::function<void()> callback);
    // The tips of one screen; with `isCheckFirstAccess`, once per installation.
    static void ShowTipsPopup(Zelvin::Game::EnumList::TipsPageType tipsPageType, bool isCheckFirstAccess,
                              std::function<void()> callback);

    // The resource renewal popup; its OK runs the renewal step with a way to close the popup.
    static void PopupResourceRenew();
    using RenewStep = ::Slot<void(std::function<void()> closePopup)>;
    // The renewal itself (new version, catalogues, then the download or the login again); the
    // start-up group, above the API front, installs it.
    static RenewStep& ResourceRenewStep();
    // The tabbed AP/BP recovery popup (diamonds, items).
    static void ShowRecoveryPopup(Zelvin::Game::EnumList::RecoveryItem recovery);
    // The large card picture `cardMstId` (an image id as text: "1001", "1001_2") over the screen.
    static void ViewCardImage(const std::string& cardMstId);
    // Lets the widgets (icons, header, recovery bodies) reach the facade; UIPresenter::Install
    // calls it unless another is installed.
    static void InstallWidgetFacade();
    static void UninstallWidgetFacade();

    // ---- web pages (ui/ACWebview.cpp)

    // A popup around a web page; gives the page's body object.
    static Engine::GameObject* ShowWebview(const std::string& url, const std::string& title,
                                           std::function<void()> act);
    // A popup of size M around a page body made from `bodyTemplate` (it must carry a
    // WebViewPopup), with the one button "閉じる"; gives the body's object, none when the template
    // makes no page body.
    static Engine::GameObject* ShowWebviewPopup(const std::string& bodyTemplate, const std::string& url,
                                                const std::string& title);
    static void ShowSupport();
    static void ShowHelp();
    static void ShowRowAttentionPopup();
    static void ShowInformation();
    static Engine::GameObject* ShowWebviewFull(const std::string& url, std::function<void()> act);

    // ---- loading images and the way home (ui/ACPath.cpp)

    using SpriteCallback = std::function<void()>;
    using SpriteError = std::function<void()>;
    // Loads image `name` of `type` into `image`, showing the kind's placeholder meanwhile.
    static void SetSprite(SpriteType type, const std::string& name, Engine::Image* image,
                          SpriteCallback callback = {}, SpriteError error = {});
    static void SetSprite(SpriteType type, const std::string& name, Engine::SpriteRenderer* image,
                          SpriteCallback callback = {}, SpriteError error = {});
    // The common exit of error paths to the title page.
    static void BackTopPage();
    // The bodies of BackTopPage and UserAuth; the start-up group (above the callers) installs them.
    static ::Slot<void()>& BackTopPageStep();
    static ::Slot<void()>& UserAuthStep();

    // ---- game popups and widgets (ui/ACGamePopups.cpp)

    // The text alert for too little AP; "AP購入へ" is offered only when an AP shop item exists.
    static void ApNotEnoughAlertPopup();
    // The AP shop item the alert offers: a free, unlimited, undated AP point item of the smallest
    // amount (the later row among equals); none when the table has no such item.
    [[nodiscard]] static std::optional<int> PickApShopItem(const std::vector<DTO::DTOShopItem>& rows);
    // The purchase confirmation of shop item `id`, from its bundle.
    static void ShopConfirmPopup(int id, std::function<void()> purchaseCallback,
                                 std::function<void()> canselCallback);
    // Rewards of the same asset and reference merged into the first one's entry, in order.
    [[nodiscard]] static std::vector<Logic::Reward> GroupSameRewards(
        const std::vector<Logic::Reward>& rewards);
    // Loads the shared page bundle ("initial/components/page") that badges and icons come from;
    // start-up calls it before the first page.
    static void PreloadPageComponents(std::function<void(bool loaded)> onDone = {});
    // A badge under `parent`, or none while the shared page bundle is not loaded (callers check).
    [[nodiscard]] static Components::Badge* CreateBadge(Engine::Transform* parent);

    // Purchase: the "purchase" page over the current one once an age is registered, else the
    // birth-date popup first.
    static void PurchasePopup();
    static void AgeVerificationPopup();
    // Registers the birth date after the player confirms it; then the purchase again.
    static void AgeVerificationConfirmPopup(::Popup* ageVerificationPopup, int year, int month, int day);
    static void ShowShopHistoryPopup();
    static void TrophyDetailPopup(int trophyMasterId, bool isLocked);
    static void ShowDeckSkillPopup(std::shared_ptr<Deck> deck, Zelvin::Game::EnumList::DeckType deckType);
    // "カード育成" goes to the card's detail page and destroys `obj` (the caller's own object).
    static void ShowCardDetailPopup(std::shared_ptr<Card> card, Engine::GameObject* obj);
    static void ShowCardIntroductionPopup(int cardMasterId, std::vector<int> switchCardMasterIdList);
    static void ShowLockedChapterPopup(int chapterId);
    using PopupAction = std::function<void()>;
    static void ShowReceiveAssetPopup(std::vector<Logic::Reward> rewardList, const std::string& title,
                                      const std::string& receiveText, int alertTextType,
                                      PopupAction okButtonDelegate = {},
                                      PopupAction openAnimationEndDelegate = {},
                                      PopupAction closeAnimationEndDelegate = {},
                                      std::function<void(::Popup*)> onCreatePopup = {},
                                      bool isGroupingSameRewards = false);
    // A load error resumes the partial download queue instead.
    static void ShowAssetDetailPopup(int assetId, int referenceId, int eventId);
    // The page bundle's "Icon" as the first child of `parent`.
    static void GetIconPrefab(Engine::Transform* parent, std::function<void(Icon*)> action);
    // The card's UI figure under `parent` at scale 0.75; `callback` gets it once dressed.
    static void ShowSdCharaUI(const Card& card, Engine::Transform* parent, FigureCallback callback,
                              const std::string& animationName = {});

    // ---- login chain (ui/ACLogin.cpp)

    // Authorises the stored player id again, then logs in.
    static void UserAuth();

    // Tests: while recording, the facade entry points reached from below ("PopupResourceRenew",
    // "BackTopPage", "UserAuth", "ShowLoading", "HideLoading") note their calls in StandInCalls, in
    // order. Off by default, so a running client keeps no log. Switching clears the log.
    static void RecordStandInCalls(bool on);
    static std::vector<std::string>& StandInCalls();
    static void NoteStandInCall(const char* name);

    // ---- start-up (startup/ACStartup.cpp)

    // The start-up sequence of the boot scene; `callback` runs once, when sound is ready.
    static void InitializeApp(std::function<void()> callback);
    // The sorting layers, bottom to top: popups of skills draw over the page, the tutorial
    // overlay over everything. Part of InitializeApp.
    static void DeclareSortingLayers();
    // Vertical sync off; `fps` frames per second, 60 for 0.
    void SetFPS(int fps);
    // The main camera's orthographic size, whatever the screen.
    void CameraFit();
    void OnTokenReceived(const std::string& sender, const std::string& token);
    void OnMessageReceived(const std::string& sender, const std::string& messageFrom);
    [[nodiscard]] static std::string GetPlatformName();
    // "1,234,567"; "0"; "-1,000".
    [[nodiscard]] static std::string ConvertValueToStringWithComma(std::int64_t value);
    void DebugPrint(const std::string& msg, const std::string& color) {
        (void)msg;
        (void)color;
    }

    // ---- settings file (startup/ACSetting.cpp)

    // Ensures the settings record is read and applied, then runs `onFinish` exactly once: within
    // the call once read in this run, otherwise from a later frame.
    void DownloadSettingFile(std::function<void()> onFinish);
    [[nodiscard]] bool IsSettingFileRead() const { return _isSkipDownloadSettingFile; }

    // ---- login chain (startup/ACLogin.cpp)

    void CreateSession(std::function<void()> action);
    void UserLogin();
    // The body of UserAuth once the start-up group is in: one re-authorisation per chain.
    void AuthorizeAndLogin();
    void CheckTutorilaOrUserLogin();
    void InitialDownloadConfirmPopup();
    void UserRegist();
    // Opens the story page on one of the tutorial's stories.
    static void TutorialStory(std::shared_ptr<SceneChangeParam::StoryParam> storyParam);
    void GetUserChallengeProgress(std::function<void()> callback);
    void GetRehearsalProgress(std::function<void()> callback);
    void GetEventRehearsalProgress(std::function<void()> callback);
    void SendLoginChallengeAchieveAPI(std::function<void()> callback);
    // One piece "hh:mm" of a login-time window on the day of `today`; an hour past 23 gives
    // 23:59:59. None when it does not read as a time of day.
    static std::optional<Engine::DateTime> LoginChallengeTime(std::string_view piece,
                                                              const Engine::DateTime& today);
    // The normal branch after the resource check: progress, login challenges, the first page.
    void RunProgressChain();
    // After the server reported new resources: the new version, then the download of what changed
    // or, when nothing is missing, the login again.
    void RenewResources(std::function<void()> closePopup);

private:
    struct TimerEntry {
        std::uint64_t id;
        Timer timer;
    };
    void DropEndedTimers();

public:
    // The return-from-background step (start-up group), installed by InitializeApp.
    void HandleApplicationPause(bool pause);
    static ::Slot<void(AC&, bool)>& PauseHandler();

protected:
    void OnApplicationPause(bool pause) override;

private:
    // Settings file attempts; the back-off grows with each failure in a row.
    void RequestSettingFile();
    void OnSettingFileFailed();
    void FinishSettingFile();
    std::vector<std::function<void()>> _settingFileWaiters;
    bool _settingFileRequesting = false;
    int _settingFileFailures = 0;
    bool _settingFilePopupShown = false;
    Engine::Coroutine _settingFileRetry;
    bool _settingFileRetryWaiting = false;
    // Re-authorisations since the chain started or a login last succeeded; one is allowed.
    int _chainAuthorizations = 0;

    std::vector<TimerEntry> _actionControllerList;
    std::uint64_t _nextTimerId = 1;
    bool _isSkipDownloadSettingFile = false;
};
