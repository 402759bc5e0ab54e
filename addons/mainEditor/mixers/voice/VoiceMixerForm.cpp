/*
 * Prepares the frame under a voice mixer's form; a name set beforehand is kept, while size and
 * font are replaced.
 */
#include "addons/mainEditor/mixers/voice/VoiceMixerForm.h"

#include "addons/mainEditor/mixers/part/MixerFormParts.h"

#include <QFrame>

namespace voice_mixer_form {

void setupFrame(QFrame* mixer, const char* name) {
    if (mixer->objectName().isEmpty())
        mixer->setObjectName(QLatin1String(name));
    mixer->resize(805, 522);
    mixer_form::setFormFont(mixer);
}

} // namespace voice_mixer_form
