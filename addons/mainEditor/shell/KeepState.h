#pragma once

#include <QByteArray>

// The bytes a view keeps of itself inside the main window's saved state; each view knows their
// layout, the window only places them.
using KeepState = QByteArray;
