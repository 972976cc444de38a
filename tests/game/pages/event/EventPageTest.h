/*
 * Holds what the event page tests share: three events in the master data, a clock set to
 * 2030-01-12 10:00:00 and bundles filled by the test. A test class derives from EventPageTest,
 * calls its SetUp first and then adds its own master rows and bundles. AppliEventManager keeps its
 * state outside the fixture, so it is reset both before and after a test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/TemplateAsset.h"
#include "Core/Templates.h"
#include "FakeBundles.h"
#include "MasterDataFixture.h"
#include "PageTest.h"
#include "masterdata/records/DTOEventItem.h"
#include "masterdata/records/DTOEventMaster.h"
#include "masterdata/records/DTOEventPointReward.h"
#include "masterdata/records/DTOEventType.h"
#include "masterdata/records/DTOStoryEventMaster.h"
#include "model/AppliEventManager.h"

namespace EventTest {

// A story event (5) beside a longer one that starts earlier (6) and a birthday (7).
inline constexpr const char* START = "2030-01-10 05:00:00";
// Between this and COMPLETION the event is over but not yet completed; 2030-01-22 is such a day.
inline constexpr const char* END = "2030-01-20 04:59:59";
inline constexpr const char* COMPLETION = "2030-01-27 04:59:59";
inline constexpr int EVENT = 5;
inline constexpr int LONG_EVENT = 6;

// At the time SetUp sets, all three events are running, so code that wants one of them has to
// choose.
inline std::vector<DTO::DTOEventMaster> Events() {
    return {
        {.id = EVENT,
         .name = "冬の物語",
         .typeId = 1,
         .startAt = START,
         .endAt = END,
         .completionAt = COMPLETION},
        {.id = LONG_EVENT,
         .name = "長い物語",
         .typeId = 1,
         .startAt = "2030-01-01 05:00:00",
         .endAt = "2030-03-01 04:59:59",
         .completionAt = "2030-03-08 04:59:59"},
        {.id = 7,
         .name = "誕生日",
         .typeId = 2,
         .startAt = "2030-01-01 00:00:00",
         .endAt = "2030-03-01 00:00:00",
         .completionAt = "2030-03-01 00:00:00"},
    };
}

// The event pages on the loopback dev server, the bundles from the test.
class EventPageTest : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        AppliEventManager::Reset();
        master.Put<DTO::DTOEventMaster>("event/master", Events());
        master.Put<DTO::DTOEventType>("event/type", {{1, "Story", 1}, {2, "Birthday", 2}});
        bundles.immediate = true;
        SetTime("2030-01-12 10:00:00");
    }
    void TearDown() override {
        AppliEventManager::Reset();
        // SetTime moved the clocks, and they are put back so that the next test does not inherit
        // the date.
        ResetClocks();
        PageTest::TearDown();
    }
    // Serves `bundle` with the template of that name.
    void Serve(const std::string& bundle, const std::string& templateName) {
        // Replaces whatever was registered under the same bundle name.
        bundles.bundles[bundle] = {std::make_shared<Engine::TemplateAsset>("main", templateName)};
    }

    TestSupport::MasterDataFixture master;
    UiTest::FakeBundles bundles;
};

}  // namespace EventTest
