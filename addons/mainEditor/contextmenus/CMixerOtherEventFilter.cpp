/*
 * Hands the target, the parent and the MixerOther rule to the base filter.
 */
#include "addons/mainEditor/contextmenus/CMixerOtherEventFilter.h"

CMixerOtherEventFilter::CMixerOtherEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Rule::MixerOther) {}
