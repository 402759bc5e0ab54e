#pragma once

#include "console/ports/CPortNameStrategy.h"

// The instrument's USB ports as a Linux MIDI system names them (LinuxPortName): the ALSA
// sequencer's names and those of the bridges that carry them to JACK (JACK's a2j, PipeWire's
// Midi-Bridge in each of its forms). Ports pair by the device that owns them, so two instruments
// stay apart even where their entries' names are alike; an entry is named by the device and its
// place ("KORAL-R QX [24]", "KORAL-R QX usb-0000:00:14-0-2"). Ports and entries order by the
// number in their place, then by name.
extern const CPortNameStrategy& s_portNameStrategyLinux;
