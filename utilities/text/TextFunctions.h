#pragma once

#include <QFont>
#include <QString>
#include <Qt>

class QPaintDevice;

namespace NS_Utilities_vst_rack_qx {

// The text shortened to width pixels, measured with the font on the device (the screen for
// null): a text that fits comes back unchanged. Otherwise characters leave one at a time, and
// the ellipsis takes their place, until the rest fits with it: from the middle when the
// horizontal alignment is exactly centred, from the start (ellipsis in front) when it is
// exactly left, from the end (ellipsis behind) for any other alignment. A text that cannot fit
// ends as the ellipsis alone.
QString trimText(QPaintDevice* device, const QFont& font, const QString& text, int width,
                 const QString& ellipsis, Qt::Alignment alignment);

// trimText for a control that shows one text at a time: it keeps the last text with what it
// was measured with, and a control that sets the same text again (every value change and
// relabelling that leaves its entry as it was does) gets the earlier result without measuring
// it character by character anew. One text only: what it keeps is what the control shows.
class TrimmedText {
public:
    const QString& trim(const QPaintDevice* device, const QFont& font, const QString& text,
                        int width, const QString& ellipsis, Qt::Alignment alignment);

private:
    const QPaintDevice* lastDevice = nullptr;
    int lastDpi = 0;
    QFont lastFont;
    QString lastText;
    int lastWidth = 0;
    QString lastEllipsis;
    Qt::Alignment lastAlignment;
    QString result;
    bool valid = false;
};

} // namespace NS_Utilities_vst_rack_qx
