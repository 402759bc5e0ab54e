#pragma once

#include <QColor>

// The colour of the menu bar and its items.
extern const QColor MenuItemColor;
