// The test support in the browser: each test program is a page of its own
// (tests/apoyo/web/prueba.js), run in a browser engine by tests/apoyo/web/ejecuta.py.
// Clicks are the page's own DOM clicks on its buttons; what a script cannot
// make as a person does (keys, whose default actions such as Tab moving the
// focus only real input has, and double clicks) the page asks its runner
// for, which gives it as the engine's real input while the
// program waits (Asyncify). What the tests see is what the page shows: the
// canvas's pixels, the page elements' places, focus, fonts and names.
#include "Apoyo.h"

#include "Nativo.h"
#include "Puente.h"
#include "Unidad1.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

#include <unistd.h>

namespace {

EM_JS(void, ap_clic, (int Elemento), { CVPrueba.elemento(Elemento).click(); })

EM_ASYNC_JS(void, ap_tecla_js, (const char* Tecla), { await CVPrueba.pide({tecla : UTF8ToString(Tecla)}); })
void ap_tecla(const char* Tecla) { ap_tecla_js(Tecla); }

EM_ASYNC_JS(void, ap_doble_clic_js, (int Elemento), {
    var r = CVPrueba.elemento(Elemento).getBoundingClientRect();
    await CVPrueba.pide({dobleclic : [ r.left + r.width / 2, r.top + r.height / 2 ]});
})
void ap_doble_clic(int Elemento) { ap_doble_clic_js(Elemento); }

EM_ASYNC_JS(void, ap_espera_js, (int Milisegundos), { await new Promise(function(r) { setTimeout(r, Milisegundos); }); })
void ap_espera(int Milisegundos) { ap_espera_js(Milisegundos); }

// The text typed as the keyboard types it into the focused field: the
// browser's own editing, which replaces the selection and keeps to the
// field's bound. The focus goes back where it was.
EM_JS(int, ap_teclea, (int Elemento, const char* Texto), {
    var e = CVPrueba.elemento(Elemento), antes = document.activeElement;
    e.focus();
    var hecho = document.execCommand("insertText", false, UTF8ToString(Texto));
    if (antes && antes !== e && antes !== document.body)
        antes.focus();
    else if (antes !== e)
        e.blur();
    return hecho ? 1 : 0;
})

// The code units typed over the field's text as a paste types them.
EM_JS(int, ap_pega, (int Elemento, const char16_t* Unidades, int Cuantas), {
    var e = CVPrueba.elemento(Elemento), antes = document.activeElement, t = "";
    for (var i = 0; i < Cuantas; i++)
        t += String.fromCharCode(HEAPU16[(Unidades >> 1) + i]);
    e.focus();
    e.select();
    document.execCommand("insertText", false, t);
    if (antes && antes !== e && antes !== document.body)
        antes.focus();
    return e.value === t ? 1 : 0;
})

// The window is the page's active one: the page has the keyboard and no box
// is open over it.
EM_JS(int, ap_activa, (), { return document.hasFocus() && !document.querySelector("dialog[open]") ? 1 : 0; })

// Nor is a window inert: nothing on the page keeps input from it.
EM_JS(int, ap_acepta_entrada, (int Ventana), {
    var v = CVPrueba.elemento(Ventana);
    return !document.querySelector("dialog[open]") && !v.closest("[inert]") ? 1 : 0;
})

EM_JS(int, ap_lienzo, (int Ventana, int* Ancho, int* Alto), {
    var c = CVPrueba.elemento(Ventana).firstChild;
    HEAP32[Ancho >> 2] = c.width;
    HEAP32[Alto >> 2] = c.height;
    return c.width * c.height;
})

// The canvas's pixels, four bytes each: red, green, blue, alpha.
EM_JS(void, ap_pixeles, (int Ventana, unsigned char* Destino), {
    var c = CVPrueba.elemento(Ventana).firstChild;
    HEAPU8.set(c.getContext("2d").getImageData(0, 0, c.width, c.height).data, Destino);
})

// The pixels of N stretches of rows (row, first column, width: three ints
// each), one after the other, four bytes each as above: the page copies
// none of the rest of the canvas.
EM_JS(void, ap_tramos, (int Ventana, const int* Tramos, int N, unsigned char* Destino), {
    var x = CVPrueba.elemento(Ventana).firstChild.getContext("2d"), t = Tramos >> 2;
    for (var i = 0; i < N; ++i, t += 3) {
        var d = x.getImageData(HEAP32[t + 1], HEAP32[t], HEAP32[t + 2], 1).data;
        HEAPU8.set(d, Destino);
        Destino += d.length;
    }
})

// Left, top, right and bottom in CSS pixels, from the window's top left
// corner (the window's own: from the page's).
EM_JS(void, ap_caja, (int Elemento, double* Caja), {
    var e = CVPrueba.elemento(Elemento), r = e.getBoundingClientRect();
    var v = e.classList.contains("ventana") ? { left : 0, top : 0 } : e.closest(".ventana").getBoundingClientRect();
    var p = Caja >> 3;
    HEAPF64[p] = r.left - v.left + (e.classList.contains("ventana") ? scrollX : 0);
    HEAPF64[p + 1] = r.top - v.top + (e.classList.contains("ventana") ? scrollY : 0);
    HEAPF64[p + 2] = r.right - v.left;
    HEAPF64[p + 3] = r.bottom - v.top;
})

EM_JS(char*, ap_fuente, (int Elemento), {
    var s = getComputedStyle(CVPrueba.elemento(Elemento));
    return allocateUTF8([ s.fontFamily.split(String.fromCharCode(34)).join("").split(String.fromCharCode(39)).join(""), parseFloat(s.fontSize), Number(s.fontWeight) >= 700 ? 1 : 0,
                          s.fontStyle === "italic" ? 1 : 0 ].join(String.fromCharCode(31)));
})

EM_JS(int, ap_a_la_derecha, (int Elemento), { return getComputedStyle(CVPrueba.elemento(Elemento)).textAlign === "right" ? 1 : 0; })

// Enter anywhere in a form clicks its submit button.
EM_JS(int, ap_por_defecto, (int Elemento), {
    var b = CVPrueba.elemento(Elemento);
    return b.type === "submit" && b.form ? 1 : 0;
})

// The window block's children a screen reader finds, in the page's order
// (not the canvas, nor a part hidden from it), as the page names them to
// the browser's accessibility: the name its aria-label gives, or the
// element it is labelled by, or a button's text; the value its
// aria-description; whether it shows.
EM_JS(char*, ap_partes, (int Ventana), {
    var partes = [];
    for (var e of CVPrueba.elemento(Ventana).children) {
        if (e.getAttribute("aria-hidden") === "true")
            continue;
        var nombre = e.getAttribute("aria-label");
        var por = e.getAttribute("aria-labelledby");
        if (nombre === null && por) {
            var l = document.getElementById(por);
            nombre = l ? l.getAttribute("aria-label") || l.textContent : "";
        }
        // A button, and a label with no name of its own, are read by their text.
        if (nombre === null)
            nombre = e.tagName === "BUTTON" || e.classList.contains("etiqueta") ? e.textContent : "";
        partes.push([ nombre, e.getAttribute("aria-description") || "", getComputedStyle(e).display === "none" ? "0" : "1" ].join(String.fromCharCode(31)));
    }
    return allocateUTF8(partes.join(String.fromCharCode(30)));
})

EM_JS(void, ap_vigila, (int Quita, const int* Clics, int Cuantos), {
    CVPrueba.vigila(Quita, Array.from(HEAP32.subarray(Clics >> 2, (Clics >> 2) + Cuantos)));
})
EM_JS(char*, ap_deja, (), { return allocateUTF8(CVPrueba.deja()); })

std::vector<std::vector<std::string>> Registros(const std::string& Texto)
{
    std::vector<std::vector<std::string>> r;
    if (Texto.empty())
        return r;
    std::stringstream s(Texto);
    for (std::string Registro; std::getline(s, Registro, '\x1e');) {
        std::stringstream c(Registro);
        r.emplace_back();
        for (std::string Campo; std::getline(c, Campo, '\x1f');)
            r.back().push_back(Campo);
        r.back().resize(6);  // a last empty field is not read
    }
    return r;
}

int ElementoDe(const TControl* Control) { return Control->Nativo().Elemento; }

} // namespace

// The page lays text out from Tahoma's own figures, as Qt does; but the
// browser draws the glyphs unhinted, so the round digits' overshoot inks a
// faint row above the others, and it measures a text's width in fractions
// of a pixel, of which a label sized to its text takes the next whole one.
const int HolguraDeFilasDeTexto = 1;
const int HolguraDeAnchoDeTexto = 1;
const unsigned SemillasADestiempo = 6;
const std::size_t EntradaLargaMaxima = 100000;
const std::size_t RutaActualMasLarga = 4400;

// The tests start once the page counts as loaded (pagina/anuncios.js): before that a
// window shown gets its first focus only then, as a screen reader is told
// of the load first.
EM_JS(int, ap_cargada, (), { return CV.cargada() ? 1 : 0; })

void PreparaLasPruebas()
{
    while (!ap_cargada())
        ap_espera(10);
}

TCajaEnPixeles CajaEnPantalla(const TControl* Control)
{
    double c[4];
    ap_caja(ElementoDe(Control), c);
    const double r = cv_densidad();
    const auto p = [r](double v) { return int(std::lround(v * r)); };
    return {p(c[0]), p(c[1]), p(c[2]) - p(c[0]), p(c[3]) - p(c[1])};
}

TCaptura Captura(const TForm& Ventana)
{
    // What the program would paint before it next waits.
    PintaLoPendiente();
    int Ancho = 0, Alto = 0;
    ap_lienzo(Ventana.Nativa().Elemento, &Ancho, &Alto);
    TCaptura c(Ancho, Alto);
    std::vector<unsigned char> p(std::size_t(Ancho) * std::size_t(Alto) * 4);
    if (!p.empty())
        ap_pixeles(Ventana.Nativa().Elemento, p.data());
    for (int y = 0; y < Alto; ++y)
        for (int x = 0; x < Ancho; ++x) {
            const unsigned char* q = &p[(std::size_t(y) * std::size_t(Ancho) + std::size_t(x)) * 4];
            c.Pon(x, y, TColor(q[0]) << 16 | TColor(q[1]) << 8 | q[2]);
        }
    return c;
}

TTamano TamanoDeCaptura(const TForm& Ventana)
{
    PintaLoPendiente();
    TTamano t;
    ap_lienzo(Ventana.Nativa().Elemento, &t.Ancho, &t.Alto);
    return t;
}

// Each row the points are on read once, from its first point to its last.
std::vector<TColor> LeePixeles(const TForm& Ventana, const std::vector<TPunto>& Puntos)
{
    // What the program would paint before it next waits.
    PintaLoPendiente();
    std::map<int, std::pair<int, int>> Filas;  // row: first and last column
    for (const TPunto& p : Puntos) {
        const auto f = Filas.try_emplace(p.y, p.x, p.x).first;
        f->second = {std::min(f->second.first, p.x), std::max(f->second.second, p.x)};
    }
    std::vector<int> Tramos;
    std::map<int, std::size_t> Desde;  // row: where its first pixel lies in q
    std::size_t n = 0;
    for (const auto& [y, x] : Filas) {
        Tramos.insert(Tramos.end(), {y, x.first, x.second - x.first + 1});
        Desde[y] = n;
        n += std::size_t(x.second - x.first + 1);
    }
    std::vector<unsigned char> q(n * 4);
    ap_tramos(Ventana.Nativa().Elemento, Tramos.data(), int(Filas.size()), q.data());
    std::vector<TColor> c;
    for (const TPunto& p : Puntos) {
        const unsigned char* b = &q[(Desde[p.y] + std::size_t(p.x - Filas[p.y].first)) * 4];
        c.push_back(TColor(b[0]) << 16 | TColor(b[1]) << 8 | b[2]);
    }
    return c;
}

void ProcesaEventos()
{
    while (const int n = cv_pendiente())
        AtiendeClic(n);
    PintaLoPendiente();
}

void Pulsa(TControl* Boton)
{
    ap_clic(ElementoDe(Boton));
    ProcesaEventos();
}

void PulsaDosVeces(TControl* Boton)
{
    ap_doble_clic(ElementoDe(Boton));
    ProcesaEventos();
}

void PulsaDesdeFuera(TControl* Boton) { ap_clic(ElementoDe(Boton)); }

void CambiaLaDensidad(TForm&, int) {}

bool AceptaEntrada(const TForm& Ventana) { return ap_acepta_entrada(Ventana.Nativa().Elemento); }

std::vector<TCuadroVisto> ConCuadrosReales(const std::function<void()>& Accion, TCierre Cierre,
                                           const std::vector<TControl*>& Mientras)
{
    std::vector<int> Clics;
    for (const TControl* b : Mientras)
        Clics.push_back(ElementoDe(b));
    ap_vigila(Cierre == TCierre::Quitado, Clics.data(), int(Clics.size()));
    Accion();
    std::vector<TCuadroVisto> Vistos;
    for (const auto& r : Registros(Texto(ap_deja())))
        Vistos.push_back({r[0], r[1], r[2] == "1", r[3] == "1", r[4] == "1", r[5] == "1"});
    return Vistos;
}

bool LlegaASerActiva(const TForm&)
{
    const auto Hasta = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        ProcesaEventos();
        if (ap_activa())
            return true;
        if (std::chrono::steady_clock::now() > Hasta)
            return false;
        ap_espera(10);
    }
}

bool MuestraActiva(TForm& Ventana)
{
    Ventana.Show();
    return LlegaASerActiva(Ventana);
}

void Teclea(TEdit* Entrada, const std::string& Texto)
{
    if (Texto.empty())
        return;
    EXPECT_TRUE(ap_teclea(ElementoDe(Entrada), Texto.c_str())) << "the page's field took no typing";
    ProcesaEventos();
}

bool PegaEnLaEntrada(TEdit* Entrada, const std::u16string& Texto)
{
    const bool Hecho = ap_pega(ElementoDe(Entrada), Texto.data(), int(Texto.size()));
    ProcesaEventos();
    return Hecho;
}

void PulsaTecla(TTecla Tecla)
{
    ap_tecla(Tecla == TTecla::Tab ? "Tab" : Tecla == TTecla::Enter ? "Enter" : " ");
    ProcesaEventos();
}

TControl* ConFoco(const TForm1& v)
{
    const TControl* f = ControlDelElemento(cv_enfocado());
    for (TControl* c : std::initializer_list<TControl*>{v.BtnConvierte, v.TeEntrada, v.BtnSiguiente, v.BtnBorra,
                                                        v.BtnHexadecimal})
        if (c == f)
            return c;
    return nullptr;
}

std::vector<TParteLeida> PartesLeidas(const TForm& Ventana)
{
    std::vector<TParteLeida> Partes;
    for (const auto& r : Registros(Texto(ap_partes(Ventana.Nativa().Elemento))))
        Partes.push_back({r[0], r[1], r[2] == "1"});
    return Partes;
}

TPunto EsquinaDeLaVentana(const TForm& Ventana)
{
    double c[4];
    ap_caja(Ventana.Nativa().Elemento, c);
    return {int(std::lround(c[0])), int(std::lround(c[1]))};
}

TFuenteVista FuenteDe(const TControl* Control)
{
    const auto r = Registros(Texto(ap_fuente(ElementoDe(Control))));
    if (r.empty())
        return {};
    return {r[0][0], int(std::lround(std::atof(r[0][1].c_str()))), r[0][2] == "1", r[0][3] == "1"};
}

bool AlineadaALaDerecha(const TLabel* Etiqueta) { return ap_a_la_derecha(ElementoDe(Etiqueta)); }

bool EsBotonPorDefecto(const TButton* Boton) { return ap_por_defecto(ElementoDe(Boton)); }

std::string TextoDeArchivoInexistente() { return std::strerror(ENOENT); }

// The page's files are emscripten's, in memory: folders, and links to its
// devices; no pipe can be made there.
std::vector<TNoEsArchivo> LoQueNoEsArchivo()
{
    return {
        {"folder", [](const std::string& r) { ASSERT_TRUE(std::filesystem::create_directory(r)); }, "Is a directory"},
        {"link to /dev/null", [](const std::string& r) { ASSERT_EQ(::symlink("/dev/null", r.c_str()), 0); },
         "Is a device, not a file"},
    };
}

// Names in the page's files are JavaScript strings: a name that is no UTF-8
// cannot be made there, and the nearest is one beyond any one-byte code page.
TNombreRaro NombreQueNoEsUtf8()
{
    const std::string Nombre = "lat\xc3\xadn \xce\xa9\xe2\x82\xac\xe6\xbc\xa2";  // "latín Ω€漢"
    return {std::filesystem::u8path(Nombre), Nombre, Nombre};
}
