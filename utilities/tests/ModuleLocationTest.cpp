/*
 * Checks moduleLocation with and without the environment override. Each case keeps a RootOverride
 * alive for its scope, because the variable belongs to the whole process and may already be set
 * when the tests start.
 */
#include "utilities/ModuleLocation.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using NS_Utilities_vst_rack_qx::moduleLocation;

namespace {

// Sets or clears the installation override for one test and restores it afterwards.
class RootOverride {
public:
    explicit RootOverride(const char* value) {
        if (const char* old = std::getenv(kName))
            saved = old;
        if (value)
            setenv(kName, value, 1);
        else
            unsetenv(kName);
    }
    ~RootOverride() {
        if (saved)
            setenv(kName, saved->c_str(), 1);
        else
            unsetenv(kName);
    }

private:
    static constexpr const char* kName = "KORAL_RACK_QX_ROOT";
    // Empty when the variable was not set, which differs from set to an empty text. It is a copy
    // because setenv may invalidate the pointer from getenv.
    std::optional<std::string> saved;
};

TEST(ModuleLocation, IsTheFolderAboveTheLoadedLibrary) {
    RootOverride none(nullptr);
    QString identifier = QStringLiteral("org.example.ignored");
    // canonicalPath resolves links and ends without a slash, so one is added.
    const QString expected = QDir(QStringLiteral(KRQX_BUILD_ROOT)).canonicalPath() + "/";
    EXPECT_EQ(moduleLocation(nullptr), expected);
    EXPECT_EQ(moduleLocation(&identifier), expected);
}

TEST(ModuleLocation, TheEnvironmentNamesAnotherInstallation) {
    {
        RootOverride root("/opt/koral-rack-qx");
        EXPECT_EQ(moduleLocation(nullptr), "/opt/koral-rack-qx/");
    }
    {
        // A slash already present must not be doubled.
        RootOverride root("/opt/koral-rack-qx/");
        EXPECT_EQ(moduleLocation(nullptr), "/opt/koral-rack-qx/");
    }
}

} // namespace
