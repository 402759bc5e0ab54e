#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

// Backgrounds are drawn from a short script in their table row: commands separated by ';',
// words by spaces. The commands place what transparent widgets expect under them (keyboards,
// graph frames and scales, diagram blocks, tab faces); the captions come from the caption table
// (CaptionTable.h) and are drawn over them.
//
//   fill <colour>                        ground colour (default: the window ground)
//   frame x y w h                        panel box
//   field x y w h                        plain black field under a control
//   plate x y w h <colour>               plate of a colour under a label (dark text)
//   keys x y lo hi octave ww wh bw bh    piano keys: notes lo..hi, octave width, key sizes
//   eq x y w h min max [r v...]          EQ plot scale: gain lines from min to max dB;
//                                        frequency lines where the curve puts the values v
//                                        with its ratio r in tenths, else at even tenths
//   graph x y w h [colour [x0 dx [y0 dy]]] graph frame with a dotted grid (lines from x0 and y0
//                                        at steps dx and dy, else at quarters)
//   dots x y cols rows pitch             dot grid of the reverb envelope display
//   rows x y w h n pitch                 n strip rows of a mixer
//   tabs x y w h n                       row of n tab faces
//   vu x y w h                           needle meter scale
//   box x y w h [colour]                 block of a routing diagram
//   rack x y w h                         the instrument's front panel (a picture, no outline)
//   line x1 y1 x2 y2 [colour]            straight line
//   repeat n dx dy <command>             the command n times, moved by (dx, dy) each time
namespace Artwork {

// Paints the script onto the image; throws std::invalid_argument for a command it cannot read.
void runPanelScript(QImage& image, const QString& script);

// A box the script draws with an edge a musician reads as its border: a frame, a field, a
// graph or EQ plot, a diagram block, a plate (which has no line, only its light face), a
// straight line (its area and edge are the line itself), or one band of a mixer's or a table's
// rows (its area the band, its edge the darker line along its bottom).
struct PanelOutline {
    enum Kind { Frame, Field, Graph, Box, Plate, Line, Band };
    Kind kind;
    QRect area; // what the command names: the box a widget that fills it covers
    QRect edge; // where its border line lies, as the pen strokes it (for a plate, its face)
    // A straight line in the partition colour: it divides a pane and joins nothing, so a
    // connector ending on it ends in the open.
    bool divider = false;
};

// The outlines the script draws, in its order; throws as runPanelScript does.
std::vector<PanelOutline> panelOutlines(const QString& script);

} // namespace Artwork
