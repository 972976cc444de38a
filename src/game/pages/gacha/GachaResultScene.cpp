/*
 * Shows the outcome of a draw: it loads the gacha's background, then the reward pictures, then
 * opens the result popup, and on closing stores the new user data and leaves the page. The stages
 * are chained through callbacks, so the response and the gacha detail travel along in captures.
 * Callbacks reach the page through an ObjectRef and test it first, because a load may end after
 * the page is gone. The loading flag is raised in ShowPopup, or at once when there is nothing to
 * show.
 */
#include "pages/gacha/GachaResultScene.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "model/IconMaker.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/GachaDraw.h"
#include "pages/gacha/GachaResultPopup.h"
#include "pages/gacha/GachaStaticData.h"
#include "ui/FacadeBundles.h"
#include "ui/Popup.h"
#include "ui/page/PageKit.h"

namespace Page::Gacha {
namespace {

constexpr int CARD_ASSET = 2;

// Loads `paths` together; `loaded` gets one sprite per path in order, or none at all when one
// fails (the pictures then stay empty).
void LoadAll(const std::vector<std::string>& paths, std::function<void(GachaResultScene::Sprites)> loaded) {
    // Shared by the callbacks of one LoadAll call, which keep it alive after the function has
    // returned.
    struct Gather {
        GachaResultScene::Sprites sprites;
        std::size_t waiting = 0;
        bool failed = false;
        std::function<void(GachaResultScene::Sprites)> loaded;
    };
    auto gather = std::make_shared<Gather>();
    gather->sprites.resize(paths.size());
    gather->waiting = paths.size();
    gather->loaded = std::move(loaded);
    // Without a path no callback would ever count `waiting` down, so the empty result is delivered
    // here.
    if (paths.empty()) {
        gather->loaded({});
        return;
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto done = [gather] {
            // A failed load counts down as well, so the result waits until all loads have ended:
            // with three paths `waiting` goes 2, 1, 0 and only the last call gets past this test.
            if (--gather->waiting > 0 || !gather->loaded) return;
            auto call = std::exchange(gather->loaded, nullptr);
            call(gather->failed ? GachaResultScene::Sprites{} : gather->sprites);
        };
        FacadeBundles::Load(
            paths[i],
            [gather, i, done](const FacadeBundles::Data& data) {
                // Writing to slot i keeps the sprites in path order, whichever load ends first.
                gather->sprites[i] = FacadeBundles::FirstSprite(data);
                done();
            },
            [gather, done](const std::string&) {
                gather->failed = true;
                done();
            });
    }
}

}  // namespace

std::vector<std::string> GachaResultScene::RewardImagePaths(const API::Gacha::GachaDrawResponse& response) {
    std::vector<std::string> paths;
    // A lone card gets the large picture; with ten rewards the cards use the small one. Other
    // assets use their icon in both cases.
    const bool single = response.Reward.size() == 1;
    for (const auto& reward : response.Reward) {
        if (reward.assetId == CARD_ASSET)
            paths.push_back(AC::GetTexturePath(single ? AC::SpriteType::CardL : AC::SpriteType::CardS,
                                               std::to_string(reward.referenceId)));
        else
            paths.push_back(AC::GetTexturePath(AC::SpriteType::Icon,
                                               IconMaker::GetImageName(reward.assetId, reward.referenceId)));
    }
    return paths;
}

void GachaResultScene::Create(std::shared_ptr<Param> param) {
    Initialize(std::move(param), {});
}

void GachaResultScene::Initialize(std::shared_ptr<Param> param, Callback callback) {
    setIsLoadingFinish(false);
    _callback = std::move(callback);
    if (!param || !param->gachaDrawResponse) {
        // Nothing to show: straight back to the top page.
        setIsLoadingFinish(true);
        PageKit::Go("gacha_top");
        return;
    }
    Engine::ObjectRef<GachaResultScene> self(this);
    // The background comes first, and its callback also runs when that load fails, so a missing
    // background does not hold back the popup.
    LoadBackgroundImage(param->gachaDetail.parentGachaId, [self, param] {
        auto* page = self.Get();
        if (!page) return;
        LoadAll(RewardImagePaths(*param->gachaDrawResponse), [self, param](Sprites sprites) {
            if (auto* live = self.Get())
                live->ShowPopup(param->gachaDrawResponse, sprites, param->gachaDetail);
        });
    });
}

void GachaResultScene::LoadBackgroundImage(int gachaId, Callback callback) {
    Engine::ObjectRef<GachaResultScene> self(this);
    FacadeBundles::Load(
        GachaStaticData::GetGachaBackgroundAssetBundlePath(gachaId),
        [self, callback](const FacadeBundles::Data& data) {
            auto* page = self.Get();
            if (!page) return;
            if (auto sprite = FacadeBundles::FirstSprite(data); sprite && page->_backgroundImage)
                page->_backgroundImage->SetSprite(sprite);
            if (callback) callback();
        },
        [callback](const std::string&) {
            if (callback) callback();
        });
}

void GachaResultScene::ShowPopup(std::shared_ptr<API::Gacha::GachaDrawResponse> response,
                                 const Sprites& sprites, const DTOGachaDetail& option) {
    if (!_gachaResultPopupTemplate || !response) return;
    auto* made = Engine::Instantiate(_gachaResultPopupTemplate->GetGameObject(), nullptr);
    auto* body = made ? made->GetComponent<GachaResultPopup>() : nullptr;
    if (!body) return;
    // The body is filled before OpenBody shows it. The sprites may be an empty list here, when one
    // of the loads failed.
    body->SetData(*response, sprites);
    Engine::ObjectRef<GachaResultScene> self(this);
    PageKit::PopupLayout layout;
    layout.size = PopupTypes::Size::L;
    layout.ok = PageKit::CloseButton("OK");
    layout.onOpened = [self] {
        if (auto* page = self.Get()) page->gachaPopupOpenEnd.Invoke();
    };
    layout.onClosed = [self, response, option] {
        if (auto* page = self.Get()) page->Close(response, option);
    };
    setIsLoadingFinish(true);
    gachaResultPopup = PageKit::OpenBody("", made, std::move(layout));
    // Taking the callback out of the field first means it runs once, even if ShowPopup is called
    // again.
    if (auto callback = std::exchange(_callback, nullptr)) callback();
}

void GachaResultScene::Close(std::shared_ptr<API::Gacha::GachaDrawResponse> response,
                             const DTOGachaDetail& option) {
    // The user data must be merged and saved before the page change, so that the next page reads
    // the balances and cards after the draw. A response without a User leaves the model as it was.
    if (!LocalData::User) LocalData::User = std::make_shared<::User>();
    if (response->User) LocalData::User->UpdateValue(response->User);
    (void)LocalData::Save();
    if (option.type == GachaTypes::TUTORIAL) {
        PageKit::Go("tutorial/mypage");
        return;
    }
    // Passing the parent gacha's id lets the top page open its carousel on the gacha just drawn.
    auto param = std::make_shared<SceneChangeParam::GachaParam>();
    param->initialGachaId = option.parentGachaId;
    PageKit::Go("gacha_top", param);
}

}  // namespace Page::Gacha
