#pragma once

#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/tests/support/TestAddOnControl.h"
#include "genericeditor/tests/support/TestAddOnFiles.h"

#include <QFile>

#include <QColor>
#include <QImage>
#include <QRect>

// What the host pictures show and how they are checked: two test add-ons' editor windows of
// known places and colours, and whole-pixel checks of a capture at any scale.
namespace host_pictures {

struct Shown {
    QRect geometry; // in the host view, logical pixels
    QColor colour;
};

// Every device pixel of the logical pixel at p has the colour.
inline bool pixelIs(const QImage& shot, qreal scale, QPoint p, QColor colour) {
    const int s = qRound(scale);
    for (int dy = 0; dy < s; ++dy)
        for (int dx = 0; dx < s; ++dx) {
            const QPoint d(p.x() * s + dx, p.y() * s + dy);
            if (!shot.rect().contains(d) || shot.pixelColor(d).rgb() != colour.rgb())
                return false;
        }
    return true;
}

// A window shows whole: its white frame at all four corners, its fill just inside.
inline bool showsWindow(const QImage& shot, qreal scale, const Shown& w) {
    const QRect r = w.geometry;
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        if (!pixelIs(shot, scale, corner, Qt::white))
            return false;
    return pixelIs(shot, scale, r.bottomLeft() + QPoint(1, -1), w.colour) &&
           pixelIs(shot, scale, r.center(), w.colour);
}

inline const Shown shown[] = {{QRect(40, 40, 320, 220), QColor(40, 90, 140)},
                              {QRect(420, 150, 300, 200), QColor(150, 70, 40)}};

// An install root with the two test add-ons, a.so and b.so, named by KORAL_RACK_QX_ROOT.
inline void installTwoTestAddOns(const QString& root) {
    for (const char* name : {"a.so", "b.so"})
        host_test::installTestAddOn(root, QLatin1String(name));
    qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root));
}

// Each of the host's two test add-ons offers one editor, opened by default, of the size and
// colour above.
inline void offerTwoEditors(CompIMPInitialise_vst_rack_qx& host) {
    const char* paths[] = {"&File[/]Open Editor A", "&Windows[/]Editor B"};
    for (int i = 0; i < 2; ++i) {
        auto* control = static_cast<TestAddOnControl*>(
            host.modules()->at(i)->plugIn->GP_queryInterface(kTestAddOnControlId));
        TestEditorSpec spec;
        spec.guid = QUuid::createUuid();
        spec.menuPath = QLatin1String(paths[i]);
        spec.flags = kGPOpenByDefault;
        spec.size = shown[i].geometry.size();
        spec.colour = shown[i].colour;
        control->setEditors({spec});
    }
}

} // namespace host_pictures
