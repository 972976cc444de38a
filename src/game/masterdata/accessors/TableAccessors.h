#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/accessors/AccessorBase.h"
#include "masterdata/accessors/EventSequenceAccessorBase.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "masterdata/accessors/MasterTableNames.h"
#include "masterdata/accessors/SequenceAccessorBase.h"

namespace Zelvin::MasterData {

enum class AccessorKind { Plain, Numbered, PerEvent };

// The accessor of a plain table whose folder and file name follow from its class name `NAME`
// (less "MasterAccessor"): the folder is every word but the last (or `FOLDER` when given), the
// name the last word.
template <class CONTAINER, class DTO, FixedString NAME, FixedString FOLDER = "">
class PlainTableAccessor : public AccessorBase<CONTAINER, typename CONTAINER::KeyType, DTO> {
public:
    static constexpr AccessorKind KIND = AccessorKind::Plain;
    static constexpr std::string_view FILE_PATH =
        FOLDER.View().empty() ? PlainTableFolder(TABLE_WORDS<NAME>.View()) : FOLDER.View();
    static constexpr std::string_view FILE_NAME = PlainTableName(TABLE_WORDS<NAME>.View());

    std::shared_ptr<CONTAINER> CreateContainer() override {
        return Game::MasterDataManager::Instance().FindOrLoad<CONTAINER>(FILE_NAME, FILE_PATH);
    }
};

// The accessor of a numbered family: table n is the file n of the folder of all the words of
// `NAME`, or of `FOLDER` when given.
template <class CONTAINER, class DTO, FixedString NAME, FixedString FOLDER = "">
class NumberedTableAccessor : public SequenceAccessorBase<CONTAINER, typename CONTAINER::KeyType, DTO> {
public:
    static constexpr AccessorKind KIND = AccessorKind::Numbered;
    static constexpr std::string_view FILE_PATH =
        FOLDER.View().empty() ? TABLE_WORDS<NAME>.View() : FOLDER.View();

    std::shared_ptr<CONTAINER> CreateContainer(int index) override {
        return Game::MasterDataManager::Instance().FindOrLoad<CONTAINER>(std::to_string(index), FILE_PATH);
    }
};

// The accessor of tables kept per event and number; each table class supplies the folder rule.
template <class CONTAINER, class DTO, FixedString NAME, FixedString FOLDER = "">
class PerEventTableAccessor : public EventSequenceAccessorBase<CONTAINER, typename CONTAINER::KeyType, DTO> {
public:
    static constexpr AccessorKind KIND = AccessorKind::PerEvent;
    static constexpr std::string_view FILE_PATH =
        FOLDER.View().empty() ? TABLE_WORDS<NAME>.View() : FOLDER.View();
};

// The folder of the per-event tables of one event: by quest type, the event's own folder (and its
// "title" folder for titles); for any other quest type the shared folder, which no caller reaches.
std::string EventTableFolder(std::string_view filePath, int eventId, Game::EnumList::QuestType type,
                             bool title);
// The same with the event id as text, for the table patterns of the content build ("#").
std::string EventTableFolder(std::string_view filePath, std::string_view eventId,
                             Game::EnumList::QuestType type, bool title);

// Whether `key` is one of the tables of `pattern` (from TablePatterns): each "#" stands for the
// decimal digits of a number that fits an int. The numbers go to `numbers` when given.
bool MatchTablePattern(std::string_view pattern, std::string_view key, std::vector<int>* numbers = nullptr);

// The keys of every table an accessor class reads, "#" standing for a number: "card",
// "chara/love/#", "quest/event/talk/story/event#/#".
template <class A>
std::vector<std::string> TablePatterns() {
    if constexpr (A::KIND == AccessorKind::Plain) {
        return {Game::MasterDataManager::TableKey(A::FILE_NAME, A::FILE_PATH)};
    } else if constexpr (A::KIND == AccessorKind::Numbered) {
        return {Game::MasterDataManager::TableKey("#", A::FILE_PATH)};
    } else {
        return {Game::MasterDataManager::TableKey("#", A::Folder("#", Game::EnumList::QuestType::EVENT)),
                Game::MasterDataManager::TableKey("#",
                                                  A::Folder("#", Game::EnumList::QuestType::BIRTHDAY_EVENT))};
    }
}

}  // namespace Zelvin::MasterData
