/*
 * Derives a card's level, stats, locks and image name from its stored experience, talent and flags
 * plus the master tables. Load prepares the potential board, open rate and lock list, and the stat
 * methods then add base value, level growth and the board's gains. Master refreshes the card's
 * copy of its row, while the maximum level, series name and image name are kept once found.
 */
#include "model/Card.h"

#include "masterdata/accessors/CardLevelMasterAccessor.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/CardRarityMasterAccessor.h"
#include "masterdata/accessors/CardSeriesMasterAccessor.h"
#include "masterdata/accessors/CardSkillMasterAccessor.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/BitFlgMng.h"

using Zelvin::Game::MasterDataAccessor;

namespace {
constexpr int TALENT_LEVELS = 5;
constexpr int CAP_WITHOUT_TALENT = 20;
}  // namespace

Card& Card::Load(bool isUpdate) {
    // After flagPotential or flagProtection changes, pass isUpdate as true; otherwise the earlier
    // board, gains and locks stay in place.
    if (!isUpdate && isInit && potentialMassList) return *this;
    if (master.id == 0) Master();
    // Also rewrites potentialParam1 to potentialParam3, which the stat methods read.
    GetPotentialPieceInfo();
    potentialOpenRate = BitFlgMng::GetPotentialOpenRate(*this);
    cardLockList = GetLockInfo();
    isInit = true;
    return *this;
}

const DTO::DTOCard& Card::Master() {
    // Overwrites the member on each call, so references returned earlier see the new contents too.
    master = MasterDataAccessor::card->Find(masterId);
    return master;
}

// Takes the last matching row, which relies on the table being in ascending order. With thresholds
// 0, 100 and 250 for levels 1 to 3, 180 experience gives level 2.
int Card::Level() const {
    if (experience == 0) return 1;
    int level = 0;
    for (const auto& row : MasterDataAccessor::cardLevel->All())
        if (row.totalExperience <= experience) level = row.id;
    return level;
}

// The next level's cumulative threshold, not the amount still missing: 250 in the example for
// Level. At the last level it is 0.
int Card::NextLevelEp() const {
    const std::int64_t next = static_cast<std::int64_t>(Level()) + 1;
    for (const auto& row : MasterDataAccessor::cardLevel->All())
        if (row.id == next) return row.totalExperience;
    return 0;
}

// The threshold at which the current level began, not the card's own experience.
int Card::TotalExp() const {
    const int level = Level();
    for (const auto& row : MasterDataAccessor::cardLevel->All())
        if (row.id == level) return row.totalExperience;
    return 0;
}

int Card::MaxLevel() {
    if (maxLevel == 0) maxLevel = MasterDataAccessor::cardRarity->Find(Master().rarity).maxLevel;
    return maxLevel;
}

int Card::CurrentLevelMax() {
    // Each talent step adds five levels: a maximum of 60 with talent 2 gives 60 + 10 - 20 = 50,
    // and talent 4 reaches the full 60.
    return MaxLevel() + TALENT_LEVELS * talent - CAP_WITHOUT_TALENT;
}

const std::string& Card::Series() {
    if (!series) series = MasterDataAccessor::cardSeries->Find(Master().seriesId).name;
    return *series;
}

const DTO::DTOCardSkill& Card::Skill() {
    return MasterDataAccessor::cardSkill->Find(Master().skillId);
}

const DTO::DTOChara& Card::Chara() {
    return MasterDataAccessor::chara->Find(Master().charaId);
}

std::string Card::Name() {
    return Chara().name;
}

std::string Card::NickName() {
    return Chara().nickName;
}

float Card::LevelParam(int attribute) {
    const DTO::DTOCard& row = Master();
    const int n = attribute == 1 || attribute == 2 ? attribute : 3;
    const int levels = MaxLevel() - 1;
    // A maximum level of 1 or less would make the division below meaningless.
    if (levels <= 0) return 0.0f;
    const float spread = static_cast<float>(row.MaxParam(n) - row.BaseParam(n));
    const float progress = static_cast<float>(Level() - 1) / static_cast<float>(levels);
    const float scaled = spread * progress;
    // Levels provide half the spread: 800 at level 21 of 41 gives 800 * 0.5 * 0.5 = 200, and 400
    // at the top level.
    return scaled * 0.5f;
}

float Card::PotentialParam(int attribute) const {
    if (attribute == 1) return potentialParam1;
    if (attribute == 2) return potentialParam2;
    return potentialParam3;
}

// Adds the fractions before truncating once, so gains of 30.6 and 20.6 on a base of 100 give 151,
// not 150. Load must have run for the board's gains to be current.
int Card::Mentality() {
    const float sum = LevelParam(1) + potentialParam1;
    return static_cast<int>(sum + static_cast<float>(Master().baseParam1));
}

int Card::Beauty() {
    const float sum = LevelParam(2) + potentialParam2;
    return static_cast<int>(sum + static_cast<float>(Master().baseParam2));
}

int Card::Vitality() {
    const float sum = LevelParam(3) + potentialParam3;
    return static_cast<int>(sum + static_cast<float>(Master().baseParam3));
}

float Card::GetScore(int attribute) {
    switch (attribute) {
        case 1:
            return static_cast<float>(Mentality());
        case 2:
            return static_cast<float>(Beauty());
        case 3:
            return static_cast<float>(Vitality());
        default:
            return 0.0f;
    }
}

float Card::TotalPerformance() {
    // Sums the truncated stats, so the total agrees with the three numbers taken separately.
    return static_cast<float>(Mentality() + Vitality() + Beauty());
}

std::vector<Zelvin::Game::EnumList::LockType> Card::GetLockInfo() const {
    return BitFlgMng::IsLock(flagProtection);
}

void Card::GetPotentialPieceInfo() {
    potentialMassList = BitFlgMng::GetBlockInfo(*this);
}

std::string Card::NormalCardImageId() const {
    return std::to_string(masterId);
}

std::string Card::SpecialCardImageId() const {
    // Reads the stored row without refreshing it, so Master or Load has to run first.
    if (talent >= 1 && master.hasSpecial == 1) return std::to_string(masterId) + "_2";
    return NormalCardImageId();
}

std::string Card::CardImageId() {
    // The chosen name is kept, so a later rise in talent does not switch the picture by itself.
    if (imageName && !imageName->empty()) return *imageName;
    imageName = SpecialCardImageId();
    return *imageName;
}

std::string Card::ToggleCardImageId() {
    // CardImageId fills in the name on first use, so the comparison has a value. Without a special
    // picture both ids are equal and toggling changes nothing.
    if (CardImageId() == NormalCardImageId())
        imageName = SpecialCardImageId();
    else
        imageName = NormalCardImageId();
    return CardImageId();
}
