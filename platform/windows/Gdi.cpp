// Colours and fonts as GDI takes them.
#include "Nativo.h"

COLORREF ColorGdi(TColor Color)
{
    switch (Color) {
    case clWindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case clMenuText:
        return GetSysColor(COLOR_MENUTEXT);
    default:
        return RGB((Color >> 16) & 0xFF, (Color >> 8) & 0xFF, Color & 0xFF);
    }
}

TFuenteGdi FuenteGdi(const TFont& Font, int Dpi)
{
    // A negative height asks for the character height in pixels.
    return TFuenteGdi(CreateFontW(-EnPixeles(Font.Height, Dpi), 0, 0, 0, Font.Bold ? FW_BOLD : FW_NORMAL, Font.Italic, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_SWISS, Utf16(Font.Name).c_str()));
}
