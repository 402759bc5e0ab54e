/*
 * Lays out, paints and runs the list window of a CVPopup. initialize() copies the look and the
 * names from the owner and fixes the geometry; painting then reads that state, and hitTest() turns
 * a point into the row or arrow code kept in hover, pressed and scroll. Mouse, wheel and timer
 * steps on items do not set the current index themselves: they set the owner's value through
 * setOwnerIndex(), and current moves when select() is called with the new index. The category
 * column can scroll by itself through firstCat without a change of value. The arrow flags are set
 * while painting, so an arrow takes hits only after it has been drawn enabled.
 */
#include "widgets/popups/CVPopupPrivatePopup.h"

#include "memapi/TParamInfo.h"
#include "utilities/text/TextFunctions.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivateSpin.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The index moved by n round a list of count entries.
int wrapped(int index, int count) {
    // An empty list gives 0 and avoids a division by zero. The remainder keeps the sign of index
    // in C++, so a negative one is lifted by count: -1 in a list of 5 gives 4, and 7 gives 2.
    if (count <= 0)
        return 0;
    index %= count;
    return index < 0 ? index + count : index;
}

} // namespace

CVPopupPrivatePopup_vst_rack_qx::CVPopupPrivatePopup_vst_rack_qx(CVPopup* popup)
    : TBufferedWidget<QWidget>(popup, Qt::Popup), owner(popup) {
    setMouseTracking(true);
    setFocusPolicy(popup->focusPolicy());
    wheelTimer.setObjectName(QStringLiteral("wheelTimer"));
    scrollTimer.setObjectName(QStringLiteral("scrollTimer"));
    // The timers are members of this object although they have it as parent, so the parent must
    // not delete them as children; the destructor detaches them first.
    wheelTimer.setParent(this);
    scrollTimer.setParent(this);
    wheelTimer.setSingleShot(true);
    connect(&wheelTimer, &QTimer::timeout, this, &CVPopupPrivatePopup_vst_rack_qx::wheelTimeout);
    connect(&scrollTimer, &QTimer::timeout, this, &CVPopupPrivatePopup_vst_rack_qx::scrollStep);
}

CVPopupPrivatePopup_vst_rack_qx::~CVPopupPrivatePopup_vst_rack_qx() {
    wheelTimer.setParent(nullptr);
    scrollTimer.setParent(nullptr);
}

// Must run before the window is shown or asked for hits, as it resets the whole interaction state
// and derives every rectangle. Sizes come from the owner's select rectangle: its height is the row
// height and its width the item column, so the current row lies exactly over it.
void CVPopupPrivatePopup_vst_rack_qx::initialize(const QStringList& names, int index,
                                                 CVPopupPrivateSpin* spinPart, bool openFromSpin,
                                                 bool containsSelectRect) {
    if (!owner)
        return;
    const CVPopup& o = *owner;
    spin = spinPart;
    current = index;
    hover = pressed = scroll = kNothing;
    direction = kNone;
    openedFromSpin = openFromSpin;
    phase = false;
    // Painting sets these again in drawItems() and drawCategories(); until then hitTest() reports
    // no arrow.
    itemUpEnabled = itemDownEnabled = categoryUpEnabled = categoryDownEnabled = false;
    loop = o.loop;
    rowHeight = o.selectRect.height();
    const int itemWidth = o.selectRect.width();
    spacer = o.popupItemVSpacer;

    items.clear();
    categories.clear();
    categoryOf.clear();
    auto trimmed = [&](const QString& text, int width) {
        return o.trim ? NS_Utilities_vst_rack_qx::trimText(this, font(), text, width, o.trimLabel,
                                                           o.trimAlignment)
                      : text;
    };
    QString lastCategory;
    for (const QString& name : names) {
        if (o.categorySplit.isEmpty()) {
            items.append(trimmed(name, itemWidth - o.textOffset.x()));
            continue;
        }
        QString category;
        QString item;
        const QStringList parts = name.split(o.categorySplit, Qt::KeepEmptyParts);
        if (parts.size() > 1) {
            category = parts.first();
            // Only the first separator divides the name: with "/" as separator, "A/b/c" gives the
            // category "A" and the item "b/c".
            item = parts.mid(1).join(o.categorySplit);
        } else {
            item = name;
        }
        // A new category begins wherever the name differs from the one before, so names of one
        // category must be neighbours to share an entry: A, A, B, A gives the entries A, B, A and
        // categoryOf 0, 0, 1, 2. The comparison uses the untrimmed text, so two long categories
        // that shorten to the same text stay apart. The first name gets an entry even when its
        // category is empty.
        if (categories.isEmpty() || category != lastCategory)
            categories.append(trimmed(category, o.categoryWidth - o.categoryTextOffset.x()));
        lastCategory = category;
        categoryOf.append(static_cast<int>(categories.size()) - 1);
        items.append(trimmed(item, itemWidth - o.textOffset.x()));
    }

    // The current item's row has the index above. 13 rows give 6 above and 6 below; an even count
    // puts the extra row below, so 4 rows give 1 and 2. Zero or negative popupItems still leaves
    // the current row.
    above = std::max(0, (o.popupItems - 1) / 2);
    below = std::max(0, o.popupItems - 1 - above);
    // A list with fewer names than the window has rows holds those names only, the current one
    // at the select rectangle: the window loses the rows it would leave empty, so it opens no
    // taller than its names and covers nothing more around it (a column of more categories
    // than names steps through them).
    const int shownAbove = above;
    const int shownBelow = below;
    const int count = itemCount();
    // A looped list keeps its full height and repeats names in the rows, so it is not shortened.
    if (!loop && count > 0 && count < above + below + 1 && current >= 0 && current < count) {
        above = current;
        below = count - 1 - current;
    }
    rows = above + below + 1;

    const int categoryCount = static_cast<int>(categories.size());
    const int currentCategory = categoryOf.value(current, 0);
    // With more categories than rows the column scrolls and opens with the current category in
    // sight, at the bottom if it lies beyond the first page: 5 rows and category 7 give firstCat
    // 3, showing 3 to 7. Fewer categories are centred by whole rows: 4 in 13 rows start (13 - 4) /
    // 2 = 4 rows down.
    if (categoryCount > rows) {
        categoryRows = rows;
        categoryOffset = 0;
        firstCat = currentCategory < rows ? 0 : currentCategory - rows + 1;
    } else {
        categoryRows = categoryCount;
        firstCat = 0;
        categoryOffset = ((rows - categoryCount) / 2) * (spacer + rowHeight);
    }

    // The window's top follows the change in rows above and its height the change in all rows,
    // which keeps the current row over the select rectangle. With 3 names, the second current and
    // a step of 21, above goes from 6 to 1: the top moves down 5 * 21 = 105 and the height shrinks
    // by 10 * 21 = 210. With 10 names and the last current, above grows from 6 to 9 and the top
    // moves up 3 steps.
    const int step = rowHeight + spacer;
    const QRect window(
        o.mapToGlobal(o.popupGeometry.topLeft()) + QPoint(0, (shownAbove - above) * step),
        o.popupGeometry.size() - QSize(0, (shownAbove + shownBelow - above - below) * step));
    setGeometry(window);
    // The areas below are in window coordinates, so the owner's rectangles go through global
    // coordinates and lose the window's origin.
    const QPoint origin = window.topLeft();
    const QPoint select = o.mapToGlobal(o.selectRect.topLeft()) - origin;
    listArea = QRect(select.x(), select.y() - above * (rowHeight + spacer), itemWidth,
                     rows * rowHeight + (rows - 1) * spacer);
    categoryArea = QRect(listArea.left() - o.categoryHSpacer - o.categoryWidth, listArea.top(),
                         o.categoryWidth, listArea.height());
    spinArea = QRect(o.mapToGlobal(o.spinRect.topLeft()) - origin, o.spinRect.size());

    // Every name in the window (a list shorter than the window's rows): nothing to step to.
    const bool allShown = !loop && above == current && below == itemCount() - 1 - current;
    const bool itemArrows =
        !allShown &&
        (loop ? rows < itemCount() : (above + 1 < itemCount() || below + 1 < itemCount()));
    // An arrow picture holds two states one above the other, so it takes half its height on
    // screen; without a picture the arrow area is one row high. The areas lie directly above and
    // below the column, and the + 1 is there because QRect::bottom() is the last pixel inside.
    auto arrowsFor = [&](const QRect& column, const QPixmap& upImage, const QPixmap& downImage,
                         QRect& up, QRect& down) {
        const int upHeight = upImage.isNull() ? rowHeight : upImage.height() / 2;
        const int downHeight = downImage.isNull() ? rowHeight : downImage.height() / 2;
        up = QRect(column.left(), column.top() - upHeight, column.width(), upHeight);
        down = QRect(column.left(), column.bottom() + 1, column.width(), downHeight);
    };
    itemUp = itemDown = categoryUp = categoryDown = QRect();
    if (itemArrows)
        arrowsFor(listArea, o.itemUpImage, o.itemDownImage, itemUp, itemDown);
    if (categoryRows < categoryCount)
        arrowsFor(categoryArea, o.categoryUpImage, o.categoryDownImage, categoryUp, categoryDown);
    // The pointer is already over the current row, so that row starts out hovered without waiting
    // for a mouse move.
    if (containsSelectRect)
        hover = above;
    redraw();
}

void CVPopupPrivatePopup_vst_rack_qx::assignServer(const TMemProxy_vst_rack_qx& source,
                                                   int channel) {
    ControlBinding::bindLike(*this, source, channel);
}

// Answers only the copy operation: it writes this window's parameter with its current value and
// then the records of the owner's undo list. The order is part of the data, as the reader of the
// stream meets them in the same order.
void CVPopupPrivatePopup_vst_rack_qx::process(const quint8* data, int operation, quint32) {
    if (operation != kCopy || !data || !ControlBinding::bound(*this) ||
        !ControlBinding::onQtThreadOrPosted(*this))
        return;
    QDataStream& stream = *ControlBinding::streamOf(data);
    TParamInfoWriter(*this, ControlBinding::currentValue(*this), &stream);
    if (owner)
        owner->undoList.writeRecords(stream);
}

bool CVPopupPrivatePopup_vst_rack_qx::ownerBound() const {
    return owner && ControlBinding::bound(*owner) && owner->connected;
}

void CVPopupPrivatePopup_vst_rack_qx::redraw() {
    updateErasePixmap();
    update();
}

// Row w shows item current + w - above. Without loop the rows that would fall before the first or
// after the last item stay empty: with above 6, current 2, 5 names and 13 rows, rows 4 to 8 hold
// items 0 to 4. hitTest() uses the same limits, so an empty row cannot be chosen.
int CVPopupPrivatePopup_vst_rack_qx::firstDrawnRow() const {
    if (loop)
        return 0;
    return std::max(0, above - current);
}

int CVPopupPrivatePopup_vst_rack_qx::lastDrawnRow() const {
    if (loop)
        return rows - 1;
    return std::min(rows - 1, above - current + itemCount() - 1);
}

QRect CVPopupPrivatePopup_vst_rack_qx::rowRect(int row) const {
    return QRect(listArea.left(), listArea.top() + row * (rowHeight + spacer), listArea.width(),
                 rowHeight);
}

bool CVPopupPrivatePopup_vst_rack_qx::oddStripe(int row) const {
    // Stripes alternate from the first drawn row, whose stripe the distance to the current
    // row and the phase decide: the phase keeps them with their items while the list scrolls.
    const int first = firstDrawnRow();
    // Together the two tests give the parity of row - above, turned over by phase. Item 5 with
    // current 4 is one row below and odd; after a step to 5 it sits on the current row, and the
    // phase that select() flipped keeps it odd.
    const bool firstOdd = (((first - above) % 2) != 0) != phase;
    return firstOdd != (((row - first) % 2) != 0);
}

// Makes index the current item without touching the owner's value, which makes it the receiving
// end of a value change.
void CVPopupPrivatePopup_vst_rack_qx::select(int index) {
    if (index == current)
        return;
    const int count = itemCount();
    // The distance is measured in the direction of the last step, since in a loop the two ways
    // round can differ in parity. In a list of 5, stepping earlier from 0 to 4 is a distance of 1,
    // while index - current would give 4 and leave the stripes on the wrong items.
    const int distance = wrapped(direction == kEarlier ? current - index : index - current, count);
    if (distance % 2 != 0)
        phase = !phase;
    current = index;
    if (!categories.isEmpty()) {
        const int category = categoryOf.value(current, 0);
        // Scrolls the column just far enough to show the category: with 3 to 7 in sight, category
        // 9 gives firstCat 5 and category 1 gives firstCat 1.
        if (category < firstCat)
            firstCat = category;
        else if (category >= firstCat + categoryRows)
            firstCat = category - categoryRows + 1;
    }
    redraw();
}

// Item 0 stands for the owner's minimum, so index 3 with a minimum of 10 sets 13. The value is
// read back for the signal because QAbstractSlider limits it to the range, and selected() is
// emitted even when the value stays the same.
void CVPopupPrivatePopup_vst_rack_qx::setOwnerIndex(int index) {
    if (!owner)
        return;
    owner->setValue(owner->minimum() + index);
    emit owner->selected(owner->value());
}

// A category has no value of its own: choosing one chooses its first item.
void CVPopupPrivatePopup_vst_rack_qx::categoryChange(int category) {
    const int first = static_cast<int>(categoryOf.indexOf(category));
    if (first >= 0)
        setOwnerIndex(first);
}

// Later means a higher index. False means that nothing was set: the list is empty, or the step
// would leave it and wrap is false. With wrap a list of one name returns true although its value
// stays.
bool CVPopupPrivatePopup_vst_rack_qx::stepItem(bool later, bool wrap) {
    const int count = itemCount();
    if (count == 0)
        return false;
    const int next = current + (later ? 1 : -1);
    if ((next < 0 || next >= count) && !wrap)
        return false;
    // Set before the value, because select() needs the way taken to keep the stripes right.
    direction = later ? kLater : kEarlier;
    setOwnerIndex(wrapped(next, count));
    return true;
}

// Up here means a higher index and wraps whatever loop says, whereas the up arrow of the window
// (kItemUp) goes to a lower one.
void CVPopupPrivatePopup_vst_rack_qx::stepUp() {
    stepItem(true, true);
}

void CVPopupPrivatePopup_vst_rack_qx::stepDown() {
    stepItem(false, true);
}

// Moves the visible part of the category column by one and leaves the value alone. It does not
// redraw; false means the column is already at that end.
bool CVPopupPrivatePopup_vst_rack_qx::moveCategory(bool down) {
    const int categoryCount = static_cast<int>(categories.size());
    if (down ? firstCat + categoryRows >= categoryCount : firstCat <= 0)
        return false;
    firstCat += down ? 1 : -1;
    return true;
}

void CVPopupPrivatePopup_vst_rack_qx::stepUpCategory() {
    moveCategory(true);
}

void CVPopupPrivatePopup_vst_rack_qx::stepDownCategory() {
    moveCategory(false);
}

void CVPopupPrivatePopup_vst_rack_qx::stopScroll() {
    scrollTimer.stop();
}

void CVPopupPrivatePopup_vst_rack_qx::clickOperation() {
    if (scroll != pressed)
        scroll = kNothing;
    redraw();
}

void CVPopupPrivatePopup_vst_rack_qx::focusRemove() {
    hover = kNothing;
    redraw();
}

// Codes a point as one int: 0 and above is a row of the item list, kCategoryRow0 - row is a row of
// the category column, and the rest are single codes. Callers test hover >= 0 and hover <=
// kCategoryRow0, so the other codes must stay negative and above kCategoryRow0. The spin part
// comes first because it may lie over the list.
int CVPopupPrivatePopup_vst_rack_qx::hitTest(const QPoint& p) const {
    if (spinArea.contains(p))
        return kNothing;
    const int pitch = rowHeight + spacer;
    if (listArea.contains(p) && pitch > 0) {
        const int y = p.y() - listArea.top();
        const int row = y / pitch;
        // The space between rows belongs to neither: with rows of 20 and a spacer of 1, y = 41
        // leaves 20 and hits nothing, while y = 42 is row 2.
        if (y % pitch < rowHeight && row >= firstDrawnRow() && row <= lastDrawnRow())
            return row;
        return kNothing;
    }
    if (!categories.isEmpty() && categoryArea.contains(p) && pitch > 0) {
        const int y = p.y() - categoryArea.top() - categoryOffset;
        // Needed because integer division rounds towards zero: a point 5 pixels above the first
        // category would otherwise count as row 0.
        if (y < 0)
            return kNothing;
        const int row = y / pitch;
        if (y % pitch < rowHeight && row < categoryRows)
            return kCategoryRow0 - row;
        return kNothing;
    }
    if (itemUp.contains(p))
        return itemUpEnabled ? kItemUp : kNothing;
    if (itemDown.contains(p))
        return itemDownEnabled ? kItemDown : kNothing;
    if (categoryUp.contains(p))
        return categoryUpEnabled ? kCategoryUp : kNothing;
    if (categoryDown.contains(p))
        return categoryDownEnabled ? kCategoryDown : kNothing;
    return kNothing;
}

bool CVPopupPrivatePopup_vst_rack_qx::canScroll(int target) const {
    switch (target) {
    case kItemUp:
        return loop || current > 0;
    case kItemDown:
        return loop || current < itemCount() - 1;
    case kCategoryUp:
        return firstCat > 0;
    case kCategoryDown:
        return firstCat + categoryRows < static_cast<int>(categories.size());
    default:
        return false;
    }
}

// Resting on an arrow is enough to scroll; no press is needed. Moving about within the same target
// returns early, so the delay before the first step is not started again.
void CVPopupPrivatePopup_vst_rack_qx::updateHover(const QPoint& point) {
    const int target = hitTest(point);
    if (target == hover)
        return;
    hover = target;
    const int nextScroll = canScroll(hover) ? hover : kNothing;
    if (nextScroll != scroll) {
        scroll = nextScroll;
        scrollTimer.stop();
        if (scroll != kNothing) {
            firstStep = true;
            scrollTimer.start(kScrollDelayMs);
        }
    }
    redraw();
}

// The open popup window receives the mouse, so an event meant for the spin part is rebuilt with a
// position in that part's coordinates. sendEvent() delivers it before returning, so the local
// event is enough.
void CVPopupPrivatePopup_vst_rack_qx::forwardToSpin(QMouseEvent* e) {
    if (!spin)
        return;
    const QPointF at = spin->mapFromGlobal(e->globalPosition());
    QMouseEvent moved(e->type(), at, e->globalPosition(), e->button(), e->buttons(),
                      e->modifiers());
    QApplication::sendEvent(spin, &moved);
}

void CVPopupPrivatePopup_vst_rack_qx::mouseMoveEvent(QMouseEvent* e) {
    // The press that opened the list on the spin part is still held, and the spin part must see
    // the rest of it. A move without the left button ends that state.
    if (openedFromSpin && (e->buttons() & Qt::LeftButton)) {
        forwardToSpin(e);
        return;
    }
    openedFromSpin = false;
    updateHover(e->position().toPoint());
}

void CVPopupPrivatePopup_vst_rack_qx::mousePressEvent(QMouseEvent* e) {
    // While the list is open every press of the application comes here. One outside the window
    // closes it, as for any popup, and chooses nothing: a list left open where the musician no
    // longer looks (or behind another window) would take the next click meant for another
    // control as a choice of its own.
    if (!rect().contains(e->position().toPoint())) {
        stopScroll();
        QWidget::mousePressEvent(e);
        return;
    }
    updateHover(e->position().toPoint());
    if (e->button() == Qt::LeftButton) {
        openedFromSpin = false;
        // Remembered so that the release acts only if it lands on the same target.
        pressed = hover;
    }
}

void CVPopupPrivatePopup_vst_rack_qx::mouseReleaseEvent(QMouseEvent* e) {
    if (openedFromSpin) {
        forwardToSpin(e);
        if (e->button() == Qt::LeftButton)
            openedFromSpin = false;
        return;
    }
    if (!owner)
        return;
    updateHover(e->position().toPoint());
    // The release of a click that opened the list chooses nothing, because pressed is still
    // kNothing while the pointer is over a row.
    if (e->button() == Qt::LeftButton && hover == pressed) {
        if (hover >= 0) {
            // The row is turned into an item before anything changes: with current 4 and above 6,
            // row 8 is item 6. The list is closed before the value is set, so selected() is
            // emitted after popupClose(). A click on a category leaves the list open.
            const int index = wrapped(current + hover - above, itemCount());
            pressed = kNothing;
            owner->popupClose();
            setOwnerIndex(index);
            return;
        }
        if (hover <= kCategoryRow0)
            categoryChange(firstCat + (kCategoryRow0 - hover));
    }
    pressed = kNothing;
    redraw();
}

void CVPopupPrivatePopup_vst_rack_qx::wheelEvent(QWheelEvent* e) {
    const QPoint p = e->position().toPoint();
    if (spinArea.contains(p))
        return;
    const int delta = e->angleDelta().y();
    bool later = delta < 0;
    // The memory API's mode decides which way the wheel steps: modes 1 and 3 keep wheel down as
    // later, the others turn it round.
    if (owner && owner->memApi) {
        const int mode = owner->memApi->MAPI_incDecMode();
        if (mode != 1 && mode != 3)
            later = delta >= 0;
    }
    const int before = current;
    const int beforeCategory = firstCat;
    if (listArea.contains(p) || itemUp.contains(p) || itemDown.contains(p)) {
        // scroll serves here only to show the matching arrow as active; wheelTimer takes that back
        // after kWheelHoldMs.
        scroll = stepItem(later, loop) ? (later ? kItemDown : kItemUp) : kNothing;
    } else if (!categories.isEmpty() &&
               (categoryArea.contains(p) || categoryUp.contains(p) || categoryDown.contains(p))) {
        scroll = moveCategory(later) ? (later ? kCategoryDown : kCategoryUp) : kNothing;
    } else {
        QWidget::wheelEvent(e);
        return;
    }
    if (current != before || firstCat != beforeCategory) {
        redraw();
        wheelTimer.start(kWheelHoldMs);
    }
}

void CVPopupPrivatePopup_vst_rack_qx::wheelTimeout() {
    wheelTimer.stop();
    if (scroll != pressed)
        scroll = kNothing;
    redraw();
}

void CVPopupPrivatePopup_vst_rack_qx::scrollStep() {
    // The first timeout comes after the longer-lived hover setting kScrollDelayMs; from then on
    // the steps follow at kScrollMs.
    if (scrollTimer.interval() != kScrollMs)
        scrollTimer.start(kScrollMs);
    // A run of steps is one undo step: the values from before its first step.
    QBuffer* snapshot = nullptr;
    const int valueBefore = owner ? owner->value() : 0;
    // The values must be copied before the step below changes them. The buffer is pushed only if
    // the owner's value did change, and deleted otherwise, so scrolling categories leaves no undo
    // entry.
    if (firstStep && ownerBound() && owner->memApi) {
        snapshot = new QBuffer;
        snapshot->open(QIODevice::WriteOnly);
        QDataStream stream(snapshot);
        owner->copyParameters(stream, 0);
        snapshot->close();
    }
    bool moved = false;
    switch (scroll) {
    case kCategoryDown:
    case kCategoryUp:
        moved = moveCategory(scroll == kCategoryDown);
        if (moved)
            redraw();
        break;
    case kItemDown:
    case kItemUp:
        // Only the first step of a run may wrap, so a run stops at the end of the list instead of
        // circling. In a loop of 5, resting on the down arrow at item 3 steps to 4 and stops;
        // coming back to the arrow then goes on to 0.
        moved = stepItem(scroll == kItemDown, firstStep && loop);
        break;
    default:
        break;
    }
    if (!moved) {
        scroll = kNothing;
        scrollTimer.stop();
        redraw();
    }
    firstStep = false;
    if (snapshot) {
        if (owner && owner->value() != valueBefore)
            owner->memApi->MAPI_pushUndoObject(snapshot);
        else
            delete snapshot;
    }
}

void CVPopupPrivatePopup_vst_rack_qx::keyPressEvent(QKeyEvent* e) {
    if (spin)
        spin->handOnKeyPress(e);
}

void CVPopupPrivatePopup_vst_rack_qx::keyReleaseEvent(QKeyEvent* e) {
    if (spin)
        spin->handOnKeyRelease(e);
}

void CVPopupPrivatePopup_vst_rack_qx::focusInEvent(QFocusEvent* e) {
    // Ending an edit in the spin part hides the list while the window has focus. The unique
    // connection keeps repeated focus events from adding a second one.
    if (spin)
        connect(spin, &CSpinButton::editEnd, this, &QWidget::hide, Qt::UniqueConnection);
    QWidget::focusInEvent(e);
}

void CVPopupPrivatePopup_vst_rack_qx::focusOutEvent(QFocusEvent* e) {
    if (spin)
        disconnect(spin, &CSpinButton::editEnd, this, &QWidget::hide);
    QWidget::focusOutEvent(e);
}

void CVPopupPrivatePopup_vst_rack_qx::enterEvent(QEnterEvent*) {
    if (owner)
        owner->showInformation();
}

void CVPopupPrivatePopup_vst_rack_qx::leaveEvent(QEvent*) {
    if (hover != kNothing) {
        hover = kNothing;
        scroll = kNothing;
        scrollTimer.stop();
        redraw();
    }
    if (owner)
        owner->hideInformation();
}

// However the window gets hidden, the owner is told here, so popupClose() must cope with a list
// that is already hidden, also after a choice that called it before.
void CVPopupPrivatePopup_vst_rack_qx::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (owner)
        owner->popupClose();
}

// Hover wins over current, and while a row of the same column is pressed the current row falls
// back to its stripe, so that one row stands out. An invalid colour leaves the background or the
// painter's pen as it is. The caller must have checked owner.
void CVPopupPrivatePopup_vst_rack_qx::drawRow(QPainter& painter, const QRect& row,
                                              const QString& text, bool hovered, bool isCurrent,
                                              bool pressedKind, bool odd, const QPoint& offset,
                                              Qt::Alignment alignment) {
    const CVPopup& o = *owner;
    auto fill = [&](const QColor& colour) {
        if (colour.isValid())
            painter.fillRect(row, colour);
    };
    QColor pen = o.popupForegroundColor;
    if (hovered) {
        fill(pressed == hover ? o.selectBackgroundColor : o.focusBackgroundColor);
        pen = o.focusForegroundColor;
    } else if (isCurrent && !pressedKind) {
        fill(o.selectBackgroundColor);
        pen = o.selectForegroundColor;
    } else {
        fill(odd ? o.oddLineColor : o.evenLineColor);
    }
    if (pen.isValid())
        painter.setPen(pen);
    painter.setClipRect(row);
    // The offset moves the text rectangle without shrinking it; the clip cuts off what then sticks
    // out of the row.
    painter.drawText(QRect(row.topLeft() + offset, row.size()),
                     static_cast<int>(alignment | Qt::TextSingleLine), text);
    painter.setClipping(false);
}

void CVPopupPrivatePopup_vst_rack_qx::drawArrow(QPainter& painter, const QRect& area,
                                                const QPixmap& image, bool enabled, int target) {
    if (!enabled || image.isNull() || area.isNull())
        return;
    // The upper half of the picture is the resting arrow, the lower half the one being scrolled.
    const int half = image.height() / 2;
    painter.drawPixmap(area.topLeft(), image,
                       QRect(0, scroll == target ? half : 0, image.width(), half));
}

void CVPopupPrivatePopup_vst_rack_qx::drawCategories(QPainter& painter) {
    const CVPopup& o = *owner;
    const int categoryCount = static_cast<int>(categories.size());
    categoryUpEnabled = !categoryUp.isNull() && firstCat > 0;
    categoryDownEnabled = !categoryDown.isNull() && firstCat + categoryRows < categoryCount;
    drawArrow(painter, categoryUp, o.categoryUpImage, categoryUpEnabled, kCategoryUp);
    drawArrow(painter, categoryDown, o.categoryDownImage, categoryDownEnabled, kCategoryDown);
    const int currentCategory = categoryOf.value(current, 0);
    const bool categoryPressed = pressed <= kCategoryRow0;
    for (int r = 0; r < categoryRows; ++r) {
        const int category = firstCat + r;
        if (category >= categoryCount)
            break;
        const QRect row(categoryArea.left(),
                        categoryArea.top() + categoryOffset + r * (rowHeight + spacer),
                        categoryArea.width(), rowHeight);
        drawRow(painter, row, categories[category], hover == kCategoryRow0 - r,
                category == currentCategory, categoryPressed, category % 2 != 0,
                o.categoryTextOffset, o.categoryAlignment);
    }
}

void CVPopupPrivatePopup_vst_rack_qx::drawItems(QPainter& painter) {
    const CVPopup& o = *owner;
    itemUpEnabled = !itemUp.isNull() && (loop || current > 0);
    itemDownEnabled = !itemDown.isNull() && (loop || current < itemCount() - 1);
    drawArrow(painter, itemUp, o.itemUpImage, itemUpEnabled, kItemUp);
    drawArrow(painter, itemDown, o.itemDownImage, itemDownEnabled, kItemDown);
    if (itemCount() == 0)
        return;
    const bool itemPressed = pressed >= 0;
    const int currentCategory = categoryOf.value(current, 0);
    for (int w = firstDrawnRow(); w <= lastDrawnRow(); ++w) {
        const int item = wrapped(current + w - above, itemCount());
        const QRect row = rowRect(w);
        if (!categories.isEmpty() && w > firstDrawnRow() && o.partitionColor.isValid()) {
            const int previous = wrapped(item - 1, itemCount());
            if (categoryOf.value(previous) != categoryOf.value(item)) {
                // Puts the line in the space between two rows: a row at 21 with a spacer of 1
                // gives y = 20, and a row at 23 with a spacer of 3 gives 21, the middle of the
                // gap.
                const int y = row.top() - spacer / 2 - 1;
                painter.setPen(o.partitionColor);
                painter.drawLine(row.left(), y, row.right(), y);
            }
        }
        // Drawn without text at first, because the tint of the current category goes over the
        // row's background and must not cover the name.
        drawRow(painter, row, QString(), hover == w, w == above, itemPressed, oddStripe(w),
                o.textOffset, o.itemAlignment);
        QColor pen = hover == w                     ? o.focusForegroundColor
                     : (w == above && !itemPressed) ? o.selectForegroundColor
                                                    : o.popupForegroundColor;
        // Items of the current item's category get their own colours, and this pen replaces the
        // hover and selection pens chosen above.
        if (!categories.isEmpty() && categoryOf.value(item) == currentCategory) {
            if (o.categorizeBackgroundColor.isValid())
                painter.fillRect(row, o.categorizeBackgroundColor);
            if (o.categorizeColor.isValid())
                painter.fillRect(QRect(row.left(), row.top(), o.categorizeWidth, row.height()),
                                 o.categorizeColor);
            pen = o.categorizeForegroundColor.isValid() ? o.categorizeForegroundColor
                                                        : o.selectForegroundColor;
        }
        if (pen.isValid())
            painter.setPen(pen);
        painter.setClipRect(row);
        painter.drawText(QRect(row.topLeft() + o.textOffset, row.size()),
                         static_cast<int>(o.itemAlignment | Qt::TextSingleLine), items[item]);
        painter.setClipping(false);
    }
}

void CVPopupPrivatePopup_vst_rack_qx::repaintScreenPrimitive(QPainter& painter) {
    if (!owner)
        return;
    const CVPopup& o = *owner;
    if (!o.popupBackgroundPixmap.isNull())
        painter.drawTiledPixmap(rect(), o.popupBackgroundPixmap);
    else if (o.popupBackgroundColor.isValid())
        painter.fillRect(rect(), o.popupBackgroundColor);
    if (!categories.isEmpty() && categoryArea.width() >= 1)
        drawCategories(painter);
    drawItems(painter);
}
