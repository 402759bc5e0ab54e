/*
 * Resolves the colour names used in table rows and panel commands to colours. Lookups go through
 * one shared hash, which mixes the constants painters use directly with colours that have only a
 * key, so changing a constant changes its keys as well. An unknown name throws and never falls
 * back to a default.
 */
#include "tools/artwork/Palette.h"

#include <QHash>
#include <stdexcept>

namespace Artwork::Palette {

namespace {

const QHash<QString, QColor>& table() {
    // Built on the first call and then shared. Several keys may give one colour: "info", "bulk"
    // and "blue" all follow Info.
    static const QHash<QString, QColor> colours = {
        {"ground", Ground},
        {"lcd", QColor(8, 22, 26)},
        {"panel", Panel},
        {"paneldark", PanelDark},
        {"field", Field},
        {"fieldline", QColor(76, 76, 76)},
        {"partition", Partition},
        {"caption", Caption},
        {"value", Value},
        {"accent", Accent},
        {"info", Info},
        {"flash", Flash},
        {"white", White},
        {"lit", Lit},
        {"unlit", Unlit},
        {"disabled", Disabled},
        {"hostview", QColor(181, 181, 181)},
        {"menubar", QColor(28, 75, 71)},
        {"header", QColor(204, 204, 204)},
        // The effect panel's cells, whose parameter names the design sets in black.
        {"cell", QColor(160, 160, 160)},
        {"rows", QColor(108, 144, 167)},
        {"about", QColor(102, 102, 102)},
        {"lock", QColor(54, 181, 186)},
        {"error", QColor(204, 0, 0)},
        {"errorground", QColor(70, 0, 0)},
        {"errortext", QColor(255, 96, 96)},
        {"sync", QColor(0, 204, 0)},
        {"bulk", Info},
        {"tip", QColor(255, 255, 60)},
        {"eq1", QColor(255, 0, 0)},
        {"eq2", QColor(255, 255, 0)},
        {"eq3", QColor(0, 255, 0)},
        {"eq4", QColor(0, 255, 255)},
        {"eq5", QColor(204, 0, 255)},
        {"aeg", QColor(255, 0, 0)},
        {"peg", QColor(0, 255, 0)},
        {"feg", QColor(234, 113, 0)},
        {"centre", QColor(255, 128, 0)},
        {"step", QColor(255, 153, 0)},
        {"orange", QColor(255, 153, 0)},
        {"green", QColor(0, 204, 0)},
        {"blue", Info},
        {"red", QColor(255, 40, 40)},
        {"keywhite", QColor(236, 236, 232)},
        {"keyblack", QColor(16, 16, 16)},
    };
    return colours;
}

} // namespace

QColor colour(const QString& key) {
    // Both calls to table() return the same hash, which is what makes comparing the iterator with
    // end() valid. Keys match exactly: "lit" is found, "Lit" throws.
    const auto it = table().find(key);
    if (it == table().end()) {
        throw std::invalid_argument("unknown colour key: " + key.toStdString());
    }
    return *it;
}

} // namespace Artwork::Palette
