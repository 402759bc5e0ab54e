// The list's data, line model, selection, filter, flash and delayed commit. Painting and the
// geometry are in CLibraryListPaint.cpp, mouse, keys, drag and drop in CLibraryListInput.cpp.
#include "addons/common/library/CLibraryList.h"

#include "utilities/fonts/ProductFonts.h"
#include "widgets/buttons/COnOffButton.h"

#include <QMouseEvent>

#include <algorithm>

const QPoint CLibraryList::macMouseOffset(1, 3);
const QChar CLibraryList::TrimLabel(0xFB02);
const QColor CLibraryList::TextTitleColor(204, 204, 204, 255);
const QColor CLibraryList::TextNormalColor(108, 144, 167, 255);
const QColor CLibraryList::TextSelectColor(255, 255, 255, 255);
const QColor CLibraryList::FrameCursorColor(34, 113, 169, 153);
const QColor CLibraryList::FrameDragColor(34, 113, 169, 153);
const QColor CLibraryList::FrameFlashColor(51, 254, 255, 255);
const QColor CLibraryList::BackgroundCursorColor(34, 113, 169, 153);
const QColor CLibraryList::BackgroundSelectColor(34, 113, 169, 77);

namespace {

// The pixel fonts draw crisply only without antialiasing, which only the font's strategy can
// switch off (the painter's text hint cannot): a centred header, half a pixel off the grid,
// would otherwise be drawn grey and blurred.
QFont listFont(const QString& family) {
    QFont font = ProductFonts::pixelFont(family);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::NoAntialias));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// A header button showing the upper or lower half of a two-state image at its left edge.
COnOffButton* headerButton(CLibraryList* list, const QPixmap& image, int y) {
    auto* button = new COnOffButton(list);
    button->setnSubImages(2);
    button->setCombinedImage(image);
    button->setCheckable(false);
    button->setFocusProxy(list);
    button->setGeometry(6, y, image.width() + CLibraryList::macMouseOffset.x(),
                        image.height() / 2 + CLibraryList::macMouseOffset.y());
    return button;
}

} // namespace

CLibraryList::CLibraryList(QWidget* parent, const QString& title, int nameWidth,
                           Qt::Alignment nameAlign, bool multiSelect, int sortColumn,
                           bool markCommitted, bool commitAtOnce)
    : QWidget(parent), title(title), nameWidth(nameWidth), nameAlign(nameAlign),
      sortColumn(sortColumn), multiSelect(multiSelect), markCommitted(markCommitted),
      commitAtOnce(commitAtOnce) {
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);
    ProductFonts::registerProductFonts();
    titleFont = listFont(ProductFonts::Font10);
    folderFont = listFont(ProductFonts::Font7Bold);
    itemFont = listFont(ProductFonts::Font7Reg);
    lineImage = QPixmap(QStringLiteral(":/img/common/kolq_lin_lib.png"));
    folderImage = QPixmap(QStringLiteral(":/img/common/kolq_frd.png"));
    checkImage = QPixmap(QStringLiteral(":/img/common/kolq_nsw_lib_check.png"));
    openAllImage = QPixmap(QStringLiteral(":/img/common/kolq_nsw_all_open.png"));
    closeAllImage = QPixmap(QStringLiteral(":/img/common/kolq_nsw_all_close.png"));
    folderIconWidth = folderImage.width();
    folderIconHeight = folderImage.height() / 4;
    checkCellWidth = checkImage.width() / 2;
    checkCellHeight = checkImage.height() / 2;
    allOpenButton = headerButton(this, openAllImage, 5);
    allCloseButton = headerButton(this, closeAllImage, 17);
    connect(allOpenButton.data(), &QAbstractButton::clicked, this, &CLibraryList::allOpen);
    connect(allCloseButton.data(), &QAbstractButton::clicked, this, &CLibraryList::allClose);
}

CLibraryList::~CLibraryList() = default;

COnOffButton* CLibraryList::openAllButton() const {
    return allOpenButton.data();
}

COnOffButton* CLibraryList::closeAllButton() const {
    return allCloseButton.data();
}

void CLibraryList::clearColumn() {
    columns.clear();
}

void CLibraryList::addColumn(const QString& columnTitle, int width, Qt::Alignment align) {
    columns.append(Column{columnTitle, width, align});
}

void CLibraryList::addItem(const QString& folderName, const QString& name, const QStringList& texts,
                           int group, bool folderFlag, bool checked, bool checkable) {
    const int index = static_cast<int>(items.size());
    Item item;
    item.name = name;
    item.texts = texts;
    item.group = group;
    item.checked = checked;
    item.checkable = checkable;

    auto found = folderIndex.constFind(folderName);
    int f = 0;
    if (found != folderIndex.constEnd()) {
        f = found.value();
        if (!folderFlag)
            folders[f].allFlagged = false;
        if (folders[f].items.isEmpty())
            ++lineCount;
    } else {
        f = static_cast<int>(folders.size());
        Folder folder;
        folder.name = folderName;
        folder.allFlagged = folderFlag;
        folders.append(folder);
        folderIndex.insert(folderName, f);
        ++lineCount;
    }
    Folder& folder = folders[f];
    ++folder.count;

    const bool sorted = sortColumn >= 0 && sortColumn <= columns.size();
    qsizetype at = folder.items.size();
    if (sorted) {
        static const QString none;
        const auto keyOf = [this](const Item& entry) -> const QString& {
            if (sortColumn == 0)
                return entry.name;
            return sortColumn <= entry.texts.size() ? entry.texts[sortColumn - 1] : none;
        };
        const QString& key = keyOf(item);
        // The folder's items stay in key order, so the place after every equal key is found by
        // halving. Plain UTF-16 comparison: case-sensitive and without a locale, so "B" before
        // "a".
        const auto greater =
            std::upper_bound(folder.items.cbegin(), folder.items.cend(), key,
                             [&](const QString& k, int other) { return k < keyOf(items[other]); });
        at = greater - folder.items.cbegin();
    }
    item.folder = f;
    item.order = static_cast<int>(folder.items.size());
    folder.items.insert(at, index);
    items.append(item);
}

void CLibraryList::addFolder(const QString& name, bool flag) {
    auto found = folderIndex.constFind(name);
    if (found != folderIndex.constEnd()) {
        if (!flag)
            folders[found.value()].allFlagged = false;
        return;
    }
    Folder folder;
    folder.name = name;
    folder.allFlagged = flag;
    folderIndex.insert(name, static_cast<int>(folders.size()));
    folders.append(folder);
}

void CLibraryList::updateItem(int index, const QString& name, const QStringList& texts,
                              bool checked) {
    if (!validItem(index))
        return;
    Item& item = items[index];
    item.name = name;
    item.texts = texts;
    item.checked = checked;
}

void CLibraryList::clearItem() {
    savedScroll = scrollOffset;
    openMemory.clear();
    for (const Folder& folder : std::as_const(folders))
        if (folder.open)
            openMemory.insert(folder.name, true);
    folders.clear();
    items.clear();
    folderIndex.clear();
    lineCount = 0;
    scrollOffset = 0;
    release();
}

void CLibraryList::dropCursorAndSelection() {
    cursorLine = -1;
    anchorLine = -1;
    clearCursor();
    unselectAll();
    selectCount = 0;
    selectGroup = -1;
    committedItem = -1;
}

void CLibraryList::release() {
    dropCursorAndSelection();
    update();
}

void CLibraryList::restoreCondition() {
    dropCursorAndSelection();
    execSearch();
    for (Folder& folder : folders) {
        if (!folder.open && openMemory.contains(folder.name)) {
            folder.open = true;
            lineCount += folder.count;
        }
    }
    scrollOffset = savedScroll;
    clamp();
    update();
}

void CLibraryList::clearCursor() {
    for (Item& item : items)
        item.cursor = false;
    for (Folder& folder : folders) {
        folder.cursor = false;
        folder.cursorOrder = -1;
    }
}

void CLibraryList::clearSelect() {
    unselectAll();
}

void CLibraryList::unselectAll() {
    for (Item& item : items)
        item.selected = false;
}

int CLibraryList::folderLineOf(int folder) const {
    int line = 0;
    for (int f = 0; f < folder; ++f)
        line += linesOf(folders[f]);
    return line;
}

bool CLibraryList::lineTarget(int line, int* folder, int* item) const {
    *folder = -1;
    *item = -1;
    if (line < 0 || line >= lineCount)
        return false;
    int at = 0;
    for (int f = 0; f < folders.size(); ++f) {
        const Folder& entry = folders[f];
        if (entry.count <= 0)
            continue;
        if (line == at) {
            *folder = f;
            return true;
        }
        ++at;
        if (!entry.open)
            continue;
        if (line < at + entry.count) {
            int visibleBefore = line - at;
            for (int index : entry.items) {
                if (!items[index].visible)
                    continue;
                if (visibleBefore-- == 0) {
                    *folder = f;
                    *item = index;
                    return true;
                }
            }
            return false;
        }
        at += entry.count;
    }
    return false;
}

int CLibraryList::getFolder(int line) const {
    int folder = -1;
    int item = -1;
    return lineTarget(line, &folder, &item) && item < 0 ? folder : -1;
}

int CLibraryList::getItem(int line) const {
    int folder = -1;
    int item = -1;
    lineTarget(line, &folder, &item);
    return item;
}

int CLibraryList::getCursorItem() const {
    return getItem(cursorLine);
}

int CLibraryList::getCursorFolder() const {
    const int folder = getFolder(cursorLine);
    if (folder < 0 || folders[folder].items.isEmpty())
        return -1;
    return folders[folder].items.first();
}

int CLibraryList::getFolderLine(int folder) const {
    if (folder < 0 || folder >= folders.size() || folders[folder].count <= 0)
        return -1;
    const int line = folderLineOf(folder);
    return line < lineCount ? line : -1;
}

int CLibraryList::getItemLine(int index) const {
    if (!validItem(index) || !items[index].visible)
        return -1;
    const Folder& folder = folders[items[index].folder];
    if (!folder.open || folder.count <= 0)
        return -1;
    int line = folderLineOf(items[index].folder) + 1;
    for (int other : folder.items) {
        if (other == index)
            return line < lineCount ? line : -1;
        if (items[other].visible)
            ++line;
    }
    return -1;
}

QList<int> CLibraryList::getSelectItemList() const {
    QList<int> list;
    for (const Folder& folder : folders) {
        if (!folder.open || folder.count <= 0)
            continue;
        for (int index : folder.items)
            if (items[index].visible && items[index].selected)
                list.append(index);
    }
    return list;
}

QList<int> CLibraryList::getFolderItemList(int index) const {
    if (!validItem(index))
        return {};
    return folders[items[index].folder].items;
}

QList<int> CLibraryList::getSinceItemList(int index) const {
    if (!validItem(index))
        return {};
    const QList<int>& all = folders[items[index].folder].items;
    return all.mid(all.indexOf(index));
}

void CLibraryList::clamp() {
    if (scrollOffset > lineCount - pageLines)
        scrollOffset = std::max(0, lineCount - pageLines);
    if (scrollOffset < 0)
        scrollOffset = 0;
}

bool CLibraryList::scrollCursorIntoView() {
    const int before = scrollOffset;
    if (cursorLine < scrollOffset)
        scrollOffset = cursorLine;
    else if (cursorLine >= scrollOffset + pageLines)
        scrollOffset = cursorLine + 1 - pageLines;
    return scrollOffset != before;
}

void CLibraryList::updatePageLines() {
    pageLines = std::max(0, (height() - kHeaderHeight) / kRowHeight);
}

void CLibraryList::moveCursor(int index) {
    if (!validItem(index) || !items[index].visible)
        return;
    Item& item = items[index];
    Folder& folder = folders[item.folder];
    if (!folder.open) {
        folder.open = true;
        lineCount += folder.count;
    }
    clearCursor();
    item.cursor = true;
    folder.cursorOrder = item.order;
    cursorLine = getItemLine(index);
    emit moved();
    if (committedItem == -1)
        committedItem = index;
    unselectAll();
    items[index].selected = true;
    selectCount = 1;
    anchorLine = cursorLine;
    updatePageLines();
    clamp();
    scrollCursorIntoView();
    emit scrollChanged();
    update();
}

void CLibraryList::intoView() {
    if (scrollCursorIntoView())
        emit scrollChanged();
}

void CLibraryList::adjustLine() {
    clamp();
}

void CLibraryList::select(const QPoint& point) {
    const int line = getLine(point);
    moveBefore(line, false, false);
    moveAfter(line, false, false, false);
}

void CLibraryList::selectUnderGroupRule(int index) {
    Item& item = items[index];
    if (item.selected || (selectGroup != -1 && selectGroup != item.group))
        return;
    item.selected = true;
    ++selectCount;
    if (selectGroup == -1)
        selectGroup = item.group;
}

void CLibraryList::setCursorOnItem(int index, int line) {
    clearCursor();
    items[index].cursor = true;
    folders[items[index].folder].cursorOrder = items[index].order;
    cursorLine = line;
}

void CLibraryList::setCursorOnFolder(int folder, int line) {
    clearCursor();
    folders[folder].cursor = true;
    cursorLine = line;
}

void CLibraryList::moveBefore(int line, bool shift, bool control) {
    int folder = -1;
    int item = -1;
    if (!lineTarget(line, &folder, &item))
        return;
    if (!multiSelect)
        shift = control = false;

    if (shift && (getFolder(cursorLine) >= 0 || selectCount > 0) && anchorLine >= 0) {
        if (!control) {
            unselectAll();
            selectCount = 0;
            selectGroup = -1;
        } else if (selectCount < 1) {
            selectGroup = -1;
        }
        const int step = line >= anchorLine ? 1 : -1;
        for (int l = anchorLine; l != line; l += step) {
            const int shown = getItem(l);
            if (shown >= 0)
                selectUnderGroupRule(shown);
        }
    }

    if (item >= 0) {
        if (shift && (getFolder(anchorLine) >= 0 || selectCount > 0)) {
            selectUnderGroupRule(item);
        } else if (control && !shift) {
            return;
        } else if (!items[item].selected) {
            unselectAll();
            items[item].selected = true;
            selectCount = 1;
            selectGroup = items[item].group;
            anchorLine = line;
        }
        setCursorOnItem(item, line);
        emit moved();
    } else {
        if (control)
            return;
        setCursorOnFolder(folder, line);
        emit moved();
        if (!shift) {
            unselectAll();
            selectCount = 0;
            selectGroup = -1;
            anchorLine = line;
        } else if (selectCount < 1) {
            anchorLine = line;
        }
    }
    intoView();
    update();
    emit selectChanged();
}

void CLibraryList::moveAfter(int line, bool shift, bool control, bool delayed) {
    int folder = -1;
    int item = -1;
    if (!lineTarget(line, &folder, &item))
        return;
    if (!multiSelect)
        shift = control = false;

    if (item < 0) {
        if (!control)
            return;
        setCursorOnFolder(folder, line);
        emit moved();
        if (selectCount < 1)
            anchorLine = line;
        intoView();
        update();
        emit selectChanged();
        return;
    }

    if (multiSelect && !shift) {
        if (!control) {
            unselectAll();
            items[item].selected = true;
            selectCount = 1;
            selectGroup = items[item].group;
            anchorLine = line;
        } else {
            if (!items[item].selected) {
                selectUnderGroupRule(item);
            } else {
                items[item].selected = false;
                --selectCount;
                if (selectCount < 1)
                    selectGroup = -1;
            }
            anchorLine = line;
            setCursorOnItem(item, line);
            emit moved();
        }
    }

    if (!delayed || commitAtOnce) {
        commitNow(item);
    } else {
        pendingItem = item;
        // The first move waits long enough for a run of key presses to begin; each further
        // move while waiting restarts a short wait, so that only where the run ends commits.
        startTimerOf(Timer::Commit, commitTimer.id ? kCommitRestartMs : kCommitMs);
    }
    update();
    emit selectChanged();
}

void CLibraryList::commitNow(int index) {
    stopTimer(Timer::Commit);
    committedItem = index;
    emit committed(index);
}

void CLibraryList::flushCommit() {
    if (!commitTimer.id)
        return;
    stopTimer(Timer::Commit);
    committedItem = pendingItem;
    emit committed(committedItem);
    update();
}

void CLibraryList::cursorCommit() {
    committedItem = getCursorItem();
    if (committedItem < 0)
        return;
    stopTimer(Timer::Commit);
    emit committed(committedItem);
    update();
}

void CLibraryList::selectFolder(int index) {
    if (!validItem(index))
        return;
    clearCursor();
    unselectAll();
    selectCount = 0;
    selectGroup = -1;
    committedItem = -1;
    const int folder = items[index].folder;
    folders[folder].cursor = true;
    cursorLine = getFolderLine(folder);
    update();
}

void CLibraryList::selectItems(QList<int> indexes) {
    bool first = true;
    for (int index : std::as_const(indexes)) {
        if (!validItem(index))
            continue;
        if (first) {
            first = false;
            clearCursor();
            unselectAll();
            selectCount = 0;
            selectGroup = items[index].group;
            committedItem = index;
            moveCursor(index);
        }
        items[index].selected = true;
    }
    if (first)
        return;
    selectCount = static_cast<int>(std::count_if(items.cbegin(), items.cend(),
                                                 [](const Item& item) { return item.selected; }));
    update();
}

void CLibraryList::flashFolder(int index) {
    flashLines.clear();
    if (validItem(index)) {
        const int line = getFolderLine(items[index].folder);
        if (line >= 0)
            flashLines.append(line);
    }
    startFlash();
}

void CLibraryList::flashItem(int index) {
    flashItems({index});
}

void CLibraryList::flashItems(QList<int> indexes) {
    flashLines.clear();
    for (int index : std::as_const(indexes)) {
        const int line = getItemLine(index);
        if (line >= 0)
            flashLines.append(line);
    }
    startFlash();
}

void CLibraryList::flashSelect() {
    flashLines.clear();
    const int folder = getFolder(cursorLine);
    if (selectCount < 1 && folder >= 0 && folders[folder].cursor) {
        flashLines.append(cursorLine);
    } else {
        for (int line = 0; line < lineCount; ++line) {
            const int item = getItem(line);
            if (item >= 0 && items[item].selected)
                flashLines.append(line);
        }
    }
    startFlash();
}

void CLibraryList::startFlash() {
    if (flashLines.isEmpty())
        return;
    // Painted now, so that the frame is on screen before whatever blocking work follows.
    repaint();
    startTimerOf(Timer::Flash, kFlashMs);
}

CLibraryList::RunningTimer& CLibraryList::timerSlot(Timer timer) {
    return const_cast<RunningTimer&>(std::as_const(*this).timerSlot(timer));
}

const CLibraryList::RunningTimer& CLibraryList::timerSlot(Timer timer) const {
    switch (timer) {
    case Timer::Flash:
        return flashTimer;
    case Timer::Click:
        return clickTimer;
    case Timer::Commit:
        return commitTimer;
    case Timer::AutoScroll:
        return autoScrollTimer;
    }
    return flashTimer;
}

void CLibraryList::stopTimer(Timer timer) {
    RunningTimer& slot = timerSlot(timer);
    if (slot.id)
        killTimer(slot.id);
    slot = RunningTimer{};
}

void CLibraryList::startTimerOf(Timer timer, int interval) {
    stopTimer(timer);
    timerSlot(timer) = RunningTimer{startTimer(interval), interval};
}

void CLibraryList::toggleFolder(int folder) {
    Folder& entry = folders[folder];
    entry.open = !entry.open;
    lineCount += entry.open ? entry.count : -entry.count;
}

void CLibraryList::allOpen() {
    cursorLine = -1;
    int line = 0;
    for (Folder& folder : folders) {
        if (folder.count <= 0) {
            folder.open = true;
            continue;
        }
        if (folder.cursor)
            cursorLine = line;
        if (!folder.open) {
            folder.open = true;
            lineCount += folder.count;
        }
        if (folder.cursorOrder >= 0) {
            int visibleBefore = 0;
            for (int index : std::as_const(folder.items)) {
                if (!items[index].visible)
                    continue;
                if (items[index].cursor) {
                    cursorLine = line + 1 + visibleBefore;
                    break;
                }
                ++visibleBefore;
            }
        }
        line += 1 + folder.count;
    }
    emit moved();
    clamp();
    emit scrollChanged();
    update();
    emit selectChanged();
}

void CLibraryList::allClose() {
    cursorLine = -1;
    int line = 0;
    for (Folder& folder : folders) {
        if (folder.count <= 0) {
            folder.open = false;
            continue;
        }
        if (folder.cursor)
            cursorLine = line;
        ++line;
        if (folder.open) {
            folder.open = false;
            lineCount -= folder.count;
        }
    }
    emit moved();
    clamp();
    emit scrollChanged();
    update();
    emit selectChanged();
}

void CLibraryList::skipFolder(int folder) {
    if (folder < 0 || folder >= folders.size() || folders[folder].count <= 0)
        return;
    scrollOffset = folderLineOf(folder);
    clamp();
    emit scrollChanged();
    update();
}

void CLibraryList::folderUp() {
    if (scrollOffset <= 0)
        return;
    int folder = -1;
    int item = -1;
    if (!lineTarget(scrollOffset, &folder, &item))
        return;
    for (int f = item < 0 ? folder - 1 : folder; f >= 0; --f) {
        if (folders[f].count > 0) {
            skipFolder(f);
            return;
        }
    }
}

void CLibraryList::folderDown() {
    if (scrollOffset >= lineCount - pageLines)
        return;
    int folder = -1;
    int item = -1;
    if (!lineTarget(scrollOffset, &folder, &item))
        return;
    for (int f = folder + 1; f < folders.size(); ++f) {
        if (folders[f].count > 0) {
            skipFolder(f);
            return;
        }
    }
}

void CLibraryList::decision() {
    const int folder = getFolder(cursorLine);
    if (folder < 0) {
        emit requestClose();
        return;
    }
    toggleFolder(folder);
    clamp();
    scrollCursorIntoView();
    emit scrollChanged();
    update();
}

void CLibraryList::setScrollOffset(int position) {
    scrollOffset = position;
    clamp();
    update();
}

void CLibraryList::search(QString word) {
    searchWord = word.trimmed();
    execSearch();
}

void CLibraryList::narrowChecked(bool on) {
    narrow = on;
    execSearch();
}

void CLibraryList::execSearch() {
    cursorLine = -1;
    lineCount = 0;
    int line = 0;
    const auto passes = [this](const Item& item) {
        if (narrow && !item.checked)
            return false;
        if (searchWord.isEmpty() || item.name.contains(searchWord, Qt::CaseInsensitive))
            return true;
        return std::any_of(item.texts.cbegin(), item.texts.cend(), [this](const QString& text) {
            return text.contains(searchWord, Qt::CaseInsensitive);
        });
    };
    for (Folder& folder : folders) {
        const int folderLine = line;
        folder.count = 0;
        for (int index : std::as_const(folder.items)) {
            Item& item = items[index];
            item.visible = passes(item);
            if (!item.visible)
                continue;
            ++folder.count;
            if (folder.open) {
                ++line;
                if (item.cursor)
                    cursorLine = line;
            }
        }
        if (folder.count > 0) {
            lineCount += 1 + (folder.open ? folder.count : 0);
            if (folder.cursor)
                cursorLine = folderLine;
            ++line;
        }
    }
    emit moved();
    clamp();
    emit scrollChanged();
    update();
    emit selectChanged();
}
