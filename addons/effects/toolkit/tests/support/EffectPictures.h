#pragma once

#include "addons/effects/toolkit/qt/ZlmEditor.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>

namespace effect_test {

using EffectPlacement = std::pair<const char*, ZlmEditor::EAssignBlock>;

// Writes the effect window in each placement, as its widget paints it after setUp, to
// <folder>/<prefix>-<placement>.png; answers the number of pictures not written.
template <class Window>
int writeEffectPictures(const QString& folder, const char* prefix,
                        std::initializer_list<EffectPlacement> placements,
                        const std::function<void(Window&)>& setUp) {
    int failures = 0;
    for (const auto& [name, block] : placements) {
        Window window(nullptr, nullptr, {}, block);
        setUp(window);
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

// The picture program's main: the folder from the command line, the product fonts, then write
// (which answers the pictures not written).
inline int runEffectPictures(int argc, char** argv,
                             const std::function<int(const QString& folder)>& write) {
    QApplication app(argc, argv);
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    return write(folder) == 0 ? 0 : 1;
}

} // namespace effect_test
