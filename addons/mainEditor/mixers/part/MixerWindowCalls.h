#pragma once

class QObject;

// The main window's commands that the part mixers and strips ask for. They are slots of the
// window and are called through its meta-object by their signatures, as the add-on connects
// everything; a window without such a slot ignores the request.
namespace mixer_window {

void selectMultiCommon(QObject* window);
void selectMultiPart(QObject* window, int part);
void multiLibrary(QObject* window);
void voiceLibrary(QObject* window);
void soloChange(QObject* window, int part, bool on);
void selectVoice(QObject* window, int part, int bank, int number);

} // namespace mixer_window
