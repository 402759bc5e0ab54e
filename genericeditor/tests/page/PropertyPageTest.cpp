/*
 * Drives the property page through its COM-style calls, with and without a root object bound by
 * VST_SetObjects(). Calls on an unbound page fail, apart from GetPageInfo(); on a bound page,
 * Move() returns at once and the new size reaches the root later, through the event loop, once its
 * busy flag is clear.
 */
#include "genericeditor/page/CompIPropertyPage_vst_rack_qx.h"
#include "genericeditor/tests/support/HostFixture.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <cstdlib>

namespace {

using host_test::kUnknownGuid;

// Work that finds the host busy is held, not re-posted pass after pass, and runs once the
// flag clears.
TEST(PropertyPage, CallsThatFindTheHostBusyAreHeldUntilItIsNot) {
    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    host_test::InstallRoot install;
    CompIMPInitialise_vst_rack_qx* root = host_test::makeRoot();
    auto* page = new CompIPropertyPage_vst_rack_qx(nullptr, kUnknownGuid, false);
    page->VST_SetObjects(root);
    root->busy = true;
    const tagRECT rect{0, 0, 800, 500};
    // S_OK here means accepted, not done: the width is still 996 after the passes below.
    EXPECT_EQ(page->Move(&rect), S_OK);
    // Twenty passes give a call that re-posts itself ample chance to pile up, yet the held count
    // must stay at one.
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(root->busy.heldCount(), 1u);
    EXPECT_EQ(root->pageWidth, 996);
    root->busy = false;
    // Clearing the flag is followed by an event pass before the size is checked. The rectangle 0,
    // 0, 800, 500 then gives a width of 800 and a height of 500.
    QCoreApplication::processEvents();
    EXPECT_EQ(root->pageWidth, 800);
    EXPECT_EQ(root->pageHeight, 500);
    EXPECT_EQ(root->busy.heldCount(), 0u);
    page->Release();
    root->Release();
    server->release();
}

TEST(PropertyPage, PageInfoUnboundCallsAndAnIdThatIsNoWindow) {
    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    host_test::InstallRoot install;
    auto* page = new CompIPropertyPage_vst_rack_qx(nullptr, kUnknownGuid, false);
    const tagRECT rect{0, 0, 1014, 679};
    EXPECT_EQ(page->Activate(nullptr, &rect, false), E_FAIL);
    EXPECT_EQ(page->Show(5), E_FAIL);
    EXPECT_EQ(page->Move(&rect), E_FAIL);
    tagPROPPAGEINFO info{};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_EQ(info.cb, 48u);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(info.pszTitle)),
              QStringLiteral("KORAL-RACK QX"));
    EXPECT_EQ(info.width, 1014);
    EXPECT_EQ(info.height, 679);
    // The caller owns the three strings and frees them with std::free, so the page must allocate
    // them to match.
    for (unsigned short* text : {info.pszTitle, info.pszDocString, info.pszHelpFile})
        std::free(text);
    // Without an X display no id is a live window: nothing is made.
    CompIMPInitialise_vst_rack_qx* root = host_test::makeRoot();
    page->VST_SetObjects(root);
    // The window id travels as the pointer value itself and is not an address to read from.
    EXPECT_EQ(page->Activate(reinterpret_cast<void**>(0x400001), &rect, false), E_FAIL);
    EXPECT_EQ(page->wrapperWidget(), nullptr);
    // A failed activation must not leave the host marked busy, or later calls would be held.
    EXPECT_FALSE(root->busy);
    page->Release();
    root->Release();
    server->release();
}

} // namespace
