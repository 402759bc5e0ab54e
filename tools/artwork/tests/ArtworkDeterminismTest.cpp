// The generator writes the same bytes on every run: two runs into fresh folders agree with each
// other and with the images the build compiled in.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the generator as a child process into two temporary folders, reads each tree into a map
// from relative path to bytes, and compares the maps. Relative keys let trees under different
// roots match.
QMap<QString, QByteArray> readTree(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        files.insert(QDir(root).relativeFilePath(path), f.readAll());
    }
    return files;
}

void runGenerator(const QString& resources, const QString& files) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Replaces any inherited value; a leak report at exit would otherwise turn a sanitized
    // generator's exit code non-zero.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KRQX_ARTWORK_PROGRAM), {"--resources", resources, "--files", files});
    // Also false when the program cannot start. A fatal failure leaves only this helper, so the
    // caller carries on.
    ASSERT_TRUE(p.waitForFinished(120000)) << "generator did not finish in time";
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST(ArtworkDeterminismTest, TwoRunsWriteTheSameBytesAsTheBuild) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    runGenerator(first.filePath("res"), first.filePath("files"));
    runGenerator(second.filePath("res"), second.filePath("files"));
    const auto a = readTree(first.path());
    const auto b = readTree(second.path());
    // Two empty trees would agree, so at least 439 files must exist.
    ASSERT_GT(a.size(), 438);
    // Catches files only the second run wrote, which the loop over the first misses.
    EXPECT_EQ(a.keys(), b.keys());
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        EXPECT_EQ(it.value(), b.value(it.key())) << it.key().toStdString();
    }
    const auto built = readTree(QStringLiteral(KRQX_INSTALL_ROOT "/artwork"));
    for (auto it = built.cbegin(); it != built.cend(); ++it) {
        // Built "x.png" is looked up as "res/x.png"; a missing key yields empty bytes.
        EXPECT_EQ(it.value(), a.value("res/" + it.key())) << it.key().toStdString();
    }
}

} // namespace
