#include "widgets/frames/CFocusFrame.h"

#include <QApplication>

CFocusFrame::CFocusFrame(QWidget* parent, const char* name) : QFrame(parent) {
    if (name)
        setObjectName(QString::fromLatin1(name));
    connect(qApp, &QApplication::focusChanged, this, &CFocusFrame::focusChange);
}

CFocusFrame::~CFocusFrame() {
    disconnect(qApp, &QApplication::focusChanged, this, &CFocusFrame::focusChange);
}

void CFocusFrame::focusChange(QWidget*, QWidget* now) {
    for (QWidget* w = now; w; w = w->parentWidget()) {
        if (w == this) {
            emit hadFocus(true);
            return;
        }
    }
}
