/*
 * Takes over the tree button filter's click before the menu, under the Bar rule.
 */
#include "addons/mainEditor/contextmenus/CMixerRadioEventFilter.h"

CMixerRadioEventFilter::CMixerRadioEventFilter(QWidget* target, QObject* parent)
    : CTreeRadioEventFilter(target, parent, Rule::Bar) {}
