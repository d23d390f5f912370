#pragma once

namespace output {

// Qt's own texts (the save, print and preview dialogs, the command line's
// help) in Ukrainian as the program's are, whatever the desktop's language;
// the system's reasons for a failed file stay in its own words, as the rest
// of the error messages. Once per application; needs Debian's
// qt6-translations-l10n, and keeps Qt's English without it.
void useUkrainianQtTexts();

} // namespace output
