#pragma once

#include <QRegularExpression>
#include <QString>

// A view's replacement rule for the text it shows (a pattern and the text put in its place),
// compiled once for as long as the pattern stays: a value shown on every change of the model
// must not compile its pattern anew each time.
class ReplaceExpression {
public:
    // Replaces every match of pattern in text by replacement; nothing for an empty pattern.
    void apply(QString& text, const QString& pattern, const QString& replacement,
               Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

private:
    QRegularExpression expression;
};
