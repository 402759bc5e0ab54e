#include "addons/mainEditor/mixers/part/MixerWindowCalls.h"

#include <QMetaObject>
#include <QObject>

namespace mixer_window {

void selectMultiCommon(QObject* window) {
    if (window)
        QMetaObject::invokeMethod(window, "selectMultiCommon", Qt::DirectConnection,
                                  Q_ARG(bool, false));
}

void selectMultiPart(QObject* window, int part) {
    if (window)
        QMetaObject::invokeMethod(window, "selectMultiPart", Qt::DirectConnection, Q_ARG(int, part),
                                  Q_ARG(bool, false), Q_ARG(bool, false));
}

void multiLibrary(QObject* window) {
    if (window)
        QMetaObject::invokeMethod(window, "multiLibrary", Qt::DirectConnection);
}

void voiceLibrary(QObject* window) {
    if (window)
        QMetaObject::invokeMethod(window, "voiceLibrary", Qt::DirectConnection);
}

void soloChange(QObject* window, int part, bool on) {
    if (window)
        QMetaObject::invokeMethod(window, "soloChange", Qt::DirectConnection, Q_ARG(int, part),
                                  Q_ARG(bool, on));
}

void selectVoice(QObject* window, int part, int bank, int number) {
    if (window)
        QMetaObject::invokeMethod(window, "selectVoice", Qt::DirectConnection, Q_ARG(int, part),
                                  Q_ARG(int, bank), Q_ARG(int, number));
}

} // namespace mixer_window
