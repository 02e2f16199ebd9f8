// A move to a screen of another density: Windows tells the window so
// (WM_DPICHANGED, with the new density and where it suggests the window
// goes), and the window goes there and lays itself out again from the
// design, fonts too; a label sized to its text is measured again, and a
// place the program asks for is scaled as well.
#include "ApoyoWindows.h"
#include "EscritorIco.h"
#include "Imagenes.h"
#include "Nativo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <ostream>

static std::ostream& operator<<(std::ostream& o, const TPunto& p) { return o << p.x << ", " << p.y; }

namespace {

// Sends the window to a screen of Dpi dots per inch; the system suggests
// where the window's outer corner goes there.
void PasaAPantalla(TForm& v, int Dpi, POINT Esquina = {0, 0})
{
    RECT Sugerido{Esquina.x, Esquina.y, Esquina.x + 100, Esquina.y + 100};
    SendMessageW(v.Nativa().Hwnd, WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Sugerido));
}

// How wide a label's text is in device pixels, in the label's font.
int AnchoDelTexto(const TLabel* l)
{
    const TFuenteGdi Letra = FuenteGdi(l->Ajustes().Font, l->Nativo().Dpi());
    const HDC Dc = GetDC(nullptr);
    const HGDIOBJ Antes = SelectObject(Dc, Letra.get());
    const std::wstring t = Utf16(l->Caption());
    SIZE s{};
    GetTextExtentPoint32W(Dc, t.c_str(), int(t.size()), &s);
    SelectObject(Dc, Antes);
    ReleaseDC(nullptr, Dc);
    return s.cx;
}

int AltoDeLetra(HFONT f)
{
    LOGFONTW l{};
    GetObjectW(f, sizeof l, &l);
    return -l.lfHeight;
}

TEST(DensidadWindows, AMoveToADenserScreenLaysTheWindowOutAgain)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros Cuadros;
    auto v = CreaVentana();
    const int Antes = DpiDeLaVentana(v->Nativa().Hwnd);
    const struct {
        int Dpi;
        TCajaEnPixeles Area, Boton, Entrada, Casilla, Figura;
        int Letra;
        TPunto Lugar;  // the frame's corner at 7, 13 in design pixels
    } Casos[] = {
        {192, {0, 0, 1576, 592}, {480, 32, 242, 50}, {368, 32, 98, 42}, {1168, 288, 96, 96}, {544, 144, 130, 4}, 32, {14, 26}},
        {144, {0, 0, 1182, 444}, {360, 24, 182, 38}, {276, 24, 74, 32}, {876, 216, 72, 72}, {408, 108, 98, 3}, 24, {11, 20}},
        {96, {0, 0, 788, 296}, {240, 16, 121, 25}, {184, 16, 49, 21}, {584, 144, 48, 48}, {272, 72, 65, 2}, 16, {7, 13}},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Dpi);
        // The outer corner where the system suggests, away from the screen's.
        const POINT Sugerida{37 + c.Dpi, 53};
        // A long text, measured at the density before.
        v->Label1->SetCaption("Número a convertir: ");
        PasaAPantalla(*v, c.Dpi, Sugerida);
        EXPECT_EQ(EsquinaDeLaVentana(*v), (TPunto{Sugerida.x, Sugerida.y}));
        RECT r{};
        GetClientRect(v->Nativa().Hwnd, &r);
        EXPECT_EQ(r.right, c.Area.Width);
        EXPECT_EQ(r.bottom, c.Area.Height);
        const auto Igual = [](const TCajaEnPixeles& a, const TCajaEnPixeles& b) {
            return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
        };
        EXPECT_TRUE(Igual(CajaEnPantalla(v->BtnConvierte), c.Boton));
        EXPECT_TRUE(Igual(CajaEnPantalla(v->TeEntrada), c.Entrada));
        EXPECT_TRUE(Igual(CajaEnPantalla(v->Image3), c.Casilla));
        EXPECT_TRUE(Igual(CajaEnPantalla(v->Shape1), c.Figura));
        // The design's places, as the window's code knows them, stay.
        EXPECT_EQ(v->Image3->Left(), 584);
        EXPECT_EQ(v->BtnConvierte->Width(), 121);
        // The system's controls and the labels, in the fonts at that density.
        EXPECT_EQ(AltoDeLetra(v->Nativa().Fuente.get()), EnPixeles(11, c.Dpi));
        EXPECT_EQ(AltoDeLetra(FuenteGdi(v->Label1->Ajustes().Font, v->Label1->Nativo().Dpi()).get()), c.Letra);
        EXPECT_EQ(AltoDeLetra(reinterpret_cast<HFONT>(SendMessageW(v->BtnConvierte->Nativo().Hwnd, WM_GETFONT, 0, 0))),
                  EnPixeles(11, c.Dpi));
        // The pictures loaded from now on come from the image for that density.
        EXPECT_DOUBLE_EQ(v->Image3->DevicePixelRatio(), c.Dpi / 96.0);
        // The label sized to its text is measured again, its text as it was:
        // its design width the smallest that holds it at that density.
        EXPECT_NEAR(CajaEnPantalla(v->Label1).Height, EnPixeles(19, c.Dpi), EnPixeles(1, c.Dpi));
        {
            const int Ancho = AnchoDelTexto(v->Label1), Diseno = v->Label1->Width();
            EXPECT_GE(Diseno * c.Dpi, Ancho * 96) << "moved: " << Ancho << " device pixels";
            EXPECT_LT((Diseno - 1) * c.Dpi, Ancho * 96) << "moved: " << Ancho << " device pixels";
        }
        // Its design width is the smallest that holds the text as measured
        // at that density, for texts of every width.
        for (const char* t : {"13", "131", "1310", "65535", "Número a convertir: "}) {
            v->Label1->SetCaption(t);
            const int Ancho = AnchoDelTexto(v->Label1), Diseno = v->Label1->Width();
            EXPECT_GE(Diseno * c.Dpi, Ancho * 96) << t << ": " << Ancho << " device pixels";
            EXPECT_LT((Diseno - 1) * c.Dpi, Ancho * 96) << t << ": " << Ancho << " device pixels";
        }
        v->Label1->SetCaption("2");
        // A place asked for in design pixels, at that density.
        v->SetPosition(7, 13);
        EXPECT_EQ(EsquinaDeLaVentana(*v), c.Lugar);
    }
    PasaAPantalla(*v, Antes);
    for (const TCuadro& c : Cuadros.Cuadros)
        ADD_FAILURE() << c.Titulo << ": " << c.Texto;
}

// Any program can post WM_DPICHANGED to the window, with any numbers: a
// density beyond what the layout takes is taken as the nearest it takes,
// and a suggested rectangle that is none (no pointer, one to nothing, a box
// of no size or off every screen) leaves the window where it stands, sized
// for the density.
TEST(DensidadWindows, ADensityChangeFromAnyoneLaysTheWindowOutWithoutCrashing)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros Cuadros;
    auto v = CreaVentana();
    const HWND h = v->Nativa().Hwnd;
    const int Antes = DpiDeLaVentana(h);
    static const RECT SinTamano{300, 300, 200, 200}, FueraDeLasPantallas{-900000, -900000, -800000, -800000};
    const struct {
        int Dpi;
        LPARAM Sugerido;
        int Aplicado;
    } Casos[] = {
        {144, 0, 144},
        {192, 0x1234, 192},
        {65535, reinterpret_cast<LPARAM>(&SinTamano), 480},
        {0, reinterpret_cast<LPARAM>(&FueraDeLasPantallas), 96},
        {1, 0, 96},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Dpi);
        PasaAPantalla(*v, c.Dpi == 144 ? 192 : 144);
        RECT Marco{};
        GetWindowRect(h, &Marco);
        PostMessageW(h, WM_DPICHANGED, MAKEWPARAM(c.Dpi, c.Dpi), c.Sugerido);
        ProcesaEventos();
        RECT Despues{};
        GetWindowRect(h, &Despues);
        // The places and fonts of that density (the window itself may be
        // kept within the screen, and is not measured).
        const TCajaEnPixeles Boton = CajaEnPantalla(v->BtnConvierte), Esperada = EnPixeles(240, 16, 121, 25, c.Aplicado);
        EXPECT_EQ(Boton.Left, Esperada.Left);
        EXPECT_EQ(Boton.Width, Esperada.Width);
        EXPECT_EQ(Despues.left, Marco.left);
        EXPECT_EQ(Despues.top, Marco.top);
        EXPECT_EQ(AltoDeLetra(v->Nativa().Fuente.get()), EnPixeles(11, c.Aplicado));
    }
    PasaAPantalla(*v, Antes);
    EXPECT_TRUE(Cuadros.Cuadros.empty());
}

// A picture already on screen when the window moves comes from the image of
// its icon that the new density takes, as one loaded there would: the 2×
// image above 96 dots per inch, the 1× one at 96.
TEST(DensidadWindows, APictureOnScreenComesFromTheImageOfTheNewDensity)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros Cuadros;
    auto v = CreaVentana();
    const int Antes = DpiDeLaVentana(v->Nativa().Hwnd);
    PasaAPantalla(*v, 96);
    Iconos.Escribe("Num1.ico", ArchivoIco(std::vector<TMapaDeBits>{Solida(48, 0xFF0000), Solida(96, 0x0000FF)}));
    CargaImagen(v->Image3, "Num1.ico");
    for (const int Dpi : {192, 144, 96, 192}) {
        SCOPED_TRACE(Dpi);
        PasaAPantalla(*v, Dpi);
        ProcesaEventos();
        const TCajaEnPixeles c = CajaEnPantalla(v->Image3);
        const TColor Centro = Pixeles(*v, {{c.Left + c.Width / 2, c.Top + c.Height / 2}})[0];
        EXPECT_EQ(Centro, Dpi == 96 ? 0xFF0000u : 0x0000FFu);
        EXPECT_EQ(v->Image3->Picture->Width(), 48);
    }
    PasaAPantalla(*v, Antes);
    EXPECT_TRUE(Cuadros.Cuadros.empty());
}

} // namespace
