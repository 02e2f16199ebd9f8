// The test support on Windows: the system's own messages for clicks and
// keys, through the program's message handling, and the window's painting
// drawn into a bitmap.
#include "ApoyoWindows.h"

#include "Nativo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

HWND Ventana(const TForm& f) { return f.Nativa().Hwnd; }

// Handles what is waiting until Listo holds, or gives up after a while.
template <class F>
bool Espera(F Listo)
{
    // The steady clock keeps the ten seconds true even if the system's time is changed meanwhile.
    const auto Hasta = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Listo()) {
        if (std::chrono::steady_clock::now() > Hasta)
            return false;
        ProcesaEventos();
        // With no handles to wait on, this sleeps until a message comes or 10 ms pass, so the loop
        // does not spin and still looks at Listo again when no message arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

// Posted, not sent, so the key goes through the message queue and is handled when ProcesaEventos
// takes it out. The low word is a repeat count of 1, the scan code starts at bit 16, and a release
// also sets bits 30 and 31 (was down, going up). Tab, scan code 0x0F, goes down as 0x000F0001 and
// up as 0xC00F0001.
void Tecla(HWND Destino, UINT Virtual, bool Arriba)
{
    const LPARAM Escaneo = LPARAM(MapVirtualKeyW(Virtual, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(Destino, Arriba ? WM_KEYUP : WM_KEYDOWN, Virtual, 1 | Escaneo | (Arriba ? 0xC0000000 : 0));
}

} // namespace

const int HolguraDeFilasDeTexto = 1;
const int HolguraDeAnchoDeTexto = 20;
const unsigned SemillasADestiempo = 4;
const std::size_t EntradaLargaMaxima = 5000;
const std::size_t RutaActualMasLarga = 800;

void PreparaLasPruebas() {}

TCajaEnPixeles CajaEnPantalla(const TControl* Control)
{
    const TNativo& n = Control->Nativo();
    if (!n.Hwnd)
        return n.EnPantalla();  // painted by the form, there
    RECT r{};
    GetWindowRect(n.Hwnd, &r);
    // From screen coordinates to the parent's client area. The rectangle goes as two points, and
    // with a count of exactly 2 the system keeps left below right even in a mirrored parent, so
    // the width below stays positive.
    MapWindowPoints(nullptr, n.Padre, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

namespace {

// A bitmap of the window's client area, 32 bits a pixel, rows from the
// top, for the window to paint into (a failure when it cannot be made).
TMapaGdi MapaDeLaVentana(HDC Dc, TTamano t, void*& Bits)
{
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = t.Ancho;
    // A negative height puts row 0 at the top. With a positive one the rows would run from the
    // bottom and the readers' y * width + x would give the picture upside down.
    bi.bmiHeader.biHeight = -t.Alto;
    bi.bmiHeader.biPlanes = 1;
    // At four bytes a pixel a row needs no padding, which lets the readers index the bitmap as one
    // plain array.
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    // Bits points into memory that belongs to the bitmap, so the caller must keep the returned
    // object until it has read the pixels.
    TMapaGdi Mapa(CreateDIBSection(Dc, &bi, DIB_RGB_COLORS, &Bits, nullptr, 0));
    if (!Mapa)
        ADD_FAILURE() << "the window's " << t.Ancho << " x " << t.Alto << " client area cannot be drawn into a bitmap";
    return Mapa;
}

}  // namespace

TCaptura Captura(const TForm& Forma)
{
    const TVentanaNativa& v = Forma.Nativa();
    RECT c{};
    // A client rectangle starts at 0, 0, so right and bottom are the width and the height.
    GetClientRect(v.Hwnd, &c);
    TCaptura r(c.right, c.bottom);
    void* Bits = nullptr;
    const TDcMemoria Dc(CreateCompatibleDC(nullptr));
    const TMapaGdi Mapa = MapaDeLaVentana(Dc.get(), {c.right, c.bottom}, Bits);
    if (!Mapa)
        return r;
    {
        TSeleccion s(Dc.get(), Mapa.get());
        v.Pinta(Dc.get());
        // GDI may hold drawing calls back in a batch. Bits is read directly, past GDI, so without
        // the flush the last strokes could be missing.
        GdiFlush();
    }
    const auto* p = static_cast<const std::uint32_t*>(Bits);
    // In a window 100 pixels wide, the pixel x = 3, y = 2 is p[203].
    for (int y = 0; y < c.bottom; ++y)
        for (int x = 0; x < c.right; ++x)
            r.Pon(x, y, p[std::size_t(y) * std::size_t(c.right) + std::size_t(x)]);
    return r;
}

TTamano TamanoDeCaptura(const TForm& Forma)
{
    RECT c{};
    GetClientRect(Forma.Nativa().Hwnd, &c);
    return {c.right, c.bottom};
}

// The window painted as Captura paints it, into a bitmap of its size (the
// hatch brushes keep their places), but clipped to the points' pixels: the
// system draws nothing elsewhere, and the window draws no control that lies
// outside them.
std::vector<TColor> LeePixeles(const TForm& Forma, const std::vector<TPunto>& Puntos)
{
    const TTamano t = TamanoDeCaptura(Forma);
    // Every point starts as outside the capture, and stays so if the bitmap cannot be made.
    std::vector<TColor> r(Puntos.size(), TCaptura::FueraDeLaCaptura);
    void* Bits = nullptr;
    const TDcMemoria Dc(CreateCompatibleDC(nullptr));
    const TMapaGdi Mapa = MapaDeLaVentana(Dc.get(), t, Bits);
    if (!Mapa)
        return r;
    // The clip region in one piece: a rectangle per point.
    std::vector<char> Datos(sizeof(RGNDATAHEADER) + Puntos.size() * sizeof(RECT));
    // The system wants a header followed at once by the rectangles: 32 bytes and 16 more a point,
    // so 80 for three points.
    auto* Region = reinterpret_cast<RGNDATA*>(Datos.data());
    Region->rdh.dwSize = sizeof(RGNDATAHEADER);
    Region->rdh.iType = RDH_RECTANGLES;
    Region->rdh.nCount = DWORD(Puntos.size());
    Region->rdh.rcBound = {0, 0, t.Ancho, t.Alto};
    auto* Rectangulos = reinterpret_cast<RECT*>(Region->Buffer);
    // Right and bottom are exclusive: the point 5, 7 becomes {5, 7, 6, 8}, one pixel.
    for (std::size_t i = 0; i < Puntos.size(); ++i)
        Rectangulos[i] = {Puntos[i].x, Puntos[i].y, Puntos[i].x + 1, Puntos[i].y + 1};
    const TObjetoGdi<HRGN> Recorte(ExtCreateRegion(nullptr, DWORD(Datos.size()), Region));
    {
        TSeleccion s(Dc.get(), Mapa.get());
        // The device context takes a copy of the region, so Recorte still owns its own. The clip
        // must be set before Pinta to have any effect.
        SelectClipRgn(Dc.get(), Recorte.get());
        Forma.Nativa().Pinta(Dc.get());
        GdiFlush();
    }
    const auto* p = static_cast<const std::uint32_t*>(Bits);
    // Colours come back in the order of Puntos. Each point is turned into an index as it is, so it
    // must lie inside the client area.
    for (std::size_t i = 0; i < Puntos.size(); ++i)
        r[i] = p[std::size_t(Puntos[i].y) * std::size_t(t.Ancho) + std::size_t(Puntos[i].x)];
    return r;
}

// The click is sent, so its handler has run to the end on return, including any modal box it
// opens. A disabled button gets nothing, as under a real mouse, and the last call handles what the
// click left posted.
void Pulsa(TControl* Boton)
{
    HWND h = Boton->Nativo().Hwnd;
    if (IsWindowEnabled(h))
        SendMessageW(h, BM_CLICK, 0, 0);
    ProcesaEventos();
}

void PulsaDosVeces(TControl* Boton)
{
    HWND h = Boton->Nativo().Hwnd;
    RECT r;
    GetClientRect(h, &r);
    const LPARAM Centro = MAKELPARAM(r.right / 2, r.bottom / 2);
    // The system gives a double click as down, up, double-click, up: the third message stands in
    // place of a second down. The first parameter tells which buttons are held, so it is 0 on each
    // release.
    for (const UINT m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        PostMessageW(h, m, m == WM_LBUTTONUP ? 0 : MK_LBUTTON, Centro);
    ProcesaEventos();
}

// Posting returns at once, so another thread can call this without waiting for the click to be
// handled; ConCuadrosReales does so while a box is open.
void PulsaDesdeFuera(TControl* Boton) { PostMessageW(Boton->Nativo().Hwnd, BM_CLICK, 0, 0); }

void CambiaLaDensidad(TForm& Forma, int Dpi)
{
    // Both halves of the first parameter carry the density: 144 goes as 0x00900090. The second is
    // 0, where the system would point to a suggested rectangle.
    PostMessageW(Ventana(Forma), WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), 0);
    ProcesaEventos();
}

bool AceptaEntrada(const TForm& Forma)
{
    // A box of the program's is a window of its thread's.
    bool Caja = false;
    // The callback must be a plain function, so it captures nothing and reaches Caja through the
    // LPARAM.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM l) {
            wchar_t Clase[16] = {};
            GetClassNameW(h, Clase, 16);
            if (std::wstring(Clase) == L"#32770" && IsWindowVisible(h))
                *reinterpret_cast<bool*>(l) = true;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&Caja));
    // A modal box disables its owner, but one without an owner leaves the form enabled, so both
    // are asked.
    return IsWindowEnabled(Ventana(Forma)) && !Caja;
}

// Takes the longest visible static text as the message. Reading a box of another thread sends
// messages to it, so that thread must be handling messages, as it does inside the box's own loop.
TCuadroVisto LeeCuadro(HWND Caja)
{
    TCuadroVisto v{"", "", false};
    wchar_t t[512] = {};
    GetWindowTextW(Caja, t, 512);
    v.Titulo = Utf8(t);
    RECT Marco;
    GetWindowRect(Caja, &Marco);
    v.EnPantalla = Marco.left >= 0 && Marco.top >= 0 && Marco.right <= GetSystemMetrics(SM_CXSCREEN) &&
                   Marco.bottom <= GetSystemMetrics(SM_CYSCREEN);
    HWND Texto = nullptr;
    for (HWND c = GetWindow(Caja, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        wchar_t Clase[16] = {};
        GetClassNameW(c, Clase, 16);
        if (lstrcmpiW(Clase, L"Static") != 0 || !IsWindowVisible(c))
            continue;
        if ((GetWindowLongW(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            // An icon control counts only if it really holds an icon.
            v.ConIcono = v.ConIcono || SendMessageW(c, STM_GETICON, 0, 0) != 0;
        } else {
            // One place more for the closing null; the resize then cuts the string to what was
            // really copied, since the length asked first may be too large.
            std::wstring s(std::size_t(GetWindowTextLengthW(c)) + 1, L'\0');
            s.resize(std::size_t(GetWindowTextW(c, s.data(), int(s.size()))));
            // Only a longer text replaces the last, so the first of two equal ones stays. An empty
            // one is never taken, and Texto stays null if there is no other.
            if (Utf8(s).size() > v.Texto.size()) {
                v.Texto = Utf8(s);
                Texto = c;
            }
        }
    }
    if (Texto) {
        // Inside the box's client area, and as tall as its lines drawn in
        // its font at its width.
        RECT Area, Lugar;
        GetClientRect(Caja, &Area);
        GetWindowRect(Texto, &Lugar);
        MapWindowPoints(nullptr, Caja, reinterpret_cast<POINT*>(&Lugar), 2);
        const std::wstring s = Utf16(v.Texto);
        // The width is fixed to the control's and DT_CALCRECT only works out the height, drawing
        // nothing. Three lines of 15 pixels give 45, which fits a control 45 high but not one of
        // 30.
        RECT Medida{0, 0, Lugar.right - Lugar.left, 0};
        HDC dc = GetDC(Texto);
        // A device context does not come with the control's font, and measuring in another would
        // break the lines elsewhere.
        HGDIOBJ Antes = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(Texto, WM_GETFONT, 0, 0)));
        DrawTextW(dc, s.c_str(), int(s.size()), &Medida, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        SelectObject(dc, Antes);
        ReleaseDC(Texto, dc);
        v.TextoEntero = Lugar.left >= Area.left && Lugar.top >= Area.top && Lugar.right <= Area.right &&
                        Lugar.bottom <= Area.bottom && Medida.bottom - Medida.top <= Lugar.bottom - Lugar.top;
        v.DeIzquierdaADerecha = !(GetWindowLongW(Caja, GWL_EXSTYLE) & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING)) &&
                                !(GetWindowLongW(Texto, GWL_EXSTYLE) & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING)) &&
                                !(GetWindowLongW(Texto, GWL_STYLE) & SS_RIGHT);
    }
    return v;
}

// Accion runs on the calling thread and may block in a box; Vigia reads each box, presses the
// buttons in Mientras and then closes it, which lets Accion go on. Only Vigia writes Vistos, and
// it is returned after the join, so it needs no lock.
std::vector<TCuadroVisto> ConCuadrosReales(const std::function<void()>& Accion, TCierre Cierre,
                                           const std::vector<TControl*>& Mientras)
{
    // The boxes are watched from another thread, as a person watches the
    // screen, while this one runs the box's own message loop.
    std::vector<TCuadroVisto> Vistos;
    std::atomic<bool> Hecho{false};
    // Taken here because inside Vigia the same call would give the watcher's own thread.
    const DWORD Hilo = GetCurrentThreadId();
    std::thread Vigia([&] {
        while (!Hecho) {
            HWND Caja = nullptr;
            EnumThreadWindows(
                Hilo,
                [](HWND h, LPARAM l) {
                    wchar_t Clase[16] = {};
                    GetClassNameW(h, Clase, 16);
                    if (std::wstring(Clase) != L"#32770" || !IsWindowVisible(h))
                        return TRUE;
                    *reinterpret_cast<HWND*>(l) = h;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&Caja));
            if (!Caja) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            Vistos.push_back(LeeCuadro(Caja));
            // Posted before the close, they come to the box's loop first.
            for (TControl* b : Mientras)
                PulsaDesdeFuera(b);
            if (Cierre == TCierre::Quitado)
                PostMessageW(Caja, WM_CLOSE, 0, 0);
            else
                PostMessageW(GetDlgItem(Caja, IDOK), BM_CLICK, 0, 0);
            // Waits for this box to go, or the next turn would find it again and record it twice.
            // Hecho also ends the wait.
            while (!Hecho && IsWindow(Caja))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    Accion();
    Hecho = true;
    Vigia.join();
    return Vistos;
}

bool LlegaASerActiva(const TForm& Forma)
{
    HWND h = Ventana(Forma);
    // GetActiveWindow knows only the calling thread's windows, so this must run on the form's
    // thread.
    return Espera([h] { return GetActiveWindow() == h; });
}

bool MuestraActiva(TForm& Forma)
{
    Forma.Show();
    HWND h = Ventana(Forma);
    SetForegroundWindow(h);
    SetActiveWindow(h);
    // Showing and activating may finish only as messages are handled, so the result is waited for;
    // false after ten seconds.
    return Espera([h] { return IsWindowVisible(h) && GetActiveWindow() == h; });
}

void ProcesaEventos()
{
    MSG m;
    // Does not wait for messages: it ends when the queue is empty, and what a handler posts
    // meanwhile is handled in the same call.
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
        ProcesaMensaje(m);
}

void Teclea(TEdit* Entrada, const std::string& Texto)
{
    HWND h = Entrada->Nativo().Hwnd;
    // One message per UTF-16 unit, so a character outside the basic plane goes as two. They go
    // straight to the entry, whether or not it has the focus.
    for (const wchar_t c : Utf16(Texto))
        SendMessageW(h, WM_CHAR, c, 1);
}

bool PegaEnLaEntrada(TEdit* Entrada, const std::u16string& Texto)
{
    // The message below takes text that ends at the first null, so "12", a null and "34" would
    // arrive as "12". Such text is refused with the entry untouched.
    if (Texto.find(u'\0') != std::u16string::npos)
        return false;
    const std::wstring t(Texto.begin(), Texto.end());
    HWND h = Entrada->Nativo().Hwnd;
    // From 0 to -1 selects everything, so the pasted text replaces what was there.
    SendMessageW(h, EM_SETSEL, 0, -1);
    SendMessageW(h, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(t.c_str()));
    return true;
}

void PulsaTecla(TTecla t)
{
    const UINT v = t == TTecla::Tab ? VK_TAB : t == TTecla::Enter ? VK_RETURN : VK_SPACE;
    // Kept from before the press: Tab may move the focus, and the release still goes to the window
    // that got the press.
    HWND Foco = GetFocus();
    Tecla(Foco, v, false);
    ProcesaEventos();
    Tecla(Foco, v, true);
    ProcesaEventos();
}

TControl* ConFoco(const TForm1& Forma)
{
    HWND f = GetFocus();
    // Only a direct child of the form passes, so the user data of some other window is never taken
    // for a control.
    if (!f || GetParent(f) != Ventana(Forma))
        return nullptr;
    return reinterpret_cast<TControl*>(GetWindowLongPtrW(f, GWLP_USERDATA));
}

TPunto EsquinaDeLaVentana(const TForm& Forma)
{
    RECT r;
    GetWindowRect(Ventana(Forma), &r);
    return {r.left, r.top};
}

TFuenteVista FuenteDe(const TControl* Control)
{
    // A painted label's text is drawn in its font at the form's density.
    const auto* Etiqueta = dynamic_cast<const TLabel*>(Control);
    const TFuenteGdi Letra = Etiqueta ? FuenteGdi(Etiqueta->Ajustes().Font, Control->Nativo().Dpi()) : nullptr;
    LOGFONTW f{};
    GetObjectW(Etiqueta ? Letra.get() : Control->Nativo().Fuente(), sizeof f, &f);
    // A negative height gives the character height and a positive one the cell height; only the
    // size is kept, so -16 gives 16.
    return {Utf8(f.lfFaceName), f.lfHeight < 0 ? -f.lfHeight : f.lfHeight, f.lfWeight >= FW_BOLD, f.lfItalic != 0};
}

// A painted label has no side of its own to ask: the form draws its text
// from its settings (platform/Pintura.cpp), and the screenshots show where.
bool AlineadaALaDerecha(const TLabel* Etiqueta) { return Etiqueta->Ajustes().RightAlign; }

bool EsBotonPorDefecto(const TButton* Boton)
{
    HWND h = Boton->Nativo().Hwnd;
    const bool Estilo = (GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    // The parent answers with a mark in the high word and the default button's id in the low one;
    // without the mark the id means nothing.
    const LRESULT Id = SendMessageW(GetParent(h), DM_GETDEFID, 0, 0);
    return Estilo || (HIWORD(Id) == DC_HASDEFID && LOWORD(Id) == GetDlgCtrlID(h));
}

std::string TextoDeArchivoInexistente() { return TextoDelSistema(ERROR_FILE_NOT_FOUND); }

// No device or pipe can be named in a folder on Windows.
std::vector<TNoEsArchivo> LoQueNoEsArchivo()
{
    return {
        {"folder", [](const std::string& r) { ASSERT_TRUE(CreateDirectoryW(Utf16(r).c_str(), nullptr)); },
         "Is a directory"},
    };
}

TNombreRaro NombreQueNoEsUtf8()
{
    // The same text serves as both names, and u8path reads its bytes as UTF-8 whatever the
    // system's narrow encoding is.
    const std::string Nombre = "lat\xc3\xadn \xce\xa9\xe2\x82\xac\xe6\xbc\xa2";  // "latín Ω€漢"
    return {std::filesystem::u8path(Nombre), Nombre, Nombre};
}

namespace {

// Takes over the string and frees it, whether the call worked or not; freeing a null one does
// nothing.
std::string Leido(HRESULT r, BSTR b)
{
    std::string s = SUCCEEDED(r) && b ? Utf8(std::wstring(b, SysStringLen(b))) : std::string();
    SysFreeString(b);
    return s;
}

TParteLeida LeeParte(IAccessible* a, LONG Id)
{
    VARIANT v;
    v.vt = VT_I4, v.lVal = Id;
    BSTR n = nullptr, d = nullptr;
    const HRESULT rn = a->get_accName(v, &n);
    const HRESULT rd = a->get_accDescription(v, &d);
    VARIANT e;
    VariantInit(&e);
    // A state that cannot be read, or is not a number, counts as not visible.
    const bool Visible = SUCCEEDED(a->get_accState(v, &e)) && e.vt == VT_I4 && !(e.lVal & STATE_SYSTEM_INVISIBLE);
    return {Leido(rn, n), Leido(rd, d), Visible};
}

} // namespace

std::vector<TParteLeida> PartesLeidas(const TForm& Forma)
{
    std::vector<TParteLeida> Partes;
    IAccessible* a = nullptr;
    if (FAILED(AccessibleObjectFromWindow(Ventana(Forma), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&a))) ||
        !a) {
        ADD_FAILURE() << "la ventana no da su objeto accesible";
        return Partes;
    }
    long n = 0;
    a->get_accChildCount(&n);
    // Child ids start at 1, since 0 (CHILDID_SELF) is the object itself.
    for (LONG i = 1; i <= n; ++i) {
        VARIANT v;
        v.vt = VT_I4, v.lVal = i;
        IDispatch* d = nullptr;
        IAccessible* Hijo = nullptr;
        // A window of its own answers for itself; a simple element through its parent.
        if (a->get_accChild(v, &d) == S_OK && d &&
            SUCCEEDED(d->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&Hijo))) && Hijo) {
            // Here the child is an object of its own, so it is asked about itself and not by its
            // number in the parent.
            Partes.push_back(LeeParte(Hijo, CHILDID_SELF));
            Hijo->Release();
        } else
            Partes.push_back(LeeParte(a, i));
        // The reference from get_accChild is released on both paths, also when the child gave no
        // IAccessible.
        if (d)
            d->Release();
    }
    a->Release();
    return Partes;
}
