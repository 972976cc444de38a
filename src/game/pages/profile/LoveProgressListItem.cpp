/*
 * Fills one love progress row. SetData first makes sure the gauge exists, then starts loading the
 * picture and sets the name, gauge and story text without waiting for it. The picture arrives
 * through a callback that holds a reference to the row instead of a bare pointer, as the row may
 * be gone by then.
 */
#include "pages/profile/LoveProgressListItem.h"

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "net/assets/AssetLoaders.h"
#include "pages/profile/ProfileStaticClass.h"
#include "ui/FacadeBundles.h"
#include "ui/cards/GallanLoveGauge.h"

namespace Page::Profile {

std::string LoveProgressListItem::StoryProgress(int readStoryId) {
    int chapter = 1;
    int episode = 0;
    // For id 10234 the chapter is 1023 % 100 = 23 and the episode 4, giving "23話 4/5 進行中"; digits
    // above the chapter are dropped.
    if (readStoryId > 0) {
        chapter = (readStoryId / 10) % 100;
        episode = readStoryId % 10;
    }
    return Engine::Format("{0}話 {1}/{2} 進行中", chapter, episode, EPISODES);
}

void LoveProgressListItem::Initialize() {
    if (_isInitialized) return;
    // Set before the checks below, so a row without gauge template or area isn't tried again and
    // simply stays without a gauge.
    _isInitialized = true;
    if (!_gallanLoveGaugeTemplate || !_gallanLoveGaugeArea) return;
    auto* made = Engine::Instantiate(_gallanLoveGaugeTemplate->GetGameObject(), _gallanLoveGaugeArea.Get());
    if (!made) return;
    made->SetActive(true);
    _gallanLoveGauge = made->GetComponent<Components::GallanLoveGauge>();
}

void LoveProgressListItem::SetData(Logic::Chara chara) {
    // Lets SetData be called on a row that was not prepared beforehand; repeated calls return at
    // once.
    Initialize();
    Engine::ObjectRef<LoveProgressListItem> self(this);
    const std::string name = ProfileStaticClass::GetGallanThumbnailImageName(chara.masterId);
    FacadeBundles::Load(
        ProfileStaticClass::GALLAN_THUMBNAIL_IMAGE_PATH,
        [self, name](const FacadeBundles::Data& data) {
            auto* row = self.Get();
            // Covers both a destroyed row and one without a picture.
            if (!row || !row->_charaImage) return;
            auto loader = data.assetBundleLoader();
            auto sprite = loader ? loader->LoadAsset<Engine::Sprite>(name) : nullptr;
            row->_charaImage->SetSprite(sprite);
            // A missing sprite hides the image instead of leaving an empty frame; a later
            // successful load shows it again.
            row->_charaImage->GetGameObject()->SetActive(sprite != nullptr);
        },
        [self](const std::string&) {
            if (auto* row = self.Get(); row && row->_charaImage)
                row->_charaImage->GetGameObject()->SetActive(false);
        });
    if (auto* text = _charaNameText.Get())
        text->SetText(Zelvin::Game::MasterDataAccessor::chara->Find(chara.masterId).name);
    if (auto* gauge = _gallanLoveGauge.Get()) gauge->SetData(chara);
    if (auto* text = _storyProgressText.Get()) text->SetText(StoryProgress(chara.ReadedStoryId()));
}

}  // namespace Page::Profile
