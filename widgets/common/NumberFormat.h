#pragma once

#include <QString>

namespace NumberFormat {

// The number printed with a printf-style format from a form. A format that is not exactly one
// floating-point conversion (flags, width, precision, then f, e, g, E or G; "%%" allowed in
// the text) would read past the one double it is given, so it is replaced by the fallback.
QString print(const QString& format, const char* fallback, double value);

// The format itself when print would use it, else the fallback.
QByteArray checked(const QString& format, const char* fallback);

} // namespace NumberFormat
