#include "addons/formcheck/rules/CaptionWords.h"

#include <QRegularExpression>

namespace form_check {

QStringList wordsOf(const QString& text) {
    static const QRegularExpression split(
        QStringLiteral("[^A-Za-z0-9]+|(?<=[a-z])(?=[A-Z])|(?<=[A-Za-z])(?=[0-9])|"
                       "(?<=[0-9])(?=[A-Za-z])"));
    return text.split(split, Qt::SkipEmptyParts);
}

QStringList parameterNamesOf(const FormControl& control) {
    QStringList names;
    for (const QString& entry : control.key.split(QLatin1Char(';')))
        if (entry.contains(QLatin1Char('/')))
            names << entry.section(QLatin1Char('/'), -1);
    return names;
}

QStringList wordsOf(const FormControl& control) {
    QStringList parts = wordsOf(control.name);
    // The parameter's leading "k" is no word of it.
    for (const QString& name : parameterNamesOf(control))
        parts += wordsOf(name.mid(1));
    return parts;
}

} // namespace form_check
