// Writes the room and the hall reverb windows as their widgets paint them: the room with its
// display naming the reverb time a drag has just changed, the hall with its type name and a
// longer decay.
#include "addons/effects/reverb/family/ReverbModel.h"
#include "addons/effects/reverb/family/YZLM_ReverbEditor.h"
#include "addons/effects/reverb/family/ZlmReverbEditor.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimerEvent>

#include <cstdio>
#include <memory>

namespace {

void tick(ZlmEditor& window) {
    QTimerEvent event(window.tickTimerId());
    QCoreApplication::sendEvent(&window, &event);
}

bool save(ZlmReverbEditor& window, const QString& out) {
    window.show();
    tick(window);
    QApplication::processEvents();
    const QPixmap picture = window.grab();
    return picture.save(out) && picture.size() == QSize(312, 166);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: reverb_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    int failures = 0;
    {
        ZlmReverbRoomEditor room(nullptr, nullptr, {}, ZlmEditor::kReverb);
        room.parameterChanged(reverb::kInitialDelay, 20);
        room.parameterChanged(reverb::kReverbTime, 40);
        // As a drag on the reverb time does: the layout hears the user's value.
        room.layout()->ListenToValueChanged(
            reverb::kReverbTime, room.storage()->ZKitToNormalized(reverb::kReverbTime, 40));
        const QString out = folder + QStringLiteral("/zlmReverbRoom-reverb.png");
        if (!save(room, out)) {
            std::fprintf(stderr, "%s: not written\n", qPrintable(out));
            ++failures;
        }
    }
    {
        ZlmReverbHallEditor hall(nullptr, nullptr, {}, ZlmEditor::kReverb);
        hall.parameterChanged(reverb::kDecay, 60);
        const QString out = folder + QStringLiteral("/zlmReverbHall-reverb.png");
        if (!save(hall, out)) {
            std::fprintf(stderr, "%s: not written\n", qPrintable(out));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
