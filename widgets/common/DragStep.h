#pragma once

// The value change of one pixel of a linear drag over a value range of that width
// (maximum - minimum): an eighth up to 8, a quarter up to 16, a half up to 32, else one.
double dragStepPerPixel(int range);
// The same with ten per pixel from a range of 1000 on unless Shift is held, so that a long range
// can be crossed in one drag and still be set to the unit.
double dragStepPerPixel(int range, bool shift);
