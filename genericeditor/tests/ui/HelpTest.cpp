#include "genericeditor/tests/support/UiFixture.h"
#include "testsupport/ModalDialogDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace host_test;

using Help = UiFixture;

// The instrument's manuals are not part of this installation: asking for one shows the
// warning, and the call still succeeds.
TEST_F(Help, AMissingDocumentShowsTheWarningAndSucceeds) {
    ModalDialogDriver driver;
    driver.then(ModalDialogDriver::press(QMessageBox::Ok));
    EXPECT_EQ(ui->CS_showHelp(QStringLiteral("Manual")), S_OK);
    EXPECT_TRUE(driver.allStepsTaken());
    ASSERT_EQ(driver.shown.size(), 1);
    EXPECT_EQ(driver.shown.first(), QStringLiteral("Failed to load \"\" help document.\r\n"
                                                   "Please try re-installing the package."));
    EXPECT_TRUE(driver.unexpected.isEmpty());
}

TEST_F(Help, ANameThatCouldLeaveTheHelpFolderOpensNothing) {
    ModalDialogDriver driver;
    for (const char* name : {"../secret", "a/b", "..", ""})
        EXPECT_EQ(ui->CS_showHelp(QLatin1String(name)), S_OK) << name;
    QCoreApplication::processEvents();
    EXPECT_TRUE(driver.shown.isEmpty());
}

} // namespace
