#include "vst/standalone/KeyConversion.h"

#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

TEST(KeyConversionTest, QtKeysBecomeVirtualKeysAndCharacters) {
    const struct {
        int qtKey;
        int virtualKey;
        char16_t character;
    } cases[] = {
        // Not in the table: the low 16 bits of the Qt key.
        {Qt::Key_CapsLock, 0, 0x0024},
        // Letters take the character range of virtual keys, with the letter.
        {Qt::Key_A, 145, u'A'},
        {Qt::Key_Z, 170, u'Z'},
        // Digits and space are rows of the table (the numeric pad's).
        {Qt::Key_5, 29, u'5'},
        {Qt::Key_0, 24, u'0'},
        {Qt::Key_Space, 7, 0},
        {Qt::Key_Return, 4, 0},
        {Qt::Key_Plus, 35, u'+'},
        {Qt::Key_F13, 65, 0},
        // The unknown key has several rows: the last one holds.
        {Qt::Key_unknown, 64, 0},
    };
    for (const auto& c : cases) {
        const VSTW::VirtualKeyCharacterPair pair = VSTW::convertQtKey(c.qtKey);
        EXPECT_EQ(pair.virtualKey, c.virtualKey) << std::hex << c.qtKey;
        EXPECT_EQ(pair.character, c.character) << std::hex << c.qtKey;
    }
}

TEST(KeyConversionTest, ModifiersBecomeTheHostsBitsAndOthersAreDropped) {
    const struct {
        Qt::KeyboardModifiers modifiers;
        int bits;
    } cases[] = {
        {Qt::NoModifier, 0},
        {Qt::ShiftModifier, 1},
        {Qt::AltModifier, 2},
        {Qt::ControlModifier, 4},
        {Qt::MetaModifier, 8},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier, 5},
        {Qt::GroupSwitchModifier, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VSTW::convertModifiers(c.modifiers), c.bits) << int(c.modifiers);

    // A key event belongs to the application's keyboard device.
    testApplication();
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    Steinberg::char16 character = 0;
    Steinberg::int16 virtualKey = 0;
    Steinberg::int16 modifiers = 0;
    EXPECT_TRUE(VSTW::convertQtKeyEventToVSTKeyEvent(&event, &character, &virtualKey, &modifiers));
    EXPECT_EQ(character, u'A');
    EXPECT_EQ(virtualKey, 145);
    EXPECT_EQ(modifiers, 1);
    EXPECT_FALSE(VSTW::convertQtKeyEventToVSTKeyEvent(&event, nullptr, &virtualKey, &modifiers));
    EXPECT_FALSE(
        VSTW::convertQtKeyEventToVSTKeyEvent(nullptr, &character, &virtualKey, &modifiers));
}

TEST(KeyConversionTest, WheelDeltasBecomeWholeStepsOfTheirDevice) {
    const struct {
        int delta;
        bool trackpad;
        float distance;
    } cases[] = {
        {5, true, 2.0f},   {-5, true, -2.0f},    {1, true, 0.0f},    {120, false, 1.0f},
        {60, false, 0.0f}, {-240, false, -2.0f}, {119, false, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VSTW::wheelDistance(c.delta, c.trackpad), c.distance)
            << c.delta << (c.trackpad ? " trackpad" : " wheel");
}

} // namespace
