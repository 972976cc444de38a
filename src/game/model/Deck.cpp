/*
 * Resolves a deck's five card ids to the player's held cards and computes power, event bonus and
 * rehearsal skills from them. The first slot is the leader, whose character selects the skill
 * table; the other slots supply the sub characters. Skill search turns those characters into
 * sorted combinations and matches them against the leader's rows. The details of one skill are
 * then worked out by picking a card for each character it names and adding up rarity points.
 */
#include "model/Deck.h"

#include <algorithm>
#include <set>
#include <string>

#include "masterdata/accessors/BattleSkillDetailMasterAccessor.h"
#include "masterdata/accessors/BattleSkillMainMasterAccessor.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/EventSpecialCardMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOBattleSkillDetail.h"
#include "model/Card.h"
#include "model/CardStaticClass.h"
#include "model/LocalData.h"

using Zelvin::Game::MasterDataAccessor;

namespace {

// The pointer is shared with the player's list, so callers see the live card and not a copy. An id
// without a held card gives null, which callers must check.
std::shared_ptr<Card> HeldCard(int userCardId) {
    if (!LocalData::User) return nullptr;
    for (const auto& card : LocalData::User->Card)
        if (card && card->id == userCardId) return card;
    return nullptr;
}

int CharaOf(const Card& card) {
    return MasterDataAccessor::card->Find(card.masterId).charaId;
}
int RarityOf(const Card& card) {
    return MasterDataAccessor::card->Find(card.masterId).rarity;
}

}  // namespace

Deck Deck::Empty() {
    Deck deck;
    deck.userCardId1 = deck.userCardId2 = deck.userCardId3 = deck.userCardId4 = deck.userCardId5 = 0;
    return deck;
}

std::array<int, 5> Deck::CardIdList() const {
    return {userCardId1, userCardId2, userCardId3, userCardId4, userCardId5};
}

// The result has five entries, one per slot in slot order, with null where no card is held.
// Callers rely on this to find the leader at the front.
std::vector<std::shared_ptr<Card>> Deck::CardList() const {
    std::vector<std::shared_ptr<Card>> cards;
    for (int cardId : CardIdList())
        cards.push_back(HeldCard(cardId));
    return cards;
}

// Looks at the ids alone: a positive id counts even when the player no longer holds that card.
bool Deck::IsFullMember() const {
    const auto ids = CardIdList();
    return std::all_of(ids.begin(), ids.end(), [](int cardId) { return cardId > 0; });
}

float Deck::GetTotalPower(Zelvin::Game::EnumList::AttributeType attributeType) const {
    using Attribute = Zelvin::Game::EnumList::AttributeType;
    // Adds up the whole numbers the card getters return and converts to float only at the end. An
    // attribute outside the three gives 0.
    int power = 0;
    for (const auto& card : CardList()) {
        if (!card) continue;
        switch (attributeType) {
            case Attribute::Mentality:
                power += card->Mentality();
                break;
            case Attribute::Beauty:
                power += card->Beauty();
                break;
            case Attribute::Vitality:
                power += card->Vitality();
                break;
            default:
                break;
        }
    }
    return static_cast<float>(power);
}

// Rows are matched by master id, so two copies of the same card each add their bonus, graded by
// their own talent.
int Deck::GetEventSpecialBonus(int eventId) const {
    const auto& rows = MasterDataAccessor::eventSpecialCard->All(eventId);
    if (rows.empty()) return 0;
    int bonus = 0;
    for (const auto& card : CardList()) {
        if (!card) continue;
        auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.cardId == card->masterId; });
        if (row != rows.end() && row->id != 0) bonus += row->BonusFor(card->talent);
    }
    return bonus;
}

// Each combination is the first `last` sorted ids plus one later id, longest first. For [1, 2, 3]
// the order is [1, 2, 3], [1, 2], [1, 3], [1], [2], [3]. The caller's list is sorted in place, and
// unused places in the result are 0.
std::vector<std::array<int, Deck::MAX_SUB_CHARA>> Deck::getSubCharaIdComboList(
    std::vector<int>& subCharaIdList) {
    std::sort(subCharaIdList.begin(), subCharaIdList.end());
    std::vector<std::array<int, MAX_SUB_CHARA>> combos;
    const int n = static_cast<int>(subCharaIdList.size());
    std::set<std::string> keys;
    for (int last = n - 1; last >= 0; --last) {
        for (int a = last; a < n; ++a) {
            std::vector<int> combo(subCharaIdList.begin(), subCharaIdList.begin() + last);
            combo.push_back(subCharaIdList[static_cast<std::size_t>(a)]);
            // A separator keeps [1, 2] and [12] apart.
            std::string key;
            for (int chara : combo)
                key += std::to_string(chara) + ",";
            // The size check has to come before the copy below, which would otherwise write past
            // the fixed array. Repeated characters can produce the same key twice, and only the
            // first is kept.
            if (combo.size() > MAX_SUB_CHARA || !keys.insert(key).second) continue;
            std::array<int, MAX_SUB_CHARA> padded{};
            std::copy(combo.begin(), combo.end(), padded.begin());
            combos.push_back(padded);
        }
    }
    return combos;
}

// Keeps at most one skill per category. Without a held leader or any held sub card the list is
// empty.
std::vector<DTO::DTOBattleSkillMain> Deck::getSkillList() const {
    const auto leader = HeldCard(userCardId1);
    if (!leader) return {};
    const int leaderChara = CharaOf(*leader);
    std::vector<int> members;
    for (const auto& card : CardList()) {
        if (!card || card->id == userCardId1) continue;
        members.push_back(CharaOf(*card));
    }
    if (members.empty()) return {};
    const auto& rows = MasterDataAccessor::battleSkillMain->All(leaderChara);
    std::vector<DTO::DTOBattleSkillMain> chosen;
    for (const auto& combo : getSubCharaIdComboList(members)) {
        // All four places must be equal, so a row matches only if its ids are ascending with zeros
        // at the end, as the combinations are.
        auto row = std::find_if(rows.begin(), rows.end(), [&](const DTO::DTOBattleSkillMain& r) {
            return r.charaId1 == combo[0] && r.charaId2 == combo[1] && r.charaId3 == combo[2] &&
                   r.charaId4 == combo[3];
        });
        if (row == rows.end() || row->id == 0) continue;
        // The smaller priority number wins within a category: a 1 replaces a held 3. On a tie the
        // earlier find stays, and since longer combinations come first, it has at least as many
        // characters.
        auto held = std::find_if(chosen.begin(), chosen.end(),
                                 [&](const auto& c) { return c.category == row->category; });
        if (held == chosen.end())
            chosen.push_back(*row);
        else if (row->priority < held->priority)
            *held = *row;
    }
    return chosen;
}

// Picks the cards that perform one skill and derives its value from their rarity. A leader of
// rarity 3 and one member of rarity 2 give 10 + 5 = 15 points, which are then looked up in the
// leader's detail rows. Without a held leader the info stays at its defaults.
Deck::RehearsalSkillInfo Deck::GetRehearsalSkillInfo(int rehearsalSkillId) const {
    RehearsalSkillInfo info;
    auto list = CardList();
    if (list.empty() || !list.front()) return info;
    const auto leader = list.front();
    const int leaderChara = CharaOf(*leader);
    const auto& rows = MasterDataAccessor::battleSkillMain->All(leaderChara);
    auto skill =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.id == rehearsalSkillId; });
    // Must live as long as `row`, which refers to it when the leader has no skill with this id.
    const DTO::DTOBattleSkillMain noSkill{};
    const DTO::DTOBattleSkillMain& row = skill == rows.end() ? noSkill : *skill;
    int points = CardStaticClass::RarityValue(RarityOf(*leader));
    // Removes the leader so that it cannot also fill a member place; its points are already
    // counted.
    list.erase(list.begin());
    for (int k = 1; k <= MAX_SUB_CHARA; ++k) {
        const int chara = row.CharaId(k);
        if (chara == 0) continue;
        auto best = list.end();
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (!*it || CharaOf(**it) != chara) continue;
            // Takes the highest rarity among cards of that character; on equal rarity the earlier
            // slot stays.
            if (best == list.end() || RarityOf(**it) > RarityOf(**best)) best = it;
        }
        // A character the deck lacks adds no points and no member, but the remaining places are
        // still filled.
        if (best == list.end()) continue;
        points += CardStaticClass::RarityValue(RarityOf(**best));
        info.skillMemberList.push_back(*best);
        // A used card leaves the pool, so a character named twice needs two cards. The erase
        // invalidates `best`, so it has to come after the last use.
        list.erase(best);
    }
    info.skillValue = DTO::DTOBattleSkillDetail::SkillValue(
        MasterDataAccessor::battleSkillDetail->All(leaderChara), rehearsalSkillId, points);
    return info;
}
