// The level, point, diamond, setting and tutorial queries of User.
#include <cmath>
#include <cstdint>
#include <limits>

#include "masterdata/accessors/LevelMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/PointMasterAccessor.h"
#include "masterdata/accessors/TutorialIntroductionMasterAccessor.h"
#include "masterdata/records/DTOLevel.h"
#include "model/Point.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"

using Zelvin::Game::EnumList;
using Zelvin::Game::MasterDataAccessor;

namespace {

// Level(), MaxAction() and MaxBattle() all read the row chosen here, so for one experience value
// they agree with each other.
const DTO::DTOLevel& CurrentLevelRow(int experience) {
    return DTO::DTOLevel::ForExperience(MasterDataAccessor::level->All(), experience);
}

// The threshold of the first row of that level, 0 without one.
std::int64_t Threshold(std::int64_t level) {
    for (const auto& row : MasterDataAccessor::level->All())
        if (row.id == level) return row.totalExperience;
    // A missing level and a level that starts at 0 experience look the same to the caller.
    // NextLevelExp can end here when it asks for the level before the lowest one.
    return 0;
}

// A result of 0 also stands for a type without a row. Regained tests for 0 before it divides by
// this value.
int RecoveryMinutes(Logic::Point::Type type) {
    for (const auto& row : MasterDataAccessor::point->All())
        if (row.id == static_cast<int>(type)) return row.recoveryMinutes;
    return 0;
}

// Minutes from now until the moment; none when it does not read as a date-time.
std::optional<double> MinutesUntil(const Engine::OptionalText& moment) {
    if (!moment) return std::nullopt;
    auto at = Engine::DateTime::TryParse(*moment);
    if (!at) return std::nullopt;
    // The result is signed and keeps its fraction: a moment 90 seconds ahead gives 1.5, one 90
    // seconds ago gives -1.5.
    return (*at - Zelvin::Game::GameDateTime::Now()).TotalMinutes();
}

// The moment is when the points are full again, so the current count is found backwards: the
// maximum less the recovery steps still to come, plus the stock. With maximum 20, stock 4, 5
// minutes a point and 12.5 minutes left, 3 steps are pending and the result is 21.
int Regained(int maximum, int stock, Logic::Point::Type type, const Engine::OptionalText& recoveryAt) {
    const int m = RecoveryMinutes(type);
    const auto t = MinutesUntil(recoveryAt);
    // An unset or unreadable moment counts as passed.
    if (!t || *t <= 0 || m == 0) return maximum + stock;
    const double whole = std::trunc(*t);
    // Converting a double beyond the 64-bit range is undefined, so a very distant moment is capped
    // before the cast.
    const std::int64_t truncated = whole >= static_cast<double>(std::numeric_limits<std::int64_t>::max())
                                       ? std::numeric_limits<std::int64_t>::max()
                                       : static_cast<std::int64_t>(whole);
    // A step that has begun but not ended is still pending: at 5 minutes a point, 10 minutes left
    // gives 2 and 10.5 gives 3.
    const std::int64_t pending = truncated / m + (std::fmod(*t, m) > 0 ? 1 : 0);
    const std::int64_t result = static_cast<std::int64_t>(maximum) - pending + stock;
    // The result can drop below 0 when more steps are pending than the maximum and stock cover.
    // The bound keeps a very distant moment from wrapping in the narrowing cast.
    return static_cast<int>(std::max<std::int64_t>(result, std::numeric_limits<int>::min()));
}

// A past moment gives a negative number, while an unset or unreadable one gives 0. Fractions of a
// second are cut toward zero.
int SecondsUntil(const Engine::OptionalText& moment) {
    const auto t = MinutesUntil(moment);
    if (!t) return 0;
    const double seconds = std::trunc(*t * 60.0);
    // Both limits are compared as doubles, before the cast, because an out-of-range conversion to
    // int is undefined.
    if (seconds >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (seconds <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

int User::Level() const {
    return CurrentLevelRow(experience).id;
}

// This is the experience at which the current level begins, not the experience the user holds.
int User::TotalExp() const {
    return Clamp32(Threshold(Level()));
}

int User::NextLevelExp() const {
    const auto& rows = MasterDataAccessor::level->All();
    if (rows.empty()) return 0;
    // The highest id is searched for, so the answer does not depend on the order of the rows.
    std::int64_t top = std::numeric_limits<std::int64_t>::min();
    for (const auto& row : rows)
        top = std::max<std::int64_t>(top, row.id);
    const std::int64_t level = Level();
    // Below the highest level the next row answers directly. At the highest, the last step is
    // added once more: if it starts at 1000 and the one before at 900, the result is 2 * 1000 -
    // 900 = 1100. The sum is formed in 64 bits and clamped afterwards.
    if (level < top) return Clamp32(Threshold(level + 1));
    // Past the last level the bar has the size of the last step.
    return Clamp32(2 * Threshold(level) - Threshold(level - 1));
}

bool User::IsLimitationContent() const {
    return Level() < LIMITATION_LEVEL;
}

int User::MaxAction() const {
    return CurrentLevelRow(experience).maxAction;
}

int User::MaxBattle() const {
    return CurrentLevelRow(experience).maxBattle;
}

// The value is worked out from the clock on each call, so it changes while the fields stay the
// same. The stock comes on top of MaxAction(), so the result may exceed that maximum.
int User::ActionPoint() const {
    return Regained(MaxAction(), actionStock, Logic::Point::Type::ACTION, actionRecoveryAt);
}

int User::BattlePoint() const {
    return Regained(MaxBattle(), battleStock, Logic::Point::Type::BATTLE, battleRecoveryAt);
}

int User::APRecoveryTime() const {
    return SecondsUntil(actionRecoveryAt);
}

int User::BPRecoveryTime() const {
    return SecondsUntil(battleRecoveryAt);
}

// Action and battle points are computed from their recovery moments; the other three are stored
// counts returned as they are. An id outside these types gives 0.
int User::GetPointById(int id) const {
    switch (static_cast<Logic::Point::Type>(id)) {
        case Logic::Point::Type::ACTION:
            return ActionPoint();
        case Logic::Point::Type::BATTLE:
            return BattlePoint();
        case Logic::Point::Type::STORY:
            return story;
        case Logic::Point::Type::TRAINING:
            return training;
        case Logic::Point::Type::FRIEND:
            return friend_;
    }
    return 0;
}

std::shared_ptr<User::UserSetting> User::FindSettingByType(EnumList::SettingType type) const {
    for (const auto& row : Setting)
        if (row && row->masterId == static_cast<int>(type)) return row;
    return nullptr;
}

bool User::SettingIsActive(EnumList::SettingType type) const {
    if (type == EnumList::SettingType::MOVIE_PLAY_TYPE) return true;
    auto row = FindSettingByType(type);
    // A setting without a row counts as on; with a row, only the value 1 does.
    return !row || row->value == 1;
}

float User::GetVolume(EnumList::SettingType type) const {
    // Stored volumes are percentages, so 40 becomes 0.4. The defaults below apply only when the
    // user has no row for the type.
    if (auto row = FindSettingByType(type)) return static_cast<float>(row->value) / 100.0f;
    switch (type) {
        case EnumList::SettingType::BGM:
        case EnumList::SettingType::SE:
            return 0.4f;
        case EnumList::SettingType::VOICE:
            return 0.7f;
        default:
            return 0.5f;
    }
}

bool User::IsTutorial() const {
    // Set but empty means the tutorial is still running. An unset value and a filled one both mean
    // it is not.
    return tutorialAt && tutorialAt->empty();
}

bool User::IsCompleteTutorialStory() const {
    // During the tutorial, the presence of an entry in the list is enough; its flags are not
    // examined.
    return !IsTutorial() || !Tutorial.empty();
}

// Finds how far the introductions are complete without a gap. The mask gathers the bits of the
// rows so far, and a row counts only if all of them are set. With ids 1, 2, 3 and flags 5 (bits 0
// and 2), row 1 matches, masks 3 and 7 do not, and the result is 1. The order of the rows
// therefore matters.
EnumList::TutorialStep User::GetCompleteTutorialStep() const {
    if (Tutorial.empty() || !Tutorial.front()) return EnumList::TutorialStep::NONE;
    const auto flags = static_cast<std::uint32_t>(Tutorial.front()->flagIntroduction);
    std::uint32_t mask = 0;
    int result = 0;
    for (const auto& row : MasterDataAccessor::tutorialIntroduction->All()) {
        // A row without a bit of its own ends the leading run.
        if (row.id < 1) break;
        // The remainder keeps the shift within 0 to 31, since a shift by the full width is
        // undefined. Id 3 sets bit 2, the value 4.
        mask |= std::uint32_t{1} << ((row.id - 1) % 32);
        if ((flags & mask) == mask) result = row.id;
    }
    return static_cast<EnumList::TutorialStep>(result);
}
