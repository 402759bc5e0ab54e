#pragma once

#include <QApplication>

namespace VSTW {

// The program's application object, the one Qt the plug-in's editor runs in too. Documents
// reach the current host's plug-in through it: at once when the main window exists, otherwise
// through the queued fileOpenRequest once the event loop runs.
class CApplication : public QApplication {
    Q_OBJECT
public:
    CApplication(int& argc, char** argv);

    void fileOpen(const QString& path);

signals:
    void fileOpenRequest(QString filePath);

public slots:
    void applicationFileOpen(QString filePath);

protected:
    bool event(QEvent* event) override;
};

} // namespace VSTW
