#pragma once

#include <QColor>

// The tint of the please-wait cover, shared by the blocking overlay and the synchronisation's
// progress cover so that one turns into the other without a change of shade.
inline const QColor PleaseWaitColor{54, 181, 186, 51};
