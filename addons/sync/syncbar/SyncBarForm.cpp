/*
 * Creates the bar's two labels as its children, so the bar deletes them; SyncBar's constructor
 * calls setupUi first because everything after it uses them.
 */
#include "addons/sync/syncbar/SyncBarForm.h"

#include "widgets/frames/CExpress.h"
#include "widgets/text/CLabelDisplay.h"

#include <QMetaObject>
#include <QWidget>

namespace Ui {

void syncBar::setupUi(QWidget* bar) {
    if (bar->objectName().isEmpty())
        bar->setObjectName(QStringLiteral("syncBar"));
    bar->resize(571, 35);
    QFont font(QStringLiteral("KORAL QX font 8"));
    font.setPointSize(6);
    bar->setFont(font);
    bar->setContextMenuPolicy(Qt::NoContextMenu);

    lblFront = new CExpress(bar);
    lblFront->setObjectName(QStringLiteral("lblFront"));
    lblFront->setGeometry(QRect(0, 0, 571, 35));

    lblText = new CLabelDisplay(bar, "lblText");
    lblText->setObjectName(QStringLiteral("lblText"));
    // Rows 10 to 24 of 35 leave ten free above and below, centring the caption.
    lblText->setGeometry(QRect(0, 10, 571, 15));
    QFont caption(QStringLiteral("KORAL QX font 10"));
    caption.setPointSize(8);
    lblText->setFont(caption);

    retranslateUi(bar);
    QMetaObject::connectSlotsByName(bar);
}

void syncBar::retranslateUi(QWidget*) {
    // Runs only once lblText exists; a later call would wipe the caption being shown.
    lblText->setText(QString());
}

} // namespace Ui
