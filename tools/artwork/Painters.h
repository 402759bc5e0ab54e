#pragma once

#include "tools/artwork/ArtworkTable.h"

#include <QImage>

// The painters: one per look, each drawing a whole image of the table's size and grid.
namespace Artwork {

// Draws the row's image. Throws std::invalid_argument for arguments the painter cannot read.
QImage paintImage(const ImageSpec& spec);

namespace Painters {
// Buttons and switches (ButtonPainters.cpp).
QImage onOff(const ImageSpec&);
QImage push(const ImageSpec&);
QImage radio(const ImageSpec&);
QImage mark(const ImageSpec&);
QImage tab(const ImageSpec&);
QImage arrow(const ImageSpec&);
QImage wave(const ImageSpec&);
QImage treeNode(const ImageSpec&);
QImage treeTab(const ImageSpec&);
QImage slide(const ImageSpec&);
QImage slideSwitch(const ImageSpec&);
QImage online(const ImageSpec&);
QImage close(const ImageSpec&);
QImage listArrow(const ImageSpec&);
QImage spin(const ImageSpec&);
QImage spinH(const ImageSpec&);
// Knobs, sliders, meters and lamps (DialPainters.cpp).
QImage dial(const ImageSpec&);
QImage rotary(const ImageSpec&);
QImage fader(const ImageSpec&);
QImage thumb(const ImageSpec&);
QImage scroll(const ImageSpec&);
QImage led(const ImageSpec&);
QImage ledMeter(const ImageSpec&);
QImage needle(const ImageSpec&);
// Pictures of text and bars (TextPainters.cpp).
QImage header(const ImageSpec&);
QImage bar(const ImageSpec&);
QImage listWindow(const ImageSpec&);
QImage libraryMark(const ImageSpec&);
QImage glow(const ImageSpec&);
QImage separator(const ImageSpec&);
QImage text(const ImageSpec&);
QImage textStrip(const ImageSpec&);
QImage valueStrip(const ImageSpec&);
QImage glyphs(const ImageSpec&);
QImage arpTabs(const ImageSpec&);
QImage progress(const ImageSpec&);
QImage alert(const ImageSpec&);
// Icons, cursors and diagram parts (IconPainters.cpp).
QImage folder(const ImageSpec&);
QImage checkBox(const ImageSpec&);
QImage hostIcon(const ImageSpec&);
QImage syncIcon(const ImageSpec&);
QImage setArrow(const ImageSpec&);
QImage cursor(const ImageSpec&);
QImage eqHandle(const ImageSpec&);
QImage wire(const ImageSpec&);
// Backgrounds (PanelScript.cpp).
QImage panel(const ImageSpec&);
} // namespace Painters

} // namespace Artwork
