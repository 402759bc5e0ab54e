#include "addons/common/J5V_Utils.h"

namespace J5V_Utils {

QPixmap extractPixmap(const QPixmap& strip, int index, int count) {
    if (count < 1 || index < 0 || index >= count)
        return QPixmap();
    const int height = strip.height() / count;
    return strip.copy(0, index * height, strip.width(), height);
}

} // namespace J5V_Utils
