#pragma once

#include <QString>

// An entry of the memory API's arpeggio and wave lists: a decimal category code, a colon and
// the name. A text without a colon, or with a code that is not a decimal number, has no code.
struct LibraryEntryText {
    QString name;
    bool hasCode = false;
    unsigned code = 0;

    // noName stands in for an empty name.
    static LibraryEntryText parse(const QString& text, const QString& noName);
};
