#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The pitch class of a note, C to B.
enum KEY_CODE {
    KEY_C,
    KEY_CS,
    KEY_D,
    KEY_DS,
    KEY_E,
    KEY_F,
    KEY_FS,
    KEY_G,
    KEY_GS,
    KEY_A,
    KEY_AS,
    KEY_B
};

// Where the keys of an on-screen keyboard lie and which key a point hits. x runs along the
// keyboard from the left edge of the lowest note's white key (the white key below it when that
// note is black); y runs down the keys from 0. Sizes are (width, length) of a key.
struct KeyboardLayout {
    int noteNumMin = 0;
    int noteNumMax = 127;
    int octaveWidth = 0;
    QSize whiteKeySize{0, 0};
    QSize blackKeySize{0, 0};
    int velocityMin = 0;
    int velocityMax = 127;

    static bool isBlackKey(int code);
    // C 0, D 1, E 2, F 3, G 4, A 5, B 6; a black key has the number of the white key below it.
    // -1 for anything but a pitch class.
    static int whiteKeyNumber(int code);

    bool inNoteRange(int note) const { return note >= noteNumMin && note <= noteNumMax; }
    // The pitch class of a shown note; -1 outside the note range.
    int keyCode(int note) const;
    // The white-key number of the lowest note; -1 when no note is shown.
    int firstWhiteIndex() const;
    // A black key has its upper rectangle only (lower is made empty); a white key has the part
    // between the black keys (upper) and the full-width part below them (lower). Bounds are
    // inclusive. False, with nothing written, for a note that is not shown.
    bool keyRectangles(int note, QRect& upper, QRect& lower) const;
    // The key under the point, -1 for none.
    int keyFromPos(const QPoint& point) const;
    // The key whose column holds x, one pixel wider to the right, whatever y is: the black
    // keys' columns down to their length, the white keys' below it. -1 for none.
    int keyFromPosWidthArea(const QPoint& point) const;
    // Grows from the top of a key to velocityMax at the black key's last row, not below
    // velocityMin; 0 when the black keys have fewer than two rows.
    int velocity(const QPoint& point) const;
};
