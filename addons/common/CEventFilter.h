#pragma once

#include "utilities/dialogs/NestedLoopRuns.h"

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class CMenuStyle;
class QWidget;

// The right-button menus of the editor's views: installed as an event filter on the widgets it
// watches, it takes their context-menu events and builds a menu from a table of rows {text,
// slot, shortcut} (an empty text is a separator). The subclass decides per row whether the entry
// is shown and whether it is disabled, and runs the menu with the receiver class whose slots the
// rows name. Rows point into the installed table's own strings, so a subclass can tell an entry
// by its text pointer.
class CEventFilter : public QObject {
    Q_OBJECT

public:
    using MenuRow = const char* const[3];

    CEventFilter(QWidget* target, QObject* parent);
    ~CEventFilter() override;

    // context: the translation context of the rows' texts.
    void setMenuList(const MenuRow* table, int count, const char* context = "CEventFilter");
    void clearList();
    int menuCount() const { return static_cast<int>(rows.size()); }
    bool isMenuOpen() const { return menuOpen; }
    QPoint clickPosition() const { return clickPos; }
    // The receiver window; null when none was given or it is gone.
    QWidget* target() const { return targetWidget; }

    // Swallows every context-menu event of a watched object; while none of its menus runs, it
    // activates the target's window and opens the menu at the event's position.
    bool eventFilter(QObject* watched, QEvent* event) override;
    static bool isActivePopupWidget();

    // True disables the shown row.
    virtual bool isMaskMenu(QWidget* receiver, int row) = 0;
    virtual void createMenu(const QPoint& globalPos) = 0;
    // True shows the row.
    virtual bool isCreateAction(QWidget* receiver, int row) = 0;

    // Adds the shown rows to menu as actions calling the receiver's slots; a separator row
    // gives one separator, only between two shown entries.
    template <class Receiver> void createMenuList(QMenu* menu, QWidget* target);

protected:
    // Builds and runs the menu at the position for the receiver class; nothing while another
    // pop-up shows or without a target.
    template <class Receiver> void runMenu(const QPoint& globalPos);

    // What a family does around its menu: before it runs (once the pop-up and target checks
    // passed), and after it closed while it still exists.
    virtual void menuStarting(const QPoint& globalPos);
    virtual void menuClosed();

    // The string in column of the installed row is the one in entryColumn of the entry of
    // table (count rows); false for any position outside the rows or the three columns.
    bool isTableEntry(int row, int column, const MenuRow* table, int count, int entry,
                      int entryColumn) const;

    struct Row {
        const char* text;
        const char* slot;
        const char* shortcut;
    };
    const QList<Row>& menuRows() const { return rows; }

private:
    void styleMenu(QMenu* menu);
    void addEntry(QMenu* menu, QObject* receiver, int row, bool* separatorPending);

    QPointer<QWidget> targetWidget;
    QList<Row> rows;
    const char* textContext = "CEventFilter";
    bool menuOpen = false;
    QPoint clickPos;
    std::unique_ptr<CMenuStyle> menuStyle;
};

template <class Receiver> void CEventFilter::createMenuList(QMenu* menu, QWidget* target) {
    if (menu == nullptr || rows.isEmpty())
        return;
    Receiver* receiver = qobject_cast<Receiver*>(target);
    bool separatorPending = false;
    for (int i = 0; i < rows.size(); ++i) {
        if (*rows.at(i).text == '\0') {
            separatorPending = true;
            continue;
        }
        if (!isCreateAction(receiver, i))
            continue;
        addEntry(menu, receiver, i, &separatorPending);
        if (isMaskMenu(receiver, i))
            menu->actions().last()->setEnabled(false);
    }
}

template <class Receiver> void CEventFilter::runMenu(const QPoint& globalPos) {
    if (isActivePopupWidget() || !targetWidget)
        return;
    QPointer<QMenu> menu = new QMenu(targetWidget);
    menuStarting(globalPos);
    menuOpen = true;
    clickPos = globalPos;
    styleMenu(menu);
    createMenuList<Receiver>(menu, targetWidget);
    const QPointer<CEventFilter> self(this);
    bool ended = false;
    NS_Utilities_vst_rack_qx::execMenu(*menu, globalPos, targetWidget, &ended);
    // The menu's loop ran the editor's events: the filter may have gone with its window, and an
    // editor that the host takes away is left as it is.
    if (!self)
        return;
    menuOpen = false;
    // A menu whose parent went while it ran is gone already.
    if (menu) {
        if (!ended)
            menuClosed();
        delete menu.data();
    }
}
