// The effect parameter pages in the real editor host with the built effect editor add-ons
// loaded, over the MIDI transport to the simulated instrument: a listed effect type embeds the
// add-on's editor centred in the page, bound to the page's block.
#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"
#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

class EffectAddOnInPage : public effect_test::EffectHostFixture {
protected:
    EffectAddOnInPage()
        : EffectHostFixture({QStringLiteral(KRQX_WAH_TOUCH_ADDON),
                             QStringLiteral(KRQX_WAH_AUTO_ADDON),
                             QStringLiteral(KRQX_COMP418_ADDON)}) {
        // The host gives its memory API its services, as it does when it connects the ports.
        api->MAPI_associate(channelPair.get(), host->preferences(), 0, ui);
    }

    // Sets the effect type of the block the page shows, as the instrument's answer does.
    void setType(EffectParamSuperClass& page, int type) {
        CVPopup* popup = page.effectType;
        api->MAPI_setIndParam(popup->element(), popup->param(), popup->channel(), type,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    // Runs the events until the page's pending type change has been handled.
    bool settled(EffectParamSuperClass& page, QWidget* expected) {
        return runEventsUntil([&] { return page.addOnEditor() == expected; });
    }
};

TEST_F(EffectAddOnInPage, AListedTypeEmbedsItsEditorCentredAndAnUnlistedOneShowsTheCells) {
    EffectParamPartInsertion page(main);
    page.initialize(api);
    page.show();
    page.setPartBlock(2, 0);

    setType(page, 36); // touch wah
    ASSERT_TRUE(runEventsUntil([&] { return page.addOnEditor() != nullptr; }));
    QWidget* touch = page.addOnEditor();
    EXPECT_EQ(touch->size(), QSize(312, 166));
    EXPECT_EQ(touch->parentWidget(), page.effectAddOnBackground);
    EXPECT_EQ(touch->pos(), QPoint((375 - 312) / 2, (180 - 166) / 2));
    EXPECT_TRUE(touch->isVisible());
    EXPECT_TRUE(page.effectParamBackground->isHidden());
    // The editor is bound to the page's block: the block's first parameter, set for part 2's
    // insertion A, reaches the wah's storage.
    auto* wah = dynamic_cast<ZlmEditor*>(touch);
    ASSERT_NE(wah, nullptr);
    const CPopupDial* first = page.effectDialParam[0];
    const std::int64_t tag = wah->storage()->J5VIndexToHPXIndex(0); // kParameter1
    const int value = wah->storage()->GetZKitValue(tag) == 40.0f ? 90 : 40;
    api->MAPI_setIndParam(first->element(), first->param(), first->channel(), value,
                          api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    EXPECT_TRUE(runEventsUntil(
        [&] { return wah->storage()->GetZKitValue(tag) == static_cast<float>(value); }));

    // Another listed type replaces the editor; the old one is deleted.
    QPointer<QWidget> old = touch;
    setType(page, 35); // auto wah
    ASSERT_TRUE(runEventsUntil([&] { return old.isNull() && page.addOnEditor(); }));

    // An unlisted type closes it and shows the cells again.
    old = page.addOnEditor();
    setType(page, 16);
    ASSERT_TRUE(runEventsUntil([&] { return old.isNull(); }));
    EXPECT_EQ(page.addOnEditor(), nullptr);
    EXPECT_FALSE(page.effectParamBackground->isHidden());
}

TEST_F(EffectAddOnInPage, HidingThePageDeletesTheEditorAndShowingOpensAFreshOne) {
    EffectParamMaster page(main);
    page.initialize(api);
    setType(page, 2); // compressor
    page.show();

    ASSERT_NE(page.addOnEditor(), nullptr);
    QPointer<QWidget> first = page.addOnEditor();
    first->setFocus();
    page.hide();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(page.addOnEditor(), nullptr);
    page.show();
    ASSERT_NE(page.addOnEditor(), nullptr);
    QWidget* fresh = nullptr;
    EXPECT_EQ(ui->CS_isEditorOpened(page.addOnFor(2).first, 3, &fresh), S_OK);
    EXPECT_EQ(fresh, page.addOnEditor());
}

TEST_F(EffectAddOnInPage, ABurstOfTypeChangesOpensTheEditorOnceAfterTheLast) {
    EffectParamPartInsertion page(main);
    page.initialize(api);
    page.show();
    page.setPartBlock(1, 1);
    setType(page, 35);
    setType(page, 16);
    setType(page, 36);
    // Nothing yet, not even the auto wah's editor: the change waits for the burst to end.
    EXPECT_EQ(page.addOnEditor(), nullptr);
    ASSERT_TRUE(runEventsUntil([&] { return page.addOnEditor() != nullptr; }));
    QPointer<QWidget> editor = page.addOnEditor();
    QCoreApplication::processEvents();
    EXPECT_EQ(page.addOnEditor(), editor.data());
    QWidget* touch = nullptr;
    ui->CS_isEditorOpened(page.addOnFor(36).first, 1, &touch);
    EXPECT_EQ(touch, editor.data());
}

} // namespace
