// Input at the wrong moment, at random. Sequences from fixed seeds type
// texts, click the four buttons and remove, corrupt or restore pictures, as
// the lesson's model (test_modelo.cpp) does; and at random moments someone
// else acts too: while a box is open, another program or a script clicks
// the window's buttons, the box is taken away instead of closed with OK,
// and between the steps the window is told of another screen density, and
// then of its own again.
//
// The same sequence is then played calmly on a fresh window, the boxes
// closed with OK and nobody else acting: that is the lesson as its model
// has it. After every step the disturbed window must show what the calm
// one shows (pictures, division, shapes, buttons, the boxes and their
// texts, where the focus is), and take the mouse and the keyboard. A
// difference is reported with its seed, which replays it:
// CONVERSOR_DESTIEMPO_SEMILLA=n runs that seed alone, and
// CONVERSOR_DESTIEMPO_SEMILLAS=n runs n seeds instead of the few a test run
// has time for.
#include "Apoyo.h"
#include "Conversion.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Tipo { Escribe, Convierte, Siguiente, Borra, Hexadecimal, Quita, Corrompe, Restaura };

// What someone else does during a step: the buttons clicked from outside
// while each of its boxes is open, whether the boxes are taken away rather
// than closed with OK, and the density the window is told of after it (0:
// none).
struct Ajeno {
    std::vector<int> Clics;  // 0 Convierte, 1 Siguiente, 2 BORRA, 3 Hexadecimal
    bool Quita = false;
    int Dpi = 0;
};

struct Paso {
    Tipo t;
    std::string Dato;
    Ajeno Otro;
};

std::string Describe(const Paso& p)
{
    static const char* const Nombres[] = {"type", "click Convierte a Binario", "click Siguiente Etapa",
                                          "click BORRA", "click Convierte a Hexadecimal", "remove", "corrupt",
                                          "restore"};
    std::string d = Nombres[int(p.t)];
    if (p.t == Tipo::Escribe)
        d += " \"" + p.Dato + "\"";
    else if (!p.Dato.empty())
        d += " " + p.Dato;
    if (!p.Otro.Clics.empty()) {
        d += "; while its boxes are open, clicks from outside on";
        for (int b : p.Otro.Clics)
            d += " " + std::to_string(b);
    }
    if (p.Otro.Quita)
        d += "; its boxes taken away";
    if (p.Otro.Dpi)
        d += "; then a density of " + std::to_string(p.Otro.Dpi) + " and back";
    return d;
}

std::vector<Paso> SecuenciaAlAzar(unsigned Semilla)
{
    std::mt19937 g(Semilla);
    const auto Entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    static const char* const Textos[] = {"", "13", "6", "1", "0", "65535", "65536", "-3", "abc", "$1F", " 12", "255"};
    static const char* const Archivos[] = {"Num0_On.ico", "Num1_On.ico", "Num0.ico", "Num1.ico", "D.ico", "0.ico"};
    // Densities of screens, and two a program may make up.
    static const int Densidades[] = {96, 120, 144, 192, 1, 65535};
    std::vector<Paso> s;
    const int n = Entre(8, 24);
    for (int i = 0; i < n; ++i) {
        const int r = Entre(0, 99);
        Paso p{Tipo::Siguiente, "", {}};
        if (r < 18)
            p = {Tipo::Escribe, Textos[Entre(0, int(std::size(Textos)) - 1)], {}};
        else if (r < 40)
            p.t = Tipo::Convierte;
        else if (r < 68)
            p.t = Tipo::Siguiente;
        else if (r < 76)
            p.t = Tipo::Borra;
        else if (r < 86)
            p.t = Tipo::Hexadecimal;
        else
            p = {r < 92 ? Tipo::Quita : r < 95 ? Tipo::Corrompe : Tipo::Restaura,
                 Archivos[Entre(0, int(std::size(Archivos)) - 1)], {}};
        for (int k = Entre(0, 3) ? 0 : Entre(1, 6); k > 0; --k)
            p.Otro.Clics.push_back(Entre(0, 3));
        p.Otro.Quita = Entre(0, 3) == 0;
        if (Entre(0, 5) == 0)
            p.Otro.Dpi = Densidades[Entre(0, int(std::size(Densidades)) - 1)];
        s.push_back(std::move(p));
    }
    return s;
}

// What a person sees of the window after a step, and the boxes it showed
// (the pictures' folder, another for each window, named "…").
std::string Observa(const TForm1& v, const std::vector<TCuadroVisto>& Cuadros, const CarpetaDeIconos& Iconos)
{
    const std::string Carpeta = Iconos.Ruta("");
    std::ostringstream o;
    o << "images:";
    for (const std::string& a : ArchivosMostrados(v))
        o << ' ' << (a.empty() ? "-" : a);
    o << "\n  division: " << v.Lbl01->Caption() << " / " << v.Lbl01C->Caption() << " / " << v.Lbl01R->Caption()
      << " at " << v.Lbl01->Left() << ", arrow " << v.Shape4->Left() << ' ' << v.Shape3->Left() << ' '
      << v.Shape3->Width() << "\n  shown:";
    for (const TControl* c : {static_cast<const TControl*>(v.Shape1), static_cast<const TControl*>(v.Label1),
                              static_cast<const TControl*>(v.Shape3), static_cast<const TControl*>(v.Shape5),
                              static_cast<const TControl*>(v.Shape7)})
        o << ' ' << c->Visible();
    o << "\n  buttons: " << v.BtnConvierte->Enabled() << ' ' << v.BtnSiguiente->Enabled() << " \""
      << v.BtnSiguiente->Caption() << "\"\n  focus: " << (ConFoco(v) ? ConFoco(v)->Name() : "none") << "\n  boxes:";
    for (const TCuadroVisto& c : Cuadros) {
        std::string t = c.Titulo + "|" + c.Texto;
        for (std::size_t i; (i = t.find(Carpeta)) != std::string::npos;)
            t.replace(i, Carpeta.size(), "…");
        o << " [" << t << "]";
    }
    return o.str();
}

// Plays the sequence on a fresh window, disturbed or calm; what the window
// showed after each step. A window that no longer takes input after a step
// is a difference too.
std::vector<std::string> Juega(const std::vector<Paso>& Pasos, bool Perturbado)
{
    CarpetaDeIconos Iconos;
    EstadoConversion = TEstadoConversion{};
    auto v = CreaVentana();
    std::vector<std::string> Vistas;
    if (!MuestraActiva(*v)) {
        ADD_FAILURE() << "the window never became the active one";
        return Vistas;
    }
    TButton* const Botones[] = {v->BtnConvierte, v->BtnSiguiente, v->BtnBorra, v->BtnHexadecimal};
    for (const Paso& p : Pasos) {
        std::vector<TControl*> Clics;
        if (Perturbado)
            for (int b : p.Otro.Clics)
                Clics.push_back(Botones[b]);
        const TCierre Cierre = Perturbado && p.Otro.Quita ? TCierre::Quitado : TCierre::ConOk;
        const std::vector<TCuadroVisto> Cuadros = ConCuadrosReales(
            [&] {
                switch (p.t) {
                case Tipo::Escribe:
                    v->TeEntrada->SetText(p.Dato);
                    break;
                case Tipo::Convierte:
                case Tipo::Siguiente:
                case Tipo::Borra:
                case Tipo::Hexadecimal:
                    Pulsa(Botones[int(p.t) - int(Tipo::Convierte)]);
                    break;
                case Tipo::Quita:
                    Iconos.Quita(p.Dato);
                    break;
                case Tipo::Corrompe:
                    Iconos.Escribe(p.Dato, "not an icon");
                    break;
                case Tipo::Restaura:
                    Iconos.Restaura(p.Dato);
                    break;
                }
            },
            Cierre, Clics);
        // And back: the pictures are told apart at the test's density.
        if (Perturbado && p.Otro.Dpi) {
            CambiaLaDensidad(*v, p.Otro.Dpi);
            CambiaLaDensidad(*v, DpiEsperado());
        }
        // Active again first: where the focus is is seen then.
        const bool TomaEntrada = LlegaASerActiva(*v) && AceptaEntrada(*v);
        std::string Vista = Observa(*v, Cuadros, Iconos);
        if (!TomaEntrada)
            Vista += "\n  THE WINDOW TAKES NO INPUT";
        Vistas.push_back(std::move(Vista));
    }
    return Vistas;
}

unsigned DelEntorno(const char* Nombre, unsigned Omision)
{
    const char* t = std::getenv(Nombre);
    return t && *t ? unsigned(std::strtoul(t, nullptr, 10)) : Omision;
}

TEST(Destiempo, InputAtRandomMomentsChangesNothingButWhatTheUserDoes)
{
    const unsigned Una = DelEntorno("CONVERSOR_DESTIEMPO_SEMILLA", ~0u);
    const unsigned Primera = Una == ~0u ? 0 : Una;
    const unsigned Cuantas = Una == ~0u ? DelEntorno("CONVERSOR_DESTIEMPO_SEMILLAS", SemillasADestiempo) : 1;
    for (unsigned Semilla = Primera; Semilla < Primera + Cuantas; ++Semilla) {
        const std::vector<Paso> Pasos = SecuenciaAlAzar(Semilla);
        const std::vector<std::string> Tranquila = Juega(Pasos, false);
        const std::vector<std::string> Perturbada = Juega(Pasos, true);
        ASSERT_EQ(Perturbada.size(), Tranquila.size()) << "seed " << Semilla;
        for (std::size_t i = 0; i < Pasos.size(); ++i) {
            if (Perturbada[i] == Tranquila[i])
                continue;
            std::ostringstream m;
            m << "seed " << Semilla << " (CONVERSOR_DESTIEMPO_SEMILLA=" << Semilla << " replays it), after step "
              << i + 1 << ":\n";
            for (std::size_t k = 0; k <= i; ++k)
                m << "  " << Describe(Pasos[k]) << "\n";
            m << "disturbed:\n  " << Perturbada[i] << "\ncalm:\n  " << Tranquila[i];
            FAIL() << m.str();
        }
    }
}

} // namespace
