/*
 * Points standard error at a temporary file, sends one message of each level through the handler
 * and looks for the texts in that file.
 */
#include "vst/standalone/MessageHandler.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Debug output is dropped; information, warnings and errors reach standard error.
TEST(MessageHandlerTest, DebugIsDroppedAndEverythingElseReachesStandardError) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stderr"));
    std::fflush(stderr);
    // The duplicate is the way back to the real standard error once dup2 has replaced the
    // descriptor.
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ::dup2(file, STDERR_FILENO);
    const QtMessageHandler previous = qInstallMessageHandler(&VSTW::standaloneMessageHandler);
    qDebug("a debug line");
    qInfo("an information line");
    qWarning("a warning line");
    qCritical("an error line");
    // The handler and the descriptor are put back before the checks, because a failing ASSERT
    // returns at once and would leave them changed for later tests.
    qInstallMessageHandler(previous);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(file);

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_FALSE(text.contains("a debug line"));
    EXPECT_TRUE(text.contains("an information line"));
    EXPECT_TRUE(text.contains("a warning line"));
    EXPECT_TRUE(text.contains("an error line"));
}

} // namespace
