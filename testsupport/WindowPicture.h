#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <cstdio>

// Pictures of real windows for a person to look at.
namespace window_picture {

// The window as the window system shows it; on a platform that cannot grab (offscreen), its
// backing store.
inline QImage capture(QWidget& window) {
    QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    if (shot.isNull())
        shot = window.grab().toImage();
    return shot.convertToFormat(QImage::Format_ARGB32);
}

// Writes the picture, making its folder; false, with a message, when it cannot.
inline bool write(const QImage& picture, const char* path) {
    const QString file = QString::fromLocal8Bit(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (picture.save(file))
        return true;
    std::fprintf(stderr, "cannot write %s\n", path);
    return false;
}

} // namespace window_picture
