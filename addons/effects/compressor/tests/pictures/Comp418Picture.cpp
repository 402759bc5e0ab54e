// Writes the compressor window in each placement as its widget paints it: the meter source on
// "GR" and both needles off their rest.
#include "addons/effects/compressor/family/Comp418Model.h"
#include "addons/effects/compressor/family/ZlmComp418Editor.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: comp418_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const std::pair<const char*, ZlmEditor::EAssignBlock> placements[] = {
        {"insertion", ZlmEditor::kVoiceInsertion},
        {"ad-insertion", ZlmEditor::kAdInsertion},
        {"master", ZlmEditor::kMaster}};
    int failures = 0;
    for (const auto& [name, block] : placements) {
        ZlmComp418Editor window(nullptr, nullptr, {}, block);
        window.parameterChanged(comp418::kMeter, 1);
        window.meterChanged(0x1408); // levels 8 and 20
        window.show();
        QApplication::processEvents();
        const QPixmap picture = window.grab();
        const QString out = folder + QStringLiteral("/zlmComp418-") + QLatin1String(name) + ".png";
        if (!picture.save(out) || picture.size() != QSize(312, 166)) {
            std::fprintf(stderr, "%s: not written\n", qPrintable(out));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
