// How the user drives the library list: mouse gestures, the wheel, keys, drag and drop through
// the owner's callbacks, and the four timers.
#include "addons/common/library/CLibraryList.h"

#include "utilities/ModifierState.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWheelEvent>

namespace {

// Shift and Control as one reading taken at a single moment, so a gesture works with one
// consistent pair even if a key changes while it is handled.
struct HeldKeys {
    bool shift;
    bool control;
};

// Gestures read the keys held now from the window system, not the event's own modifiers.
HeldKeys heldKeys() {
    const int held = NS_Utilities_vst_rack_qx::modifierState();
    return {(held & Qt::ShiftModifier) != 0, (held & Qt::ControlModifier) != 0};
}

} // namespace

void CLibraryList::mousePressEvent(QMouseEvent* event) {
    // Any button's press drops what an earlier press had prepared for dragging, so a later move
    // cannot start a drag with old items.
    dragFolder = -1;
    dragItems.clear();
    if (event->button() != Qt::LeftButton)
        return;
    // Records whether the item was selected before this press. It has to be read before
    // moveBefore() changes the selection, because mouseSingleClickEvent() reports a name click
    // just for an item that was selected already.
    pressedSelected = false;
    const HeldKeys held = heldKeys();
    shiftDown = held.shift;
    controlDown = held.control;
    const QPoint pos = event->position().toPoint();
    const int line = getLine(pos);
    pressLine = line;
    if (line < 0)
        return;

    const int item = getItem(line);
    if (item >= 0) {
        pressedSelected = items[item].selected;
        // The check cell covers x 25 to checkCellWidth + 24. A press there toggles the mark and
        // leaves cursor and selection alone; checkPressed then makes the release skip its folder
        // toggle and moveAfter().
        if (items[item].checkable && pos.x() > 24 && pos.x() < checkCellWidth + 25) {
            items[item].checked = !items[item].checked;
            update();
            checkPressed = true;
            emit toggled(item, items[item].checked);
            return;
        }
    }
    pressActive = true;
    moveBefore(pressLine, shiftDown, controlDown);
    // With no drag callback there is nothing to wait for, so both phases of the move run on the
    // press. Otherwise the second phase is left to mouseReleaseEvent(), and the drag candidates
    // below are collected between the two.
    if (!dragStartFunc) {
        moveAfter(pressLine, shiftDown, controlDown, false);
        return;
    }
    const int folder = getFolder(pressLine);
    // A folder becomes the drag candidate when the first phase has left no item selected; a
    // pressed item that is selected brings the whole selection instead.
    if (folder >= 0 && selectCount == 0)
        dragFolder = folder;
    const int pressed = getItem(pressLine);
    if (pressed >= 0 && items[pressed].selected)
        dragItems = getSelectItemList();
    if (dragFolder >= 0 || !dragItems.isEmpty())
        pressPos = pos;
}

void CLibraryList::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->position().toPoint();
    if ((pos - pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    if (dragStartFunc && (dragFolder >= 0 || !dragItems.isEmpty()) && pressActive) {
        // Cleared before the callback runs, so one press starts at most one drag even if further
        // moves arrive meanwhile.
        pressActive = false;
        dragStartFunc(this);
    }
}

void CLibraryList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (!checkPressed) {
            const QPoint pos = event->position().toPoint();
            const int line = getLine(pos);
            const int folder = getFolder(line);
            // The icon toggles when press and release fall on the same folder line, with the
            // release at x 5 to folderIconWidth + 4. Toggling adds or removes lines below the
            // folder, so pressLine still names it for moveAfter().
            if (line == pressLine && folder >= 0 && pos.x() > 4 && pos.x() < folderIconWidth + 5 &&
                !doubleClickRelease) {
                toggleFolder(folder);
                clamp();
                emit scrollChanged();
                update();
            }
            if (dragStartFunc)
                moveAfter(pressLine, shiftDown, controlDown, false);
        }
        pressActive = false;
        checkPressed = false;
        pressLine = -1;
        doubleClickRelease = false;
    }
    // A click is known to be single when the double-click interval has passed, so a copy of the
    // release is kept until then; the event itself does not outlive this handler. While the timer
    // runs, another release does not replace the copy. An accepted item drop suppresses this for
    // the next release, after which dropped is reset.
    if (!clickTimer.id && !dropped) {
        clickPending = true;
        startTimerOf(Timer::Click, QApplication::doubleClickInterval());
        clickEvent.reset(event->clone());
    }
    dropped = false;
}

void CLibraryList::mouseDoubleClickEvent(QMouseEvent* event) {
    // Cancels the waiting single click. The timer itself runs on, and its timeout finds nothing to
    // replay.
    clickPending = false;
    if (event->button() != Qt::LeftButton)
        return;
    doubleClickRelease = true;
    const QPoint pos = event->position().toPoint();
    const int line = getLine(pos);
    if (line < 0 || line != cursorLine)
        return;
    const int item = getItem(line);
    if (item >= 0) {
        const bool onCheck =
            items[item].checkable && pos.x() >= 25 && pos.x() < checkCellWidth + 25;
        if (!onCheck) {
            // The press of this double click may have prepared a drag; it is discarded before the
            // owner is asked to close.
            dragFolder = -1;
            dragItems.clear();
            emit requestClose();
        }
        return;
    }
    const int folder = getFolder(line);
    // The icon's own toggle came with the first release already.
    if (folder >= 0 && !(pos.x() >= 5 && pos.x() < folderIconWidth + 5)) {
        toggleFolder(folder);
        clamp();
        emit scrollChanged();
        update();
    }
}

void CLibraryList::mouseSingleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // This runs a double-click interval after the release, so the keys are read again: Shift or
    // Control held by now also rules out a name click.
    const HeldKeys held = heldKeys();
    shiftDown = held.shift;
    controlDown = held.control;
    const QPoint pos = event->position().toPoint();
    const int line = getLine(pos);
    if (shiftDown || controlDown || !pressedSelected || line < 0 || line != cursorLine)
        return;
    // The name area that counts is x 35 to nameWidth + 21, for example 35 to 121 with a nameWidth
    // of 100.
    if (pos.x() <= 34 || pos.x() >= nameWidth + 22)
        return;
    const int item = getItem(line);
    if (item >= 0)
        emit nameSelected(item);
}

void CLibraryList::wheelEvent(QWheelEvent* event) {
    setFocus(Qt::OtherFocusReason);
    const QPoint delta = event->angleDelta();
    const int amount = delta.y() != 0 ? delta.y() : delta.x();
    bool moved = false;
    // Each event moves the list by at most one line, whatever the size of the delta. Going down
    // stops at lineCount - pageLines: with 30 lines and 10 per page the last offset is 20.
    if (amount > 0) {
        if (scrollOffset > 0) {
            --scrollOffset;
            clamp();
            moved = true;
        }
    } else if (scrollOffset < lineCount - pageLines) {
        ++scrollOffset;
        moved = true;
    }
    if (moved) {
        emit scrollChanged();
        update();
    }
    // Accepted even at either end of the list, so the wheel does not pass on to a parent widget.
    event->accept();
}

void CLibraryList::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    int target = 0;
    switch (event->key()) {
    case Qt::Key_Space: {
        const int item = getCursorItem();
        if (item >= 0 && items[item].checkable) {
            items[item].checked = !items[item].checked;
            update();
            emit toggled(item, items[item].checked);
        }
        return;
    }
    case Qt::Key_Up:
        target = cursorLine - 1;
        break;
    case Qt::Key_Down:
        target = cursorLine + 1;
        break;
    case Qt::Key_PageUp:
        target = cursorLine - kKeyPageLines;
        break;
    case Qt::Key_PageDown:
        target = cursorLine + kKeyPageLines;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = lineCount - 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool opening = event->key() == Qt::Key_Right;
        const int folder = getFolder(cursorLine);
        if (folder >= 0) {
            // Right opens and Left closes; a folder already in the wanted state is left as it is.
            if (folders[folder].open != opening) {
                toggleFolder(folder);
                clamp();
                scrollCursorIntoView();
                emit scrollChanged();
                update();
            }
            return;
        }
        const int item = getCursorItem();
        if (opening || item < 0)
            return;
        // Left on an item moves to the line of its folder, through the same move as the other
        // keys.
        target = getFolderLine(items[item].folder);
        break;
    }
    default:
        event->ignore();
        return;
    }
    target = std::min(std::max(target, 0), lineCount - 1);
    int folder = -1;
    int item = -1;
    if (!lineTarget(target, &folder, &item))
        return;
    // A key has no release to wait for, so both phases run back to back. The commit is requested
    // as delayed here, whereas the mouse handlers pass false.
    moveBefore(target, shift, control);
    moveAfter(target, shift, control, true);
}

Qt::DropAction CLibraryList::askDropCallback(int line, const QMimeData* data, DropFunc folderFunc,
                                             DropFunc itemFunc, bool* itemAnswered) {
    Qt::DropAction action = Qt::IgnoreAction;
    *itemAnswered = false;
    const int folder = getFolder(line);
    const int item = getItem(line);
    bool agreed = false;
    // The owner knows a folder by its first item, so an empty folder cannot be offered and refuses
    // the data.
    if (folder >= 0 && folderFunc && !folders[folder].items.isEmpty()) {
        agreed = folderFunc(this, folders[folder].items.first(), data, &action);
    } else if (item >= 0 && itemFunc) {
        agreed = itemFunc(this, item, data, &action);
        *itemAnswered = agreed;
    }
    return agreed ? action : Qt::IgnoreAction;
}

void CLibraryList::setDropLine(int line) {
    // Drag moves arrive in quick succession; repainting is limited to a change of line.
    if (dropLine == line)
        return;
    dropLine = line;
    update();
}

Qt::DropAction CLibraryList::dragMove(const QPoint& pos, const QMimeData* data) {
    if (pos.x() <= 2 || pos.x() >= width() - 3) {
        stopTimer(Timer::AutoScroll);
    } else if (pos.y() < kHeaderHeight || pos.y() >= kHeaderHeight + kRowHeight * pageLines) {
        autoScrollUp = pos.y() < kHeaderHeight;
        // The timer is started once and not restarted by further moves, which would keep pushing
        // its next tick back; the direction is still updated each time.
        if (!autoScrollTimer.id)
            startTimerOf(Timer::AutoScroll, kAutoScrollMs);
    } else {
        stopTimer(Timer::AutoScroll);
    }
    const int line = getLine(pos);
    bool itemAnswered = false;
    const Qt::DropAction action =
        askDropCallback(line, data, folderDragFunc, itemDragFunc, &itemAnswered);
    setDropLine(action != Qt::IgnoreAction ? line : -1);
    return action;
}

void CLibraryList::dragEnterEvent(QDragEnterEvent* event) {
    // A drag enter event is a drag move event too, and it must be accepted for Qt to send the
    // moves that follow.
    dragMoveEvent(event);
}

void CLibraryList::dragMoveEvent(QDragMoveEvent* event) {
    const QPoint pos = event->position().toPoint();
    event->setDropAction(dragMove(pos, event->mimeData()));
    // Accepted even when refused, so that the moves keep coming while the pointer travels.
    const QRect answer = getLineRect(getLine(pos));
    if (answer.isEmpty())
        event->accept();
    else
        event->accept(answer);
}

void CLibraryList::dragLeaveEvent(QDragLeaveEvent*) {
    setDropLine(-1);
    stopTimer(Timer::AutoScroll);
}

void CLibraryList::dropEvent(QDropEvent* event) {
    setDropLine(-1);
    stopTimer(Timer::AutoScroll);
    bool itemAnswered = false;
    const Qt::DropAction action =
        askDropCallback(getLine(event->position().toPoint()), event->mimeData(), folderDropFunc,
                        itemDropFunc, &itemAnswered);
    // Set for items, not for folders: it keeps the next mouse release from being taken as a click.
    if (itemAnswered)
        dropped = true;
    if (action != Qt::IgnoreAction) {
        event->setDropAction(action);
        event->accept();
    } else {
        event->ignore();
    }
}

void CLibraryList::timerEvent(QTimerEvent* event) {
    const int id = event->timerId();
    // A stopped timer has id 0, so an event with that id must not reach the comparisons below,
    // where it would match any stopped slot.
    if (id == 0) {
        QWidget::timerEvent(event);
    } else if (id == flashTimer.id) {
        stopTimer(Timer::Flash);
        flashLines.clear();
        update();
    } else if (id == clickTimer.id) {
        stopTimer(Timer::Click);
        // Taken out of the member first, so the event stays alive during the handler while
        // clickEvent is already free for the next click.
        const std::unique_ptr<QMouseEvent> kept = std::move(clickEvent);
        if (clickPending && kept) {
            clickPending = false;
            mouseSingleClickEvent(kept.get());
        }
    } else if (id == commitTimer.id) {
        stopTimer(Timer::Commit);
        // Stored before the signal, so a slot that asks getCommittedItem() gets the new item.
        committedItem = pendingItem;
        emit committed(pendingItem);
        update();
    } else if (id == autoScrollTimer.id) {
        // The step may leave the range by one line, which clamp() corrects. The timer keeps
        // ticking at either end until the drag returns to the rows, leaves or drops.
        scrollOffset += autoScrollUp ? -1 : 1;
        clamp();
        emit scrollChanged();
        update();
    } else {
        QWidget::timerEvent(event);
    }
}
