#pragma once

#include "addons/mainEditor/shell/CompareColors.h"

#include <QColor>
#include <QRect>
#include <QRegularExpression>
#include <QSize>

// The constants every view of the main editor shares, one definition each.
// The shortcut key's name in information texts: the key the window's shortcuts name "Ctrl".
inline constexpr const char* ctrlCommandkey = "Ctrl";
inline const QColor FlashFrameColor{51, 254, 255, 255};
inline const QRegularExpression kIncompletePortRE{QStringLiteral("^! .*")};
inline constexpr QRect LibraryListRect{QPoint(12, 31), QPoint(487, 491)};
inline const QColor insideHandeleColor{0, 0, 0, 255};
inline constexpr QSize handleOutsideSize{6, 6};
inline constexpr QSize handleInsideSize{4, 4};
inline const QRegularExpression DeleteKeyPattern{QStringLiteral("Delete")};
inline constexpr const char* BackspaceKeyName = "Backspace";
