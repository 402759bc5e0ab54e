#pragma once

// Set while a popup dial's enlarged copy is open, cleared when it closes or a popup dial is
// destroyed. Stock Qt routes the copy's events as it routes any child's, so nothing reads it;
// it stays for code that asks whether such a copy is up.
extern bool disguisePopupMode;
