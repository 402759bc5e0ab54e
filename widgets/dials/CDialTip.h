#pragma once

#include <QLabel>

// The small yellow label under a dial that shows its value text: a sibling of the dial (its
// parent is the dial's parent), hidden until the pointer enters the dial.
class CDialTip : public QLabel {
public:
    explicit CDialTip(QWidget* dial);
    // Sizes the label to the text (two pixels wider and higher) and shows it.
    void setTipText(const QString& text);
};
