// The real boxes as Windows opens them: the system's message box with no
// owner window, the given title and text, the error icon only for the error
// box, and the program's windows waiting while it is open; closed by OK.
#include "ApoyoWindows.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

struct TVisto {
    bool Abierta = false;
    bool SinDueno = false;
    bool ConIcono = false;
    bool VentanaEsperando = false;
    bool EnPantalla = false;
    std::string Titulo, Texto;
};

// Watches, from another thread, for the box titled Titulo; reads it and
// clicks its OK button.
class Observador {
public:
    Observador(const std::string& Titulo, HWND Forma)
        : Hilo([this, T = Utf16(Titulo), Forma] {
              const auto Hasta = std::chrono::steady_clock::now() + std::chrono::seconds(20);
              HWND Caja = nullptr;
              while (!(Caja = FindWindowW(L"#32770", T.c_str())) && std::chrono::steady_clock::now() < Hasta)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (!Caja)
                  return;
              Visto.Abierta = true;
              Visto.SinDueno = GetWindow(Caja, GW_OWNER) == nullptr;
              Visto.VentanaEsperando = !IsWindowEnabled(Forma);
              RECT r;
              GetWindowRect(Caja, &r);
              Visto.EnPantalla = r.left >= 0 && r.top >= 0 && r.right <= GetSystemMetrics(SM_CXSCREEN) &&
                                 r.bottom <= GetSystemMetrics(SM_CYSCREEN);
              const TCuadroVisto Leido = LeeCuadro(Caja);
              Visto.Titulo = Leido.Titulo;
              Visto.Texto = Leido.Texto;
              Visto.ConIcono = Leido.ConIcono;
              PostMessageW(GetDlgItem(Caja, IDOK), BM_CLICK, 0, 0);
          })
    {
    }
    ~Observador()
    {
        if (Hilo.joinable())
            Hilo.join();
    }
    const TVisto& Resultado()
    {
        Hilo.join();
        return Visto;
    }

private:
    TVisto Visto;
    std::thread Hilo;
};

TEST(RealBoxes, TheSystemsMessageBoxWithTheRightIconAndTitle)
{
    CarpetaDeIconos Iconos;
    auto v = CreaVentana();
    ASSERT_TRUE(MuestraActiva(*v));
    HWND Forma = v->Nativa().Hwnd;

    Observador Mensaje("Valor de Entrada", Forma);
    MessageBoxA("Un número menor a 65536", "Valor de Entrada");
    const TVisto& m = Mensaje.Resultado();
    ASSERT_TRUE(m.Abierta);
    EXPECT_TRUE(m.SinDueno);
    EXPECT_FALSE(m.ConIcono);
    EXPECT_TRUE(m.VentanaEsperando);
    EXPECT_EQ(m.Texto, "Un número menor a 65536");
    EXPECT_TRUE(IsWindowEnabled(Forma));

    Observador Error("conversor", Forma);
    Application->ShowException(EConvertError("'&abc' is not a valid integer value"));
    const TVisto& e = Error.Resultado();
    ASSERT_TRUE(e.Abierta);
    EXPECT_TRUE(e.ConIcono);
    EXPECT_EQ(e.Titulo, "conversor");
    EXPECT_NE(e.Texto.find("abc' is not a valid integer value."), std::string::npos) << e.Texto;
    EXPECT_TRUE(e.EnPantalla);
}

TEST(RealBoxes, AHugeEntrysBoxStaysOnTheScreen)
{
    CarpetaDeIconos Iconos;
    auto v = CreaVentana();
    ASSERT_TRUE(MuestraActiva(*v));
    Observador Error("conversor", v->Nativa().Hwnd);
    Application->ShowException(EConvertError("'" + std::string(LongitudMaximaEntrada, '9') + "' is not a valid integer value"));
    const TVisto& e = Error.Resultado();
    ASSERT_TRUE(e.Abierta);
    EXPECT_TRUE(e.EnPantalla);
    EXPECT_NE(e.Texto.find("9' is not a valid integer value."), std::string::npos);
}

// A box enables, as it closes, only the windows it disabled: one that found
// the window disabled already (another box over it, another program's
// EnableWindow) would leave it so. With the last box closed the window is
// enabled whatever came before.
TEST(RealBoxes, TheWindowIsEnabledWhenTheLastBoxCloses)
{
    CarpetaDeIconos Iconos;
    auto v = CreaVentana();
    ASSERT_TRUE(MuestraActiva(*v));
    HWND Forma = v->Nativa().Hwnd;
    Observador Mensaje("Valor de Entrada", Forma);
    EnableWindow(Forma, FALSE);
    MessageBoxA("Un número menor a 65536", "Valor de Entrada");
    ASSERT_TRUE(Mensaje.Resultado().Abierta);
    EXPECT_TRUE(IsWindowEnabled(Forma));
    EXPECT_TRUE(LlegaASerActiva(*v));
}

} // namespace
