#pragma once

#include "addons/formcheck/FormCheck.h"

#include <QString>
#include <QStringList>

// The words captions and controls are compared by.
namespace form_check {

// Words of letters and numbers, split at case changes and between letters and digits
// ("kAegDecay1Time": Aeg, Decay, 1, Time).
QStringList wordsOf(const QString& text);

// The words of a control: of its name ("filterEG": filter, EG) and of its parameters
// ("kAegAttackTime": Aeg, Attack, Time).
QStringList wordsOf(const FormControl& control);

// The names of a control's parameters without their channel codes ("kAegAttackTime").
QStringList parameterNamesOf(const FormControl& control);

} // namespace form_check
