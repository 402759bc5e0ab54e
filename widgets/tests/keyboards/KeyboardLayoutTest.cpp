// Where the keys of the keyboard panel's 88 keys lie (notes 21 to 108, white keys 13 x 55,
// black keys 10 x 32, 91 pixels an octave), which key a point hits and how loud it plays.
#include "widgets/keyboards/KeyboardLayout.h"

#include <gtest/gtest.h>

namespace {

KeyboardLayout panelKeys() {
    KeyboardLayout keys;
    keys.noteNumMin = 21;
    keys.noteNumMax = 108;
    keys.octaveWidth = 91;
    keys.whiteKeySize = QSize(13, 55);
    keys.blackKeySize = QSize(10, 32);
    return keys;
}

QRect inclusive(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

struct KeyCase {
    int note;
    QRect upper;
    QRect lower;
};

TEST(KeyboardLayout, KeysOfThePanelLieWhereThePictureDrawsThem) {
    const KeyboardLayout keys = panelKeys();
    const KeyCase cases[] = {
        // A0, the lowest key: no notch on its left.
        {21, inclusive(0, 0, 8, 31), inclusive(0, 32, 12, 54)},
        // A#0: the lowest black key is not shifted by half its width.
        {22, inclusive(8, 0, 17, 31), QRect()},
        // B0, C1: E and B have a notch on the left only, C and F on the right only.
        {23, inclusive(17, 0, 25, 31), inclusive(13, 32, 25, 54)},
        {24, inclusive(26, 0, 34, 31), inclusive(26, 32, 38, 54)},
        {25, inclusive(34, 0, 43, 31), QRect()},
        {26, inclusive(43, 0, 47, 31), inclusive(39, 32, 51, 54)},
        // The next octave starts 91 pixels on.
        {36, inclusive(117, 0, 125, 31), inclusive(117, 32, 129, 54)},
        // C8, the highest key: no notch on its right.
        {108, inclusive(663, 0, 675, 31), inclusive(663, 32, 675, 54)},
    };
    for (const KeyCase& c : cases) {
        QRect upper;
        QRect lower;
        ASSERT_TRUE(keys.keyRectangles(c.note, upper, lower)) << c.note;
        EXPECT_EQ(upper, c.upper) << c.note;
        EXPECT_EQ(lower, c.lower) << c.note;
    }
    QRect upper;
    QRect lower;
    EXPECT_FALSE(keys.keyRectangles(20, upper, lower));
    EXPECT_FALSE(keys.keyRectangles(109, upper, lower));
}

TEST(KeyboardLayout, APointHitsTheKeyUnderIt) {
    const KeyboardLayout keys = panelKeys();
    struct Hit {
        QPoint point;
        int note;
        int widthArea;
    };
    const Hit hits[] = {
        {{10, 40}, 21, 21}, // A0 below the black keys
        {{10, 20}, 22, 22}, // A#0
        {{0, 0}, 21, 21},   // the first pixel
        {{12, 54}, 21, 21}, // A0's last pixel
        {{13, 54}, 23, 21}, // B0: the column test reaches one pixel beyond A0
        {{675, 54}, 108, 108}, {{676, 40}, -1, 108}, // right of the keyboard
        {{10, 55}, -1, 21},                          // below the keys: only the column counts
        {{10, -20}, -1, 22},                         // above them
        {{10, 32}, 21, 22}, // the row after the black key's last is still its column
    };
    for (const Hit& h : hits) {
        EXPECT_EQ(keys.keyFromPos(h.point), h.note) << h.point.x() << "," << h.point.y();
        EXPECT_EQ(keys.keyFromPosWidthArea(h.point), h.widthArea)
            << h.point.x() << "," << h.point.y();
    }
    KeyboardLayout noBlack = keys;
    noBlack.blackKeySize = QSize(10, 0);
    EXPECT_EQ(noBlack.keyFromPosWidthArea(QPoint(10, 40)), -1);
    KeyboardLayout noWhite = keys;
    noWhite.whiteKeySize = QSize(0, 55);
    EXPECT_EQ(noWhite.keyFromPos(QPoint(10, 40)), -1);
}

TEST(KeyboardLayout, VelocityGrowsDownTheBlackKeyLength) {
    KeyboardLayout keys = panelKeys();
    EXPECT_EQ(keys.velocity(QPoint(0, 0)), 0);
    EXPECT_EQ(keys.velocity(QPoint(0, 30)), 122);
    EXPECT_EQ(keys.velocity(QPoint(0, 31)), 127);
    EXPECT_EQ(keys.velocity(QPoint(0, 50)), 127);
    keys.velocityMin = 10;
    EXPECT_EQ(keys.velocity(QPoint(0, 0)), 10);
    EXPECT_EQ(keys.velocity(QPoint(0, -5)), 10);
    // Keys of one row or none play at 0 (one row would divide by zero).
    for (int length : {0, 1}) {
        keys.blackKeySize = QSize(10, length);
        EXPECT_EQ(keys.velocity(QPoint(0, 20)), 0) << length;
    }
}

TEST(KeyboardLayout, PitchClassesAndWhiteKeyNumbers) {
    const int whiteNumbers[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    const bool black[12] = {false, true,  false, true,  false, false,
                            true,  false, true,  false, true,  false};
    for (int code = KEY_C; code <= KEY_B; ++code) {
        EXPECT_EQ(KeyboardLayout::whiteKeyNumber(code), whiteNumbers[code]) << code;
        EXPECT_EQ(KeyboardLayout::isBlackKey(code), black[code]) << code;
    }
    EXPECT_EQ(KeyboardLayout::whiteKeyNumber(12), -1);
    const KeyboardLayout keys = panelKeys();
    EXPECT_EQ(keys.firstWhiteIndex(), 5);
    EXPECT_EQ(keys.keyCode(20), -1);
    EXPECT_EQ(keys.keyCode(60), KEY_C);
    KeyboardLayout empty = keys;
    empty.noteNumMax = 20;
    EXPECT_EQ(empty.firstWhiteIndex(), -1);
}

} // namespace
