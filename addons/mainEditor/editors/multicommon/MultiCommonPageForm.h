#pragma once

#include <QRect>

class CNameEditor;
class QWidget;

// What the multi-common pages' forms share: the page itself (515 x 540, its font, click focus and
// background) and the orange-on-black name field of twenty characters.
namespace multicommon_form {

// Names the page when it has no name yet; background is a resource path.
void setupPage(QWidget* page, const char* name, const char* background);
// A frameless name field trimmed at both ends for display, in the page's smaller bold font
// when bold is set.
CNameEditor* nameField(QWidget* parent, const char* name, const QRect& at, bool bold);

} // namespace multicommon_form
