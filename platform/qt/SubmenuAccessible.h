// Screen readers hear a menu entry that opens a submenu as one (SubmenuAccessible.cpp).
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

class QAction;
class QMenu;

namespace platform {

void tellAsSubmenuEntry(QMenu* menu, QAction* entry);

} // namespace platform
