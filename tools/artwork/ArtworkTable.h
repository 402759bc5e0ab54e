#pragma once

#include <QSize>
#include <QString>
#include <span>

// The table of every image the editor loads by name: where it goes, its size and cell grid, and
// how its cells are drawn. The generator draws each row; the tests load each row back.
namespace Artwork {

// The library or add-on whose resources carry an image. A path that several add-ons load is one
// row compiled into each of them (Qt resources are process-wide, so the pixels must agree).
enum Owner : unsigned {
    Host = 1u << 0, // the editor host: menu bar, start-up picture, the files beside the module
    MainEditor = 1u << 1,
    Sync = 1u << 2,
    ImportStore = 1u << 3,
    About = 1u << 4,
    WahTouch = 1u << 5,
    WahAuto = 1u << 6,
    WahPedal = 1u << 7,
    Comp = 1u << 8,
    ReverbRoom = 1u << 9,
    ReverbHall = 1u << 10,
    PhaserStereo = 1u << 11,
    PhaserMono = 1u << 12,
    Flanger = 1u << 13,
    Eq = 1u << 14,
};
constexpr unsigned Wahs = WahTouch | WahAuto | WahPedal;
constexpr unsigned Reverbs = ReverbRoom | ReverbHall;
constexpr unsigned Phasers = PhaserStereo | PhaserMono;

struct OwnerInfo {
    Owner owner;
    const char* name; // the resource set's name: "<name>.qrc", rcc's --name
};
std::span<const OwnerInfo> owners();

// How the cells of an image are drawn; each look is one painter.
enum class Look {
    Panel,       // background: dark panel; args: drawing commands (PanelScript.h)
    Bar,         // selection highlight of a mixer strip
    Header,      // header bar with its caption
    ListWindow,  // list window of a value popup, tiled
    ListArrow,   // args "up"/"down": upper half normal, lower half while hovered
    Spin,        // 2x3: rows normal/up/down, columns list closed/open
    SpinH,       // 1x3 horizontal spin: rows normal/up/down, right half up
    Dial,        // knob strip; args: arc and origin
    Rotary,      // rotary switch: one frame per position, captions are the positions
    Fader,       // horizontal level fader frames
    Thumb,       // slider thumb; args "h"/"v"/"dis"
    Scroll,      // scroll-bar parts; args "up"/"down"/"capup"/"capdown"/"grip"/"gap"
    OnOff,       // rows off/on with a lamp and a caption
    Push,        // rows normal/pressed: light text on black, dark text on orange
    Radio,       // rows unchecked/checked with a caption
    Mark,        // small square switch: rows off/on; args: glyph
    Tab,         // 2x2: rows off/on, columns not selected/selected
    Arrow,       // routing arrow: halves unchecked/checked; args colour key, "dim"/"bright"
    Wave,        // LFO wave radio; args: wave shape
    TreeNode,    // tree page node: rows unchecked/checked; args "on"/"off" (group selected)
    TreeTab,     // tree tab: rows unchecked/checked
    Slide,       // 2x2 slide-screen button
    SlideSwitch, // slide switch: one frame per position, its lit thumb at that position
    Online,      // 1x4 online lamp bands
    Close,       // circular close button
    Led,         // rows off above on; args: colour key
    LedMeter,    // frames of a growing LED level
    Needle,      // needle meter frames
    Progress,    // transfer bar front: outline, word, "Complete"; inside transparent
    Alert,       // transfer bar error picture
    Cursor,      // drag cursors; args "cross"/"x"/"y"/"updown"/"lr"
    EqHandle,    // EQ handles: two rows per band; args: colour keys
    Wire,        // routing-diagram overlay; args: polylines
    Text,        // text picture; args: colour key
    LibraryMark, // "library open" strip behind texts
    Glow,        // Enter-button glow frame, alpha fading outwards
    Separator,   // library header column separator
    Folder,      // four folder icons
    CheckBox,    // 2x2 favourite check box
    HostIcon,    // host-side on/off icon; args "on"/"off"
    SyncIcon,    // sync direction strip; args "left"/"right"
    SetArrow,    // data-sync row arrow; args "left"/"right"
    ArpTabs,     // arpeggio slot tab strip, one state per slot
    ValueStrip,  // one picture per value, captions are the values
    Glyphs,      // bitmap font strip, captions are the glyphs
    TextStrip,   // one text per row
};

// Contact sheets group images by kind.
enum class Kind { Background, Button, Knob, Slider, Meter, Led, Cursor, Graph, Strip, Icon, Other };
const char* kindName(Kind kind);

struct ImageSpec {
    const char* path; // ":/img/..." resource path, or a file name written beside the module
    unsigned owners;
    Kind kind;
    int width;
    int height;
    int cols;
    int rows;
    Look look;
    const char* captions; // texts, '|' between them
    const char* args;     // painter arguments
};

std::span<const ImageSpec> imageTable();

// A row whose path is not a resource path is written as a file beside the module.
inline bool isFile(const ImageSpec& spec) {
    return spec.path[0] != ':';
}

inline QSize cellSize(const ImageSpec& spec) {
    return QSize(spec.width / spec.cols, spec.height / spec.rows);
}

} // namespace Artwork
