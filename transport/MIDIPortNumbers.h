#pragma once

#include "transport/IMIDIPortAccessor.h"

#include <QString>
#include <QUuid>

// The port number of a map text 'number;name': the decimal text before the first ';', 0 when
// it is not a number.
int portNumberOfMapText(const QString& text);
// The identity of the first entry of map (in identity order) whose number is number; the null
// identity when none has it.
QUuid identityOfPortNumber(const TMIDIPortMap& map, int number);
// The name part of a map text: everything after the first ';'; empty when there is none.
QString portNameOfMapText(const QString& text);
