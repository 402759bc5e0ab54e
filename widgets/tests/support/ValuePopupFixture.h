#pragma once

#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivatePopup.h"
#include "widgets/popups/CVPopupPrivateSpin.h"
#include "widgets/tests/support/DeviceFormFixture.h"
#include "widgets/tests/support/Pictures.h"

#include <QStringList>
#include <QTest>
#include <QTimer>

// Value popups laid out as the editor's large popups: the name in a 107 x 11 select rectangle,
// the spin part beside it, a list window of 13 rows with the large arrows and an optional
// category column of 38 pixels on the left.
class ValuePopupFixture : public DeviceFormFixture {
protected:
    static constexpr int kRowHeight = 11;

    CVPopup& popup(const QString& address, bool categories = false) {
        auto& p = add<CVPopup>(address, QRect(60, 150, 126, 17));
        p.setProperty("selectRect", QRect(0, 3, 107, kRowHeight));
        p.setProperty("spinRect", QRect(109, 0, 17, 17));
        p.setProperty("popupGeometry", QRect(-44, -88, 172, 195));
        p.setProperty("itemUpImage", pictures::artwork(":/img/common/kolq_pdm_arw_up_l.png"));
        p.setProperty("itemDownImage", pictures::artwork(":/img/common/kolq_pdm_arw_dow_l.png"));
        p.setProperty("spinImage", pictures::artwork(":/img/common/kolq_nsw_incdec.png"));
        p.setProperty("textOffset", QPoint(3, 0));
        p.setProperty("foregroundColor", QColor(204, 102, 0));
        p.setProperty("popupBackgroundColor", QColor(0, 0, 0));
        p.setProperty("popupForegroundColor", QColor(153, 153, 153));
        p.setProperty("oddLineColor", QColor(31, 31, 31));
        p.setProperty("evenLineColor", QColor(58, 58, 58));
        p.setProperty("selectForegroundColor", QColor(255, 255, 255));
        p.setProperty("selectBackgroundColor", QColor(255, 102, 0));
        p.setProperty("focusForegroundColor", QColor(255, 255, 255));
        p.setProperty("focusBackgroundColor", QColor(3, 148, 208));
        if (categories) {
            p.setProperty("categorySplit", QStringLiteral(":"));
            p.setProperty("categoryWidth", 38);
            p.setProperty("categoryHSpacer", 2);
            p.setProperty("categorizeWidth", 3);
            p.setProperty("partitionColor", QColor(120, 120, 120));
            p.setProperty("categorizeColor", QColor(255, 102, 0));
        }
        return p;
    }
    // Labels "Item 0" to "Item n-1".
    static QString items(int n) {
        QStringList names;
        for (int i = 0; i < n; ++i)
            names.append(QStringLiteral("Item %1").arg(i));
        return names.join(QLatin1Char(';'));
    }
    static CVPopupPrivatePopup_vst_rack_qx& open(CVPopup& p) {
        QTest::mouseClick(&p, Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
        return *p.listWindow();
    }
    static QTimer& timer(QObject& owner, const char* name) {
        return *owner.findChild<QTimer*>(QLatin1String(name));
    }
    static void fire(QTimer& t) { QMetaObject::invokeMethod(&t, "timeout"); }
    // A move onto the area; the pointer comes from a corner, so that a pointer already over the
    // area (left there by an earlier test) moves too.
    static void hover(QWidget& w, const QRect& area) {
        QTest::mouseMove(&w, QPoint(0, 0));
        QTest::mouseMove(&w, area.center());
    }
};
