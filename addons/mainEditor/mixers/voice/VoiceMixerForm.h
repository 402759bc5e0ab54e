#pragma once

#include <QRect>

class QFrame;

// What the two voice mixers' forms share: the frame and its two rows.
namespace voice_mixer_form {

inline constexpr QRect kCommonRow{2, 18, 801, 27};
inline constexpr QRect kVoiceRow{2, 70, 801, 27};

// Names the frame when it has no name yet, sizes it to 805 x 522 and gives it the form font.
void setupFrame(QFrame* mixer, const char* name);

} // namespace voice_mixer_form
