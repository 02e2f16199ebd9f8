// A screen reader's ear on Windows, for tests/lector/lector.py: hears the
// program as NVDA or Narrator are told of it, through an out-of-context
// WinEvent hook and AccessibleObjectFromEvent, and writes one line per
// utterance on standard output, with the rule lector.py's AT-SPI listener
// goes by: the name and then the description of the object that gets the
// focus, every later change of the name or the description of that object
// (read as the event is handled), and each box as it opens, its title and
// its texts ("[cuadro] TITLE: TEXT", before the focus inside it). A box
// closing writes "[cerrado]". Ends when its standard input closes.
// (A box's own focus event is not read: its line tells it.)
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <deque>
#include <string>

namespace {

HWND FocoHwnd = nullptr;
LONG FocoObjeto = 0, FocoHijo = 0;
// What was last read of the focused object. An MSAA event carries no text:
// the text is read when the event is handled, and when the focus event of a
// quick Tab is handled after the command that the next key ran, it already
// reads that command's description; its change event then reads the same
// again. A reader speaks a text once, not each time it reads it.
std::string FocoNombre, FocoDescripcion;
HWND Cuadro = nullptr;  // the box open, if any

std::string Utf8(const wchar_t* t, int n = -1)
{
    if (!t)
        return {};
    const int Largo = WideCharToMultiByte(CP_UTF8, 0, t, n, nullptr, 0, nullptr, nullptr);
    std::string s(std::size_t(Largo > 0 ? Largo : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, t, n, s.data(), Largo, nullptr, nullptr);
    while (!s.empty() && s.back() == '\0')
        s.pop_back();
    return s;
}

void Di(const std::string& Texto)
{
    if (Texto.empty())
        return;
    std::printf("%s\n", Texto.c_str());
    std::fflush(stdout);
}

std::string TextoDeVentana(HWND h)
{
    wchar_t t[4096];
    const int n = GetWindowTextW(h, t, 4096);
    return Utf8(t, n);
}

// The texts of a box: its static controls with text, in order.
std::string TextosDe(HWND Caja)
{
    std::string Todo;
    for (HWND h = GetWindow(Caja, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        wchar_t Clase[64];
        GetClassNameW(h, Clase, 64);
        if (lstrcmpiW(Clase, L"Static") == 0) {
            const std::string t = TextoDeVentana(h);
            if (!t.empty())
                Todo += (Todo.empty() ? "" : " ") + t;
        }
    }
    return Todo;
}

std::string Lee(IAccessible* a, const VARIANT& Hijo, bool Nombre)
{
    BSTR b = nullptr;
    const HRESULT r = Nombre ? a->get_accName(Hijo, &b) : a->get_accDescription(Hijo, &b);
    std::string s;
    if (SUCCEEDED(r) && b)
        s = Utf8(b, int(SysStringLen(b)));
    SysFreeString(b);
    return s;
}

void Atiende(DWORD Evento, HWND h, LONG Objeto, LONG Hijo)
{
    if (Evento == EVENT_OBJECT_DESTROY)
        return;
    if (!h)
        return;
    const bool Foco = Evento == EVENT_OBJECT_FOCUS;
    if (!Foco && !(h == FocoHwnd && Objeto == FocoObjeto && Hijo == FocoHijo))
        return;
    IAccessible* a = nullptr;
    VARIANT v;
    VariantInit(&v);
    if (FAILED(AccessibleObjectFromEvent(h, DWORD(Objeto), DWORD(Hijo), &a, &v)) || !a)
        return;
    if (Foco) {
        if (h == FocoHwnd && Objeto == FocoObjeto && Hijo == FocoHijo) {
            a->Release();
            return;
        }
        FocoHwnd = h, FocoObjeto = Objeto, FocoHijo = Hijo;
        const HWND Raiz = GetAncestor(h, GA_ROOT);
        wchar_t Clase[64] = L"";
        GetClassNameW(Raiz, Clase, 64);
        if (Raiz && Raiz != Cuadro && lstrcmpW(Clase, L"#32770") == 0) {
            Cuadro = Raiz;
            Di("[cuadro] " + TextoDeVentana(Raiz) + ": " + TextosDe(Raiz));
        }
        if (h == Cuadro) {
            // The box itself: told by the line above.
            a->Release();
            VariantClear(&v);
            return;
        }
        FocoNombre = Lee(a, v, true);
        FocoDescripcion = Lee(a, v, false);
        Di(FocoNombre);
        Di(FocoDescripcion);
    } else {
        std::string& Leido = Evento == EVENT_OBJECT_NAMECHANGE ? FocoNombre : FocoDescripcion;
        const std::string Nuevo = Lee(a, v, Evento == EVENT_OBJECT_NAMECHANGE);
        if (Nuevo != Leido) {
            Leido = Nuevo;
            Di(Nuevo);
        }
    }
    a->Release();
    VariantClear(&v);
}

struct TEvento {
    DWORD Evento;
    HWND h;
    LONG Objeto, Hijo;
};

// Events are handled one after the other, in the order they came, as a
// screen reader handles them: reading an object waits for the program to
// answer, and an event that arrives meanwhile is called in right then.
void CALLBACK Oye(HWINEVENTHOOK, DWORD Evento, HWND h, LONG Objeto, LONG Hijo, DWORD, DWORD)
{
    static std::deque<TEvento> Cola;
    static bool Atendiendo = false;
    Cola.push_back({Evento, h, Objeto, Hijo});
    if (Atendiendo)
        return;
    Atendiendo = true;
    while (!Cola.empty()) {
        const TEvento e = Cola.front();
        Cola.pop_front();
        Atiende(e.Evento, e.h, e.Objeto, e.Hijo);
    }
    Atendiendo = false;
}

DWORD WINAPI EsperaElFin(LPVOID Hilo)
{
    char b[256];
    while (std::fgets(b, sizeof b, stdin))
        ;
    PostThreadMessageW(DWORD(reinterpret_cast<UINT_PTR>(Hilo)), WM_QUIT, 0, 0);
    return 0;
}

} // namespace

int main()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const HWINEVENTHOOK Gancho = SetWinEventHook(EVENT_OBJECT_DESTROY, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, Oye, 0,
                                                 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (!Gancho) {
        std::fprintf(stderr, "SetWinEventHook failed\n");
        return 1;
    }
    Di("[listo]");
    CreateThread(nullptr, 0, EsperaElFin, reinterpret_cast<LPVOID>(UINT_PTR(GetCurrentThreadId())), 0, nullptr);
    // A box closing is seen as its window going.
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
        if (Cuadro && !IsWindow(Cuadro)) {
            Cuadro = nullptr;
            Di("[cerrado]");
        }
    });
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    UnhookWinEvent(Gancho);
    CoUninitialize();
    return 0;
}
