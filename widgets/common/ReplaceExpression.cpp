/*
 * Replaces a pattern's matches in a text, keeping the compiled expression for the next call.
 */
#include "widgets/common/ReplaceExpression.h"

void ReplaceExpression::apply(QString& text, const QString& pattern, const QString& replacement,
                              Qt::CaseSensitivity sensitivity) {
    // An empty pattern would match at every position and put the replacement between all
    // characters.
    if (pattern.isEmpty())
        return;
    const QRegularExpression::PatternOptions options =
        sensitivity == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                           : QRegularExpression::NoPatternOption;
    // A change of case sensitivity alone also compiles anew.
    if (expression.pattern() != pattern || expression.patternOptions() != options)
        expression = QRegularExpression(pattern, options);
    text.replace(expression, replacement);
}
