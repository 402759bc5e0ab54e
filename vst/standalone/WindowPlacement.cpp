/*
 * Sizes the window from the view's rectangle and carries its position through two settings keys.
 * Restoring reads both coordinates, picks a screen and lets placeInside limit the wanted point.
 * The window needs its size before that, as the current size decides both the centring and the
 * limit.
 */
#include "vst/standalone/WindowPlacement.h"

#include "vst/standalone/StandaloneConstants.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace VSTW {

void applyViewSize(QWidget& window, const Steinberg::ViewRect& rect, bool viewCanResize) {
    if (viewCanResize) {
        window.resize(rect.getWidth(), rect.getHeight());
        return;
    }
    window.setFixedSize(rect.getWidth(), rect.getHeight());
    window.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

QPoint placeInside(const QRect& available, const QSize& size, const QPoint& wanted) {
    auto along = [](int wanted, int start, int extent, int length) {
        if (length >= extent)
            return start;
        // The last start that fits is start + extent - length: 1014 in an extent of 1400 from 0
        // starts at 386 at most. The return above keeps that bound from falling below start, which
        // std::clamp does not allow.
        return std::clamp(wanted, start, start + extent - length);
    };
    return QPoint(along(wanted.x(), available.left(), available.width(), size.width()),
                  along(wanted.y(), available.top(), available.height(), size.height()));
}

bool restoreWindowPosition(const QSettings& settings, QWidget& window) {
    bool xRead = false;
    bool yRead = false;
    const int x = settings.value(QLatin1String(kWindowXKey)).toInt(&xRead);
    const int y = settings.value(QLatin1String(kWindowYKey)).toInt(&yRead);
    const bool saved = xRead && yRead;
    QScreen* screen = saved ? QGuiApplication::screenAt(QPoint(x, y)) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen there is no area to stay inside: a saved position is applied as read, and
    // otherwise the window is not moved.
    if (!screen) {
        if (saved)
            window.move(x, y);
        return saved;
    }
    const QRect available = screen->availableGeometry();
    const QPoint wanted =
        saved ? QPoint(x, y)
              : available.topLeft() + QPoint((available.width() - window.width()) / 2,
                                             (available.height() - window.height()) / 2);
    window.move(placeInside(available, window.size(), wanted));
    return saved;
}

void saveWindowPosition(QSettings& settings, const QWidget& window) {
    // Like move(), x() and y() include the window's frame, so a restored window does not shift by
    // its title bar.
    settings.setValue(QLatin1String(kWindowXKey), window.x());
    settings.setValue(QLatin1String(kWindowYKey), window.y());
}

} // namespace VSTW
