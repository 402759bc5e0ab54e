#include "vst/standalone/WindowPlacement.h"

#include "vst/standalone/StandaloneConstants.h"

#include <QSettings>
#include <QWidget>

namespace VSTW {

void applyViewSize(QWidget& window, const Steinberg::ViewRect& rect, bool viewCanResize) {
    if (viewCanResize) {
        window.resize(rect.getWidth(), rect.getHeight());
        return;
    }
    window.setFixedSize(rect.getWidth(), rect.getHeight());
    window.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

bool restoreWindowPosition(const QSettings& settings, QWidget& window) {
    bool xRead = false;
    bool yRead = false;
    const int x = settings.value(QLatin1String(kWindowXKey)).toInt(&xRead);
    const int y = settings.value(QLatin1String(kWindowYKey)).toInt(&yRead);
    if (!xRead || !yRead)
        return false;
    window.move(x, y);
    return true;
}

void saveWindowPosition(QSettings& settings, const QWidget& window) {
    settings.setValue(QLatin1String(kWindowXKey), window.x());
    settings.setValue(QLatin1String(kWindowYKey), window.y());
}

} // namespace VSTW
