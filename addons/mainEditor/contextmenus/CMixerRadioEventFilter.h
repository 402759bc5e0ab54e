#pragma once

#include "addons/mainEditor/contextmenus/CTreeRadioEventFilter.h"

// The menu of the mixers' select buttons: the button under the mouse is clicked first, with the
// screen switch held, as in the trees, and the entries are those of the strips. Qt class name
// "CMixerRadioEventFilter".
class CMixerRadioEventFilter : public CTreeRadioEventFilter {
    Q_OBJECT

public:
    CMixerRadioEventFilter(QWidget* target, QObject* parent);
};
