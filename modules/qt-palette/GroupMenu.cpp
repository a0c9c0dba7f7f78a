// GroupMenu.cpp - the groups of one parameter, as a list of check marks.
#include "GroupMenu.h"

#include "QtText.h"

#include <QCoreApplication>
#include <QMenu>

namespace GroupMenu {

void fill(QMenu& menu, ZrParameter* parameter, ZrParameterGroupCollection* groups,
          std::function<bool()> stillShown) {
    ZrArray<ZrString> names;
    if (groups)
        groups->getParameterGroups(names);
    int listed = 0;
    for (const ZrString& name : names) {
        short index = -1;
        // A group whose index cannot be found is left out, since membership is tested and changed
        // by index.
        if (groups->getGroupNameIndex(name, index) != Zrk::statusOk)
            continue;
        QAction* entry = menu.addAction(toQString(name));
        entry->setCheckable(true);
        // Set before the connection below, so that filling the menu changes no membership.
        entry->setChecked(parameter->groupNameIndexes().contains(index));
        // The menu is the context object, so the connection ends with it. stillShown is copied
        // because the entry may be used long after fill() returned.
        QObject::connect(entry, &QAction::toggled, &menu, [parameter, index, stillShown](bool on) {
            if (!stillShown())
                return;
            if (on)
                parameter->addToGroup(index);
            else
                parameter->removeFromGroup(index);
        });
        ++listed;
    }
    // Also covers a null collection and one where no group gave an index.
    if (listed == 0)
        menu.addAction(QCoreApplication::translate("GroupMenu", "No groups"))->setEnabled(false);
}

} // namespace GroupMenu
