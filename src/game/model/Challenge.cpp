/*
 * Resolves a challenge step's two ids into its master rows and builds the goal text and rewards
 * from them. Each row is fetched on first use and kept in the object, with id 0 meaning not
 * fetched yet. The content row hangs on the setting row, which in turn is searched among the
 * settings of the challenge. Changing the ids after a read does not refresh the kept rows.
 */
#include "model/Challenge.h"

#include "masterdata/accessors/ChallengeContentMasterAccessor.h"
#include "masterdata/accessors/ChallengeMasterAccessor.h"
#include "masterdata/accessors/ChallengeSettingMasterAccessor.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/EventMasterMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"

namespace Logic {

namespace {
using Zelvin::Game::MasterDataAccessor;
constexpr std::string_view POINT_NAME = "[:pointName:]";
}  // namespace

const DTO::DTOChallenge& Challenge::ChallengeMaster() {
    if (_challengeMaster.id == 0) _challengeMaster = MasterDataAccessor::challenge->Find(challengeId);
    return _challengeMaster;
}

// Searches only this challenge's settings. Without a match the row keeps id 0, and the next call
// searches again.
const DTO::DTOChallengeSetting& Challenge::SettingMaster() {
    if (_settingMaster.id == 0) {
        for (const auto& row : MasterDataAccessor::challengeSetting->All(challengeId))
            if (row.id == challengeSettingId) {
                _settingMaster = row;
                break;
            }
    }
    return _settingMaster;
}

const DTO::DTOChallengeContent& Challenge::ContentMaster() {
    // SettingMaster() supplies the key, so the setting is resolved first when it has not been read
    // yet.
    if (_contentMaster.id == 0)
        _contentMaster = MasterDataAccessor::challengeContent->Find(SettingMaster().challengeContentId);
    return _contentMaster;
}

std::string Challenge::Description() {
    const auto& content = ContentMaster();
    std::optional<std::string> pointName;
    // The event table is read only for a text that asks for the point name.
    if (content.description.find(POINT_NAME) != std::string::npos) {
        const int eventId = MasterDataAccessor::challenge->Find(challengeId).eventId;
        // Without an event the name stays absent, which Describe can tell apart from an empty
        // name.
        if (eventId >= 1) pointName = MasterDataAccessor::eventMaster->Find(eventId).pointName;
    }
    return content.Describe(
        SettingMaster(), [](std::int32_t charaId) { return MasterDataAccessor::chara->Find(charaId).name; },
        pointName);
}

// Slots without an asset are skipped, not kept as gaps: with slots 1 and 3 filled, the list has
// two entries. The challenge's event id goes on every reward.
std::vector<Reward> Challenge::Rewards() {
    const auto& setting = SettingMaster();
    const int eventId = ChallengeMaster().eventId;
    std::vector<Reward> rewards;
    for (int k = 1; k <= DTO::DTOChallengeSetting::ASSET_ID_MAX; ++k)
        if (setting.AssetId(k) > 0)
            rewards.push_back(Reward{.assetId = setting.AssetId(k),
                                     .referenceId = setting.ReferenceId(k),
                                     .assetNumber = setting.AssetNumber(k),
                                     .eventId = eventId});
    return rewards;
}

bool Challenge::IsLastBeginnerChallenge() const {
    if (challengeId != BEGINNER_CHALLENGE_ID) return false;
    const auto& rows = MasterDataAccessor::challengeSetting->All(BEGINNER_CHALLENGE_ID);
    // Without settings there is no last step.
    if (rows.empty()) return false;
    // Compares ids and does not rely on table order: for rows 4, 9, 7 the last step is 9.
    int largest = rows.front().id;
    for (const auto& row : rows)
        largest = std::max(largest, row.id);
    return challengeSettingId == largest;
}

}  // namespace Logic
