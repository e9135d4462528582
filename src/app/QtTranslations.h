#pragma once

#include <QLocale>

// Qt's own texts (the standard buttons, message boxes, the colour and file choosers) in the
// program's language, whatever the system's locale: the program's texts are all in one language,
// and a dialog with "Cancel" among them reads as broken.
namespace QtTranslations {

// The language the program's texts are written in.
QLocale programLanguage();

// Loads Qt's catalogue for that language from Qt's translations folder and installs it for the
// rest of the run. Without a catalogue (the translations package missing) Qt's texts stay in
// English and false is returned.
bool install(const QLocale &language);

} // namespace QtTranslations
