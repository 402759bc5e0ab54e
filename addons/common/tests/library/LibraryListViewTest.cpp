// How the list looks and answers the user: rows and hit tests, the marks of lines checked pixel
// by pixel, wheel, keys and the mouse gestures, on the offscreen platform.
#include "LibraryListFixture.h"

#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

namespace {

constexpr int rowTop(int row) {
    return 29 + 13 * row;
}

QPoint rowPoint(int row, int x = 60) {
    return QPoint(x, rowTop(row) + 5);
}

// The list drawn over a transparent background, so that every mark keeps its own colour.
QImage render(CLibraryList& list) {
    QImage image(list.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    list.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

::testing::AssertionResult sameColour(const QImage& image, int x, int y, const QColor& wanted) {
    const QColor got = image.pixelColor(x, y);
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    if (near(got.red(), wanted.red()) && near(got.green(), wanted.green()) &&
        near(got.blue(), wanted.blue()) && near(got.alpha(), wanted.alpha()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << x << "," << y << ") is " << got.name(QColor::HexArgb).toStdString() << ", not "
           << wanted.name(QColor::HexArgb).toStdString();
}

// Whether every opaque pixel of cell in source is drawn at `at`.
bool showsCell(const QImage& image, QPoint at, const QImage& source, const QRect& cell) {
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const QRgb s = source.pixel(cell.x() + x, cell.y() + y);
            if (qAlpha(s) == 255 && image.pixel(at.x() + x, at.y() + y) != s)
                return false;
        }
    return true;
}

// Does any pixel of the text colour lie in the rectangle?
bool hasTextPixels(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

std::vector<Entry> numbered(int count, const char* folder = "F") {
    static std::vector<std::string> names;
    std::vector<Entry> entries;
    names.resize(std::max<std::size_t>(names.size(), static_cast<std::size_t>(count)));
    for (int i = 0; i < count; ++i) {
        names[i] = "Item " + std::to_string(i);
        entries.push_back({folder, names[i].c_str()});
    }
    return entries;
}

TEST(LibraryListView, RowsThatFitAndTheirHitTests) {
    struct Case {
        int height;
        int rows;
    };
    for (const Case c : {Case{157, 10}, Case{156, 9}, Case{20, 0}}) {
        SCOPED_TRACE(c.height);
        auto list = makeList({.height = c.height});
        fill(*list, numbered(20));
        list->allOpen();
        EXPECT_EQ(list->getPageLines(), c.rows);
        EXPECT_EQ(list->getLine(QPoint(60, 27 + 13 * 9)), c.rows == 10 ? 9 : -1);
    }
    auto list = makeList({.height = 157});
    fill(*list, numbered(20));
    list->allOpen();
    list->setScrollOffset(3);
    EXPECT_EQ(list->getLine(QPoint(3, 27)), 3);
    EXPECT_EQ(list->getLine(QPoint(2, 27)), -1);   // left of the rows
    EXPECT_EQ(list->getLine(QPoint(473, 27)), -1); // right of the rows
    EXPECT_EQ(list->getLine(QPoint(60, 26)), -1);  // the header
    EXPECT_EQ(list->getLine(QPoint(60, 39)), 3);   // 13 pixels per row
    EXPECT_EQ(list->getLine(QPoint(60, 40)), 4);
    EXPECT_EQ(list->getLineRect(4), QRect(QPoint(3, 40), QPoint(472, 52)));
    EXPECT_TRUE(list->getLineRect(2).isNull());
    EXPECT_EQ(list->getItemNameRect(indexOf(*list, "Item 3")),
              QRect(QPoint(38, 42), QPoint(159, 52)));
    EXPECT_TRUE(list->getItemNameRect(indexOf(*list, "Item 19")).isNull()); // below the rows
}

TEST(LibraryListView, NamesAreCutToTheirAreaAndColumnsSitBetweenSeparators) {
    auto list = makeList({.height = 80});
    fill(*list, {{"F", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "12"}});
    list->allOpen();
    const QImage image = render(*list);
    const QColor text = CLibraryList::TextNormalColor;
    // The name area ends at x 159 (38 + 122 pixels): nothing of the name beyond it.
    EXPECT_TRUE(
        hasTextPixels(image, QRect(QPoint(120, rowTop(1)), QPoint(159, rowTop(1) + 10)), text));
    EXPECT_FALSE(
        hasTextPixels(image, QRect(QPoint(161, rowTop(1)), QPoint(166, rowTop(1) + 10)), text));
    // The first column, 40 wide from x 167, holds its centred text.
    EXPECT_TRUE(
        hasTextPixels(image, QRect(QPoint(167, rowTop(1)), QPoint(206, rowTop(1) + 10)), text));
    // Its separator covers x 162 to 164 from y 3 down, and nothing beside it.
    const QImage tile = QImage(QStringLiteral(":/img/common/kolq_lin_lib.png"))
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(tile.width(), 3);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(image.pixel(162 + x, 3), tile.pixel(x, 0)) << x;
    EXPECT_EQ(qAlpha(image.pixel(161, 3)), 0);
    EXPECT_EQ(qAlpha(image.pixel(165, 3)), 0);
    EXPECT_EQ(image.pixel(163, 3 + 6), tile.pixel(1, 0)); // tiled downwards
    // Only a column has a separator before it: none follows the last column, so the ground left
    // right of it opens no empty, untitled column.
    ASSERT_GT(image.width(), 220);
    for (int x = 207; x < image.width(); ++x)
        EXPECT_EQ(qAlpha(image.pixel(x, 3)), 0) << x;
}

// The headers, centred over their columns, are drawn pixel for pixel in the title colour (the
// pixel font without antialiasing): no pixel of a half-covered, greyer shade, whatever half pixel
// the centring gives. Titles of even and odd widths over columns of even and odd widths.
TEST(LibraryListView, HeadersAreDrawnSharpInTheTitleColour) {
    testApplication();
    for (const char* title : {"Category/Name", "Name", "No.", "Sub", "2nd", "Bank"}) {
        SCOPED_TRACE(title);
        CLibraryList list(nullptr, QString::fromLatin1(title), 135,
                          Qt::AlignLeft | Qt::AlignVCenter, false, -1, true, true);
        list.addColumn(QString::fromLatin1(title), 40, Qt::AlignCenter);
        list.addColumn(QString::fromLatin1(title), 83, Qt::AlignCenter);
        list.resize(476, 80);
        const QImage image = render(list);
        int inTitleColour = 0;
        int otherShades = 0;
        // From the name's header on (the open and close buttons stand left of it); the
        // columns' separators run down the whole empty list, the headers stand between them.
        for (int x = 25; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, 60)) != 0)
                continue;
            for (int y = 3; y <= 26; ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c == CLibraryList::TextTitleColor)
                    ++inTitleColour;
                else if (c.alpha() != 0)
                    ++otherShades;
            }
        }
        EXPECT_GT(inTitleColour, 0);
        EXPECT_EQ(otherShades, 0);
    }
}

TEST(LibraryListView, MarksOfLinesInTheirColours) {
    auto list = makeList({.multiSelect = true, .height = 120});
    fill(*list, {{"F", "a"}, {"F", "b"}, {"F", "c"}, {"F", "d"}});
    list->allOpen();
    // a selected; c selected with the cursor; d holds the cursor, unselected (a control toggle).
    list->moveBefore(1, false, false);
    list->moveAfter(1, false, false, false);
    list->moveAfter(3, false, true, false);
    list->moveAfter(4, false, true, false);
    list->moveAfter(4, false, true, false);
    ASSERT_EQ(selectedNames(*list), QStringList({"a", "c"}));
    ASSERT_EQ(list->getCursorItem(), indexOf(*list, "d"));
    QImage image = render(*list);
    EXPECT_TRUE(sameColour(image, 300, rowTop(1) + 5, CLibraryList::BackgroundSelectColor));
    EXPECT_TRUE(sameColour(image, 300, rowTop(2) + 5, Qt::transparent));
    EXPECT_TRUE(sameColour(image, 3, rowTop(4), CLibraryList::FrameCursorColor));
    EXPECT_TRUE(sameColour(image, 472, rowTop(4) + 10, CLibraryList::FrameCursorColor));
    EXPECT_TRUE(sameColour(image, 300, rowTop(4) + 5, Qt::transparent));

    list->moveBefore(3, false, false); // c: cursor and selection
    image = render(*list);
    EXPECT_TRUE(sameColour(image, 300, rowTop(3) + 5, CLibraryList::BackgroundCursorColor));
    list->flashItem(indexOf(*list, "b"));
    image = render(*list);
    EXPECT_TRUE(sameColour(image, 3, rowTop(2) + 5, CLibraryList::FrameFlashColor));
    EXPECT_TRUE(sameColour(image, 300, rowTop(2) + 10, CLibraryList::FrameFlashColor));
    EXPECT_TRUE(sameColour(image, 300, rowTop(2) + 5, Qt::transparent));
}

TEST(LibraryListView, FolderIconsAndCheckCellsFollowTheirState) {
    const QImage folders =
        QImage(QStringLiteral(":/img/common/kolq_frd.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage checks = QImage(QStringLiteral(":/img/common/kolq_nsw_lib_check.png"))
                              .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(folders.size(), QSize(15, 36));
    ASSERT_EQ(checks.size(), QSize(18, 18));
    const auto icon = [](int n) { return QRect(0, 9 * n, 15, 9); };
    const auto cell = [](int column, int row) { return QRect(9 * column, 9 * row, 9, 9); };
    // The four icons, and the four cells, are told apart by their pixels.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            EXPECT_NE(folders.copy(icon(a)), folders.copy(icon(b)));
            EXPECT_NE(checks.copy(cell(a % 2, a / 2)), checks.copy(cell(b % 2, b / 2)));
        }

    auto list = makeList({.height = 120});
    fill(*list, {{"Open", "plain", "", 0, false, true},
                 {"Open", "ticked", "", 0, true, true},
                 {"Shut", "x"},
                 {"Held", "cursor", "", 0, true, true}});
    list->moveCursor(indexOf(*list, "cursor")); // "Held" opens, holding the cursor item
    list->moveCursor(indexOf(*list, "ticked")); // "Open" opens; "Held" keeps nothing
    // Lines: 0 [Open], 1 plain, 2 ticked (cursor), 3 [Shut], 4 [Held], 5 cursor.
    QImage image = render(*list);
    const auto iconAt = [](int row) { return QPoint(5, rowTop(row) + 1); };
    const auto checkAt = [](int row) { return QPoint(25, rowTop(row) + 1); };
    EXPECT_TRUE(showsCell(image, iconAt(0), folders, icon(3))); // open, holds the cursor item
    EXPECT_TRUE(showsCell(image, iconAt(3), folders, icon(0))); // closed
    EXPECT_TRUE(showsCell(image, iconAt(4), folders, icon(1))); // open
    EXPECT_TRUE(showsCell(image, checkAt(1), checks, cell(0, 0)));
    EXPECT_TRUE(showsCell(image, checkAt(2), checks, cell(1, 1))); // cursor, checked
    EXPECT_TRUE(showsCell(image, checkAt(5), checks, cell(0, 1)));

    list->moveBefore(3, false, false); // the cursor on "Shut"
    list->allClose();
    image = render(*list);
    EXPECT_TRUE(showsCell(image, iconAt(0), folders, icon(0)));
    EXPECT_TRUE(showsCell(image, iconAt(1), folders, icon(2))); // closed, cursor on it
    EXPECT_TRUE(sameColour(image, 300, rowTop(1) + 5, CLibraryList::BackgroundCursorColor));
}

TEST(LibraryListView, WheelMovesOneLinePerEventAtAnyDelta) {
    auto list = makeList({.height = 157});
    fill(*list, numbered(12));
    list->allOpen(); // 13 lines, 10 rows
    QSignalSpy scrolled(list.get(), &CLibraryList::scrollChanged);
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(60, 60), QPointF(60, 60), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list.get(), &event);
        return list->getScrollOffset();
    };
    EXPECT_EQ(wheel(120), 0);
    EXPECT_EQ(wheel(-720), 1);
    EXPECT_EQ(wheel(-1), 2);
    EXPECT_EQ(wheel(-120), 3);
    EXPECT_EQ(wheel(-120), 3); // the last page
    EXPECT_EQ(wheel(15), 2);
    EXPECT_EQ(scrolled.count(), 4);
}

TEST(LibraryListView, KeysMoveTheCursorAndOpenAndCloseFolders) {
    auto list = makeList({.commitAtOnce = false});
    fill(*list, numbered(25, "A"));
    fill(*list, {{"B", "b0", "", 0, false, true}});
    QSignalSpy committed(list.get(), &CLibraryList::committed);
    QSignalSpy toggled(list.get(), &CLibraryList::toggled);
    const auto key = [&](Qt::Key k) {
        QTest::keyClick(list.get(), k);
        return list->getCursorLine();
    };
    EXPECT_EQ(key(Qt::Key_Up), 0);    // no cursor: the first line
    EXPECT_EQ(key(Qt::Key_Left), 0);  // a closed folder: nothing
    EXPECT_EQ(key(Qt::Key_Right), 0); // opens it
    EXPECT_EQ(list->getLineCount(), 27);
    EXPECT_EQ(key(Qt::Key_PageDown), 10);
    EXPECT_EQ(key(Qt::Key_PageDown), 20);
    EXPECT_EQ(key(Qt::Key_PageUp), 10);
    EXPECT_EQ(key(Qt::Key_Left), 0); // an item: to its folder line
    EXPECT_EQ(key(Qt::Key_Left), 0); // closes the folder
    EXPECT_EQ(list->getLineCount(), 2);
    EXPECT_EQ(key(Qt::Key_End), 1);
    EXPECT_EQ(key(Qt::Key_Right), 1);
    EXPECT_EQ(key(Qt::Key_Down), 2);
    EXPECT_EQ(key(Qt::Key_Down), 2); // the last line stays
    key(Qt::Key_Space);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(1).toBool(), true);
    // Key moves wait for the delayed commit.
    EXPECT_EQ(committed.count(), 0);
    EXPECT_EQ(list->timerInterval(CLibraryList::Timer::Commit), CLibraryList::kCommitRestartMs);
    ASSERT_TRUE(fireTimer(*list, CLibraryList::Timer::Commit));
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.at(0).at(0).toInt(), indexOf(*list, "b0"));

    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(list.get(), &other);
    EXPECT_FALSE(other.isAccepted()); // left to the panel

    auto empty = makeList();
    QTest::keyClick(empty.get(), Qt::Key_Home);
    QTest::keyClick(empty.get(), Qt::Key_End);
    EXPECT_EQ(empty->getCursorLine(), -1);
}

// Qt 6 delivers a double click as press, release, press, double click, release.
void doubleClick(CLibraryList& list, QPoint at) {
    QTest::mousePress(&list, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&list, Qt::LeftButton, {}, at);
    QTest::mousePress(&list, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&list, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&list, Qt::LeftButton, {}, at);
}

TEST(LibraryListView, FolderIconClicksAndDoubleClicksToggleOnce) {
    auto list = makeList();
    fill(*list, {{"A", "a0"}, {"A", "a1"}, {"B", "b0"}});
    QTest::mouseClick(list.get(), Qt::LeftButton, {}, rowPoint(0, 8));
    EXPECT_TRUE(list->folderAt(0).open);
    QTest::mouseClick(list.get(), Qt::LeftButton, {}, rowPoint(0, 60)); // the name: no toggle
    EXPECT_TRUE(list->folderAt(0).open);
    doubleClick(*list, rowPoint(0, 8));
    EXPECT_FALSE(list->folderAt(0).open);
    doubleClick(*list, rowPoint(0, 60));
    EXPECT_TRUE(list->folderAt(0).open);
    EXPECT_EQ(list->getLineCount(), 4);
}

TEST(LibraryListView, ChecksAndDoubleClicksOnItems) {
    auto list = makeList();
    fill(*list, {{"A", "a0", "", 0, false, true}, {"A", "a1"}});
    list->allOpen();
    QSignalSpy toggled(list.get(), &CLibraryList::toggled);
    QSignalSpy close(list.get(), &CLibraryList::requestClose);
    QTest::mouseClick(list.get(), Qt::LeftButton, {}, rowPoint(1, 28)); // the check box
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(list->itemAt(0).checked);
    EXPECT_EQ(list->getCursorLine(), -1); // cursor and selection stay
    EXPECT_EQ(list->getSelectCount(), 0);

    doubleClick(*list, rowPoint(2));
    EXPECT_EQ(close.count(), 1);
    QTest::mouseDClick(list.get(), Qt::LeftButton, {}, rowPoint(1)); // not the cursor line
    EXPECT_EQ(close.count(), 1);
}

class ShownList : public ::testing::Test {
protected:
    ShownList() {
        list = makeList();
        fill(*list, {{"A", "a0"}, {"A", "a1"}});
        list->allOpen();
        list->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }
    ~ShownList() override { QTest::keyRelease(list->windowHandle(), Qt::Key_Shift); }
    // A slow click: press and release, then the single-click wait runs out.
    void slowClick(QPoint at) {
        QTest::mouseClick(list.get(), Qt::LeftButton, {}, at);
        fireTimer(*list, CLibraryList::Timer::Click);
    }
    std::unique_ptr<CLibraryList> list;
};

TEST_F(ShownList, ASlowSecondClickOnTheSelectedNameAsksToRename) {
    QSignalSpy rename(list.get(), &CLibraryList::nameSelected);
    slowClick(rowPoint(1));
    EXPECT_EQ(rename.count(), 0); // the first click selects
    for (int x : {34, 157})
        slowClick(rowPoint(1, x));
    EXPECT_EQ(rename.count(), 0);
    slowClick(rowPoint(1, 35));
    slowClick(rowPoint(1, 156));
    EXPECT_EQ(rename.count(), 2);
    EXPECT_EQ(rename.at(0).at(0).toInt(), indexOf(*list, "a0"));

    doubleClick(*list, rowPoint(1)); // drops the single click of its first half
    fireTimer(*list, CLibraryList::Timer::Click);
    EXPECT_EQ(rename.count(), 2);
    QTest::mouseClick(list.get(), Qt::LeftButton, {}, rowPoint(1));
    QTest::keyPress(list->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    fireTimer(*list, CLibraryList::Timer::Click);
    EXPECT_EQ(rename.count(), 2);
}

// The drag callbacks see the list only: what they answered is kept here.
struct DragLog {
    static inline int starts = 0;
    static inline int carried = 0;
    static inline int drops = 0;
};

bool agreesOnA(CLibraryList* list, int index, const QMimeData*, Qt::DropAction* action) {
    if (!list->itemAt(index).name.startsWith(QLatin1Char('a')))
        return false;
    *action = Qt::LinkAction;
    return true;
}

bool dropsOnA(CLibraryList* list, int index, const QMimeData* data, Qt::DropAction* action) {
    ++DragLog::drops;
    return agreesOnA(list, index, data, action);
}

TEST(LibraryListView, APressOnASelectionKeepsItForTheDragAndItsReleaseReducesIt) {
    auto list = makeList({.multiSelect = true});
    fill(*list, {{"A", "a0"}, {"A", "a1"}, {"A", "a2"}});
    list->allOpen();
    list->dragStartFunc = [](CLibraryList* l) {
        ++DragLog::starts;
        DragLog::carried = static_cast<int>(l->getSelectItemList().size());
    };
    list->selectItems({0, 1, 2});
    QTest::mousePress(list.get(), Qt::LeftButton, {}, rowPoint(2));
    EXPECT_EQ(list->getSelectCount(), 3);
    QTest::mouseMove(list.get(), rowPoint(2) + QPoint(40, 0));
    EXPECT_EQ(DragLog::starts, 1);
    EXPECT_EQ(DragLog::carried, 3);
    QTest::mouseRelease(list.get(), Qt::LeftButton, {}, rowPoint(2) + QPoint(40, 0));

    list->selectItems({0, 1, 2});
    QTest::mouseClick(list.get(), Qt::LeftButton, {}, rowPoint(3));
    EXPECT_EQ(selectedNames(*list), QStringList({"a2"}));
    EXPECT_EQ(DragLog::starts, 1);
}

TEST(LibraryListView, DragsFrameOnlyAgreeingLinesAndScrollAtTheEdges) {
    auto list = makeList({.height = 27 + 13 * 4});
    fill(*list, {{"F", "a0"}, {"F", "b0"}, {"F", "a1"}, {"F", "a2"}, {"F", "a3"}});
    list->allOpen(); // 6 lines, 4 rows
    list->itemDragFunc = agreesOnA;
    list->itemDropFunc = dropsOnA;
    QMimeData data;
    // Qt hands moves and the drop only to the widget that accepted the drag's entry.
    const auto enter = [&] {
        QDragEnterEvent event(rowPoint(1), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(list.get(), &event);
        EXPECT_TRUE(event.isAccepted());
    };
    enter();
    const auto move = [&](QPoint at) {
        QDragMoveEvent event(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(list.get(), &event);
        EXPECT_TRUE(event.isAccepted());
        return event.dropAction();
    };
    EXPECT_EQ(move(rowPoint(1)), Qt::LinkAction);
    EXPECT_EQ(list->getDropLine(), 1);
    EXPECT_TRUE(sameColour(render(*list), 3, rowTop(1), CLibraryList::FrameDragColor));
    EXPECT_EQ(move(rowPoint(2)), Qt::IgnoreAction); // "b0" refuses
    EXPECT_EQ(list->getDropLine(), -1);
    EXPECT_EQ(move(rowPoint(0)), Qt::IgnoreAction); // a folder without a folder callback
    EXPECT_EQ(list->timerId(CLibraryList::Timer::AutoScroll), 0);

    move(QPoint(60, 27 + 13 * 4)); // below the last full row
    EXPECT_EQ(list->timerInterval(CLibraryList::Timer::AutoScroll), CLibraryList::kAutoScrollMs);
    fireTimer(*list, CLibraryList::Timer::AutoScroll);
    fireTimer(*list, CLibraryList::Timer::AutoScroll);
    fireTimer(*list, CLibraryList::Timer::AutoScroll);
    EXPECT_EQ(list->getScrollOffset(), 2); // stops at the last page
    move(QPoint(60, 10));                  // over the header
    fireTimer(*list, CLibraryList::Timer::AutoScroll);
    EXPECT_EQ(list->getScrollOffset(), 1);
    move(rowPoint(1));
    EXPECT_EQ(list->timerId(CLibraryList::Timer::AutoScroll), 0);

    list->setScrollOffset(0);
    // Proposed as a move: the link comes from the callback.
    QDropEvent drop(QPointF(rowPoint(1)), Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(list.get(), &drop);
    EXPECT_EQ(drop.dropAction(), Qt::LinkAction);
    EXPECT_EQ(DragLog::drops, 1);
    enter();
    QDropEvent refused(QPointF(rowPoint(0)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.get(), &refused);
    EXPECT_EQ(DragLog::drops, 1); // a folder line without a folder callback asks no one
}

} // namespace
