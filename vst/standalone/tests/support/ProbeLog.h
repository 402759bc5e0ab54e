#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>

// The probe bundle's log of the calls it received, in a temporary file that the probe writes
// to while the object lives.
class ProbeLog {
public:
    ProbeLog() : path_(folder_.filePath(QStringLiteral("probe.log"))) {
        ::setenv("KRQX_PROBE_LOG", path_.toLocal8Bit().constData(), 1);
    }
    ~ProbeLog() { ::unsetenv("KRQX_PROBE_LOG"); }

    const QString& path() const { return path_; }

    QStringList lines() const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool has(const QString& line) const { return lines().contains(line); }
    qsizetype count(const QString& line) const { return lines().count(line); }

private:
    QTemporaryDir folder_;
    QString path_;
};

// Sets an environment variable for the probe while it lives.
class ProbeSwitch {
public:
    ProbeSwitch(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~ProbeSwitch() { ::unsetenv(name_); }
    ProbeSwitch(const ProbeSwitch&) = delete;
    ProbeSwitch& operator=(const ProbeSwitch&) = delete;

private:
    const char* name_;
};
