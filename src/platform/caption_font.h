// The face and size the windows draw their captions, headings and figures with. Their places and sizes
// were laid out for 8-point captions of a face as wide as Arial; the program's own face is one of those
// widths, and it stands in for the sans-serif faces the windows name where the machine lacks them.
#pragma once

#include <QFont>

namespace platform {

inline constexpr const char* kCaptionFamily = "DejaVu Sans Condensed";
inline constexpr double kCaptionPoints = 8;

// kCaptionFamily of kCaptionPoints points: the font of every control that names none of its own.
QFont CaptionFont();

// Makes CaptionFont the application's font, and has the sans-serif faces that windows name (Arial,
// Arial Narrow, MS Sans Serif) drawn in kCaptionFamily where the machine has no face of that name.
void UseCaptionFonts();

}  // namespace platform
