/*
 * Turns one table row into its image by choosing a painter from the row's look. The row is passed
 * on whole, and the painter's result is returned unchanged, so size, grid, captions and arguments
 * are the painter's concern alone. Nothing is kept between calls. An exception from a painter
 * passes straight through to the caller.
 */
#include "tools/artwork/Painters.h"

namespace Artwork {

QImage paintImage(const ImageSpec& spec) {
    using namespace Painters;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a look added without a painter here.
    switch (spec.look) {
    case Look::Panel:
        return panel(spec);
    case Look::Bar:
        return bar(spec);
    case Look::Header:
        return header(spec);
    case Look::ListWindow:
        return listWindow(spec);
    case Look::ListArrow:
        return listArrow(spec);
    case Look::Spin:
        return spin(spec);
    case Look::SpinH:
        return spinH(spec);
    case Look::Dial:
        return dial(spec);
    case Look::Rotary:
        return rotary(spec);
    case Look::Fader:
        return fader(spec);
    case Look::Thumb:
        return thumb(spec);
    case Look::Scroll:
        return scroll(spec);
    case Look::OnOff:
        return onOff(spec);
    case Look::Push:
        return push(spec);
    case Look::Radio:
        return radio(spec);
    case Look::Mark:
        return mark(spec);
    case Look::Tab:
        return tab(spec);
    case Look::Arrow:
        return arrow(spec);
    case Look::Wave:
        return wave(spec);
    case Look::TreeNode:
        return treeNode(spec);
    case Look::TreeTab:
        return treeTab(spec);
    case Look::Slide:
        return slide(spec);
    case Look::SlideSwitch:
        return slideSwitch(spec);
    case Look::Online:
        return online(spec);
    case Look::Close:
        return close(spec);
    case Look::Led:
        return led(spec);
    case Look::LedMeter:
        return ledMeter(spec);
    case Look::Needle:
        return needle(spec);
    case Look::Progress:
        return progress(spec);
    case Look::Alert:
        return alert(spec);
    case Look::Cursor:
        return cursor(spec);
    case Look::EqHandle:
        return eqHandle(spec);
    // Wire shows how errors travel: a point such as "3,x" makes wire throw std::invalid_argument,
    // and no image is returned.
    case Look::Wire:
        return wire(spec);
    case Look::Text:
        return text(spec);
    case Look::LibraryMark:
        return libraryMark(spec);
    case Look::Glow:
        return glow(spec);
    case Look::Separator:
        return separator(spec);
    case Look::Folder:
        return folder(spec);
    case Look::CheckBox:
        return checkBox(spec);
    case Look::HostIcon:
        return hostIcon(spec);
    case Look::SyncIcon:
        return syncIcon(spec);
    case Look::SetArrow:
        return setArrow(spec);
    case Look::ArpTabs:
        return arpTabs(spec);
    case Look::ValueStrip:
        return valueStrip(spec);
    case Look::Glyphs:
        return glyphs(spec);
    case Look::TextStrip:
        return textStrip(spec);
    }
    // Reached only when the look matches no case above. The result is a null image, which a caller
    // can tell from a painted one with isNull().
    return QImage();
}

} // namespace Artwork
