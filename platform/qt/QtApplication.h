// Setting up Qt for the game; the program and the Qt tests both go through it.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

class QLocale;

namespace platform {

// What every process of the game needs before its first window: the title, the fonts, Qt's own
// translations and no settings of Qt's on disk.
void configureApplication();

// Qt's own dialogs (Yes, No, the colour chooser) speak the user's language, as the desktop's do;
// the game's texts stay as they are. False when Qt has no translation for the locale.
bool loadQtTranslations(const QLocale& locale);

} // namespace platform
