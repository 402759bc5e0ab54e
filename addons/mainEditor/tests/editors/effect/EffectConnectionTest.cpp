// The routing diagram's setters: each keeps a seven-bit value and ignores one outside the range,
// so the diagram never draws from a level it cannot show.
#include "addons/mainEditor/editors/effect/EffectConnection.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

namespace {

TEST(EffectConnectionTest, LevelsAreStoredAndValuesOutsideSevenBitsIgnored) {
    QApplication& application = testApplication();
    (void)application;
    QWidget page;
    EffectConnection diagram(&page);
    using Setter = void (EffectConnection::*)(int);
    using Getter = int (EffectConnection::*)() const;
    const struct {
        const char* name;
        Setter set;
        Getter get;
    } levels[] = {
        {"send chorus", &EffectConnection::setSendChorus, &EffectConnection::sendChorus},
        {"send reverb", &EffectConnection::setSendReverb, &EffectConnection::sendReverb},
        {"chorus return", &EffectConnection::setChorusReturn, &EffectConnection::chorusReturn},
        {"chorus pan", &EffectConnection::setChorusPan, &EffectConnection::chorusPan},
        {"chorus to reverb", &EffectConnection::setChorusToReverb,
         &EffectConnection::chorusToReverb},
        {"reverb return", &EffectConnection::setReverbReturn, &EffectConnection::reverbReturn},
        {"reverb pan", &EffectConnection::setReverbPan, &EffectConnection::reverbPan},
        {"drum key chorus", &EffectConnection::setDrumKeySendChorus,
         &EffectConnection::drumKeySendChorus},
        {"drum key reverb", &EffectConnection::setDrumKeySendReverb,
         &EffectConnection::drumKeySendReverb},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE(l.name);
        (diagram.*l.set)(127);
        EXPECT_EQ((diagram.*l.get)(), 127);
        (diagram.*l.set)(0);
        EXPECT_EQ((diagram.*l.get)(), 0);
        (diagram.*l.set)(93);
        diagram.setDoubleBufferUpdate(false);
        for (int outside : {128, 255, -1})
            (diagram.*l.set)(outside);
        EXPECT_EQ((diagram.*l.get)(), 93);
        EXPECT_FALSE(diagram.doubleBufferUpdate()); // nothing to redraw
        (diagram.*l.set)(94);
        EXPECT_TRUE(diagram.doubleBufferUpdate());
    }
    diagram.setEffectConnection(3);
    diagram.setPart(0);
    EXPECT_EQ(diagram.effectConnection(), 3);
    EXPECT_EQ(diagram.part(), 0);
    EXPECT_EQ(diagram.parentWidget(), &page);
}

} // namespace
