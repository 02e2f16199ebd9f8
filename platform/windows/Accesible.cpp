// The system's own accessible object for a window (CreateStdAccessibleObject)
// answers everything a reader asks (role, state, place, children, actions)
// except the name and the description, which come from the program. A form's
// object has as children, after the system's own (its child windows), the
// controls the form paints: simple elements, each known by its child id,
// with the names and values the program gives them.
#include "Accesible.h"
#include "Nativo.h"

#include <oleacc.h>

namespace {

// IAccessible's interface id, from the header's own declaration: the
// IID_IAccessible that mingw-w64's oleacc library links in reads wrong
// under Wine, which then answers that there is no such interface.
const IID IdAccesible = __uuidof(IAccessible);

class TObjetoAccesible : public IAccessible {
public:
    TObjetoAccesible(IAccessible* Propio, const TLeidoPorLector& Textos, HWND Hwnd, bool Pintados)
        : Propio(Propio), Textos(Textos), Hwnd(Hwnd), Pintados(Pintados)
    {
    }

    // ---- IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Objeto) override
    {
        if (!Objeto)
            return E_POINTER;
        if (IsEqualIID(Id, IID_IUnknown) || IsEqualIID(Id, IID_IDispatch) || IsEqualIID(Id, IdAccesible)) {
            *Objeto = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // Its window the system's object answers itself, and the enumeration
        // of its children where it has them all (a form's painted controls
        // it does not know: there a reader asks for each child by its id).
        // Nothing else: asked for its marshaller, say, it would hand itself
        // to the other process instead of this object.
        if ((IsEqualIID(Id, IID_IEnumVARIANT) && !Pintados) || IsEqualIID(Id, IID_IOleWindow))
            return Propio->QueryInterface(Id, Objeto);
        *Objeto = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&Cuenta)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG Quedan = InterlockedDecrement(&Cuenta);
        if (Quedan == 0) {
            Propio->Release();
            delete this;
        }
        return ULONG(Quedan);
    }

    // ---- IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return Propio->GetTypeInfoCount(n); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return Propio->GetTypeInfo(i, l, t); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d) override
    {
        return Propio->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e,
                                     UINT* a) override
    {
        return Propio->Invoke(d, r, l, f, p, v, e, a);
    }

    // ---- IAccessible: the name and the description of the window itself,
    // and what the painted controls are
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Hijo, BSTR* Nombre) override
    {
        if (const TNativo* p = Parte(Hijo))
            return Texto(p->Lector.Nombre.empty() ? p->Lector.Descripcion : p->Lector.Nombre, Nombre);
        if (EsElMismo(Hijo) && !Textos.Nombre.empty())
            return Texto(Textos.Nombre, Nombre);
        return Propio->get_accName(Hijo, Nombre);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Hijo, BSTR* Descripcion) override
    {
        if (const TNativo* p = Parte(Hijo))
            return Texto(p->Lector.Descripcion, Descripcion);
        if (EsElMismo(Hijo))
            return Texto(Textos.Descripcion, Descripcion);
        return Propio->get_accDescription(Hijo, Descripcion);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT v, BSTR* b) override
    {
        if (const TNativo* p = Parte(v))
            return Texto(p->Lector.Descripcion, b);
        return Propio->get_accValue(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT v, VARIANT* r) override
    {
        if (const TNativo* p = Parte(v))
            return Numero(p->Lector.EsTexto ? ROLE_SYSTEM_STATICTEXT : ROLE_SYSTEM_GRAPHIC, r);
        return Propio->get_accRole(v, r);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT v, VARIANT* s) override
    {
        if (const TNativo* p = Parte(v))
            return Numero(STATE_SYSTEM_READONLY | (p->Visible ? 0 : STATE_SYSTEM_INVISIBLE), s);
        return Propio->get_accState(v, s);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override
    {
        if (!n)
            return E_POINTER;
        const HRESULT r = Propio->get_accChildCount(n);
        if (SUCCEEDED(r))
            *n += Cuantas();
        return r;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT v, IDispatch** d) override
    {
        if (Parte(v)) {
            if (!d)
                return E_POINTER;
            *d = nullptr;
            return S_FALSE;  // a simple element, read through this object
        }
        return Propio->get_accChild(v, d);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT v) override
    {
        if (const TNativo* p = Parte(v)) {
            if (!x || !y || !w || !h)
                return E_POINTER;
            // On the screen, in its device pixels.
            const TCajaEnPixeles c = p->EnPantalla();
            POINT e{c.Left, c.Top};
            ClientToScreen(Hwnd, &e);
            *x = e.x, *y = e.y, *w = c.Width, *h = c.Height;
            return S_OK;
        }
        return Propio->accLocation(x, y, w, h, v);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long d, VARIANT v, VARIANT* r) override
    {
        if (!r)
            return E_POINTER;
        const long Suyas = Propias(), k = Cuantas();
        const bool DesdeParte = Parte(v);
        long Id = 0;
        if (DesdeParte && d == NAVDIR_NEXT)
            Id = v.lVal < Suyas + k ? v.lVal + 1 : 0;
        else if (DesdeParte && d == NAVDIR_PREVIOUS)
            Id = v.lVal - 1;  // from the first, the system's last child, if any
        else if (DesdeParte)
            Id = 0;  // the painted controls go one after the other only
        else if (k > 0 && EsElMismo(v) && d == NAVDIR_LASTCHILD)
            Id = Suyas + k;
        else if (k > 0 && EsElMismo(v) && d == NAVDIR_FIRSTCHILD && Suyas == 0)
            Id = 1;
        else if (k > 0 && Suyas > 0 && d == NAVDIR_NEXT && v.vt == VT_I4 && v.lVal == Suyas)
            Id = Suyas + 1;
        else
            return Propio->accNavigate(d, v, r);
        VariantInit(r);
        if (!Id)
            return S_FALSE;
        // A child window is an object of its own.
        VARIANT Hijo;
        Hijo.vt = VT_I4, Hijo.lVal = Id;
        IDispatch* Ventana = nullptr;
        if (Id <= Suyas && Propio->get_accChild(Hijo, &Ventana) == S_OK && Ventana)
            r->vt = VT_DISPATCH, r->pdispVal = Ventana;
        else
            *r = Hijo;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* r) override
    {
        const HRESULT h = Propio->accHitTest(x, y, r);
        const auto* Lista = Partes();
        if (h != S_OK || !Lista || !EsElMismo(*r))
            return h;
        // On the form's own area: the painted control on top there, if any.
        POINT p{x, y};
        ScreenToClient(Hwnd, &p);
        for (std::size_t i = Lista->size(); i-- > 0;) {
            const TNativo& n = *(*Lista)[i];
            const TCajaEnPixeles c = n.EnPantalla();
            if (n.Visible && p.x >= c.Left && p.y >= c.Top && p.x < c.Left + c.Width && p.y < c.Top + c.Height) {
                r->lVal = Propias() + 1 + long(i);
                break;
            }
        }
        return h;
    }

    // ---- the rest, as the system answers it (a painted control has no
    // help, shortcut or action)
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return Propio->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT v, BSTR* b) override
    {
        return Parte(v) ? Texto({}, b) : Propio->get_accHelp(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* b, VARIANT v, long* t) override
    {
        return Parte(v) ? DISP_E_MEMBERNOTFOUND : Propio->get_accHelpTopic(b, v, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT v, BSTR* b) override
    {
        return Parte(v) ? Texto({}, b) : Propio->get_accKeyboardShortcut(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* v) override { return Propio->get_accFocus(v); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* v) override { return Propio->get_accSelection(v); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT v, BSTR* b) override
    {
        return Parte(v) ? Texto({}, b) : Propio->get_accDefaultAction(v, b);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT v) override
    {
        return Parte(v) ? DISP_E_MEMBERNOTFOUND : Propio->accSelect(f, v);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT v) override
    {
        return Parte(v) ? DISP_E_MEMBERNOTFOUND : Propio->accDoDefaultAction(v);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT v, BSTR b) override
    {
        return Parte(v) ? DISP_E_MEMBERNOTFOUND : Propio->put_accName(v, b);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT v, BSTR b) override
    {
        return Parte(v) ? DISP_E_MEMBERNOTFOUND : Propio->put_accValue(v, b);
    }

private:
    virtual ~TObjetoAccesible() = default;

    static bool EsElMismo(const VARIANT& Hijo) { return Hijo.vt == VT_I4 && Hijo.lVal == CHILDID_SELF; }

    // The form's painted controls, read afresh each time (none once the form is gone).
    const std::vector<const TNativo*>* Partes() const { return Pintados ? PartesPintadas(Hwnd) : nullptr; }
    long Cuantas() const
    {
        const auto* l = Partes();
        return l ? long(l->size()) : 0;
    }
    // How many children the system's object has: the painted controls' ids come after.
    long Propias() const
    {
        long n = 0;
        return SUCCEEDED(Propio->get_accChildCount(&n)) ? n : 0;
    }
    // The painted control Hijo names, or null.
    const TNativo* Parte(const VARIANT& Hijo) const
    {
        const auto* l = Partes();
        if (!l || Hijo.vt != VT_I4)
            return nullptr;
        const long i = Hijo.lVal - Propias() - 1;
        return i >= 0 && i < long(l->size()) ? (*l)[std::size_t(i)] : nullptr;
    }

    static HRESULT Numero(long n, VARIANT* v)
    {
        if (!v)
            return E_POINTER;
        v->vt = VT_I4, v->lVal = n;
        return S_OK;
    }

    static HRESULT Texto(const std::wstring& t, BSTR* b)
    {
        if (!b)
            return E_POINTER;
        *b = nullptr;
        if (t.empty())
            return S_FALSE;
        *b = SysAllocStringLen(t.data(), UINT(t.size()));
        return *b ? S_OK : E_OUTOFMEMORY;
    }

    LONG Cuenta = 1;
    IAccessible* Propio;
    const TLeidoPorLector& Textos;
    HWND Hwnd;
    bool Pintados;
};

const wchar_t* const ProcedimientoPrevio = L"ConversorProcedimientoPrevio";
const wchar_t* const TextosDelControl = L"ConversorLeidoPorLector";

LRESULT CALLBACK ProcedimientoAccesible(HWND h, UINT m, WPARAM w, LPARAM l)
{
    const auto Previo = reinterpret_cast<WNDPROC>(GetPropW(h, ProcedimientoPrevio));
    if (m == WM_GETOBJECT)
        if (const auto* Textos = static_cast<const TLeidoPorLector*>(GetPropW(h, TextosDelControl)))
            if (const LRESULT r = RespondeAlLector(h, w, l, *Textos))
                return r;
    if (m == WM_NCDESTROY) {
        SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Previo));
        RemovePropW(h, ProcedimientoPrevio);
        RemovePropW(h, TextosDelControl);
    }
    return CallWindowProcW(Previo, h, m, w, l);
}

} // namespace

LRESULT RespondeAlLector(HWND Hwnd, WPARAM w, LPARAM l, const TLeidoPorLector& Textos, bool Pintados)
{
    if (static_cast<LONG>(l) != OBJID_CLIENT)
        return 0;
    // Handing an object to another process goes through COM.
    static const HRESULT Com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)Com;
    IAccessible* Propio = nullptr;
    if (FAILED(CreateStdAccessibleObject(Hwnd, OBJID_CLIENT, IdAccesible, reinterpret_cast<void**>(&Propio))) ||
        !Propio)
        return 0;
    auto* Objeto = new TObjetoAccesible(Propio, Textos, Hwnd, Pintados);
    const LRESULT r = LresultFromObject(IdAccesible, w, Objeto);
    Objeto->Release();
    return r > 0 ? r : 0;
}

TLeidoPorLector* LeidoDe(HWND Control)
{
    return Control ? static_cast<TLeidoPorLector*>(GetPropW(Control, TextosDelControl)) : nullptr;
}

void HazAccesible(HWND Control, TLeidoPorLector* Textos)
{
    if (!Control || GetPropW(Control, ProcedimientoPrevio))
        return;
    SetPropW(Control, TextosDelControl, Textos);
    SetPropW(Control, ProcedimientoPrevio, reinterpret_cast<HANDLE>(GetWindowLongPtrW(Control, GWLP_WNDPROC)));
    SetWindowLongPtrW(Control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ProcedimientoAccesible));
}

void AvisaAlLector(HWND Hwnd, DWORD Evento)
{
    if (Hwnd)
        NotifyWinEvent(Evento, Hwnd, OBJID_CLIENT, CHILDID_SELF);
}
