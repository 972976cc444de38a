/*
 * Holds the decisions behind the rehearsal pages as free functions that keep no state between
 * calls. Some read the battle's answer, some pick deck, cards, motions and voices from the master
 * tables, and the rest work out the numbers to show and the page to go to. Results feed one
 * another: the deck found gives the lead, and the raid found gives the failure numbers. Missing
 * input mostly yields an empty value, 0 or false, so callers can go on.
 */
#include "pages/rehearsal/RehearsalResultRules.h"

#include <algorithm>
#include <set>

#include "Base/Debug.h"
#include "Base/Random.h"
#include "app/EnumList.h"
#include "masterdata/accessors/BattleSkillMainMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/SdMotionMasterAccessor.h"
#include "masterdata/accessors/SdRehearsalmotionMasterAccessor.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/User.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace Page::Rehearsal::ResultRules {

namespace {

using Zelvin::Game::MasterDataAccessor;

constexpr int DECK_TYPE_REHEARSAL = 2;
constexpr int REASON_REHEARSAL_CLEAR = 13;

int CharaOf(const std::shared_ptr<Card>& card) {
    return card ? card->Master().charaId : 0;
}

}  // namespace

// Only the first entry of Skill is read, and its list is returned as a copy.
std::vector<Logic::Battle::BattleSkillList> SkillList(const Logic::Battle* battle) {
    if (!battle || !battle->Skill || battle->Skill->empty() || !battle->Skill->front().list) return {};
    return *battle->Skill->front().list;
}

bool IsWin(const Logic::Battle* battle) {
    if (!battle || !battle->Result || battle->Result->empty()) {
        Engine::Debug::LogWarning("rehearsal: the answer has no result; shown as lost");
        return false;
    }
    return battle->Result->front().isWin;
}

int AddedEventPoint(const Logic::Battle* battle) {
    if (!battle || !battle->Result || battle->Result->empty()) return 0;
    return battle->Result->front().addEventPoint;
}

// Both the deck type and the number have to match; the first such deck wins, and null means there
// is none.
std::shared_ptr<Deck> RehearsalDeck(const User* user, int deckNo) {
    if (!user) return nullptr;
    for (const auto& deck : user->Deck)
        if (deck && deck->masterId == DECK_TYPE_REHEARSAL && deck->deckNo == deckNo) return deck;
    return nullptr;
}

// The lead is the first card of the deck. An empty deck or an empty first place gives 0.
int LeadCharaId(const Deck* deck) {
    if (!deck) return 0;
    const auto cards = deck->CardList();
    return cards.empty() ? 0 : CharaOf(cards.front());
}

// Picks the cards after the lead in deck order, one per character, up to MAX_SUB_CHARA. For
// characters 5, 7, 5, 7, 9 it takes the first 7 and the 9, if the limit allows two: the set starts
// with the lead's 5, so another card of the lead is passed over as well.
std::vector<std::shared_ptr<Card>> SupportingCards(const std::vector<std::shared_ptr<Card>>& cards) {
    std::vector<std::shared_ptr<Card>> picked;
    if (cards.empty()) return picked;
    std::set<int> placed{CharaOf(cards.front())};
    for (std::size_t i = 1; i < cards.size() && picked.size() < static_cast<std::size_t>(Deck::MAX_SUB_CHARA);
         ++i) {
        const auto& card = cards[i];
        if (!card) continue;
        // The insert tests and records in one step; it fails when the character already has a
        // place.
        if (!placed.insert(CharaOf(card)).second) continue;
        picked.push_back(card);
    }
    return picked;
}

// Event stage 12 won gives "3_12_success"; main stage 12 lost gives "2_12_fail". The parts must
// match the keys of the motion table.
std::string StageMotionKey(bool isEvent, int stageId, bool success) {
    return std::string(isEvent ? "3_" : "2_") + std::to_string(stageId) + (success ? "_success" : "_fail");
}

std::string SupportMotionKey(const std::string& prefix) {
    // The upper bound is exclusive, as the index drawn in PickSkillVoice also requires, so the
    // suffix is 1 or 2.
    return prefix + std::to_string(Engine::Random::Range(1, 3));
}

std::string RehearsalMotion(const std::string& key) {
    return DTO::DTOSdRehearsalmotion::FindByKey(MasterDataAccessor::sdRehearsalmotion->All(), key).alias;
}

std::string CommonMotion(int id) {
    for (const auto& row : MasterDataAccessor::sdMotion->All())
        if (row.id == id) return row.alias;
    return {};
}

// Slot n pairs character n with voice n. A slot counts only when both are filled, so the result
// may be shorter than CHARA_ID_MAX or empty.
std::vector<Cue> SkillVoiceCandidates(int eventId, const DTO::DTOBattleSkillMain& row) {
    std::vector<Cue> cues;
    for (int n = 1; n <= DTO::DTOBattleSkillMain::CHARA_ID_MAX; ++n) {
        const int chara = row.CharaId(n);
        const std::string& voice = row.Voice(n);
        if (chara > 0 && !voice.empty())
            cues.emplace_back(RehearsalStaticClass::GetRehearsalCueSheet(eventId > 0, chara), voice);
    }
    return cues;
}

std::optional<Cue> PickSkillVoice(int eventId, const Logic::Battle::BattleSkillList& skill) {
    // The split key chooses which part of the skill table is searched. A missing key, or one that
    // does not start with a number, becomes 0.
    const int table = std::atoi(skill.splitKey.value_or(std::string()).c_str());
    const auto& rows = MasterDataAccessor::battleSkillMain->All(table);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.id == skill.id; });
    if (row == rows.end()) return std::nullopt;
    const auto cues = SkillVoiceCandidates(eventId, *row);
    // Has to come before the draw, since an empty list has no valid index.
    if (cues.empty()) return std::nullopt;
    return cues[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(cues.size())))];
}

// Looks for a special rehearsal with status 0 in the new user's event raids, but only after an
// ordinary event raid was cleared. If several qualify, the last one wins. A default raid stands
// for none, which SuccessLeave tells apart by its id.
Logic::Raid ComingSpecialRehearsal(Logic::Raid cleared, const User* newUser) {
    Logic::Raid coming{};
    if (!cleared.IsEventRaid() || cleared.IsSpecialRehearsal() || !newUser || !newUser->Battle ||
        !newUser->Battle->Event || !newUser->Battle->Event->Raid)
        return coming;
    for (const auto& raid : *newUser->Battle->Event->Raid) {
        if (!raid) continue;
        Logic::Raid candidate = *raid;
        if (candidate.IsSpecialRehearsal() && candidate.status == 0) coming = candidate;
    }
    return coming;
}

std::vector<Logic::Reward> RewardsToShow(const std::vector<std::shared_ptr<Logic::Reward>>& rewards) {
    std::vector<Logic::Reward> shown;
    for (const auto& reward : rewards)
        if (reward && reward->reasonId != REASON_REHEARSAL_CLEAR) shown.push_back(*reward);
    return shown;
}

// The points held already include those just added. With 150 added, 100 of them base, and 1150
// held, the result is 100 base, 50 bonus and 1000 before the battle.
EventPoints EventPointNumbers(int added, int base, int held) {
    return {base, added - base, held - added};
}

// The order of the checks is the priority: the tutorial beats all else, a special rehearsal that
// has come up beats the event page, and a main stage returns to its own detail.
SuccessRoute SuccessLeave(bool tutorial, int eventId, int stageId, Logic::Raid cleared, Logic::Raid coming) {
    if (tutorial) return {SuccessRoute::Kind::TUTORIAL, 0, 0};
    if (coming.id >= 1) return {SuccessRoute::Kind::DETAIL, coming.eventId, coming.stageMaster().id};
    if (cleared.IsEventRaid()) return {SuccessRoute::Kind::EVENT, cleared.eventId, 0};
    return {SuccessRoute::Kind::DETAIL, eventId, stageId};
}

FailedNumbers FailedNumbersOf(Logic::Raid raid) {
    FailedNumbers numbers;
    const double seconds = raid.GetRemainingTime().TotalSeconds();
    // Fractions are cut off and a passed deadline becomes 0: 90.7 seconds give 90, and -5 gives 0.
    numbers.remainingSeconds = seconds > 0.0 ? static_cast<long long>(seconds) : 0;
    numbers.hp = raid.raidMaster().hp;
    // Damage counts only while time remains. With 1000 hp and 300 damage, 700 power is needed
    // before the deadline and the full 1000 after it.
    numbers.shownDamage = seconds > 0.0 ? raid.currentTotalDamage() : 0;
    numbers.requiredPower = numbers.hp - numbers.shownDamage;
    return numbers;
}

Logic::Raid ResultRaid(const User* answer, const User* held, int eventId, int stageId) {
    if (answer && answer->Battle) {
        // Event id 0 searches the main block, any other id the event block. A raid must match both
        // ids to be taken.
        const auto& block = eventId != 0 ? answer->Battle->Event : answer->Battle->Main;
        if (block && block->Raid)
            for (const auto& raid : *block->Raid)
                if (raid && raid->eventId == eventId && raid->masterId == stageId) return *raid;
    }
    // An answer without the raid: the stage's raid as the player holds it.
    if (held)
        if (auto current = held->GetCurrentRehearsalRaid(eventId, stageId)) return *current;
    // The last resort still carries the requested ids, so a page can lead back to the right stage
    // from it.
    Logic::Raid empty{};
    empty.eventId = eventId;
    empty.masterId = stageId;
    return empty;
}

}  // namespace Page::Rehearsal::ResultRules
