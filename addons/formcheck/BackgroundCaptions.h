#pragma once

#include "addons/formcheck/FormCheck.h"

class QObject;
class QWidget;

namespace form_check {

// Adds a background the form shows at a place to the scan: the background, the boxes its
// panel script outlines, and the caption rows the table draws into it.
void addBackground(FormScan& scan, const QString& image, const QRect& at, QObject* object,
                   QWidget* host);

} // namespace form_check
