// Screen readers hear a menu entry that opens a submenu as one (SubmenuAccessible.cpp).
#pragma once

class QAction;
class QMenu;

namespace platform {

void tellAsSubmenuEntry(QMenu* menu, QAction* entry);

} // namespace platform
