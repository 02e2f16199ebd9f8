// The real boxes as Windows opens them: the system's message box with no
// owner window, and the program's windows disabled while it is open and
// enabled again when the last one closes; closed by OK. (What the boxes
// show, where, is tested on every build: test_cuadros.cpp.)
#include "ApoyoWindows.h"
#include "VentanaDePrueba.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

struct TVisto {
    bool Abierta = false;
    bool SinDueno = false;
    bool VentanaEsperando = false;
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

using RealBoxes = VentanaDePrueba;

TEST_F(RealBoxes, TheSystemsMessageBoxHasNoOwnerAndTheWindowWaitsWhileItIsOpen)
{
    HWND Forma = v->Nativa().Hwnd;

    Observador Mensaje("Valor de Entrada", Forma);
    MessageBoxA("Un número menor a 65536", "Valor de Entrada");
    const TVisto& m = Mensaje.Resultado();
    ASSERT_TRUE(m.Abierta);
    EXPECT_TRUE(m.SinDueno);
    EXPECT_TRUE(m.VentanaEsperando);
    EXPECT_TRUE(IsWindowEnabled(Forma));

    Observador Error("conversor", Forma);
    Application->ShowException(EConvertError("'&abc' is not a valid integer value"));
    const TVisto& e = Error.Resultado();
    ASSERT_TRUE(e.Abierta);
    EXPECT_TRUE(e.SinDueno);
    EXPECT_TRUE(e.VentanaEsperando);
    EXPECT_TRUE(IsWindowEnabled(Forma));
}

// A box enables, as it closes, only the windows it disabled: one that found
// the window disabled already (another box over it, another program's
// EnableWindow) would leave it so. With the last box closed the window is
// enabled whatever came before.
TEST_F(RealBoxes, TheWindowIsEnabledWhenTheLastBoxCloses)
{
    HWND Forma = v->Nativa().Hwnd;
    Observador Mensaje("Valor de Entrada", Forma);
    EnableWindow(Forma, FALSE);
    MessageBoxA("Un número menor a 65536", "Valor de Entrada");
    ASSERT_TRUE(Mensaje.Resultado().Abierta);
    EXPECT_TRUE(IsWindowEnabled(Forma));
    EXPECT_TRUE(LlegaASerActiva(*v));
}

} // namespace
