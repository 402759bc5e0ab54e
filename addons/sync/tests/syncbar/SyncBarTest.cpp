// The progress strip as its owners feed it: which strip frame or alert image it shows, its
// caption, and the fill it paints, checked on the rendered bar.
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/tests/support/PaintCount.h"
#include "addons/sync/tests/support/ScreenImage.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/addonutils/J5V_Utils.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CLabelDisplay.h"

#include <QImage>
#include <QPixmapCache>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Cuts the expected picture out of the strip's own resource, so a wrong frame in the bar shows as
// a pixel difference. Index 0 is expected below 100 % and index 2 from 100 % on.
QImage frameOf(const char* strip, int index) {
    return J5V_Utils::extractPixmap(QPixmap(QLatin1String(strip)), index, 3).toImage();
}

// Reads the label's pixmap and not the painted bar, so the comparison is free of the fill and the
// caption.
QImage frontOf(const SyncBar& bar) {
    return bar.lblFront->backgroundPixmap().toImage();
}

// A row of the bar away from the caption label and the outline: what the fill leaves there.
QColor insideAt(SyncBar& bar, int x) {
    return bar.grab().toImage().pixelColor(x, 6);
}

// One row of the table. The rows run in order on one bar, so each expectation includes what
// earlier rows left behind: the feature rows set no percent and still expect the 50 % fill.
struct Step {
    const char* what;
    std::function<void(SyncBar&)> act;
    int frame; // -1: an alert image is shown
    const char* caption;
    // The last filled column, inclusive as QRect::right() counts. The rows agree with 571 *
    // percent / 100 rounded down and held at column 570: 1 % gives 5, 50 % gives 285, 99 % gives
    // 565.
    int fillRight; // -1: no fill
    int error;
};

TEST(SyncBar, FrameCaptionAndFillFollowThePercentTheFeatureAndTheError) {
    testApplication();
    SyncBar bar(nullptr, SyncBar::TypeSync);
    // The columns in the table hold only for this width, so another size ends the test here.
    ASSERT_EQ(bar.size(), QSize(571, 35));
    const Step steps[] = {
        {"new", [](SyncBar&) {}, 0, "", -1, 0},
        {"0 % again", [](SyncBar& b) { b.setPercent(0); }, 0, "", -1, 0},
        {"1 %", [](SyncBar& b) { b.setPercent(1); }, 0, "Synchronizing", 5, 0},
        {"50 %", [](SyncBar& b) { b.setPercent(50); }, 0, "Synchronizing", 285, 0},
        {"feature", [](SyncBar& b) { b.setAdditionalMessage("Global"); }, 0, "Synchronizing Global",
         285, 0},
        {"feature gone", [](SyncBar& b) { b.setAdditionalMessage(""); }, 0, "Synchronizing", 285,
         0},
        {"99 %", [](SyncBar& b) { b.setPercent(99); }, 0, "Synchronizing", 565, 0},
        {"100 %", [](SyncBar& b) { b.setPercent(100); }, 2, "", 570, 0},
        {"past 100 %", [](SyncBar& b) { b.setPercent(130); }, 2, "", 570, 0},
        {"port error", [](SyncBar& b) { b.setError(Bulk::NoEditorPort); }, -1, "", -1, 5},
        {"0 % under the error", [](SyncBar& b) { b.setPercent(0); }, -1, "", -1, 5},
        {"cleared", [](SyncBar& b) { b.setError(Bulk::NoError); }, 0, "", -1, 0},
        {"unknown error", [](SyncBar& b) { b.setError(static_cast<Bulk::Error>(7)); }, 0, "", -1,
         7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(bar);
        // Rows with an alert check only caption, error and fill here; which image belongs to which
        // error is the next test's matter.
        if (step.frame >= 0) {
            EXPECT_EQ(bar.frameShown(), step.frame);
            EXPECT_EQ(frontOf(bar), frameOf(":/img/kolq_bar_sync_rato.png", step.frame));
        }
        EXPECT_EQ(bar.caption(), QLatin1String(step.caption));
        EXPECT_EQ(bar.errorShown(), step.error);
        const QRect fill = bar.fillRect();
        // An empty rectangle has no last column, so it is mapped to the table's -1 before
        // comparing.
        EXPECT_EQ(fill.isEmpty() ? -1 : fill.right(), step.fillRight);
        if (!fill.isEmpty())
            EXPECT_EQ(fill.height(), 35);
        // Columns inside the outline, on both sides of the fill's edge (an alert image covers
        // the whole bar).
        for (int x : {3, step.fillRight, step.fillRight + 1, 300}) {
            // Drops columns on the outline or outside the bar. With a fill to 5, columns 3 and 5
            // must be green, 6 and 300 black; with no fill, -1 and 0 drop out and 3 and 300 must
            // be black.
            if (step.frame < 0 || x < 3 || x > 567)
                continue;
            EXPECT_EQ(insideAt(bar, x), x <= step.fillRight ? QColor(0, 100, 0) : QColor(Qt::black))
                << x;
        }
    }
}

TEST(SyncBar, EachAlertImageShowsForItsErrorAndTwoErrorsInARowReplaceIt) {
    testApplication();
    SyncBar bar(nullptr, SyncBar::TypeSync);
    const std::pair<Bulk::Error, const char*> alerts[] = {
        {Bulk::TimeOut, ":/img/kolq_bar_alert_bulk.png"},
        {Bulk::MalformedDump, ":/img/kolq_bar_alert_sync.png"},
        {Bulk::SyncError, ":/img/kolq_bar_alert_sync.png"},
        {Bulk::FirmwareVersion, ":/img/kolq_bar_alert_firm.png"},
        {Bulk::NoEditorPort, ":/img/kolq_bar_alert_port.png"},
        {Bulk::IncorrectHardware, ":/img/kolq_bar_alert_incorrect.png"},
    };
    // Gives the first error a fill to remove; without it, the checks for zero percent and an empty
    // fill would pass on a new bar anyway.
    bar.setPercent(40);
    for (const auto& [error, image] : alerts) {
        SCOPED_TRACE(image);
        // The error before is not cleared first, so each image has to replace the one already
        // shown. The two errors that share an image differ only in their code.
        bar.setError(error);
        EXPECT_EQ(frontOf(bar), QPixmap(QLatin1String(image)).toImage());
        EXPECT_EQ(bar.percentShown(), 0);
        EXPECT_TRUE(bar.fillRect().isEmpty());
    }
}

TEST(SyncBar, AnUnchangedPercentRepaintsNothingAndEachChangeRepaintsOnce) {
    testApplication();
    SyncBar bar(nullptr, SyncBar::TypeSync);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // Delivers the paints that showing the bar caused before the counter is installed, so that
    // counting starts at zero.
    QCoreApplication::processEvents();
    sync_test::PaintCount counter;
    bar.installEventFilter(&counter);
    // The first step also brings the caption with the feature's name: one paint for both.
    bar.setAdditionalMessage(QStringLiteral("Global"));
    bar.setPercent(10);
    // Repaints requested by the setters are delivered when events are processed, so each count is
    // read only after this call.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    for (int i = 0; i < 5; ++i)
        bar.setPercent(10);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    bar.setPercent(11);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 2);
    // Steps that come faster than the event loop turns are painted together.
    for (int percent = 12; percent < 20; ++percent)
        bar.setPercent(percent);
    QCoreApplication::processEvents();
    // Eight changes, 12 to 19, add a single paint to the two before.
    EXPECT_EQ(counter.paints, 3);
}

// The bar repaints only the columns a step changes: what is on the screen after rising and
// falling steps, an error and its clearing must equal a full rendering of the bar.
TEST(SyncBar, StepsRepaintedInPlaceLeaveTheScreenAsAFullRenderingShowsIt) {
    testApplication();
    SyncBar bar(nullptr, SyncBar::TypeSync);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    const std::function<void()> steps[] = {
        [&] { bar.setPercent(1); },
        [&] { bar.setPercent(50); },
        [&] { bar.setAdditionalMessage(QStringLiteral("Global")); },
        [&] { bar.setPercent(20); },
        [&] { bar.setPercent(99); },
        [&] { bar.setPercent(100); },
        [&] { bar.setPercent(0); },
        [&] { bar.setPercent(70); },
        [&] { bar.setError(Bulk::TimeOut); },
        [&] { bar.setError(Bulk::NoError); },
        [&] { bar.setPercent(35); },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i]();
        // The helper processes the pending repaints before it reads the screen, so each step is
        // compared on its own and a leftover is reported at the step that caused it.
        const sync_test::ScreenAndRendering seen = sync_test::screenAndRendering(&bar);
        EXPECT_EQ(seen.onScreen, seen.rendered) << "after step " << i;
    }
}

// Caption pictures are kept across bars: one kept for another look of the label must not show.
TEST(SyncBar, ACaptionKeptFromAnotherBarShowsOnlyWhenTheLabelLooksTheSame) {
    testApplication();
    using Look = std::function<void(SyncBar&)>;
    // Each call builds and destroys its own bar, so only the pixmap cache can carry a caption from
    // one call to the next. The percent is set because at 0 % the caption is empty and there would
    // be no text to compare.
    const auto picture = [](const Look& look) {
        SyncBar bar(nullptr, SyncBar::TypeSync);
        look(bar);
        bar.setPercent(50);
        return bar.grab().toImage();
    };
    const Look plain = [](SyncBar&) {};
    const std::pair<const char*, Look> looks[] = {
        {"another font",
         [](SyncBar& b) {
             QFont font = b.lblText->font();
             font.setPixelSize(font.pixelSize() + 3);
             b.lblText->setFont(font);
         }},
        {"another colour", [](SyncBar& b) { b.lblText->setForegroundColor(Qt::white); }},
    };
    QPixmapCache::clear();
    const QImage asMade = picture(plain);
    for (const auto& [what, look] : looks) {
        SCOPED_TRACE(what);
        // Emptied again so that the reference for this look cannot come from a kept picture.
        QPixmapCache::clear();
        const QImage alone = picture(look);
        // If the look changed nothing visible, the comparisons below would prove nothing.
        EXPECT_NE(alone, asMade);
        // Fills the cache with the plain caption beside this look's; the next two calls must then
        // each get their own back.
        picture(plain);
        EXPECT_EQ(picture(look), alone);
        EXPECT_EQ(picture(plain), asMade);
    }
}

TEST(SyncBar, TheBulkBarSendsOrReceivesInBlueAndSwitchesItsStripAtOnce) {
    testApplication();
    SyncBar bar(nullptr, SyncBar::TypeBulk);
    EXPECT_EQ(frontOf(bar), frameOf(":/img/kolq_bar_sending.png", 0));
    bar.setPercent(50);
    EXPECT_EQ(bar.caption(), QStringLiteral("Sending"));
    // At 50 % column 100 lies well inside the fill.
    EXPECT_EQ(insideAt(bar, 100), QColor(0, 0, 100));
    // No percent is set after the change of direction: caption and strip must follow from this
    // call alone.
    bar.setDirection(false);
    EXPECT_EQ(bar.caption(), QStringLiteral("Receiving"));
    EXPECT_EQ(frontOf(bar), frameOf(":/img/kolq_bar_receiving.png", 0));
    bar.setPercent(100);
    EXPECT_EQ(frontOf(bar), frameOf(":/img/kolq_bar_receiving.png", 2));
    // Switching at 100 % must keep the finished frame, index 2, and change only the strip it is
    // taken from.
    bar.setDirection(true);
    EXPECT_EQ(frontOf(bar), frameOf(":/img/kolq_bar_sending.png", 2));
}

} // namespace
