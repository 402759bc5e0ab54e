/*
 * Offers two drum-key commands over the keyboard panel and asks the main window whether the key at
 * the click position can be initialised.
 */
#include "addons/mainEditor/contextmenus/CKeyboardEventFilter.h"

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

// The leading 1 is the prefix Qt's SLOT macro puts before a signature.
const CEventFilter::MenuRow CKeyboardEventFilter::popupMenuList[kRowCount] = {
    {QT_TRANSLATE_NOOP("CEventFilter", "Initialize key"), "1doDrumInitializekey()", ""},
    {QT_TRANSLATE_NOOP("CEventFilter", "Initialize key(with Wave)"),
     "1doDrumInitializeKeyWithWav()", ""},
};

CKeyboardEventFilter::CKeyboardEventFilter(QWidget* target, QObject* parent)
    : CEventFilter(target, parent) {
    setMenuList(popupMenuList, kRowCount);
}

bool CKeyboardEventFilter::isEqualMenu(int row, int column, int entry, int entryColumn) const {
    return isTableEntry(row, column, popupMenuList, kRowCount, entry, entryColumn);
}

// The row is ignored, so both commands are enabled or disabled together. A receiver that is not
// the main window disables them.
bool CKeyboardEventFilter::isMaskMenu(QWidget* receiver, int) {
    auto* window = qobject_cast<MainEditorIEditorExtensions*>(receiver);
    return window == nullptr || !window->canDrumInitialize(clickPosition());
}

void CKeyboardEventFilter::createMenu(const QPoint& globalPos) {
    runMenu<MainEditorIEditorExtensions>(globalPos);
}

bool CKeyboardEventFilter::isCreateAction(QWidget*, int) {
    return true;
}
