// GroupMenu.h - the groups of one parameter, as a list of check marks.
//
// Lists the group collection's groups in a menu, those the parameter belongs
// to checked. Checking or unchecking one runs the parameter's public
// addToGroup() or removeFromGroup(), so the plug-in vets it, reactors and undo
// hear of it and the palette redraws the row; a refusal is shown by the
// palette as any other. An entry acts only while its parameter is still in the
// palette.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <functional>

class QMenu;

namespace GroupMenu {

// Adds the entries to `menu`: a disabled note when there are no groups.
void fill(QMenu& menu, ZrParameter* parameter, ZrParameterGroupCollection* groups,
          std::function<bool()> stillShown);

} // namespace GroupMenu
