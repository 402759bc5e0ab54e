/*
 * Tests a printf format against one pattern before a double is printed with it.
 */
#include "widgets/common/NumberFormat.h"

#include <QRegularExpression>

namespace NumberFormat {

QByteArray checked(const QString& format, const char* fallback) {
    static const QRegularExpression oneDouble(
        QStringLiteral("^([^%]|%%)*%[-+ #0]*[0-9]{0,3}(\\.[0-9]{0,3})?[feEgG]([^%]|%%)*$"));
    // "%.2f dB" passes, while "%d", "%s" and "%f %f" give the fallback.
    if (format.isNull() || !oneDouble.match(format).hasMatch())
        return QByteArray(fallback);
    return format.toLatin1();
}

QString print(const QString& format, const char* fallback, double value) {
    return QString::asprintf(checked(format, fallback).constData(), value);
}

} // namespace NumberFormat
