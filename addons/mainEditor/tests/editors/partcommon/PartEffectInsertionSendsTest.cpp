// The drum voice's insertion sends on the part effect page show their values when the part's
// voice turns into a drum voice while the page is bound: a normal voice has no such parameters,
// so what the fields read before the change must not stay.
#include "addons/mainEditor/editors/partcommon/PartCommonEffect.h"
#include "addons/mainEditor/tests/support/PartPageFixture.h"
#include "widgets/text/CTextSlider.h"

namespace {

enum : int { kKeyRouting = 16 };

class PartEffectInsertionSends : public PartPageFixtureOf<PartCommonEffect> {
protected:
    // The voice type of the part, as a voice change from the instrument writes it; the part
    // tree then tells its pages.
    void setVoiceType(int type) {
        CSimpleNotifier address;
        address.setNamedAddress(QStringLiteral("FEkVoiceCommon/kType"));
        api->MAPI_assignServerChannel(&address, kPart);
        ASSERT_TRUE(address.memAPIReady());
        api->MAPI_setIndParam(address.element(), address.param(), address.channel(), type, ~0u,
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
        page->setVoiceType(type != 0);
    }
};

TEST_F(PartEffectInsertionSends, ShowTheDrumVoicesValuesAfterTheVoiceTurnsDrum) {
    bind();
    showPage();
    setParameter(*page->notifier(kKeyRouting), 1); // the key goes through insertion A
    setVoiceType(1);
    for (CTextSlider* field : {page->textInsChorusSend, page->textInsReverbSend}) {
        SCOPED_TRACE(field->objectName().toStdString());
        ASSERT_TRUE(field->isVisible());
        EXPECT_EQ(field->currentText(), QString::number(parameter(*field)));
        setParameter(*field, 37);
        EXPECT_EQ(field->currentText(), QStringLiteral("37"));
    }
    // Back to a normal voice and to a drum voice again: the values the drum voice keeps show.
    setVoiceType(0);
    setVoiceType(1);
    EXPECT_EQ(page->textInsChorusSend->currentText(),
              QString::number(parameter(*page->textInsChorusSend)));
}

} // namespace
