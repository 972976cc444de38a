/*
 * Builds a card's board page, plays its entry and then animates each opened cell, together with
 * the reward a cell may carry. Create fills the texts and rewards first, then starts coroutines
 * that warm the pictures and lay out the blocks. Each block hands an opened cell back through its
 * openAction, which leads to PotentialOpen and OpenAnimation. That routine marks the newly
 * reachable cells, rebuilds the block and counts the stats up. For a reward cell it first waits on
 * isRewardPopupClosed, which the tap handler sets, and ends by offering playback. Coroutines and
 * callbacks hold the page by ObjectRef and look it up again after a wait, because the page may be
 * gone by then.
 */
#include "pages/cards/PotentialController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Animation/Animator.h"
#include "Assets/AssetBundle.h"
#include "Assets/Texture2D.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/LayoutRebuilder.h"
#include "UI/ScrollRect.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/AssetMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MemoryMovieCharaMasterAccessor.h"
#include "masterdata/accessors/MemoryStoryCharaCardMasterAccessor.h"
#include "masterdata/accessors/MemoryVoiceMasterAccessor.h"
#include "masterdata/accessors/SdMotionMasterAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/SkeletonAnimationController.h"
#include "model/BitFlgMng.h"
#include "model/Card.h"
#include "model/IconMaker.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/MovieView.h"
#include "net/api/messages/StoryView.h"
#include "net/api/messages/VoiceView.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "pages/cards/CardPictures.h"
#include "pages/cards/PotentialBlockMng.h"
#include "pages/cards/PotentialPopUpAnimation.h"
#include "pages/cards/PotentialRules.h"
#include "pages/cards/RewardPlayPopup.h"
#include "scene/AnimationController.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/StoryParam.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/Palette.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::CardTop {
namespace {

namespace Tween = Platform::Tween;
using Zelvin::Game::MasterDataAccessor;

constexpr const char* TITLE = "ポテンシャル特訓";
constexpr const char* MOVIE_PATH = "raw/movie/";
constexpr const char* MOVIE_EXTENSION = ".usm";
// The starting offsets take 0.01 s and the entry begins after START_WAIT, 0.1 s. MoveBy reads the
// current position when called, so the first move has to finish before the second one starts.
constexpr float MOVE_START = 0.01f;
constexpr float START_WAIT = 0.1f;
constexpr float STATUS_TIME = 0.3f;
constexpr float MARK_SCALE = 1.5f;
constexpr float ROW_REFILL = 0.2f;
// A distance added to the text's local y, whereas TEXT_BACK below is the duration of the return
// move.
constexpr float TEXT_RISE = 0.3f;
constexpr float TEXT_BACK = 0.1f;

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

// Builds rich text in which only the word is tinted. For "#ffdf5f", "心" and 120 it gives
// "<color=#ffdf5f>心  </color>120".
std::string StatText(const char* colour, const char* word, int value) {
    return std::string("<color=") + colour + ">" + word + "  </color>" + std::to_string(value);
}

// Moves relative to where the part stands at the call, so two calls with opposite dx cancel out
// only if the first has finished. From x = 40, a dx of -100 leads to -60, and +100 then returns it
// to 40. When the part is missing, done is not called.
void MoveBy(const Engine::ObjectRef<Engine::GameObject>& part, float dx, float seconds,
            std::function<void()> done = {}) {
    auto* live = part.Get();
    if (!live) return;
    auto* transform = live->GetTransform();
    auto tween = Tween::LocalMoveX(transform, transform->LocalPosition().x + dx, seconds);
    if (done) tween.OnComplete(std::move(done));
}

// Sends one view report and passes the answer to onDone. A request that can't be created ends here
// without a call to onDone, and the error handler is left empty, so callers must not rely on
// onDone being reached.
template <class Request, class Post, class Response>
void SendView(Post post, std::function<void(const Response&)> onDone) {
    auto created = AppliAPIManager::CreateRequest<Request>();
    if (!created.Ok()) return;
    auto request = created.Value();
    request->SetData(post);
    request->Send([onDone](const Response& response) { onDone(response); }, {});
}

// The header and footer are created separately and may not be ready yet, so their settings are
// passed as callbacks to run once they are.
void ShowBar() {
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.SetVisible(true, false);
        header.ChangeType(Components::HeaderType::Title);
        header.SetTitle(TITLE, static_cast<int>(Zelvin::Game::EnumList::TipsPageType::Potential));
    });
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(true); });
}

}  // namespace

// Sets the page up for the card in param. The reward list must exist before the reward row and the
// blocks are built, since both read it by block index.
void PotentialController::Create(std::shared_ptr<PotentialParam> param) {
    setIsLoadingFinish(false);
    AC::CreateHeader();
    AC::CreateFooter();
    ShowBar();
    card = param ? param->card : nullptr;
    // A card from the server comes without its board: it is built from master data here.
    if (card && !card->potentialMassList) card->Load(false);
    // Without a card or its board there is nothing to lay out. Loading is still reported as
    // finished, and the routines below, which dereference the card, are not started.
    if (!card || !card->potentialMassList) {
        setIsLoadingFinish(true);
        return;
    }
    rewardList = BitFlgMng::GetMassRewardList(*card);
    GetRewardInfo();
    WriteStats();
    Engine::ObjectRef<PotentialController> self(this);
    const std::string imageId = card->CardImageId();
    const std::string picture = AC::GetTexturePath(AC::SpriteType::CardL, imageId);
    // The path and id are captured by value because the callback runs after Create has returned.
    StartCoroutine(ShowWarmed(self, {picture}, [self, picture, imageId] {
        if (auto* page = self.Get()) ShowBundleSprite(picture, imageId, page->CharaIamge.Get());
    }));
    for (const auto& effect : MarrowEffectList) {
        // A failed or absent effect is still stored as an empty reference. OpenAnimation picks the
        // effect by attribute - 1, so dropping an entry would shift the later ones onto the wrong
        // attribute.
        auto* made =
            effect && EffectFrame ? Engine::Instantiate(effect.Get(), EffectFrame->GetTransform()) : nullptr;
        if (made) made->SetActive(false);
        sdEffectList.emplace_back(made);
    }
    // The figure's textures, as the figure asks for them.
    const auto& master = card->Master();
    using QuestType = Zelvin::Game::EnumList::QuestType;
    std::vector<std::string> figure{
        AC::GetSDTexturePath(AC::SpriteType::SD_CHARA, master.charaId, master.sdTextureId, QuestType::NONE),
        AC::GetSDQuestTexturePath("1", QuestType::MAIN),
        AC::GetSDTexturePath(AC::SpriteType::SD_SKILL, master.charaId, 0, QuestType::NONE)};
    // The figure is requested once its bundles have been dealt with. It arrives through a second
    // callback, so _animationController stays empty until then, and OpenAnimation copes with that
    // by going on without a motion.
    StartCoroutine(ShowWarmed(self, std::move(figure), [self] {
        auto* page = self.Get();
        if (!page || !page->card) return;
        AC::ShowSdCharaSprite(*page->card, page->MarrowFrame.Get(), "", "", [self](Engine::GameObject* made) {
            auto* live = self.Get();
            if (!live || !made) return;
            live->_marrow = made;
            live->_animationController = made->GetComponent<SkeletonAnimationController>();
        });
    }));
    WriteOpenRate();
    if (auto* layer = RewardAnimationCanvas.Get())
        if (auto* button = layer->GetComponent<ButtonBase>()) {
            // Existing listeners are cleared before binding, so one tap reaches the handler once.
            // A doubled call could skip the animation and close it in the same tap.
            button->onClick.RemoveAllListeners();
            PageKit::Bind(button, *this, &PotentialController::TouchScreenRewardAnimation);
        }
    StartCoroutine(StartAnimation(self));
}

void PotentialController::WriteStats() {
    SetText(MentalText, StatText("#ffdf5f", "心", card->Mentality()));
    SetText(BeautyText, StatText("#ff7495", "美", card->Beauty()));
    SetText(VitalText, StatText("#7cbaff", "体", card->Vitality()));
}

void PotentialController::WriteOpenRate() {
    SetText(PotentialOpenRateText, "解放率：" + std::to_string(BitFlgMng::GetPotentialOpenRate(*card)) + "%");
}

// Fetches the bundles, uploads their textures a frame at a time and then calls show. A failed
// download doesn't hold this back: show still runs, with whatever has arrived, unless the page is
// gone.
Engine::Routine PotentialController::ShowWarmed(Engine::ObjectRef<PotentialController> self,
                                                std::vector<std::string> bundles,
                                                std::function<void()> show) {
    struct Fetched {
        std::size_t left = 0;
        std::vector<std::shared_ptr<Engine::AssetBundle>> bundles;
    };
    auto fetched = std::make_shared<Fetched>();
    // Only what the catalogue offers is fetched here; the rest is left to `show`.
    std::erase_if(bundles, [](const std::string& name) { return !PictureDownloadable(name); });
    // Set to the full number before the first request, so a callback that answers within the call
    // counts down from the right value. With no names left it is 0 and the wait is over at once.
    fetched->left = bundles.size();
    for (const auto& name : bundles)
        Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
            name,
            [fetched](const Zelvin::Networking::DownloadAsset::LoadBundleData& data) {
                // Counted down even when the answer carries no bundle, as the error callback does
                // too. Otherwise the wait below would not end.
                --fetched->left;
                const auto loader = data.assetBundleLoader();
                if (loader && loader->bundle()) fetched->bundles.push_back(loader->bundle());
            },
            Zelvin::Game::DownloadAssetManager::TextError(
                [fetched](const std::string&) { --fetched->left; }));
    auto arrived = Engine::WaitUntil([fetched] { return fetched->left == 0; });
    co_await arrived;
    // One picture made and uploaded a frame, each decoded meanwhile on a worker thread; a frame
    // never waits for a decoding.
    for (const auto& bundle : fetched->bundles) {
        std::shared_ptr<Engine::Texture2D> made;
        // IsLoaded is asked again on each round because the bundle may be unloaded during the
        // frame given up inside the loop.
        while (bundle->IsLoaded() && bundle->LoadNextTexture(&made)) {
            if (made) Engine::Texture2D::UploadAhead(made);
            made.reset();
            co_await Engine::NextFrame{};
            // With the page gone there is nothing to show, so the remaining uploads are dropped.
            if (!self.Get()) co_return;
        }
    }
    if (self.Get() && show) show();
}

// Builds the blocks, moves the page's parts out of place, reports loading as finished and then
// slides them back in. The card and its board are used unchecked, which holds because Create
// starts this only when both exist.
Engine::Routine PotentialController::StartAnimation(Engine::ObjectRef<PotentialController> self) {
    auto* page = self.Get();
    if (!page) co_return;
    // One block a frame, behind the page change's mask: all eight at once took one frame twice the
    // share of the budget a page may take.
    const int count = static_cast<int>(page->card->potentialMassList->size());
    for (int i = 0; i < count; ++i) {
        // The range is one block wide. With 8 blocks the calls run from (0, 1, 8) to (7, 8, 8),
        // and the last one also adds the end piece and lays out the strip.
        page->GetPotentialBlockList(i, i + 1, count);
        // Leaves before the wait, so no frame is spent after the last block.
        if (i + 1 == count) break;
        co_await Engine::NextFrame{};
        page = self.Get();
        if (!page) co_return;
    }
    // The loop doesn't run for an empty board, but the end piece and the layout are still needed.
    if (count == 0) page->GetPotentialBlockList(0, 0, 0);
    // Each offset here is undone further down by the same amount with the opposite sign: -100 and
    // 100, 300 and -300, 1200 and -1200. Change them in pairs, or the part comes to rest in the
    // wrong place.
    MoveBy(page->RewardButtonParts, -100.0f, MOVE_START);
    MoveBy(page->AvaterParts, 300.0f, MOVE_START);
    MoveBy(page->ScrollParts, 1200.0f, MOVE_START);
    if (auto* status = page->StatusParts.Get()) Tween::Scale(status->GetTransform(), 0.0f, MOVE_START);
    page->setIsLoadingFinish(true);
    co_await Engine::WaitForSeconds(START_WAIT);
    page = self.Get();
    if (!page) co_return;
    if (auto* mask = page->SceneMask.Get()) Tween::Fade(mask, 0.5f, SPEED);
    if (auto* frame = page->CharaFrame.Get()) Tween::Scale(frame, 0.84f, SPEED);
    MoveBy(page->RewardButtonParts, 100.0f, SPEED);
    MoveBy(page->AvaterParts, -300.0f, SPEED);
    Engine::ObjectRef<Engine::GameObject> status = page->StatusParts;
    // The status panel, scaled to 0 above, grows back once the strip has arrived. It is held by
    // its own reference, so the callback doesn't need the page.
    MoveBy(page->ScrollParts, -1200.0f, SPEED, [status] {
        if (auto* live = status.Get()) Tween::Scale(live->GetTransform(), 1.0f, STATUS_TIME);
    });
    // The strip starts where the board has got to.
    if (auto* strip = page->ScrollParts ? page->ScrollParts->GetComponent<Engine::ScrollRect>() : nullptr)
        strip->SetHorizontalNormalizedPosition(
            static_cast<float>(BitFlgMng::GetPotentialOpenRate(*page->card)) * 0.01f);
}

// Makes the blocks for indexes from up to, but not including, to. Index i becomes depth i + 1, and
// RebuildBlock relies on this by looking for depth d at d - 1, so the blocks must be appended in
// depth order.
void PotentialController::GetPotentialBlockList(int from, int to, int count) {
    if (!PotentialBlock || !PotentialBlockPosition) return;
    Engine::ObjectRef<PotentialController> self(this);
    for (int i = from; i < to; ++i) {
        auto* made = Engine::Instantiate(PotentialBlock->GetGameObject(), PotentialBlockPosition.Get());
        auto* block = made ? made->GetComponent<PotentialBlockMng>() : nullptr;
        if (!block) continue;
        made->SetActive(true);
        block->openAction = [self](Logic::PotentialPiece mass) {
            if (auto* page = self.Get()) page->PotentialOpen(std::move(mass));
        };
        // A block beyond the end of the reward list gets an empty reward instead of an
        // out-of-range read.
        const auto reward = i < static_cast<int>(rewardList.size()) ? rewardList[static_cast<std::size_t>(i)]
                                                                    : Logic::BlockReward{};
        block->Create(i + 1, reward, card);
        blockMngList.emplace_back(block);
    }
    // Earlier batches stop here. The end piece is added to the same parent after the last block,
    // which places it behind all of them.
    if (to < count) return;
    if (EndBlock)
        if (auto* end = Engine::Instantiate(EndBlock.Get(), PotentialBlockPosition.Get()))
            end->SetActive(true);
    // The strip is laid out now, so the start scroll and the first taps find the blocks in place.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(PotentialBlockPosition->AsRect());
}

// Fills the reward row and can be called again after an open to refresh it. Images already in the
// row are reused in order, and new ones are made only if the row held none at the start of the
// call.
void PotentialController::GetRewardInfo() {
    auto* row = RewardInfoPosition.Get();
    if (!row) return;
    std::vector<Engine::Image*> shown;
    for (int i = 0; i < row->ChildCount(); ++i)
        if (auto* image = row->GetChild(i)->GetGameObject()->GetComponent<Engine::Image>())
            shown.push_back(image);
    std::size_t next = 0;
    bool any = false;
    for (std::size_t i = 0; i < rewardList.size(); ++i) {
        const auto& reward = rewardList[i];
        // An assetId of 0 means the block has no reward to show. It uses up no image, so the next
        // reward takes the next free place.
        if (reward.assetId == 0) continue;
        Engine::Image* image = nullptr;
        if (next < shown.size()) {
            image = shown[next++];
        } else if (shown.empty() && RewardInfo) {
            auto* made = Engine::Instantiate(RewardInfo->GetGameObject(), row);
            image = made ? made->GetComponent<Engine::Image>() : nullptr;
        }
        if (!image) continue;
        // The flag number grows with the block: CELLS_PER_BLOCK for i = 0, twice that for i = 1.
        // If it is set, the picture uses variant 3, otherwise variant 4.
        const bool earned = BitFlgMng::Is(CELLS_PER_BLOCK * static_cast<int>(i + 1), card->flagPotential);
        ShowBundleSprite(POTENTIAL_TEXTURES, SmallRewardImage(reward.assetId, earned ? 3 : 4), image);
        image->GetGameObject()->SetActive(true);
        any = true;
    }
    // The whole reward part is hidden when no reward could be shown.
    if (auto* parts = RewardButtonParts.Get()) parts->SetActive(any);
}

// Returns a pointer into the card's own board, not a copy, so setting isNew through it is seen by
// the next rebuild. Callers may ask for a depth or position that doesn't exist and must check for
// null.
Logic::PotentialPiece* PotentialController::Piece(int depth, int position) const {
    if (!card || !card->potentialMassList) return nullptr;
    auto block = card->potentialMassList->find(depth);
    if (block == card->potentialMassList->end()) return nullptr;
    for (auto& cell : block->second)
        if (cell.position == position) return &cell;
    return nullptr;
}

// Depth counts from 1, so depth 3 is entry 2 of the list. A depth outside the list is ignored.
void PotentialController::RebuildBlock(int depth) {
    if (depth < 1 || depth > static_cast<int>(blockMngList.size())) return;
    auto* block = blockMngList[static_cast<std::size_t>(depth - 1)].Get();
    if (!block) return;
    const auto reward = depth - 1 < static_cast<int>(rewardList.size())
                            ? rewardList[static_cast<std::size_t>(depth - 1)]
                            : Logic::BlockReward{};
    block->Create(depth, reward, card);
    Engine::ObjectRef<PotentialController> self(this);
    block->openAction = [self](Logic::PotentialPiece mass) {
        if (auto* page = self.Get()) page->PotentialOpen(std::move(mass));
    };
}

void PotentialController::PotentialOpen(Logic::PotentialPiece mass) {
    StartCoroutine(OpenAnimation(Engine::ObjectRef<PotentialController>(this), std::move(mass)));
}

// Counts a stat from one value to another while its mark is visible. The running value sits in
// shared memory because the tween's callbacks use it after this function has returned.
void PotentialController::CountUp(int from, int to, Engine::ObjectRef<Engine::Text> text,
                                  Engine::ObjectRef<Engine::GameObject> mark, const char* word,
                                  const char* colour) {
    auto value = std::make_shared<int>(from);
    const std::string name = word, tint = colour;
    Tween::Tweens::To<int>(
        [value] { return *value; },
        [value, text, mark, name, tint](int v) {
            *value = v;
            if (auto* live = text.Get()) live->SetText(StatText(tint.c_str(), name.c_str(), v));
            if (auto* up = mark.Get()) {
                up->SetActive(true);
                Engine::ObjectRef<Engine::Transform> scaled(up->GetTransform());
                // The mark swells to 1.5 times its size and then shrinks back to 1. Its transform
                // is held by reference in case it is destroyed between the two steps.
                Tween::Scale(up->GetTransform(), MARK_SCALE, COUNT_TIME).OnComplete([scaled] {
                    if (auto* live = scaled.Get()) Tween::Scale(live, 1.0f, COUNT_TIME);
                });
            }
        },
        to, COUNT_TIME)
        .OnComplete([mark, text, name, tint, to] {
            // Writes the exact end value and hides the mark, whatever the last step showed.
            if (auto* live = text.Get()) live->SetText(StatText(tint.c_str(), name.c_str(), to));
            if (auto* up = mark.Get()) up->SetActive(false);
        });
}

// Plays everything that follows an opened cell. The order matters: isNew is set before the rebuild
// that reads it, and a reward is shown and closed before the block changes behind it.
Engine::Routine PotentialController::OpenAnimation(Engine::ObjectRef<PotentialController> self,
                                                   Logic::PotentialPiece mass) {
    auto* page = self.Get();
    if (!page || !page->card) co_return;
    // The cells the open unlocks play their unlock animation at the rebuild.
    if (auto* opened = page->Piece(mass.depth, mass.position)) opened->isNew = true;
    // Position 3 is left out because its successor is the first cell of the next block, handled
    // below. So 1 marks 2 and 4, 2 marks 3, and 4 marks 5. For 5 the lookup of 6 finds nothing on
    // a board of five cells.
    if (auto* next = page->Piece(mass.depth, mass.position + 1); next && mass.position != 3)
        next->isNew = true;
    if (mass.position == 1)
        if (auto* fourth = page->Piece(mass.depth, 4)) fourth->isNew = true;
    const bool reward = mass.position == REWARD_POSITION;
    if (reward) {
        // Reset before the animation starts, so a popup closed during an earlier open can't end
        // this wait early.
        page->isRewardPopupClosed = false;
        page->StartCoroutine(RewardAnimation(self, mass));
        auto closed = Engine::WaitUntil([self] {
            auto* live = self.Get();
            // A vanished page also ends the wait, and the check after it then leaves the routine.
            return !live || live->isRewardPopupClosed;
        });
        co_await closed;
        page = self.Get();
        if (!page) co_return;
    }
    page->RebuildBlock(mass.depth);
    // In the last block there is no next one to open. With 8 blocks, position 3 of depth 7 leads
    // to depth 8, while position 3 of depth 8 leads nowhere.
    if (mass.position == 3 && static_cast<int>(page->blockMngList.size()) != mass.depth) {
        const int nextDepth = mass.depth + 1;
        AC::Instance()->SetTimeout(
            [self, nextDepth] {
                auto* live = self.Get();
                if (!live) return;
                if (auto* first = live->Piece(nextDepth, 1)) first->isNew = true;
                live->RebuildBlock(nextDepth);
            },
            NEXT_BLOCK_DELAY);
    }
    // Shared between this routine and the figure's callbacks, which may run long after the lines
    // below.
    auto figureDone = std::make_shared<bool>(false);
    const int attribute = page->card->Master().attribute;
    AC::Instance()->SetTimeout(
        [self, figureDone, reward, attribute] {
            auto* live = self.Get();
            if (!live) return;
            // Attributes count from 1 and the effects from 0, so attribute 2 uses entry 1. The
            // range check covers an attribute with no effect, and a reward open plays none.
            if (!reward && attribute >= 1 && attribute <= static_cast<int>(live->sdEffectList.size()))
                if (auto* effect = live->sdEffectList[static_cast<std::size_t>(attribute - 1)].Get())
                    effect->SetActive(true);
            // Runs when the figure's motion ends, or at once if there is none. The flag is set
            // before the page is checked, because the wait at the end of the routine depends on
            // it.
            const auto done = [self, figureDone, reward] {
                *figureDone = true;
                auto* page = self.Get();
                if (!page) return;
                if (reward) {
                    AC::Instance()->SetTimeout(
                        [self] {
                            if (auto* again = self.Get()) again->GetRewardInfo();
                        },
                        ROW_REFILL);
                    return;
                }
                if (auto* text = page->MarrowTextEffect.Get()) {
                    text->SetActive(true);
                    auto* transform = text->GetTransform();
                    const float y = transform->LocalPosition().y;
                    Engine::ObjectRef<Engine::GameObject> shown(text);
                    // The text is hidden before it returns to y, so only the rise is visible.
                    // Restoring y lets the next open start from the same height.
                    Tween::LocalMoveY(transform, y + TEXT_RISE, SPEED).OnComplete([shown, y] {
                        auto* live = shown.Get();
                        if (!live) return;
                        live->SetActive(false);
                        Tween::LocalMoveY(live->GetTransform(), y, TEXT_BACK);
                    });
                }
            };
            auto* figure = live->_animationController.Get();
            const std::string& motion = MasterDataAccessor::sdMotion->Find(OPEN_MOTION).alias;
            // Without a figure (or its motion) the open goes on at once.
            if (!figure || motion.empty()) {
                done();
                return;
            }
            figure->AnimationStart(1, motion, done, false);
        },
        MOTION_DELAY);
    // Pairs each gain with its text. These three arrays and the two beside them share one index,
    // in the order 心, 美, 体, and must be changed together.
    const std::pair<float, Engine::ObjectRef<Engine::Text>> gains[] = {
        {mass.param1, page->MentalText}, {mass.param2, page->BeautyText}, {mass.param3, page->VitalText}};
    const std::pair<const char*, const char*> looks[] = {
        {"心", "#ffdf5f"}, {"美", "#ff7495"}, {"体", "#7cbaff"}};
    // The card's stats must already include the gain here, because the starting value is found by
    // subtracting it. With a current value of 120 and a param1 of 15, the text counts from 105 to
    // 120. A gain of 0 or less is skipped.
    const int now[] = {page->card->Mentality(), page->card->Beauty(), page->card->Vitality()};
    const Engine::ObjectRef<Engine::GameObject> marks[] = {page->MentalUp, page->BeautyUp, page->VitalUp};
    for (int i = 0; i < 3; ++i)
        if (gains[i].first > 0.0f)
            page->CountUp(now[i] - static_cast<int>(gains[i].first), now[i], gains[i].second, marks[i],
                          looks[i].first, looks[i].second);
    page->WriteOpenRate();
    // Clears an effect left on by an earlier open. The delayed callback above then switches on the
    // matching one, so it goes from inactive to active again.
    for (const auto& effect : page->sdEffectList)
        if (auto* live = effect.Get()) live->SetActive(false);
    // A plain open ends here and leaves the figure's motion to finish by itself. A reward open
    // waits for it, so the playback popup doesn't cover the motion.
    if (!reward) {
        ++page->_opensAnimated;
        co_return;
    }
    // The raw pointer stays valid during the wait because figureDone lives in this coroutine's
    // frame and keeps the flag alive.
    bool* figureFinished = figureDone.get();
    co_await Engine::WaitUntil([figureFinished] { return *figureFinished; });
    page = self.Get();
    if (!page) co_return;
    page->ShowRewardPlayPopup(mass);
    ++page->_opensAnimated;
}

// Builds the reward animation and starts it, without waiting for its end. OpenAnimation does the
// waiting, and TouchScreenRewardAnimation ends it through the page's flag.
Engine::Routine PotentialController::RewardAnimation(Engine::ObjectRef<PotentialController> self,
                                                     Logic::PotentialPiece mass) {
    auto* page = self.Get();
    if (!page || !page->card || !page->RewardPopupAnimation || !page->RewardAnimationCanvas) co_return;
    const auto costs = CharmCosts(mass, page->card->Master().attribute, nullptr);
    auto* canvas = page->RewardAnimationCanvas.Get();
    auto* made = Engine::Instantiate(page->RewardPopupAnimation->GetGameObject(), canvas->GetTransform());
    auto* animation = made ? made->GetComponent<PotentialPopUpAnimation>() : nullptr;
    if (!animation) co_return;
    made->GetTransform()->SetSiblingIndex(1);
    // Stored so that the tap handler can find the animation to skip or close.
    page->rewardAnimation = animation;
    ShowBundleSprite(POTENTIAL_TEXTURES, BigRewardImage(mass.rewardId), animation->RewardImage.Get());
    // The charm icons: shown when their bundles load; without them the animation still plays
    // (bare), so the open is never left half done.
    for (std::size_t i = 0; i < costs.size() && i < animation->_potentialItem.size(); ++i) {
        const std::string name = IconMaker::GetImageName(4, costs[i].item.id);
        if (auto* image = animation->_potentialItem[i].Get()) {
            ShowBundleSprite(AC::GetTexturePath(AC::SpriteType::Item, name), name, image);
            image->SetColor(Palette::WHITE);
        }
    }
    animation->SetCount(static_cast<int>(costs.size()));
    const auto& asset = MasterDataAccessor::asset->Find(mass.rewardId);
    const int chara = page->card->Master().charaId;
    std::string title;
    // The asset's type decides which table holds the title. The name is matched as a part of the
    // type, and a type that fits none of the three leaves the title empty.
    if (asset.type.find("StoryCard") != std::string::npos)
        title = MasterDataAccessor::memoryStoryCharaCard->Find(chara, mass.rewardMstId).title;
    else if (asset.type.find("Voice") != std::string::npos)
        title = MasterDataAccessor::memoryVoice->Find(chara, mass.rewardMstId).title;
    else if (asset.type.find("Movie") != std::string::npos)
        title = MasterDataAccessor::memoryMovieChara->Find(chara, mass.rewardMstId).title;
    animation->SetUI(asset.name, title);
    canvas->SetActive(true);
    if (auto* controller = made->GetComponent<::AnimationController>())
        controller->AnimationStart({}, true, false);
    made->SetActive(true);
    // From its first frame, whatever time the copied animator carried.
    if (auto* animator = made->GetComponent<Engine::Animator>()) {
        const std::string state = animator->GetCurrentAnimatorStateInfo(0).name;
        if (!state.empty()) animator->Play(state, 0, 0.0f);
    }
}

// The first tap during the animation only skips it, and a tap after its end closes it. At a
// normalizedTime of 0.4 the tap skips, at 1.0 it closes. Without an animator the first tap closes
// it.
void PotentialController::TouchScreenRewardAnimation() {
    auto* animation = rewardAnimation.Get();
    if (!animation) return;
    auto* animator = animation->GetGameObject()->GetComponent<Engine::Animator>();
    if (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) {
        if (auto* controller = animation->GetGameObject()->GetComponent<::AnimationController>())
            controller->SkipAnimationForce();
        return;
    }
    Engine::Object::Destroy(animation->GetGameObject());
    rewardAnimation = nullptr;
    // Releases the wait in OpenAnimation, which then rebuilds the block.
    isRewardPopupClosed = true;
}

// Offers to play the reward now or later. The cell is copied into the OK callback, since the
// reference passed in may not outlive this call.
void PotentialController::ShowRewardPlayPopup(const Logic::PotentialPiece& mass) {
    if (RewardPlayPopup.empty() || !Engine::Templates::Contains(RewardPlayPopup)) return;
    auto* body = Engine::InstantiateAs<Page::CardTop::RewardPlayPopup>(RewardPlayPopup, nullptr);
    if (!body) return;
    Engine::ObjectRef<PotentialController> self(this);
    PageKit::PopupLayout layout;
    layout.cancel = PageKit::Cancel({}, "あとで");
    layout.ok = PageKit::Ok(
        [self, mass] {
            if (auto* page = self.Get()) page->PlayReward(mass);
        },
        "再生する");
    // The layer that carried the reward animation is hidden before the popup opens.
    if (auto* canvas = RewardAnimationCanvas.Get()) canvas->SetActive(false);
    const std::string name = MasterDataAccessor::asset->Find(mass.rewardId).name;
    // The body is filled only if the popup really opened.
    if (PageKit::OpenBody(name + "再生", body->GetGameObject(), std::move(layout)))
        body->Create(mass.rewardId);
}

void PotentialController::PlayVoice(const std::string& sheet, const std::string& cue) {
    if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->PlaySound(sheet, cue);
}

// Plays a reward according to its asset id and reports the view to the server. An id without a
// case below does nothing.
void PotentialController::PlayReward(Logic::PotentialPiece mass) {
    if (!card) return;
    const int chara = card->Master().charaId;
    const auto saveAnswer = [](const API::Memory::VoiceResponse& response) {
        // The user is updated only when both the local record and the one in the answer exist.
        if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
        (void)LocalData::Save();
    };
    Engine::ObjectRef<PotentialController> self(this);
    switch (mass.rewardId) {
        case VOICE_ASSET: {
            const auto& row = MasterDataAccessor::memoryVoice->Find(chara, mass.rewardMstId);
            // The strings are copied so that the callback, which runs after the sheet has loaded,
            // owns its values.
            const std::string sheet = row.cueSheetName, cue = row.cueName;
            if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) {
                sound->PreLoad(
                    Zelvin::Game::Sound::CueSheetLoadParam{},
                    [self, sheet, cue] {
                        if (auto* page = self.Get()) page->PlayVoice(sheet, cue);
                    },
                    [](const std::string&) {}, {sheet});
            }
            // Sent without waiting for the sheet to load, unlike the movie, which is reported from
            // its download callback.
            SendView<API::Memory::VoiceView, API::Memory::VoicePost, API::Memory::VoiceResponse>(
                API::Memory::VoicePost{mass.rewardMstId}, saveAnswer);
            break;
        }
        case MOVIE_ASSET: {
            const auto& row = MasterDataAccessor::memoryMovieChara->Find(chara, mass.rewardMstId);
            // A cueName of "abc" gives "raw/movie/abc.usm". The same name serves for the download
            // and for finding the local copy.
            const std::string name = MOVIE_PATH + row.cueName + MOVIE_EXTENSION;
            const std::string title = row.title;
            const int masterId = mass.rewardMstId;
            AC::ShowDownloadProgress();
            FacadeBundles::Load(
                name,
                [name, title, masterId, saveAnswer](const FacadeBundles::Data&) {
                    // Success and failure both hide the progress display, so it doesn't stay on
                    // screen after either.
                    AC::HideDownloadProgress();
                    // The music stops before the movie starts and resumes in the movie's closing
                    // callback, which also resets the native back button.
                    if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->PauseBgm();
                    const std::string path = AppliDownloadAssetManager::Instance().GetLocalRawPath(name);
                    AC::PlayMovie(path, title, [] {
                        if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->ResumeBgm();
                        if (auto* navigator = AppliSceneManager::Instance())
                            navigator->ResetNativeBackButton();
                    });
                    // Counted as watched once it plays: a failed download is not a view.
                    SendView<API::Memory::MovieView, API::Memory::VoicePost, API::Memory::VoiceResponse>(
                        API::Memory::VoicePost{masterId}, saveAnswer);
                },
                [](const std::string&) { AC::HideDownloadProgress(); });
            break;
        }
        case CARD_STORY_ASSET: {
            const int storyId = mass.rewardMstId;
            // The story opens from the answer, not from the tap, so a failed request leaves the
            // player on this page.
            SendView<API::Memory::StoryView, API::Memory::StoryPost, API::Memory::StoryResponse>(
                API::Memory::StoryPost{storyId, static_cast<int>(SceneChangeParam::StoryParam::Type::CARD)},
                [self, storyId, chara](const API::Memory::StoryResponse& response) {
                    if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
                    // The user data above is updated even if the page is gone. Only the change of
                    // scene is dropped, so a late answer doesn't pull the player out of another
                    // page.
                    if (!self) return;
                    auto param = std::make_shared<SceneChangeParam::StoryParam>();
                    param->storyId = storyId;
                    param->charaId = chara;
                    param->type = SceneChangeParam::StoryParam::Type::CARD;
                    param->fromScene = SceneChangeParam::StoryParam::FromScene::POTENTIAL;
                    param->hideSceneType = Zelvin::Game::Scene::HideSceneType::DISABLE;
                    if (auto* navigator = AppliSceneManager::Instance())
                        navigator->AddPrefabScene("story", param);
                });
            break;
        }
        default:
            break;
    }
}

}  // namespace Page::CardTop
