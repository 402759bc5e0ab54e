#pragma once

#include <QColor>
#include <QString>

// The editor's colours by name. Table rows and panel commands name colours by these keys, so one
// table holds every colour the artwork uses.
namespace Artwork::Palette {

// The colour of a key; an unknown key is a fault of the table and stops the generator.
QColor colour(const QString& key);

// The colours the painters use directly.
inline const QColor Ground(24, 24, 26);       // window ground under the panels
inline const QColor Panel(51, 51, 51);        // edit frame and panels
inline const QColor PanelDark(34, 34, 34);    // label and field grounds
inline const QColor Field(0, 0, 0);           // plain fields under controls
inline const QColor Partition(120, 120, 120); // frames and partitions
inline const QColor Caption(160, 160, 160);   // captions and list text, 4.8:1 on the panel
inline const QColor Value(204, 102, 0);       // values
inline const QColor Accent(255, 102, 0);      // pressed and selected
inline const QColor Info(3, 148, 208);        // information and focus
inline const QColor Flash(51, 254, 255);      // flash frames and popup labels
inline const QColor White(255, 255, 255);
inline const QColor Lit(0, 255, 255);  // lamps and LEDs that are on
inline const QColor Unlit(40, 60, 64); // lamps and LEDs that are off
inline const QColor Disabled(102, 102, 102);

} // namespace Artwork::Palette
