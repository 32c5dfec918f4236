#pragma once
// The window's tooltips, found by the widgets' names: each parameter's from the one parameter
// table, the other controls' from a table of their own.

#include "model/Model.h"

class QWidget;

namespace virelon {

// Sets the tooltip of every named control under `window`; the picture's tooltip follows the
// picture `m.ShownImage` selects whenever it is shown.
void ApplyTooltips(QWidget& window, const Model& m);

// The tooltips that name the pictures' colours, in the palette `m` chooses; again after a switch.
void ApplyPaletteTooltips(QWidget& window, const Model& m);

} // namespace virelon
