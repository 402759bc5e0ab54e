/*
 * Turns context-menu events of the watched widgets into menus built from an installed table. An
 * event goes from eventFilter to the subclass's createMenu; runMenu then builds the entries
 * through addEntry and runs the menu. While it runs, menuOpen keeps a further event from opening a
 * second one.
 */
#include "addons/common/CEventFilter.h"

#include "utilities/menus/CMenuStyle.h"
#include "utilities/menus/SetMenuStyle.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QWidget>

CEventFilter::CEventFilter(QWidget* target, QObject* parent)
    : QObject(parent), targetWidget(target), menuStyle(std::make_unique<CMenuStyle>()) {}

// Defined here because deleting menuStyle needs the complete CMenuStyle, which the header only
// declares.
CEventFilter::~CEventFilter() = default;

// Replaces the earlier rows; a null table leaves the list empty. Only pointers are stored, so the
// table's strings and context must live as long as the filter uses them.
void CEventFilter::setMenuList(const MenuRow* table, int count, const char* context) {
    textContext = context;
    rows.clear();
    for (int i = 0; table != nullptr && i < count; ++i)
        rows.append({table[i][0], table[i][1], table[i][2]});
}

void CEventFilter::clearList() {
    rows.clear();
}

bool CEventFilter::isTableEntry(int row, int column, const MenuRow* table, int count, int entry,
                                int entryColumn) const {
    if (row < 0 || row >= rows.size() || entry < 0 || entry >= count || column < 0 || column > 2 ||
        entryColumn < 0 || entryColumn > 2)
        return false;
    const Row& r = rows.at(row);
    const char* installed = column == 0 ? r.text : column == 1 ? r.slot : r.shortcut;
    // Compares addresses, not characters: equal wording held in a different string doesn't count
    // as a match.
    return installed == table[entry][entryColumn];
}

void CEventFilter::menuStarting(const QPoint&) {}

void CEventFilter::menuClosed() {}

bool CEventFilter::isActivePopupWidget() {
    return QApplication::activePopupWidget() != nullptr;
}

bool CEventFilter::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::ContextMenu)
        return false;
    if (menuOpen)
        return true;
    if (targetWidget && targetWidget->window() != QApplication::activeWindow())
        targetWidget->activateWindow();
    createMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

void CEventFilter::styleMenu(QMenu* menu) {
    NS_Utilities_vst_rack_qx::setMenuStyle(menuStyle.get(), menu);
}

void CEventFilter::addEntry(QMenu* menu, QObject* receiver, int row, bool* separatorPending) {
    const Row& r = rows.at(row);
    QString keys = QLatin1String(r.shortcut);
    // Puts "Backspace" at the end in place of "Delete": "Ctrl+Delete" becomes "Ctrl+Backspace".
    if (keys.contains(QLatin1String("Delete"))) {
        keys.remove(QRegularExpression(QStringLiteral("Delete")));
        keys += QLatin1String("Backspace");
    }
    // Added only when a shown entry follows, so several separator rows in succession give one line
    // and trailing ones give none.
    if (*separatorPending) {
        menu->addSeparator();
        *separatorPending = false;
    }
    QAction* action = menu->addAction(QCoreApplication::translate(textContext, r.text));
    action->setShortcut(QKeySequence(keys));
    // Without a receiver of the menu's class the entry does nothing.
    if (receiver != nullptr && *r.slot != '\0')
        QObject::connect(action, SIGNAL(triggered()), receiver, r.slot);
}
