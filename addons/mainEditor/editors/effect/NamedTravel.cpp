/*
 * Finds where a parameter's names end by scanning down from maximum: with a range of 0 to 127 and
 * names up to 9, it returns 9.
 */
#include "addons/mainEditor/editors/effect/NamedTravel.h"

namespace effect_grid {

int namedTop(int minimum, int maximum, const std::function<QString(int)>& textOf) {
    for (int value = maximum; value >= minimum; --value)
        if (textOf(value) != QString::number(value))
            return value;
    return maximum;
}

} // namespace effect_grid
