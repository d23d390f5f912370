/*
 * Builds the layouts' font family at a pixel height, optionally bold.
 */
#include "output/look.h"

namespace output {

QFont sansSerif(int pixelHeight, bool bold)
{
    QFont font(layoutFontFamily);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace output
