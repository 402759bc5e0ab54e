// The effect parameter pages in the real editor host with the built effect editor add-ons
// loaded, over the MIDI transport to the simulated instrument: a listed effect type embeds the
// add-on's editor centred in the page, bound to the page's block.
#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"
#include "addons/mainEditor/editors/effect/EffectAddOnTable.h"
#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <memory>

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
    // Sets the type as one message of a burst from the instrument: its notification is delivered,
    // but no timer runs, however slow the machine, since a burst arrives within the page's delay.
    bool setTypeInBurst(EffectParamSuperClass& page, int type) {
        CVPopup* popup = page.effectType;
        api->MAPI_setIndParam(popup->element(), popup->param(), popup->channel(), type,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (popup->value() != type && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::sendPostedEvents();
            QThread::yieldCurrentThread();
        }
        return popup->value() == type;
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
    ASSERT_TRUE(setTypeInBurst(page, 35));
    ASSERT_TRUE(setTypeInBurst(page, 16));
    ASSERT_TRUE(setTypeInBurst(page, 36));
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

// Every add-on with every block it serves, all ten loaded: the block's page embeds the add-on's
// editor for that block, 312 x 166 and centred in the page's area, bound to that block (the
// first parameter it uses, set at the instrument's side, reaches the editor's storage). The audio
// input's insertion block has no parameters in the memory map, so its page binds nothing and
// its eight editors are left out here.
class EveryEffectEditorInItsPage : public effect_test::EffectHostFixture {
protected:
    EveryEffectEditorInItsPage()
        : EffectHostFixture(
              {QStringLiteral(KRQX_FLANGER_ADDON), QStringLiteral(KRQX_PHASER_MONO_ADDON),
               QStringLiteral(KRQX_PHASER_STEREO_ADDON), QStringLiteral(KRQX_COMP418_ADDON),
               QStringLiteral(KRQX_WAH_AUTO_ADDON), QStringLiteral(KRQX_WAH_TOUCH_ADDON),
               QStringLiteral(KRQX_WAH_PEDAL_ADDON), QStringLiteral(KRQX_EQ733_ADDON),
               QStringLiteral(KRQX_REVERB_HALL_ADDON), QStringLiteral(KRQX_REVERB_ROOM_ADDON)}) {
        api->MAPI_associate(channelPair.get(), host->preferences(), 0, ui);
    }
    std::unique_ptr<EffectParamSuperClass> pageFor(effect_addons::Block block) {
        switch (block) {
        case effect_addons::PartInsertion: {
            auto page = std::make_unique<EffectParamPartInsertion>(main);
            page->initialize(api);
            page->setPartBlock(4, 1);
            return page;
        }
        case effect_addons::Chorus:
            return initialized(std::make_unique<EffectParamChorus>(main));
        case effect_addons::Reverb:
            return initialized(std::make_unique<EffectParamReverb>(main));
        case effect_addons::Master:
            return initialized(std::make_unique<EffectParamMaster>(main));
        default:
            return nullptr;
        }
    }
    std::unique_ptr<EffectParamSuperClass> initialized(std::unique_ptr<EffectParamSuperClass> p) {
        p->initialize(api);
        return p;
    }
    void set(const TMemProxy_vst_rack_qx* control, int value) {
        api->MAPI_setIndParam(control->element(), control->param(), control->channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
};

TEST_F(EveryEffectEditorInItsPage, EachBlocksPageEmbedsTheAddOnsEditorBoundToThatBlock) {
    int opened = 0;
    for (const effect_addons::Entry* entry = effect_addons::begin(); entry != effect_addons::end();
         ++entry) {
        for (int b = 0; b < effect_addons::kBlocks; ++b) {
            const auto& served = entry->blocks[b];
            if (served.subId == 0 || b == effect_addons::AudioInputInsertion)
                continue;
            SCOPED_TRACE(std::string(entry->identifier) + " block " + std::to_string(b));
            auto page = pageFor(static_cast<effect_addons::Block>(b));
            ASSERT_NE(page, nullptr);
            page->show();
            set(page->effectType, served.type);
            // The page may first show the editor of the type the block held before.
            const QUuid announced = effect_addons::announcedIdentifier(entry->identifier);
            QWidget* editor = nullptr;
            ASSERT_TRUE(runEventsUntil([&] {
                ui->CS_isEditorOpened(announced, served.subId, &editor);
                return editor && page->addOnEditor() == editor;
            }));
            EXPECT_EQ(editor->size(), QSize(312, 166));
            EXPECT_EQ(editor->pos(), QPoint((375 - 312) / 2, (180 - 166) / 2));
            auto* effect = dynamic_cast<ZlmEditor*>(editor);
            ASSERT_NE(effect, nullptr);
            // The block's first parameter the effect uses (a pedal wah has no first one).
            int index = 0;
            while (index < 16 && effect->storage()->J5VIndexToHPXIndex(index) < 0)
                ++index;
            ASSERT_LT(index, 16);
            const std::int64_t tag = effect->storage()->J5VIndexToHPXIndex(index);
            // Two values inside the parameter's range, so that the one set is a change.
            CPopupDial* dial = page->effectDialParam[index];
            const int low = dial->minimum() + 1;
            const int value = effect->storage()->GetZKitValue(tag) == low ? low + 1 : low;
            set(dial, value);
            EXPECT_TRUE(runEventsUntil(
                [&] { return effect->storage()->GetZKitValue(tag) == static_cast<float>(value); }));
            page->hide();
            ++opened;
        }
    }
    // Twenty-two editors in all, eight of them for the audio input's insertion.
    EXPECT_EQ(opened, 22 - 8);
}

} // namespace
