#pragma once

#include <QRect>
#include <QSize>

class COnOffButton;
class QWidget;

// What the import and store windows' forms set alike.
namespace import_store_form {

// Named (unless it has a name), of its size, in the forms' font ("KORAL QX font 8" at 6
// points, normal weight) and without a context menu of its own.
void setupFormWidget(QWidget* widget, const char* name, const QSize& size);
// A plain button from a two-state image.
COnOffButton* pushButton(QWidget* parent, const char* name, const QRect& at, const char* image,
                         Qt::FocusPolicy focus);

} // namespace import_store_form
