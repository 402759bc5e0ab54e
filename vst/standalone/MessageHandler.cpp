/*
 * Writes Qt's messages to standard error, one call at a time, laid out by Qt's message pattern in
 * the local 8-bit encoding.
 */
#include "vst/standalone/MessageHandler.h"

#include <QString>

#include <cstdio>

namespace VSTW {

void standaloneMessageHandler(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (type == QtDebugMsg)
        return;
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

} // namespace VSTW
