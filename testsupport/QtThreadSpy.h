#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QVariant>

namespace krqx::test {

// Records a signal's calls, as QSignalSpy does, for signals that other threads emit: each call
// reaches the spy queued, on the Qt thread, in the order of the emissions, as it reaches the
// editor's own receivers there (QSignalSpy appends on the emitting thread while the test reads
// on its own). Reading the spy first takes the calls already queued for it.
class QtThreadSpy : public QObject {
public:
    template <typename Sender, typename... Args>
    QtThreadSpy(const Sender* sender, void (Sender::*signal)(Args...)) {
        QObject::connect(
            sender, signal, this,
            [this](Args... args) { calls.append(QList<QVariant>{QVariant::fromValue(args)...}); },
            Qt::QueuedConnection);
    }

    qsizetype count() {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        return calls.size();
    }
    bool isEmpty() { return count() == 0; }
    void clear() {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        calls.clear();
    }
    const QList<QVariant>& at(qsizetype i) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        return calls.at(i);
    }
    auto begin() {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        return calls.cbegin();
    }
    auto end() const { return calls.cend(); }

private:
    QList<QList<QVariant>> calls;
};

} // namespace krqx::test
