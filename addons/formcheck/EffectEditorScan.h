#pragma once

#include "addons/formcheck/FormCheck.h"

class QWidget;

namespace form_check {

// Adds what an effect editor of the toolkit draws inside its widget to the scan: each shown
// control bound to one of the effect's parameters (named by the parameter's name), the texts
// its panes draw, and the captioned backgrounds it draws whole (with their captions). False
// when the widget is no effect editor. The editor's panes are drawn once more for this, into
// a surface that keeps only what they draw.
bool scanEffectEditor(QWidget* widget, QWidget* form, FormScan& scan);

} // namespace form_check
