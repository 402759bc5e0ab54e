#include "addons/mainEditor/tests/support/CommandWindow.h"

std::ostream& operator<<(std::ostream& out, const CommandWindow::Call& call) {
    out << call.slot.toStdString() << '(';
    for (int a : call.arguments)
        out << ' ' << a;
    return out << " )";
}
