#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Json/Json.h"
#include "masterdata/records/DTOTreasureStage.h"
#include "model/Reward.h"

namespace Logic {

struct PatrolStage {
    int id = 0;
    int typeId = 0;
    int masterId = 0;
    int rarityId = 0;
    int treasureComicId = 0;
    int treasureRewardId = 0;
    Engine::OptionalText finishedAt;
    Engine::OptionalText receivedAt;
};
ENGINE_JSON_RECORD(PatrolStage, id, typeId, masterId, rarityId, treasureComicId, treasureRewardId, finishedAt,
                   receivedAt)

// A patrol report; the one being filled has `reportNo` 99.
struct Report {
    static constexpr int FILLING_REPORT_NO = 99;

    int id = 0;
    int reportNo = 0;
    int frameId = 0;
    int comicId1 = 0;
    int comicId2 = 0;
    int comicId3 = 0;
    int comicId4 = 0;
    int comicId5 = 0;
    Engine::OptionalText reportedAt;
};
ENGINE_JSON_RECORD(Report, id, reportNo, frameId, comicId1, comicId2, comicId3, comicId4, comicId5,
                   reportedAt)

struct Frame {
    int id = 0;
    int masterId = 0;
};
ENGINE_JSON_RECORD(Frame, id, masterId)

// The patrol state. A fresh one holds none of its lists.
class Treasure {
public:
    template <class T>
    using List = std::optional<std::vector<std::shared_ptr<T>>>;

    List<PatrolStage> Stage;
    List<Logic::Report> Report;
    List<Logic::Frame> Frame;
    List<Reward> PatrolReward;
    List<Reward> ReportReward;
    // Cached master row of the current stage; not in JSON.
    DTO::DTOTreasureStage stageMst{};

    // The first stage; none when there is no stage.
    std::shared_ptr<PatrolStage> CurrentStage() const;
    // The first report being filled, or none.
    std::shared_ptr<Logic::Report> CurrentReport() const;
    // The comic photo of the finished patrol, or none.
    std::shared_ptr<Reward> ComicReward() const;
    // The other rewards of the finished patrol, as a new list.
    std::vector<std::shared_ptr<Reward>> ItemReward() const;
    static const std::vector<DTO::DTOTreasureStage>& StageList();
    // Looked up again while the cached row is the all-zero one.
    const DTO::DTOTreasureStage& StageMst();
    // False without a current report.
    bool IsReportComplete() const;
};
ENGINE_JSON_RECORD(Treasure, Stage, Report, Frame, PatrolReward, ReportReward)

}  // namespace Logic
