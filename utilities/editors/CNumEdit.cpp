/*
 * Turns the text a control shows into a number to type over, and what was typed back into a
 * double. doEdit cuts and reprints the text before startEntry shows it. The base class calls
 * makeValidator while it makes the box and propose when an entry ends.
 */
#include "utilities/editors/CNumEdit.h"

#include <QDoubleValidator>
#include <QRegularExpression>

namespace NS_Utilities_vst_rack_qx {

namespace {

constexpr int NumberLength = 6;
constexpr double NumberLimit = 999999.9;
constexpr int NumberDecimals = 6;
constexpr char16_t EuroSign = 0x20AC;

// The part of a control's text before its unit.
QString beforeFirstLetter(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLetter())
            return text.left(i);
    }
    return text;
}

// The number that a text starts with, 0 when it starts with none.
double leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured().trimmed().toDouble() : 0.0;
}

} // namespace

CNumEdit::CNumEdit(QWidget* parent, const char* name) : InPlaceEditor(parent, name, NumberLength) {}

CNumEdit::~CNumEdit() = default;

void CNumEdit::doEdit(const QString& text, const char* format) {
    if (!editBox())
        return;
    QString shown = beforeFirstLetter(text);
    // With the format "%.1f", "-12.50 dB" is cut to "-12.50 ", read as -12.5 and shown as "-12.5".
    // A null format leaves the cut text as it is.
    if (!shown.contains(QChar(EuroSign)) && format)
        shown = QString::asprintf(format, leadingNumber(shown));
    startEntry(shown);
}

QValidator* CNumEdit::makeValidator() {
    return new QDoubleValidator(-NumberLimit, NumberLimit, NumberDecimals, this);
}

void CNumEdit::propose(const QString& text) {
    emit numberProposed(text.toDouble());
}

} // namespace NS_Utilities_vst_rack_qx
