/*
 * Computes where each key lies and, from the same rectangles, which key a point hits. Both hit
 * tests go through firstHit, which finds the octave from x and tries its twelve notes against
 * keyRectangles. Coordinates start at the left edge of noteNumMin's white key position, and -1
 * stands for no key.
 */
#include "widgets/keyboards/KeyboardLayout.h"

#include <cmath>

namespace {

// How far the black keys on either side cut into a white key's upper part: C and F have a
// black key on their right only, E and B on their left only.
struct Notches {
    bool left;
    bool right;
};

constexpr Notches notchesOf(int code) {
    switch (code) {
    case KEY_C:
    case KEY_F:
        return {false, true};
    case KEY_E:
    case KEY_B:
        return {true, false};
    default:
        return {true, true};
    }
}

// QRect built from two points includes both, so right and bottom are the last pixels covered.
QRect inclusive(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool inColumn(const QRect& rect, int x) {
    // One column past the right edge counts too. Where two keys share a column the lower note
    // wins, as firstHit tries notes upwards.
    return x >= rect.left() && x <= rect.right() + 1;
}

} // namespace

bool KeyboardLayout::isBlackKey(int code) {
    return code == KEY_CS || code == KEY_DS || code == KEY_FS || code == KEY_GS || code == KEY_AS;
}

int KeyboardLayout::whiteKeyNumber(int code) {
    if (code < KEY_C || code > KEY_B)
        return -1;
    // A black key takes the number of the white key on its left: F sharp, code 6, gives 7 / 2 = 3,
    // the same as F. From F on, 1 is added because no black key lies between E and F.
    return code >= KEY_F ? (code + 1) / 2 : code / 2;
}

int KeyboardLayout::keyCode(int note) const {
    return inNoteRange(note) && note >= 0 ? note % 12 : -1;
}

int KeyboardLayout::firstWhiteIndex() const {
    if (noteNumMax < noteNumMin || noteNumMin < 0)
        return -1;
    return whiteKeyNumber(noteNumMin % 12);
}

bool KeyboardLayout::keyRectangles(int note, QRect& upper, QRect& lower) const {
    const int code = keyCode(note);
    if (code < 0)
        return false;
    const int white = whiteKeySize.width();
    const int half = blackKeySize.width() / 2;
    // Shifts the octave so that the first key starts at 0. With a lowest note of 21, white keys 10
    // wide and octaves of 70, note 24 gets 70 - 5 * 10 = 20, after A at 0 and B at 10.
    const int base = (note / 12 - noteNumMin / 12) * octaveWidth - firstWhiteIndex() * white;
    const int left = base + whiteKeyNumber(code) * white;
    const int blackBottom = blackKeySize.height() - 1;
    if (isBlackKey(code)) {
        const int start = left + white - (note == noteNumMin ? 0 : half);
        upper = inclusive(start, 0, start + blackKeySize.width() - 1, blackBottom);
        lower = QRect();
        return true;
    }
    const Notches notches = notchesOf(code);
    // The outermost keys keep their full width on the side where no neighbour is shown. With black
    // keys 6 wide, a D at 10 to 19 has an upper part from 12 to 17.
    const int leftNotch = notches.left && note != noteNumMin ? half - 1 : 0;
    const bool lastKey = note == noteNumMax && note != noteNumMin;
    const int rightNotch = notches.right && !lastKey ? half - 1 : 0;
    upper = inclusive(left + leftNotch, 0, left + white - 1 - rightNotch, blackBottom);
    lower = inclusive(left, blackKeySize.height(), left + white - 1, whiteKeySize.height() - 1);
    return true;
}

namespace {

// The notes of the octave that holds x, in the order the hit tests try them.
template <class Hit> int firstHit(const KeyboardLayout& keys, int x, Hit hit) {
    const int white = keys.whiteKeySize.width();
    if (white <= 0)
        return -1;
    // Continuing that example, x = 25 gives (2 + 5) / 7 + 1 = 2, so the search starts at note 24.
    // This counts seven white keys to an octave, so octaveWidth must be seven white widths for it
    // to agree with keyRectangles.
    const int octave = ((x / white + keys.firstWhiteIndex()) / 7 + keys.noteNumMin / 12) * 12;
    for (int note = octave; note < octave + 12; ++note) {
        QRect upper;
        QRect lower;
        if (keys.keyRectangles(note, upper, lower) && hit(note, upper, lower))
            return note;
    }
    return -1;
}

} // namespace

int KeyboardLayout::keyFromPos(const QPoint& point) const {
    return firstHit(*this, point.x(), [&](int note, const QRect& upper, const QRect& lower) {
        return upper.contains(point) ||
               (!isBlackKey(note % 12) && !lower.isEmpty() && lower.contains(point));
    });
}

int KeyboardLayout::keyFromPosWidthArea(const QPoint& point) const {
    if (blackKeySize.height() <= 0)
        return -1;
    // Only the choice between upper and lower parts depends on y, so points above or below the
    // keyboard still find a key. Black keys can be hit in the upper rows alone.
    const bool blackRows = point.y() <= blackKeySize.height();
    return firstHit(*this, point.x(), [&](int note, const QRect& upper, const QRect& lower) {
        if (blackRows)
            return inColumn(upper, point.x());
        return !isBlackKey(note % 12) && inColumn(lower, point.x());
    });
}

int KeyboardLayout::velocity(const QPoint& point) const {
    // A single row would divide by zero: it plays as softly as no rows at all.
    if (blackKeySize.height() <= 1)
        return 0;
    // The scale spans the black key's height, so lower points play at the maximum. With a height
    // of 51 and a maximum of 100, each row adds 2: y = 20 gives 40, y = 60 is cut from 120 to 100,
    // and a negative y gives velocityMin.
    const double perRow = static_cast<double>(velocityMax) / (blackKeySize.height() - 1);
    const int v = static_cast<int>(std::trunc(point.y() * perRow));
    if (v > velocityMax)
        return velocityMax;
    return v < velocityMin ? velocityMin : v;
}
