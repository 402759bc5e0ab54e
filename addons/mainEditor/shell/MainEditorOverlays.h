#pragma once

#include <QList>
#include <QPointer>

class QAction;
class QLabel;
class QWidget;

// One translucent picture laid over the whole host view while editing is blocked: whether it is
// on, its label (made on first use, kept hidden for reuse), the focus it took away and the
// editor windows' actions it disabled, each guarded since any of them may go meanwhile.
struct BlockingOverlay {
    enum Kind { PleaseWait = 0, Lock = 1, Job = 2, kKindCount = 3 };

    bool on = false;
    QPointer<QLabel> label;
    QPointer<QWidget> savedFocus;
    QList<QPointer<QAction>> disabledActions;
};
