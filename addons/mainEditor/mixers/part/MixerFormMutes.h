#pragma once

class CPluralButtons;
class COnOffButton;
class QWidget;

// The mute column and the mute-all button, the same on both part mixers: sixteen switches bound
// to the parts' mute parameters, the solo switch carried in their undo steps.
namespace mixer_form {

CPluralButtons* muteColumn(QWidget* mixer);
COnOffButton* muteAllButton(QWidget* mixer);
// The invisible tab to the audio-input mixer along the bottom row.
COnOffButton* audioInputTab(QWidget* mixer);
void bindMutes(CPluralButtons* mutes, const char* context);

} // namespace mixer_form
