// Writes one picture per wah and placement as the widget paints it, in a state that shows the
// wah's rules: Top below Bottom (the Top slider and its label in their disabled look, the
// label beside its knob) and the LED lit at the instrument's level 5.
#include "addons/effects/wah/family/YZLM_WahEditor.h"
#include "addons/effects/wah/family/ZlmWahEditor.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <memory>

namespace {

template <class Widget> std::unique_ptr<ZlmWahEditor> make(ZlmEditor::EAssignBlock block) {
    return std::make_unique<Widget>(nullptr, nullptr, Qt::WindowFlags{}, block);
}

struct Picture {
    const char* name;
    std::unique_ptr<ZlmWahEditor> (*make)(ZlmEditor::EAssignBlock);
    ZlmEditor::EAssignBlock block;
};

const Picture kPictures[] = {
    {"zlmWahTouch-insertion", make<ZlmWahTouchEditor>, ZlmEditor::kVoiceInsertion},
    {"zlmWahTouch-ad-insertion", make<ZlmWahTouchEditor>, ZlmEditor::kAdInsertion},
    {"zlmWahAuto-insertion", make<ZlmWahAutoEditor>, ZlmEditor::kVoiceInsertion},
    {"zlmWahAuto-ad-insertion", make<ZlmWahAutoEditor>, ZlmEditor::kAdInsertion},
    {"zlmWahPedal-insertion", make<ZlmWahPedalEditor>, ZlmEditor::kVoiceInsertion},
    {"zlmWahPedal-ad-insertion", make<ZlmWahPedalEditor>, ZlmEditor::kAdInsertion},
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: wah_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    int failures = 0;
    for (const Picture& p : kPictures) {
        std::unique_ptr<ZlmWahEditor> window = p.make(p.block);
        const WahModel& model = window->layout()->model();
        // The instrument's values as they arrive: Bottom 100, Top 40.
        window->parameterChanged(window->storage()->HPXIndexToJ5VIndex(model.bottomTag), 100);
        window->parameterChanged(window->storage()->HPXIndexToJ5VIndex(model.topTag), 40);
        window->meterChanged(5);
        window->show();
        QApplication::processEvents();
        const QPixmap picture = window->grab();
        const QString out = folder + QLatin1Char('/') + QLatin1String(p.name) + ".png";
        if (!picture.save(out) || picture.size() != QSize(312, 166)) {
            std::fprintf(stderr, "%s: not written\n", qPrintable(out));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
