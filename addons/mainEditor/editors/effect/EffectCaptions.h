#pragma once

#include <QString>

class QFont;
class QPaintDevice;

// The effect pages' names of parameters and types, shortened word by word from a fixed table of
// abbreviations until they fit the width they are shown in ("Slow-Fast Time of R" as
// "Slow-Fast Time R", "Comp Distortion Delay" as "Comp Dist Delay"), so that a name keeps the
// word that tells it from its neighbours where cutting its end with a trim mark would lose it.
// A name that fits is shown as it is; one that still does not fit after every abbreviation is
// returned shortened as far as the table goes (its label trims the rest).
namespace EffectCaptions {

QString fit(const QString& name, const QFont& font, const QPaintDevice* device, int width);

} // namespace EffectCaptions
