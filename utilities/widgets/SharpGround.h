#pragma once

class QWidget;

namespace NS_Utilities_vst_rack_qx {

// A widget whose ground is a picture in its palette (the textured brush of its background role,
// filled with autoFillBackground) shows that picture pixel for pixel at every scale: Qt fills a
// textured ground smoothly scaled at a device pixel ratio of 2, which blurs the captions and
// lines drawn into the picture. The picture is drawn over that fill, tile by tile, as pictures
// are drawn (doubled pixels at scale 2), before the widget's own painting; the palette stays
// what it is, so whoever reads the widget's ground reads the same picture. Once per widget.
void keepGroundPictureSharp(QWidget* widget);

} // namespace NS_Utilities_vst_rack_qx
