#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class COnOffButton;
class QMimeData;
class QMouseEvent;
class QPainter;

// The owner-drawn list of every library panel: folders (banks or categories) holding items
// (voices, arpeggios, waveforms, phrases, multis), each item with a name and one text per
// column. The list knows nothing of library contents: folder and item indexes are positions in
// its own lists, valid until clearItem(), and the owner keeps a parallel table of its records.
//
// Lines are what is shown, folder by folder: a folder none of whose items passes the filter
// takes no line; every other folder takes its folder line and, while open, one line for each of
// its visible items. Lines are counted again when needed, never cached. Qt thread only. Its Qt
// class name is "CLibraryList".
class CLibraryList : public QWidget {
    Q_OBJECT

public:
    struct Column {
        QString title;
        int width = 0;
        Qt::Alignment align;
    };
    struct Folder {
        QString name;
        // Cleared for good by any later addition to the folder that passes false; the list
        // itself never reads it.
        bool allFlagged = false;
        bool open = false;
        bool cursor = false;
        // order of the item holding the cursor, -1 when none.
        int cursorOrder = -1;
        // Items that pass the filter.
        int count = 0;
        // Item indexes in display order.
        QList<int> items;
    };
    struct Item {
        QString name;
        QStringList texts;
        // A multi-selection never mixes items of two groups.
        int group = 0;
        bool visible = true;
        bool cursor = false;
        bool selected = false;
        bool checked = false;
        bool checkable = false;
        int folder = -1;
        // Position within its folder in order of addition.
        int order = 0;
    };

    // The owner's part in drag and drop; a null callback switches its feature off.
    using DragStartFunc = void (*)(CLibraryList* list);
    // Asked with the folder's first item (folder lines) or the item: true, and *action set,
    // when the data may be dropped there (drag) or was dropped (drop).
    using DropFunc = bool (*)(CLibraryList* list, int index, const QMimeData* data,
                              Qt::DropAction* action);

    // The list's four timers, which tests and owners may look at.
    enum class Timer { Flash, Click, Commit, AutoScroll };

    // Row geometry, in widget coordinates.
    static constexpr int kHeaderHeight = 27;
    static constexpr int kRowHeight = 13;
    static constexpr int kFlashMs = 500;
    static constexpr int kCommitMs = 550;
    static constexpr int kCommitRestartMs = 110;
    static constexpr int kAutoScrollMs = 100;
    static constexpr int kKeyPageLines = 10;

    static const QPoint macMouseOffset;
    static const QChar TrimLabel;
    static const QColor TextTitleColor;
    static const QColor TextNormalColor;
    static const QColor TextSelectColor;
    static const QColor FrameCursorColor;
    static const QColor FrameDragColor;
    static const QColor FrameFlashColor;
    static const QColor BackgroundCursorColor;
    static const QColor BackgroundSelectColor;

    // sortColumn: the key addItem sorts by, 0 the name, k the text of column k (from 1); a
    // negative value or one beyond the columns keeps the order of addition. multiSelect lets
    // Shift and Control extend the selection; markCommitted draws the committed item in the
    // selection colour; commitAtOnce makes every commit immediate.
    CLibraryList(QWidget* parent, const QString& title, int nameWidth, Qt::Alignment nameAlign,
                 bool multiSelect, int sortColumn, bool markCommitted, bool commitAtOnce);
    ~CLibraryList() override;

    void clearColumn();
    void addColumn(const QString& title, int width, Qt::Alignment align);

    // Adds an item to the named folder, creating the folder (closed) on first use. texts holds
    // at least one text per column.
    void addItem(const QString& folder, const QString& name, const QStringList& texts, int group,
                 bool folderFlag, bool checked, bool checkable);
    // An empty folder; for an existing one only a false flag has an effect (allFlagged).
    void addFolder(const QString& name, bool flag);
    // Replaces name, texts and check mark; neither filters nor repaints. Unknown index: nothing.
    void updateItem(int index, const QString& name, const QStringList& texts, bool checked);
    // Empties the list, remembering which folders were open and the scroll offset for
    // restoreCondition(), and drops cursor and selection.
    void clearItem();
    // After a refill: filters again, reopens the folders open at clearItem() by name and
    // restores the scroll offset, clamped.
    void restoreCondition();
    void clearCursor();
    void clearSelect();

    // Queries; a line or index out of range answers -1 or an empty list.
    int getFolder(int line) const;
    int getItem(int line) const;
    int getCursorItem() const;
    // The first item of the folder under the cursor line (visible or not): the owner knows a
    // folder by its first item.
    int getCursorFolder() const;
    int getFolderLine(int folder) const;
    // -1 also for an item of a closed folder: it has no line.
    int getItemLine(int index) const;
    QList<int> getSelectItemList() const;
    QList<int> getFolderItemList(int index) const;
    QList<int> getSinceItemList(int index) const;
    int getLine(const QPoint& p) const;
    int getItem(const QPoint& p) const;
    QRect getItemNameRect(int index) const;
    QRect getLineRect(int line) const;

    // Moves cursor and sole selection to a visible item, opening its folder and scrolling it
    // into view; hidden or unknown items are ignored.
    void moveCursor(int index);
    void intoView();
    void adjustLine();
    void select(const QPoint& point);
    // The two phases of a selection move: press (or key), then release (or the key again).
    void moveBefore(int line, bool shift, bool control);
    void moveAfter(int line, bool shift, bool control, bool delayed);
    void selectFolder(int index);
    void selectItems(QList<int> indexes);

    void flashFolder(int index);
    void flashItem(int index);
    void flashItems(QList<int> indexes);
    void flashSelect();
    // Delivers a pending delayed commit now.
    void flushCommit();
    void cursorCommit();

    void skipFolder(int folder);
    void execSearch();

    // The callbacks, assigned by the owner after construction.
    DragStartFunc dragStartFunc = nullptr;
    DropFunc folderDragFunc = nullptr;
    DropFunc itemDragFunc = nullptr;
    DropFunc folderDropFunc = nullptr;
    DropFunc itemDropFunc = nullptr;

    // What the owning panel reads to set its scroll bar, and what tests look at.
    int getScrollOffset() const { return scrollOffset; }
    int getLineCount() const { return lineCount; }
    int getPageLines() const { return pageLines; }
    int getCursorLine() const { return cursorLine; }
    int getSelectCount() const { return selectCount; }
    int getSelectGroup() const { return selectGroup; }
    int getCommittedItem() const { return committedItem; }
    const QList<int>& getFlashLines() const { return flashLines; }
    int getDropLine() const { return dropLine; }
    int itemCount() const { return static_cast<int>(items.size()); }
    int folderCount() const { return static_cast<int>(folders.size()); }
    const Item& itemAt(int index) const { return items.at(index); }
    const Folder& folderAt(int index) const { return folders.at(index); }
    int nameAreaWidth() const { return nameWidth; }
    // The id of a running timer (0 when stopped) and the interval it was started with.
    int timerId(Timer timer) const { return timerSlot(timer).id; }
    int timerInterval(Timer timer) const { return timerSlot(timer).interval; }
    COnOffButton* openAllButton() const;
    COnOffButton* closeAllButton() const;

public slots:
    void setScrollOffset(int position);
    void allOpen();
    void allClose();
    void folderUp();
    void folderDown();
    // Toggles the folder under the cursor; elsewhere, or without a cursor, asks to close.
    void decision();
    void search(QString word);
    void narrowChecked(bool on);
    void release();

signals:
    void moved();
    void scrollChanged();
    void selectChanged();
    void committed(int index);
    void nameSelected(int index);
    void requestClose();
    void toggled(int index, bool on);

protected:
    // The single click that no double click followed, replayed from its release.
    virtual void mouseSingleClickEvent(QMouseEvent* event);

    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct RunningTimer {
        int id = 0;
        int interval = 0;
    };

    // Line model helpers.
    bool validItem(int index) const { return index >= 0 && index < items.size(); }
    // The number of lines a folder takes: none while no item passes, else 1 and, open, count.
    static int linesOf(const Folder& folder) {
        return folder.count > 0 ? 1 + (folder.open ? folder.count : 0) : 0;
    }
    // The folder line of every folder up to f (f included at the end), summed in one walk.
    int folderLineOf(int folder) const;
    // The folder shown on line, and when the line shows one of its items, that item.
    bool lineTarget(int line, int* folder, int* item) const;
    void clamp();
    // Into view; true when the offset changed.
    bool scrollCursorIntoView();
    void unselectAll();
    // No cursor line, anchor, selection or committed item.
    void dropCursorAndSelection();
    void selectUnderGroupRule(int index);
    void setCursorOnItem(int index, int line);
    void setCursorOnFolder(int folder, int line);
    void toggleFolder(int folder);
    void startFlash();
    void commitNow(int index);
    void stopTimer(Timer timer);
    void startTimerOf(Timer timer, int interval);
    RunningTimer& timerSlot(Timer timer);
    const RunningTimer& timerSlot(Timer timer) const;
    void updatePageLines();

    // View.
    void drawFolder(QPainter& painter, int row, const Folder& folder);
    void drawItem(QPainter& painter, int row, const Item& item, int index);
    void drawLineFrames(QPainter& painter, int row);
    QString trimmed(const QPainter& painter, const QString& text, int width);
    Qt::DropAction dragMove(const QPoint& pos, const QMimeData* data);
    void setDropLine(int line);
    // Asks the folder or item callback for line; IgnoreAction when none agrees.
    Qt::DropAction askDropCallback(int line, const QMimeData* data, DropFunc folderFunc,
                                   DropFunc itemFunc, bool* itemAnswered);

    QString title;
    int nameWidth;
    Qt::Alignment nameAlign;
    int sortColumn;
    QPixmap lineImage;
    QPixmap folderImage;
    QPixmap checkImage;
    QPixmap openAllImage;
    QPixmap closeAllImage;
    QFont titleFont;
    QFont folderFont;
    QFont itemFont;
    QPointer<COnOffButton> allOpenButton;
    QPointer<COnOffButton> allCloseButton;
    bool multiSelect;
    RunningTimer flashTimer;
    int scrollOffset = 0;
    int cursorLine = -1;
    int lineCount = 0;
    int pageLines = 0;
    int anchorLine = -1;
    int pressLine = -1;
    int dropLine = -1;
    QList<int> flashLines;
    int selectCount = 0;
    int selectGroup = -1;
    bool pressedSelected = false;
    bool shiftDown = false;
    bool controlDown = false;
    bool markCommitted;
    bool commitAtOnce;
    int committedItem = -1;
    int pendingItem = -1;
    RunningTimer commitTimer;
    int folderIconWidth = 0;
    int folderIconHeight = 0;
    int checkCellWidth = 0;
    int checkCellHeight = 0;
    QList<Column> columns;
    QList<Folder> folders;
    QList<Item> items;
    QHash<QString, int> folderIndex;
    QString searchWord;
    bool narrow = false;
    int savedScroll = 0;
    QHash<QString, bool> openMemory;
    int dragFolder = -1;
    QList<int> dragItems;
    QPoint pressPos;
    bool pressActive = false;
    bool checkPressed = false;
    RunningTimer autoScrollTimer;
    bool autoScrollUp = false;
    bool clickPending = false;
    RunningTimer clickTimer;
    std::unique_ptr<QMouseEvent> clickEvent;
    bool dropped = false;
    // Qt 6 sends the second press of a double click too: the release that ends the double
    // click must not toggle a folder by its icon a second time.
    bool doubleClickRelease = false;
};

using CLibraryList_vst_rack_qx = CLibraryList;
