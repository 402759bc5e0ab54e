#pragma once

#include <cstddef>

// The memory hooks of the effects' filters, exported by the add-ons whose DSP cores have a
// level meter: plain malloc and free.
void* GetMem(unsigned long size);
void ReleaseMem(void* pointer);
