#pragma once
// The colours of the pictures. The standard palette is the field's green ON centre and red OFF
// surround; the colour-blind-safe one replaces every pair that a colour-vision deficiency or a
// grey-scale print would merge by a pair that differs in hue along the blue-orange axis, which all
// three deficiencies keep, and in lightness, which grey-scale keeps. The field's ON blue is light
// and its OFF orange dark, as the surround's weights reach only about half the centre's.

#include "model/Model.h"

#include <QCoreApplication>
#include <QRgb>
#include <QString>

namespace virelon::pictures {

struct Palette {
    // Full-weight ON and OFF colours; weaker weights scale each channel toward black.
    QRgb onField;
    QRgb offField;
    QRgb rim;
    // The share of the stimulus brightening added to a lit pixel, in percent: at the full 200 the
    // lit ON and lit OFF colours would both wash out to nearly the same light tint.
    int brighteningPercent;
    QRgb signalOn;  // PSTH bars while the stimulus is on
    QRgb signalOff; // and after it is switched off
    // The names the texts give these colours (tooltips, descriptions), in lower case; ColourName
    // gives them in the window's language.
    const char* onFieldName;
    const char* offFieldName;
    const char* rimName;
    const char* signalOnName;
    const char* signalOffName;
};

inline constexpr Palette StandardPalette{qRgb(0, 255, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), 100,
                                         qRgb(255, 255, 0), qRgb(128, 128, 128),
                                         QT_TRANSLATE_NOOP("Palette", "green"), QT_TRANSLATE_NOOP("Palette", "red"),
                                         QT_TRANSLATE_NOOP("Palette", "blue"), QT_TRANSLATE_NOOP("Palette", "yellow"),
                                         QT_TRANSLATE_NOOP("Palette", "gray")};
// One meaning a colour: blue is ON in the field and while the stimulus is on in the PSTH, and the
// PSTH after the switch-off is a dark gray, as the standard palette's is gray; orange is only OFF.
inline constexpr Palette ColourBlindSafePalette{qRgb(60, 160, 255), qRgb(255, 100, 0), qRgb(255, 255, 255), 50,
                                                qRgb(60, 160, 255), qRgb(96, 96, 96),
                                                QT_TRANSLATE_NOOP("Palette", "blue"),
                                                QT_TRANSLATE_NOOP("Palette", "orange"),
                                                QT_TRANSLATE_NOOP("Palette", "white"),
                                                QT_TRANSLATE_NOOP("Palette", "blue"),
                                                QT_TRANSLATE_NOOP("Palette", "dark gray")};

// Inside the field's rim while a lesson hides the field, in every palette.
inline constexpr QRgb HiddenFieldColour = qRgb(48, 48, 48);

// The palette the model's display choice selects.
inline const Palette& PaletteOf(const Model& m)
{
    return m.ColourBlindSafe != 0 ? ColourBlindSafePalette : StandardPalette;
}

// One of the palette's colour names in the window's language.
inline QString ColourName(const char* name) { return QCoreApplication::translate("Palette", name); }

} // namespace virelon::pictures
