#pragma once

#include "addons/common/CEventFilter.h"

// The menu of the keyboard panel's keys: the two drum-key initialise commands of the window,
// both disabled unless the window can initialise the drum key under the mouse. Qt class name
// "CKeyboardEventFilter".
class CKeyboardEventFilter : public CEventFilter {
    Q_OBJECT

public:
    static constexpr int kRowCount = 2;
    static const MenuRow popupMenuList[kRowCount];

    CKeyboardEventFilter(QWidget* target, QObject* parent);

    bool isEqualMenu(int row, int column, int entry, int entryColumn) const;
    bool isMaskMenu(QWidget* receiver, int row) override;
    void createMenu(const QPoint& globalPos) override;
    bool isCreateAction(QWidget* receiver, int row) override;
};
