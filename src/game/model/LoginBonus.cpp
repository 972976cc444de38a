/*
 * Resolves a granted login bonus into its texts, rewards and picture paths. JSON supplies only the
 * ids and the day; the rest is loaded from master data on first use and kept in the record, which
 * is why the getters are not const. Master comes first in that chain: its type decides how
 * settings are chosen, and its id is the key for settings and rewards. The day then selects one
 * setting and one reward, from which messages, voices and pictures are made.
 */
#include "model/LoginBonus.h"

#include <algorithm>
#include <cctype>

#include "app/AC.h"
#include "masterdata/accessors/EventBirthdayLoginBonusSettingMasterAccessor.h"
#include "masterdata/accessors/LoginBonusMasterAccessor.h"
#include "masterdata/accessors/LoginBonusRewardMasterAccessor.h"
#include "masterdata/accessors/LoginBonusSettingMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/IconMaker.h"
#include "model/LocalData.h"
#include "model/TextUtil.h"

namespace Logic {

namespace {
using Zelvin::Game::MasterDataAccessor;

constexpr std::string_view DAILY = "Daily";
constexpr std::string_view LIMITED = "Limited";
constexpr std::string_view BIRTHDAY = "Birthday";
constexpr std::string_view NAME_PLACEHOLDER = "[:name:]";

// The result points into the given vector and is valid only until that vector is refilled; null
// means no row has that day.
const DTO::DTOLoginBonusSetting* SettingOfDay(const std::vector<DTO::DTOLoginBonusSetting>& settings,
                                              int day) {
    auto it =
        std::find_if(settings.begin(), settings.end(), [day](const auto& row) { return row.day == day; });
    return it == settings.end() ? nullptr : &*it;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

// Id 0 marks a row not yet loaded. When no row matches masterId, the zeroed row is returned and
// the next call searches again.
const DTO::DTOLoginBonus& LoginBonus::Master() {
    if (master.id == 0) {
        for (const auto& row : MasterDataAccessor::loginBonus->All())
            if (row.id == masterId) {
                master = row;
                break;
            }
    }
    return master;
}

int LoginBonus::Day() {
    if (day != 0) return day;
    const auto& settings = Setting();
    // Takes the last row in table order, not the highest day.
    return settings.empty() ? 0 : settings.back().day;
}

const std::vector<DTO::DTOLoginBonusSetting>& LoginBonus::Setting() {
    // A limited bonus reads no table and returns the member as it stands.
    if (Master().type == LIMITED) return setting;
    if (setting.empty()) {
        setting = MasterDataAccessor::loginBonusSetting->All(Master().id);
        if (Master().type == DAILY) {
            // Without a loaded user the favourite is 0, so only rows whose first character is 0
            // remain.
            const int favourite = LocalData::User ? LocalData::User->nominateCharaId : 0;
            // The filtered list is kept, so a later change of favourite does not affect this
            // object. If the filter removes every row, the next call loads and filters again.
            std::erase_if(setting, [favourite](const auto& row) { return row.charaId1 != favourite; });
        }
    }
    return setting;
}

// Looks the row up again on each call and stores it in birthdaySetting, so an earlier returned
// reference shows the new contents.
const DTO::DTOEventBirthdayLoginBonusSetting& LoginBonus::BirthdaySetting() {
    birthdaySetting = MasterDataAccessor::eventBirthdayLoginBonusSetting->Find(Master().id, 1);
    return birthdaySetting;
}

const std::vector<DTO::DTOLoginBonusReward>& LoginBonus::Reward() {
    if (reward.empty()) reward = MasterDataAccessor::loginBonusReward->All(Master().id);
    return reward;
}

DTO::DTOLoginBonusReward LoginBonus::GetRewardByDay(int rewardDay) {
    for (const auto& row : Reward())
        if (row.day == rewardDay) return row;
    return {};
}

// Takes the first match in table order. With pickups on days 3, 5 and 7 and the last reward on day
// 7, day 3 gives day 5, day 5 gives day 7, and day 7 gives day 7 itself, because nothing comes
// after it. Without a match the returned row is zeroed.
DTO::DTOLoginBonusReward LoginBonus::PickupReward() {
    const int today = Day();
    const auto& rows = Reward();
    if (rows.empty()) return {};
    const int lastDay = rows.back().day;
    for (const auto& row : rows)
        if (row.isPickup == 1 && (row.day > today || (row.day == today && row.day == lastDay))) return row;
    return {};
}

std::string LoginBonus::GetMessage(int messageNum) {
    if (Master().type == BIRTHDAY) return birthdaySetting.message;
    const auto* row = SettingOfDay(Setting(), Day());
    if (!row) return {};
    std::string text = row->Message(messageNum);
    // The row pointer survives these nested calls: it was found in a list that is therefore not
    // empty, so Setting does not refill it.
    Text::ReplaceAll(text, NAME_PLACEHOLDER, GetRewardByDay(Day()).name);
    return text;
}

std::vector<Engine::OptionalText> LoginBonus::GetVoiceQueNameList() {
    const auto* row = SettingOfDay(Setting(), Day());
    return {row ? Engine::OptionalText(row->voice) : std::nullopt};
}

std::vector<std::string> LoginBonus::GetMemberImageList(int messageNum) {
    std::vector<std::string> paths;
    if (Master().type == BIRTHDAY) {
        const auto& row = BirthdaySetting();
        // Image slots are taken without a check for 0, unlike the character slots of the other
        // bonuses below, so the number of paths is fixed.
        for (int index = 1; index <= DTO::DTOEventBirthdayLoginBonusSetting::CHARA_IMAGE_ID_MAX; ++index)
            paths.push_back(AC::GetMemberStoryImageFilePath(row.charaId, GetCharaImage(row, index),
                                                            GetExpression(row, index)));
        return paths;
    }
    const auto* row = SettingOfDay(Setting(), Day());
    if (!row) return paths;
    for (int chara = 1; chara <= DTO::DTOLoginBonusSetting::CHARA_ID_MAX; ++chara)
        if (row->CharaId(chara) != 0)
            paths.push_back(AC::GetMemberStoryImageFilePath(row->CharaId(chara), row->CharaImageId(chara),
                                                            row->Expression(chara, messageNum)));
    return paths;
}

int LoginBonus::GetCharaImage(const DTO::DTOEventBirthdayLoginBonusSetting& master, int index) {
    return master.CharaImageId(index);
}

std::string LoginBonus::GetExpression(const DTO::DTOEventBirthdayLoginBonusSetting& master, int index) {
    return master.Expression(index);
}

std::vector<std::string> LoginBonus::AllAssetPath() {
    using SpriteType = Zelvin::Game::EnumList::SpriteType;
    std::vector<std::string> paths;
    // The expression may differ per message, so pictures are collected for each one. A birthday
    // bonus ignores the number and adds the same paths every time.
    for (int message = 1; message <= DTO::DTOLoginBonusSetting::MESSAGE_MAX; ++message) {
        auto images = GetMemberImageList(message);
        paths.insert(paths.end(), images.begin(), images.end());
    }
    for (const auto& row : Reward())
        paths.push_back(AC::GetTexturePath(SpriteType::Icon,
                                           !row.thumbnail.empty()
                                               ? row.thumbnail
                                               : IconMaker::GetImageName(row.assetId1, row.referenceId1)));
    // The theme becomes part of resource paths, which are written in lower case here.
    const std::string theme = Lower(Master().theme);
    if (Master().type == BIRTHDAY) {
        const std::string folder = "partial/page/event/" + theme + "/textures/loginbonus/";
        paths.push_back(folder + "background");
        paths.push_back(folder + "name");
    } else {
        paths.push_back("partial/textures/loginbonus/" + theme);
    }
    return paths;
}

}  // namespace Logic
