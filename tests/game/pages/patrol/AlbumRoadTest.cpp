#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "PatrolRoad.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "pages/patrol/MemoryComicFrame.h"
#include "pages/patrol/MemoryComicView.h"
#include "pages/patrol/MemoryReportFrame.h"
#include "pages/patrol/MemoryReportView.h"
#include "pages/patrol/PatrolMemoryController.h"

namespace {

using Page::Patrol::MemoryComicFrame;
using Page::Patrol::MemoryComicView;
using Page::Patrol::MemoryReportFrame;
using Page::Patrol::MemoryReportView;
using Page::Patrol::PatrolMemoryController;

// A player with three of the four comics (one not yet seen) and three past reports opens the
// album from the patrol page.
class AlbumRoadTest : public PatrolRoad::PatrolRoadTest {
protected:
    PatrolMemoryController* OpenAlbum() {
        if (!ReachHome("patrolAlbum") || !OpenPatrol()) return nullptr;
        if (!TapLabel("アルバム")) return nullptr;
        PatrolMemoryController* album = nullptr;
        if (!StepUntil([&] {
                album = Engine::FindObjectOfType<PatrolMemoryController>();
                return album && album->isLoadingFinish() && Idle();
            }))
            return nullptr;
        Step(30);
        return album;
    }
    // The ids shown by the active rows of the photo list, row by row; 0 for a hidden slot.
    static std::vector<std::vector<int>> PhotoRows(PatrolMemoryController& album) {
        std::vector<std::vector<int>> rows;
        for (auto* cell : album.comicScroller->ActiveCellViews()) {
            auto* row = dynamic_cast<MemoryComicView*>(cell);
            if (!row || !row->active) continue;
            std::vector<int> ids;
            for (const auto& slot : row->ComicList)
                ids.push_back(slot->GetGameObject()->ActiveSelf() ? slot->data.comic.id : 0);
            rows.push_back(ids);
        }
        return rows;
    }
    static std::vector<std::vector<int>> ReportRows(PatrolMemoryController& album) {
        std::vector<std::vector<int>> rows;
        for (auto* cell : album.reportScroller->ActiveCellViews()) {
            auto* row = dynamic_cast<MemoryReportView*>(cell);
            if (!row || !row->active) continue;
            std::vector<int> ids;
            for (const auto& slot : row->ReportList)
                ids.push_back(slot->GetGameObject()->ActiveSelf() && slot->reportData ? slot->reportData->id
                                                                                      : 0);
            rows.push_back(ids);
        }
        return rows;
    }
    // A tap on the mask beside the zoomed item, as a player closes it.
    static bool TapBesideZoom() {
        Engine::InputSimulator sim;
        sim.Tap({100.0f, 320.0f});
        sim.Run();
        return true;
    }
    static MemoryComicFrame* Slot(PatrolMemoryController& album, int comicId) {
        for (auto* frame : album.GetGameObject()->GetComponentsInChildren<MemoryComicFrame>())
            if (frame->GetGameObject()->ActiveInHierarchy() && frame->data.comic.id == comicId) return frame;
        return nullptr;
    }
};

TEST_F(AlbumRoadTest, PhotosShowOwnedAndLockedAndTheFilterListsOwnedOnly) {
    auto* album = OpenAlbum();
    ASSERT_TRUE(album) << Diagnose();
    Screenshot("album_photos");
    struct Case {
        const char* label;
        std::vector<std::vector<int>> rows;
    };
    // The first tap lists owned comics only, the next all again.
    const Case cases[] = {
        {"すべて", {{1, 2, 3}, {4, 0, 0}}}, {"解放済", {{1, 2, 3}}}, {"すべて", {{1, 2, 3}, {4, 0, 0}}}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            ASSERT_TRUE(TestSupport::TapWhenReachable(album->TapComic->GetGameObject()));
            Step(20);
        }
        EXPECT_EQ(PhotoRows(*album), cases[i].rows);
        if (i == 1) Screenshot("album_owned_only");
    }
    auto* locked = Slot(*album, 4);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->LockFrame->ActiveSelf());
    EXPECT_FALSE(locked->ComicImage->GetGameObject()->ActiveSelf());
    int faces = 0;
    for (const auto& icon : locked->IconList)
        faces += icon->GetGameObject()->ActiveSelf() ? 1 : 0;
    // Characters 1, 4 and 7; the dev content has no face for 7, and a face that does not load
    // stays hidden.
    EXPECT_EQ(faces, 2);
    // A locked photo does not open.
    ASSERT_TRUE(TestSupport::TapWhenReachable(locked->GetGameObject()));
    Step(30);
    EXPECT_FALSE(album->comicImage);
    EXPECT_EQ(CountOf("memory/comic/view"), 0);
}

TEST_F(AlbumRoadTest, TheNewMarkStaysUntilThePhotoIsZoomedAndIsReportedOnce) {
    auto* album = OpenAlbum();
    ASSERT_TRUE(album) << Diagnose();
    auto* seen = Slot(*album, 1);
    auto* fresh = Slot(*album, 3);
    ASSERT_TRUE(seen && fresh);
    EXPECT_FALSE(seen->ReadImage->ActiveSelf());
    EXPECT_TRUE(fresh->ReadImage->ActiveSelf());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(TestSupport::TapWhenReachable(fresh->GetGameObject()));
        ASSERT_TRUE(StepUntil([&] { return album->comicImage.Get() != nullptr; }));
        Step(40);
        if (round == 0) Screenshot("album_photo_zoom");
        EXPECT_FALSE(fresh->ReadImage->ActiveSelf());
        ASSERT_TRUE(TapBesideZoom());
        ASSERT_TRUE(StepUntil([&] { return album->comicImage.Get() == nullptr; }));
    }
    const auto posts = Posts("memory/comic/view");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["masterId"], 3);
}

TEST_F(AlbumRoadTest, ReportsListPastReportsTwoARowAndZoom) {
    auto* album = OpenAlbum();
    ASSERT_TRUE(album) << Diagnose();
    ASSERT_TRUE(TestSupport::TapWhenReachable(album->reportButton->GetGameObject()));
    Step(30);
    EXPECT_FALSE(album->comicScroller->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(album->TapComic->GetGameObject()->ActiveSelf());
    // Record order; the report being filled (99) is never listed.
    EXPECT_EQ(ReportRows(*album), (std::vector<std::vector<int>>{{1, 2}, {4, 0}}));
    Screenshot("album_reports");
    // Back to the photos and again to the reports: the rows come from the recycler.
    ASSERT_TRUE(TestSupport::TapWhenReachable(album->commicButton->GetGameObject()));
    Step(20);
    ASSERT_TRUE(TestSupport::TapWhenReachable(album->reportButton->GetGameObject()));
    Step(20);
    EXPECT_EQ(ReportRows(*album), (std::vector<std::vector<int>>{{1, 2}, {4, 0}}));

    MemoryReportFrame* first = nullptr;
    for (auto* frame : album->GetGameObject()->GetComponentsInChildren<MemoryReportFrame>())
        if (frame->GetGameObject()->ActiveInHierarchy() && frame->reportData && frame->reportData->id == 1)
            first = frame;
    ASSERT_TRUE(first);
    ASSERT_TRUE(TestSupport::TapWhenReachable(first->GetGameObject()));
    ASSERT_TRUE(StepUntil([&] { return album->reportPopup.Get() != nullptr; }));
    Step(40);
    Screenshot("album_report_zoom");
    ASSERT_TRUE(TapBesideZoom());
    EXPECT_TRUE(StepUntil([&] { return album->reportPopup.Get() == nullptr; }));
}

TEST_F(AlbumRoadTest, ALatePictureNeverLandsOnASlotShowingAnotherEntry) {
    auto* album = OpenAlbum();
    ASSERT_TRUE(album) << Diagnose();
    auto* slot = Slot(*album, 1);
    ASSERT_TRUE(slot);
    // Pictures are loaded as always, but their answers are held back and given in the test's order.
    struct Held {
        FacadeBundles::Data data;
        FacadeBundles::Finish finish;
    };
    auto held = std::make_shared<std::vector<Held>>();
    auto token = FacadeBundles::InstalledLoader().Install(
        [held](const std::string& name, FacadeBundles::Finish finish, FacadeBundles::Error error) {
            Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
                name,
                [held, finish](const FacadeBundles::Data& data) {
                    held->push_back({data, finish});
                },
                Zelvin::Game::DownloadAssetManager::TextError(std::move(error)));
        });
    // The slot is given comic 2, then (recycled) comic 3, before either picture has come.
    slot->Create(album->memoryComicList[1]);
    slot->Create(album->memoryComicList[2]);
    ASSERT_TRUE(StepUntil([&] { return held->size() == 2; }));
    token.Uninstall();
    // The newer picture first, then the late one of the entry the slot no longer shows.
    (*held)[1].finish((*held)[1].data);
    (*held)[0].finish((*held)[0].data);
    EXPECT_EQ(slot->data.comic.id, 3);
    ASSERT_TRUE(slot->comicSprite);
    EXPECT_EQ(slot->comicSprite->Name(), "comic_3");
    ASSERT_TRUE(slot->ComicImage->GetSprite());
    EXPECT_EQ(slot->ComicImage->GetSprite()->Name(), "comic_3");
}

}  // namespace
