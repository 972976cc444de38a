/*
 * Builds a card's potential board and answers questions about the bit fields that record opened
 * pieces and locks. GetBlockInfo goes block by block: it hashes the card id and block number,
 * orders the attribute codes by the digest, then fills in ids, prices and stat gains. Open pieces
 * add their gains to the card, which Card later includes in its stats. The hash text, the sort and
 * the id formula together fix where each piece sits, so changing one of them makes stored open
 * bits refer to different pieces.
 */
#include "model/BitFlgMng.h"

#include "app/storage/CryptoUtil.h"
#include "masterdata/accessors/CardPotentialCostAllMasterAccessor.h"
#include "masterdata/accessors/CardPotentialCostNormalMasterAccessor.h"
#include "masterdata/accessors/CardPotentialCostRewardMasterAccessor.h"
#include "masterdata/accessors/CardPotentialRewardMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOCard.h"
#include "model/Card.h"

using Zelvin::Game::MasterDataAccessor;

namespace {

constexpr std::string_view NORMAL = "normal";
constexpr std::string_view ALL = "all";
constexpr std::string_view REWARD = "reward";
constexpr int REWARD_CODE = 4;
constexpr int MAX_REWARD_BLOCKS = 8;

// The first cost row of that rarity and depth; the all-zero row when none.
template <class Row>
const Row& CostRow(const std::vector<Row>& rows, int rarity, int depth) {
    for (const Row& row : rows)
        if (row.rarity == rarity && row.depth == depth) return row;
    // Static, so the returned reference stays valid after the call; each row type gets its own
    // zero row.
    static const Row zero{};
    return zero;
}

template <class Row>
Logic::MassPrice PriceOf(const Row& row) {
    return {.jewelRarity1 = row.selfJewelRarity1,
            .jewelRarity2 = row.selfJewelRarity2,
            .jewelRarity3 = row.selfJewelRarity3,
            .jewelRarity1Num = row.selfJewelNumber1,
            .jewelRarity2Num = row.selfJewelNumber2,
            .jewelRarity3Num = row.selfJewelNumber3,
            .price = row.price};
}

float Spread(const DTO::DTOCard& master, int attribute) {
    // Attributes 1 and 2 select their own columns; any other value, 0 included, reads the third.
    const int n = attribute == 1 || attribute == 2 ? attribute : 3;
    return static_cast<float>(master.MaxParam(n) - master.BaseParam(n));
}

// Orders the codes by the seed character at each code's index, not by the codes themselves. Equal
// characters are still swapped, so ties do not keep their order: with a seed of "aaaa", 0,1,2,3
// becomes 2,3,0,1, where a stable sort would leave it alone. Replacing this with a library sort
// would therefore move pieces on the board.
void QuickSort(std::vector<int>& list, std::string_view seed, int lo0, int hi0) {
    if (lo0 >= hi0) return;
    const auto value = [&](int code) {
        // A code beyond the end of the seed compares as the null character instead of reading out
        // of bounds.
        return code >= 0 && static_cast<std::size_t>(code) < seed.size()
                   ? seed[static_cast<std::size_t>(code)]
                   : '\0';
    };
    int lo = lo0;
    int hi = hi0;
    // The middle element is the pivot; choosing another one can change how ties fall.
    const char pivot = value(list[static_cast<std::size_t>(lo + (hi - lo) / 2)]);
    while (true) {
        while (lo < hi0 && value(list[static_cast<std::size_t>(lo)]) < pivot)
            ++lo;
        while (hi > lo0 && pivot < value(list[static_cast<std::size_t>(hi)]))
            --hi;
        if (lo > hi) break;
        std::swap(list[static_cast<std::size_t>(lo)], list[static_cast<std::size_t>(hi)]);
        ++lo;
        --hi;
    }
    if (lo0 < hi) QuickSort(list, seed, lo0, hi);
    if (lo < hi0) QuickSort(list, seed, lo, hi0);
}

}  // namespace

const std::map<int, float>& BitFlgMng::weightList() {
    static const std::map<int, float> list{{1, 1.0f}, {2, 1.2f}, {3, 1.4f}, {4, 1.6f},
                                           {5, 1.8f}, {6, 2.0f}, {7, 2.2f}, {8, 2.4f}};
    return list;
}

const std::map<int, float>& BitFlgMng::rarityRateList() {
    // Rarity 1 has six blocks, so 1.0 + 1.2 + 1.4 + 1.6 + 1.8 + 2.0 = 9.0; rarity 2 adds 2.2 and
    // rarity 3 another 2.4. A change to a weight must be carried over here.
    static const std::map<int, float> list{{1, 9.0f}, {2, 11.2f}, {3, 13.6f}};
    return list;
}

bool BitFlgMng::HasBoard(int rarity) {
    return rarityRateList().contains(rarity);
}

std::int64_t BitFlgMng::GetTargetBit(int id) {
    if (id == 0) return 0;
    const std::int64_t group = GetBitGroupNo(id);
    // Ids 1 to 60 map to bits 0 to 59, and id 61 starts again at bit 0: 61 - 60 * 2 + 59 = 0. The
    // sign bit is not reached, which lets Is test for a result above zero.
    const std::int64_t shift = (static_cast<std::int64_t>(id) - BIT_SHARD_NUMBER * group + 59) & 63;
    return static_cast<std::int64_t>(std::uint64_t{1} << shift);
}

// Id 0 has an empty mask and is false for any field. The group is not checked, so for ids above 60
// the caller must pass the field belonging to GetBitGroupNo(id).
bool BitFlgMng::Is(int id, std::int64_t field) {
    return (field & GetTargetBit(id)) > 0;
}

int BitFlgMng::GetBitGroupNo(int id) {
    // ceil(id / 60.0) without floating point.
    const std::int64_t v = id;
    const std::int64_t q = v / BIT_SHARD_NUMBER;
    return static_cast<int>(v % BIT_SHARD_NUMBER > 0 ? q + 1 : q);
}

std::vector<Zelvin::Game::EnumList::LockType> BitFlgMng::IsLock(int protection) {
    using LockType = Zelvin::Game::EnumList::LockType;
    std::vector<LockType> reasons;
    for (LockType type : {LockType::SELF, LockType::DECK, LockType::QUEST})
        if (Is(static_cast<int>(type), protection)) reasons.push_back(type);
    return reasons;
}

std::string BitFlgMng::CalcMd5(std::string_view srcStr, const std::vector<int>& list) {
    std::string text(srcStr);
    // Only the length of the list enters the hash, not its contents. Card 12, block 3 and four
    // codes hash the text "1234".
    text += std::to_string(list.size());
    return Zelvin::Util::CryptoUtil::Md5(text);
}

void BitFlgMng::Execute(std::vector<int>& randList, std::string_view seedString) {
    // An empty list gives an upper bound of -1, which QuickSort returns on at once.
    QuickSort(randList, seedString, 0, static_cast<int>(randList.size()) - 1);
}

// A piece's share of half the stat spread, weighted by depth. For rarity 1, depth 1 and a spread
// of 900, the share is 450 * 1.0 / 9.0 = 50, giving 30 at rate 0.6 and 20 at rate 0.4. Both rates
// over all blocks add up to that half; Card::LevelParam supplies the other.
float BitFlgMng::MakeParam(int rarity, int depth, float point, float all_rate) {
    const auto weight = weightList().find(depth);
    const auto rate = rarityRateList().find(rarity);
    if (weight == weightList().end() || rate == rarityRateList().end()) return 0.0f;
    // Regrouping these float steps can alter the rounding, and a tiny difference can change a stat
    // once Card truncates it to an integer.
    const float half = point * 0.5f;
    const float share = weight->second / rate->second;
    const float gain = half * share;
    return gain * all_rate;
}

float BitFlgMng::GetParam(Card& card, const Logic::PotentialPiece& mass, int attribute) {
    const DTO::DTOCard& master = card.Master();
    // Attribute 0 means the piece's own attribute at the single rate; a non-zero attribute is
    // taken as given, at the rate of a piece that raises all three.
    const int used = attribute == 0 ? mass.attributeId : attribute;
    const float rate = attribute == 0 ? PARAM_RATE_ONE : PARAM_RATE_ALL;
    return MakeParam(master.rarity, mass.depth, Spread(master, used), rate);
}

BitFlgMng::Board BitFlgMng::GetBlockInfo(Card& card) {
    // The gains are accumulated with += below, so they must start from zero for a repeated call to
    // give the same stats.
    card.potentialParam1 = 0;
    card.potentialParam2 = 0;
    card.potentialParam3 = 0;
    Board board;
    const auto& normalCosts = MasterDataAccessor::cardPotentialCostNormal->All();
    const auto& allCosts = MasterDataAccessor::cardPotentialCostAll->All();
    const auto& rewardCosts = MasterDataAccessor::cardPotentialCostReward->All();
    for (int block = 1;; ++block) {
        const DTO::DTOCard& master = card.Master();
        // Ends the otherwise unbounded loop: rarity 1 stops after block 6, rarity 3 after block 8.
        if (!HasBoard(master.rarity) || block - 1 >= MaxBlock(master.rarity)) break;
        std::vector<int> codes{0, 1, 2, 3};
        const std::string name = std::to_string(card.masterId) + std::to_string(block);
        Execute(codes, CalcMd5(name, codes));
        // Added after hashing and sorting, so the reward piece takes position 5 in each block and
        // the digest is made with a length of 4.
        codes.push_back(REWARD_CODE);
        auto& cells = board[block];
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const int code = codes[i];
            const int position = static_cast<int>(i) + 1;
            Logic::PotentialPiece piece;
            piece.attributeId = code;
            piece.depth = block;
            // Ids run on across blocks: block 2, position 3 is 5 * 1 + 3 = 8. The highest is 40,
            // so the whole board fits in one 60-bit group of flagPotential.
            piece.id = 5 * (block - 1) + position;
            piece.position = position;
            piece.isOpen = Is(piece.id, card.flagPotential);
            switch (code) {
                case 1:
                    piece.param1 = MakeParam(master.rarity, block, Spread(master, 1), PARAM_RATE_ONE);
                    break;
                case 2:
                    piece.param2 = MakeParam(master.rarity, block, Spread(master, 2), PARAM_RATE_ONE);
                    break;
                case 3:
                    piece.param3 = MakeParam(master.rarity, block, Spread(master, 3), PARAM_RATE_ONE);
                    break;
                case 0:
                    piece.param1 = MakeParam(master.rarity, block, Spread(master, 1), PARAM_RATE_ALL);
                    piece.param2 = MakeParam(master.rarity, block, Spread(master, 2), PARAM_RATE_ALL);
                    piece.param3 = MakeParam(master.rarity, block, Spread(master, 3), PARAM_RATE_ALL);
                    break;
                default:
                    break;
            }
            if (code == REWARD_CODE) {
                piece.type = std::string(REWARD);
                // Reward pieces end up with attribute 0 just like the "all" pieces, so the type
                // text is what tells them apart.
                piece.attributeId = 0;
                piece.massPrice = PriceOf(CostRow(rewardCosts, master.rarity, block));
            } else if (code == 0) {
                piece.type = std::string(ALL);
                piece.massPrice = PriceOf(CostRow(allCosts, master.rarity, block));
            } else {
                piece.type = std::string(NORMAL);
                piece.massPrice = PriceOf(CostRow(normalCosts, master.rarity, block));
            }
            if (piece.isOpen) {
                card.potentialParam1 += piece.param1;
                card.potentialParam2 += piece.param2;
                card.potentialParam3 += piece.param3;
            }
            cells.push_back(std::move(piece));
        }
    }
    return board;
}

std::vector<Logic::BlockReward> BitFlgMng::GetMassRewardList(const Card& card) {
    const auto& row = MasterDataAccessor::cardPotentialReward->Find(card.masterId);
    std::vector<Logic::BlockReward> rewards;
    // Returns eight entries whatever the card's rarity; entries with asset id 0 are not counted as
    // rewards by GetPotentialOpenRate.
    for (int k = 1; k <= MAX_REWARD_BLOCKS; ++k)
        rewards.push_back({row.AssetId(k), row.ReferenceId(k), row.AssetNumber(k)});
    return rewards;
}

int BitFlgMng::GetPotentialOpenRate(Card& card) {
    const int rarity = card.Master().rarity;
    if (!HasBoard(rarity)) return 0;
    int rewards = 0;
    for (const auto& reward : GetMassRewardList(card))
        if (reward.assetId != 0) ++rewards;
    int open = 0;
    // The limit is five pieces for each of the rarity + 5 blocks, 30 at rarity 1.
    for (int id = 1; id <= 5 * rarity + 25; ++id)
        if (Is(id, card.flagPotential)) ++open;
    // Four stat pieces per block plus the rewards that exist. Rarity 1 with 4 rewards gives 28, so
    // 14 open pieces make 50 percent. HasBoard has ruled out rarities for which this could be
    // zero.
    const float divisor = static_cast<float>(rewards + 4 * rarity + 20);
    return static_cast<int>(static_cast<float>(open) / divisor * 100.0f);
}
