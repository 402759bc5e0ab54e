#pragma once

#include <QString>

// The installation folder, without a trailing separator.
QString GetModulePath();
