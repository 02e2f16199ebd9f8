// The program's own icon as conversor.exe carries it: every size read by
// the system's reader from the program's resources, the 256 × 256 one
// stored as PNG, the small ones as bitmaps.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The pixel of an icon drawn on white, 0xRRGGBB.
unsigned PixelDe(HICON Icono, int Lado, int x, int y)
{
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = Lado;
    bi.bmiHeader.biHeight = -Lado;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* Bits = nullptr;
    const HDC Dc = CreateCompatibleDC(nullptr);
    const HBITMAP Mapa = CreateDIBSection(Dc, &bi, DIB_RGB_COLORS, &Bits, nullptr, 0);
    const HGDIOBJ Antes = SelectObject(Dc, Mapa);
    const RECT r{0, 0, Lado, Lado};
    FillRect(Dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(Dc, 0, 0, Icono, Lado, Lado, 0, nullptr, DI_NORMAL);
    GdiFlush();
    const unsigned p = static_cast<const unsigned*>(Bits)[y * Lado + x] & 0xFFFFFF;
    SelectObject(Dc, Antes);
    DeleteObject(Mapa);
    DeleteDC(Dc);
    return p;
}

TEST(IconoDelPrograma, EverySizeIsReadFromTheProgramsResources)
{
    const HMODULE Programa = LoadLibraryExW(CONVERSOR_PROGRAMA, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(Programa, nullptr);
    const HRSRC Grupo = FindResourceW(Programa, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(Grupo, nullptr);
    auto* Directorio = static_cast<BYTE*>(LockResource(LoadResource(Programa, Grupo)));
    for (const int Lado : {16, 32, 48, 256}) {
        SCOPED_TRACE(Lado);
        // The image of that size, as stored.
        const int Id = LookupIconIdFromDirectoryEx(Directorio, TRUE, Lado, Lado, LR_DEFAULTCOLOR);
        const HRSRC Imagen = FindResourceW(Programa, MAKEINTRESOURCEW(Id), MAKEINTRESOURCEW(3));  // RT_ICON
        ASSERT_NE(Imagen, nullptr);
        const DWORD Bytes = SizeofResource(Programa, Imagen);
        auto* Datos = static_cast<BYTE*>(LockResource(LoadResource(Programa, Imagen)));
        const bool Png = Bytes >= 8 && std::memcmp(Datos, "\x89PNG\r\n\x1a\n", 8) == 0;
        EXPECT_EQ(Png, Lado == 256);
        // Read by the system's reader at its own size: the highlighted tile,
        // filled in yellow just inside its 4-pixel border (a smaller image
        // scaled up would show the border there).
        const HICON Icono = CreateIconFromResourceEx(Datos, Bytes, TRUE, 0x00030000, Lado, Lado, LR_DEFAULTCOLOR);
        ASSERT_NE(Icono, nullptr);
        ICONINFO Info{};
        ASSERT_TRUE(GetIconInfo(Icono, &Info));
        BITMAP Color{};
        GetObjectW(Info.hbmColor, sizeof Color, &Color);
        EXPECT_EQ(Color.bmWidth, Lado);
        EXPECT_EQ(Color.bmHeight, Lado);
        if (Lado >= 48) {
            EXPECT_EQ(PixelDe(Icono, Lado, Lado / 2, 8), 0xFFD21Fu);
        }
        DeleteObject(Info.hbmColor);
        DeleteObject(Info.hbmMask);
        DestroyIcon(Icono);
    }
    FreeLibrary(Programa);
}

} // namespace
