/*
 * Places an empty hidden label at the dial's lower left corner, then sizes it to each text from
 * there.
 */
#include "widgets/dials/CDialTip.h"

#include <QFontMetrics>
#include <QPalette>

CDialTip::CDialTip(QWidget* dial) : QLabel(dial->parentWidget()) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 60));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    // bottom() is the dial's last pixel row, so the label overlaps that row.
    setGeometry(dial->x(), dial->geometry().bottom(), 0, 0);
    setAlignment(Qt::AlignCenter);
    hide();
}

void CDialTip::setTipText(const QString& text) {
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text) + 2, metrics.height() + 2);
    setText(text);
}
