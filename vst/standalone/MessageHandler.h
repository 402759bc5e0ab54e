#pragma once

#include <QtGlobal>

namespace VSTW {

// The program's Qt message handler: debug output is dropped, everything else (information,
// warnings, errors) goes to standard error, so a failure is never hidden.
void standaloneMessageHandler(QtMsgType type, const QMessageLogContext& context,
                              const QString& message);

} // namespace VSTW
