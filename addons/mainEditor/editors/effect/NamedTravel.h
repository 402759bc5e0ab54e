#pragma once

#include <QString>

#include <functional>

namespace effect_grid {

// The highest value from maximum down to minimum whose text is not its own decimal number: the
// end of the values a parameter's table of names reaches, where the table ends before the range
// (the values past a table's end show their number). maximum when no value has a name, so that
// a parameter shown by number keeps the whole range on its dial.
int namedTop(int minimum, int maximum, const std::function<QString(int)>& textOf);

} // namespace effect_grid
