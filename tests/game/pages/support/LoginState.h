#pragma once

#include "Assets/AssetBundle.h"
#include "Payment/PaymentSdk.h"
#include "app/storage/ZelvinSaveData.h"
#include "masterdata/accessors/DTOCache.h"
#include "masterdata/accessors/IAssetDelivery.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "media/ISoundAssetDelivery.h"
#include "model/AppliTemporarySaveDataObject.h"
#include "model/LocalData.h"
#include "net/api/APIManager.h"
#include "net/api/GameDateTime.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"
#include "net/platform/AppContainer.h"
#include "net/platform/OrbixApi.h"
#include "net/platform/OrbixManeger.h"
#include "startup/LoginRouting.h"

namespace PagesTest {

// What the start-up and the login chain leave in the process's singletons, cleared so the next
// test starts as a fresh program would.
inline void ResetLoginState() {
    LoginRouting::Reset();
    Orbix::OrbixManeger::SetInstance(nullptr);
    Orbix::OrbixApi::initialized = false;
    Orbix::AppContainer::Reset();
    Platform::Payment::PaymentSdk::Reset();
    Zelvin::Game::APIManager::Reset();
    Zelvin::Game::ZelvinSaveData::Reset();
    Zelvin::Game::GameDateTime::SetInstance(nullptr);
    Zelvin::Game::DownloadManager::Reset();
    Zelvin::Game::DownloadAssetManager::Reset();
    AppliDownloadAssetManager::Initialize();
    LocalData::Reset();
    AppliTemporarySaveData::Reset();
    // Login switches master data to the delivered bundle.
    Zelvin::Game::MasterDataManager::Reset();
    Zelvin::Game::DTOCache::Reset();
    Zelvin::MasterData::IAssetDelivery::SetCurrent(nullptr);
    Zelvin::Game::Sound::ISoundAssetDelivery::Install(nullptr);
    Engine::AssetBundle::UnloadAllAssetBundles(true);
}

}  // namespace PagesTest
