// How the library list looks: the fixed row geometry, its hit tests and the painting of the
// header, folder lines and item lines with their marks.
#include "addons/common/library/CLibraryList.h"

#include "utilities/text/TextFunctions.h"

#include <QPainter>
#include <QResizeEvent>

namespace {

// Row r is hit-tested over y 27 + 13r to 39 + 13r and drawn over y 29 + 13r to 39 + 13r.
constexpr int kRowDrawTop = 29;
// Bottom pixel of row 0. With the top at 29 a drawn row is 11 pixels high, leaving 2 of the 13 as
// space between rows.
constexpr int kRowBottom = 39;
constexpr int kHeaderTop = 3;
constexpr int kHeaderBottom = 26;
constexpr int kNameLeft = 25;
// Item names start 13 pixels right of folder names, which leaves room for the check mark at
// kNameLeft.
constexpr int kItemNameLeft = 38;
constexpr int kFolderIconX = 5;
constexpr int kColumnGap = 7;

QRect fromCorners(int left, int top, int right, int bottom) {
    // Both corners belong to the rectangle, so its width is right - left + 1: from kNameLeft to
    // nameWidth + 24 is exactly nameWidth pixels.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A one-pixel outline on the border pixels of area.
void frame(QPainter& painter, const QRect& area, const QColor& colour) {
    painter.fillRect(area.left(), area.top(), area.width(), 1, colour);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, colour);
    // The sides leave out the corner pixels already painted by the top and bottom edges, so a
    // translucent colour is not applied twice there.
    painter.fillRect(area.left(), area.top() + 1, 1, area.height() - 2, colour);
    painter.fillRect(area.right(), area.top() + 1, 1, area.height() - 2, colour);
}

} // namespace

int CLibraryList::getLine(const QPoint& p) const {
    // Points above the rows must be refused before the division: it rounds towards zero, so y 20
    // would give -7 / 13 = 0 and hit the first row.
    if (p.x() <= 2 || p.x() >= width() - 3 || p.y() < kHeaderHeight)
        return -1;
    const int row = (p.y() - kHeaderHeight) / kRowHeight;
    const int line = scrollOffset + row;
    return line < lineCount && row < pageLines ? line : -1;
}

int CLibraryList::getItem(const QPoint& p) const {
    return getItem(getLine(p));
}

QRect CLibraryList::getItemNameRect(int index) const {
    const int row = getItemLine(index) - scrollOffset;
    // Empty for an item without a line (closed folder, filtered out, unknown index) and for one
    // scrolled out of view.
    if (getItemLine(index) < 0 || row < 0 || row >= pageLines)
        return {};
    return fromCorners(kItemNameLeft, kRowDrawTop + kRowHeight * row, nameWidth + 24,
                       kRowBottom + kRowHeight * row);
}

QRect CLibraryList::getLineRect(int line) const {
    // Unlike the painted area, the result spans the full 13 pixels of the row, matching what
    // getLine() accepts. dragMoveEvent() relies on this when it answers for a whole line.
    if (line < scrollOffset || line >= scrollOffset + pageLines || line >= lineCount)
        return {};
    const int row = line - scrollOffset;
    return fromCorners(3, kHeaderHeight + kRowHeight * row, width() - 4,
                       kRowBottom + kRowHeight * row);
}

QString CLibraryList::trimmed(const QPainter& painter, const QString& text, int available) {
    // Measures with the painter's current font, so callers set the font before trimming.
    return NS_Utilities_vst_rack_qx::trimText(this, painter.font(), text, available,
                                              QString(TrimLabel), Qt::AlignRight);
}

void CLibraryList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing, false);

    painter.setFont(titleFont);
    painter.setPen(TextTitleColor);
    painter.drawText(fromCorners(kNameLeft, kHeaderTop, nameWidth + 24, kHeaderBottom),
                     Qt::AlignCenter, title);
    // The name area ends at nameWidth + 24, so the first column starts after a gap of kColumnGap
    // pixels. drawItem() starts from the same x and takes the same steps; change both together or
    // titles and texts no longer line up.
    int x = nameWidth + 32;
    const int separatorHeight = height() - 6;
    for (const Column& column : std::as_const(columns)) {
        painter.drawText(fromCorners(x, kHeaderTop, x + column.width - 1, kHeaderBottom),
                         Qt::AlignCenter, column.title);
        // Centres the separator in the gap: with nameWidth 100 the gap is x 125 to 131, and an
        // image one pixel wide lands on 128.
        painter.drawTiledPixmap(x - (lineImage.width() + kColumnGap) / 2, kHeaderTop,
                                lineImage.width(), separatorHeight, lineImage);
        x += column.width + kColumnGap;
    }
    // A separator stands before each column only: one after the last would open an empty,
    // untitled column in the ground that is left when the columns end short of the right edge.

    // One walk over the line model for the rows in view.
    int line = 0;
    // The first line not to be drawn, at the end of the page or of the list, whichever comes
    // first.
    const int last = std::min(lineCount, scrollOffset + pageLines);
    for (const Folder& folder : std::as_const(folders)) {
        if (line >= last)
            break;
        if (folder.count <= 0)
            continue;
        if (line >= scrollOffset)
            drawFolder(painter, line - scrollOffset, folder);
        ++line;
        if (!folder.open)
            continue;
        if (line + folder.count <= scrollOffset) {
            line += folder.count;
            continue;
        }
        for (int index : folder.items) {
            if (line >= last)
                break;
            // A filtered item takes no line, so the line number must not advance for it.
            if (!items[index].visible)
                continue;
            if (line >= scrollOffset)
                drawItem(painter, line - scrollOffset, items[index], index);
            ++line;
        }
    }
}

void CLibraryList::drawFolder(QPainter& painter, int row, const Folder& folder) {
    const int y0 = kRowDrawTop + kRowHeight * row;
    const QRect area = fromCorners(3, y0, width() - 4, y0 + 10);
    painter.setFont(folderFont);
    QColor text = TextNormalColor;
    if (folder.cursor) {
        // The cursor folder is filled while no item is selected; once there is a selection it gets
        // just an outline, as drawItem() does for a cursor item that is not selected.
        if (selectCount < 1)
            painter.fillRect(area, BackgroundCursorColor);
        else
            frame(painter, area, FrameCursorColor);
        text = TextSelectColor;
    }
    // The icons are stacked vertically: 0 closed, 1 open, plus 2 when the cursor is on the folder
    // or on one of its items. A closed folder holding the cursor item shows icon 2.
    const int icon = (folder.open ? 1 : 0) + (folder.cursor || folder.cursorOrder >= 0 ? 2 : 0);
    painter.drawPixmap(QPoint(kFolderIconX, y0 + (11 - folderIconHeight) / 2), folderImage,
                       QRect(0, icon * folderIconHeight, folderIconWidth, folderIconHeight));
    painter.setPen(text);
    painter.drawText(fromCorners(kNameLeft, y0, nameWidth + 24, y0 + 10), nameAlign,
                     trimmed(painter, folder.name, nameWidth));
    drawLineFrames(painter, row);
}

void CLibraryList::drawItem(QPainter& painter, int row, const Item& item, int index) {
    const int y0 = kRowDrawTop + kRowHeight * row;
    const QRect area = fromCorners(3, y0, width() - 4, y0 + 10);
    painter.setFont(itemFont);
    QColor text = TextSelectColor;
    // The first matching state decides the background. The text takes the selection colour in
    // every case but the last: no cursor, not selected, and not a committed item that is to be
    // marked.
    if (item.cursor && item.selected)
        painter.fillRect(area, BackgroundCursorColor);
    else if (item.cursor)
        frame(painter, area, FrameCursorColor);
    else if (item.selected)
        painter.fillRect(area, BackgroundSelectColor);
    else if (!(markCommitted && index == committedItem))
        text = TextNormalColor;
    if (item.checkable) {
        // The check image is a grid: the right column is for the cursor item, the lower row for
        // the checked state.
        const QRect cell((item.cursor ? 1 : 0) * checkCellWidth,
                         (item.checked ? 1 : 0) * checkCellHeight, checkCellWidth, checkCellHeight);
        painter.drawPixmap(QPoint(kNameLeft, y0 + (11 - checkCellHeight) / 2), checkImage, cell);
    }
    painter.setPen(text);
    // The width is 13 less than for a folder name because the text starts that much further right,
    // while both end at nameWidth + 24.
    painter.drawText(fromCorners(kItemNameLeft, y0, nameWidth + 24, y0 + 10), nameAlign,
                     trimmed(painter, item.name, nameWidth - 13));
    int x = nameWidth + 32;
    for (qsizetype j = 0; j < columns.size(); ++j) {
        const Column& column = columns[j];
        // An item added with fewer texts than columns shows nothing in the missing ones.
        painter.drawText(fromCorners(x, y0, x + column.width - 1, y0 + 10), column.align,
                         trimmed(painter, item.texts.value(j), column.width));
        x += column.width + kColumnGap;
    }
    drawLineFrames(painter, row);
}

void CLibraryList::drawLineFrames(QPainter& painter, int row) {
    const int y0 = kRowDrawTop + kRowHeight * row;
    const QRect area = fromCorners(3, y0, width() - 4, y0 + 10);
    // Drop and flash marks are kept as line numbers, not rows, so they move with the text when the
    // list scrolls. Drawn last, they lie over the background, and the flash frame covers the drop
    // frame when both fall on one line.
    const int line = scrollOffset + row;
    if (dropLine == line)
        frame(painter, area, FrameDragColor);
    if (flashLines.contains(line))
        frame(painter, area, FrameFlashColor);
}

void CLibraryList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Counted before the signal, so that a panel setting its scroll bar in response reads the new
    // page size.
    updatePageLines();
    emit scrollChanged();
}
