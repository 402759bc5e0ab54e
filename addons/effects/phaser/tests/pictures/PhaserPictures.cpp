// Writes each phaser window in each placement as its widget paints it, with COLOR greyed:
// stereo stage "10" mode "2", mono stage "16" mode "3".
#include "addons/effects/phaser/family/PhaserModel.h"
#include "addons/effects/phaser/family/ZlmPhaserEditor.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <memory>

namespace {

template <class Window>
int writePictures(const QString& folder, const char* prefix, int stage, int mode) {
    const std::pair<const char*, ZlmEditor::EAssignBlock> placements[] = {
        {"insertion", ZlmEditor::kVoiceInsertion},
        {"chorus", ZlmEditor::kChorus},
        {"ad-insertion", ZlmEditor::kAdInsertion}};
    int failures = 0;
    for (const auto& [name, block] : placements) {
        Window window(nullptr, nullptr, {}, block);
        window.parameterChanged(phaser::kStage, stage);
        window.parameterChanged(phaser::kMode, mode);
        window.show();
        QApplication::processEvents();
        const QPixmap picture = window.grab();
        const QString out = folder + "/" + prefix + "-" + QLatin1String(name) + ".png";
        if (!picture.save(out) || picture.size() != QSize(312, 166)) {
            std::fprintf(stderr, "%s: not written\n", qPrintable(out));
            ++failures;
        }
    }
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: phaser_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    int failures = writePictures<ZlmPhaserStereoEditor>(folder, "zlmPhaserStereo", 3, 1);
    failures += writePictures<ZlmPhaserMonoEditor>(folder, "zlmPhaserMono", 5, 2);
    return failures == 0 ? 0 : 1;
}
