#pragma once

// The rules that hold values read from the registry settings within the ranges
// the program can work with; a value outside gives the program's default.
namespace EnvRangeRules {

// Chimney and roof-fixture sizes: whole millimetres, positive, else fallback.
double PositiveWholeSize(double value, double fallback);
// An angle in degrees brought into [0, 360).
double Degrees360(double degrees);
// The camera's view angle: 1 to 179 degrees, else 60.
double ViewAngle(double degrees);
// A texture factor: absolute value, at most 1.
double TextureFactor(double factor);
// The grid step: 900 to 1000 mm, else 910 (half a ken).
double GridStep(double step);
// The snap step: below 75 mm it becomes half the grid step.
double SnapStep(double step, double gridStep);
// Grid and snap starts: a negative start becomes 0.
double NonNegative(double value);
// Eave widths and roof thicknesses: above 0 and below 1000, else 0.
double RoofLength(double value);
// The hip-and-gable length: above 0 and below 10000, else 1800.
double GableLength(double value);
// Wall and shape widths: a width of 0 or less becomes the fallback.
int PositiveOr(int value, int fallback);
// Material codes: 0 keeps the current code.
int NonZeroOr(int value, int current);

} // namespace EnvRangeRules
