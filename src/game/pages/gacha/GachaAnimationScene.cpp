/*
 * Prepares the reveal of a draw and then moves on to the result page. Initialize builds cards from
 * the rewards, fetches their pictures, loads the figure bundle and only then creates and starts
 * the GachaAnimation, each step called back by the one before. The end of the direction, a
 * direction that could not be made and the back button all lead to Result, which changes the page
 * once.
 */
#include "pages/gacha/GachaAnimationScene.h"

#include <map>
#include <utility>

#include "Assets/SkeletonData.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "app/AC.h"
#include "model/Card.h"
#include "net/api/messages/GachaDraw.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "pages/gacha/GachaAnimation.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneServices.h"
#include "ui/BarsWhenReady.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/header/Header.h"

namespace Page::Gacha {
namespace {

constexpr int CARD_ASSET = 2;
constexpr int CHARA_TEXTURE = 1;
// The skeleton of the base figure bundle.
constexpr const char* FIGURE_SKELETON = "sd_figure";

}  // namespace

// One slot shared by all instances of the page; whatever is put in it stays in use until it is
// replaced.
GachaAnimationScene::BundleDownload& GachaAnimationScene::bundleDownload() {
    static BundleDownload download;
    return download;
}

void GachaAnimationScene::Create(std::shared_ptr<Param> param) {
    Initialize(std::move(param), {});
}

void GachaAnimationScene::Initialize(std::shared_ptr<Param> param, Callback callback) {
    // Until `start` sets this to true, OnNativeBackButton ignores the press.
    setIsLoadingFinish(false);
    _param = std::move(param);
    Engine::ObjectRef<GachaAnimationScene> self(this);
    if (auto* navigator = AppliSceneManager::Instance())
        navigator->onNativeBackButton = [self] {
            if (auto* page = self.Get()) page->OnNativeBackButton();
        };
    Bars::WhenHeaderReady([](Components::Header& header) { header.SetVisible(false, false); });
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(false); });
    _cardList.clear();
    // Only cards become cards: any other reward has no pictures to wait for.
    if (_param && _param->gachaDrawResponse)
        for (const auto& reward : _param->gachaDrawResponse->Reward)
            if (reward.assetId == CARD_ASSET) {
                auto card = std::make_shared<Card>();
                // The id is set before Load is called; GetAllAssetPath later reads both it and the
                // card's `master`.
                card->masterId = reward.referenceId;
                card->Load(false);
                _cardList.push_back(std::move(card));
            }
    // The last step, defined first because the earlier ones capture it. The page may be gone by
    // the time it runs, hence the check. Without a direction, loading still ends, the callback
    // still runs and the page goes on to Result.
    auto start = [self, callback](const GachaAnimation::Figures& figures) {
        auto* page = self.Get();
        if (!page) return;
        if (page->_directionTemplate) {
            auto* made = Engine::Instantiate(page->_directionTemplate->GetGameObject(), page->GetTransform());
            page->_gachaAnimation = made ? made->GetComponent<GachaAnimation>() : nullptr;
        }
        page->setIsLoadingFinish(true);
        if (callback) callback();
        auto* direction = page->_gachaAnimation.Get();
        if (!direction) return page->Result();
        direction->Initialize(
            page->_param, page->_cardList,
            [self] {
                if (auto* live = self.Get()) live->Result();
            },
            figures);
        direction->StartAnimation();
    };
    // Then the base figure: without it the direction plays without figures.
    auto withFigure = [start] {
        FacadeBundles::Load(
            AC::GetBaseSDAssetPath(AC::SDType::GACHA),
            [start](const FacadeBundles::Data& data) {
                // Without a loader the skeleton is null, and the direction then makes no figures.
                const auto loader = data.assetBundleLoader();
                start({FacadeBundles::Template(data),
                       loader ? loader->LoadAsset<Engine::SkeletonData>(FIGURE_SKELETON) : nullptr});
            },
            [start](const std::string&) { start({}); });
    };
    // A filled slot takes the place of the download manager; both ways go on to `withFigure`.
    if (auto& download = bundleDownload()) {
        download(GetAllAssetPath(), withFigure);
    } else {
        AppliDownloadAssetManager::Instance().DownloadBundle(
            GetAllAssetPath(),
            [withFigure](
                const std::map<std::string, Zelvin::Networking::DownloadAsset::DownloadBundleInfo>&) {
                withFigure();
            },
            true);
    }
}

// Needs `_cardList` filled. Each card adds four paths, so ten cards give 40. Repeats are kept: two
// cards of one character list its common texture twice.
std::vector<std::string> GachaAnimationScene::GetAllAssetPath() const {
    std::vector<std::string> paths;
    using QuestType = Zelvin::Game::EnumList::QuestType;
    for (const auto& card : _cardList) {
        const auto& master = card->master;
        paths.push_back(
            AC::GetSDTexturePath(AC::SpriteType::SD_CHARA, master.charaId, CHARA_TEXTURE, QuestType::MAIN));
        paths.push_back(
            AC::GetSDTexturePath(AC::SpriteType::SD_CHARA, master.charaId, master.imageId, QuestType::MAIN));
        paths.push_back(AC::GetTexturePath(AC::SpriteType::CardS, std::to_string(card->masterId)));
        paths.push_back(AC::GetTexturePath(AC::SpriteType::CardL, std::to_string(card->masterId)));
    }
    return paths;
}

// The direction's callback and the back button can both come here, and only the first changes the
// page. The draw's parameters are passed on to whichever result page is chosen.
void GachaAnimationScene::Result() {
    if (_left) return;
    _left = true;
    const bool tutorial = _param && _param->gachaDetail.type == GachaTypes::TUTORIAL;
    if (auto* navigator = AppliSceneManager::Instance())
        navigator->ChangePrefabScene(tutorial ? "tutorial/gacha_result" : "gacha_result", _param);
}

// An open popup gets the press first. Only when none takes it does back cut the direction short
// and go to the result.
void GachaAnimationScene::OnNativeBackButton() {
    if (!isLoadingFinish()) return;
    if (auto* receivers = Zelvin::Game::Scene::SceneServices::backReceivers())
        if (receivers->PopupOnNativeBackButton()) return;
    Result();
}

}  // namespace Page::Gacha
