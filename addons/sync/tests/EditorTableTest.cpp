// The add-on object on its own: its seven editor records and its index cases.
#include "addons/sync/SyncInitAddOn.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

namespace {

TEST(SyncEditorTable, SevenRecordsUnderTheAddOnsClassIdAndNothingOutside) {
    testApplication();
    auto* addOn = new SyncInitAddOn;
    int code = -1;
    EXPECT_EQ(addOn->GP_editorCount(&code), 7);
    EXPECT_EQ(code, S_OK);
    EXPECT_EQ(addOn->GP_editorCount(nullptr), 7);
    for (int index = 1; index <= 7; ++index) {
        TGP_Information* record = addOn->GP_inforamtion(index, &code);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(code, S_OK);
        EXPECT_EQ(record->guid.toRfc4122(),
                  QByteArray::fromHex("E3D8C25AD22E4F31BC92EB36645B1D80"));
        ASSERT_NE(record->title, nullptr);
        EXPECT_EQ(*record->title, QStringLiteral("SyncInit"));
        addOn->GP_releaseInformation(record);
    }
    for (int index : {0, 8, -1}) {
        code = S_OK;
        EXPECT_EQ(addOn->GP_inforamtion(index, &code), nullptr);
        EXPECT_EQ(code, E_FAIL);
        code = S_OK;
        EXPECT_EQ(addOn->GP_create(index, &code), nullptr);
        EXPECT_EQ(code, E_FAIL);
    }
    EXPECT_EQ(addOn->Release(), 0u);
}

} // namespace
