// Writes a picture of the tests' effect window as the widget paints it: the layout's controls
// at set values and both meters lit, grabbed from a real X window under Xvfb (or from the
// offscreen platform).
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/tests/testeffect/TestEffectEditor.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: effect_window_picture <png>\n");
        return 2;
    }
    TestEffectEditor window(nullptr, nullptr, {}, ZlmEditor::kMaster);
    window.guiEditor()->SetEffectParameter(test_effect::kDrive, 0.75f);
    window.guiEditor()->SetEffectParameter(test_effect::kLevel, 0.3f);
    window.guiEditor()->SetEffectParameter(test_effect::kMode, 0.75f);
    window.meterChanged(0x6A30);
    window.show();
    QApplication::processEvents();
    const QPixmap picture = window.grab();
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(QFileInfo(out).absolutePath());
    return picture.save(out) && picture.size() == window.size() ? 0 : 1;
}
