// The system's own accessible object for a window (CreateStdAccessibleObject)
// answers everything a reader asks (role, state, place, children, actions)
// except the name and the description, which come from the program.
#include "Accesible.h"

#include <oleacc.h>

namespace {

// IAccessible's interface id, from the header's own declaration: the
// IID_IAccessible that mingw-w64's oleacc library links in reads wrong
// under Wine, which then answers that there is no such interface.
const IID IdAccesible = __uuidof(IAccessible);

class TObjetoAccesible : public IAccessible {
public:
    TObjetoAccesible(IAccessible* Propio, const TLeidoPorLector& Textos) : Propio(Propio), Textos(Textos) {}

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
        // The enumeration of its children and its window the system's object
        // answers itself. Nothing else: asked for its marshaller, say, it
        // would hand itself to the other process instead of this object.
        if (IsEqualIID(Id, IID_IEnumVARIANT) || IsEqualIID(Id, IID_IOleWindow))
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

    // ---- IAccessible: the name and the description of the window itself
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Hijo, BSTR* Nombre) override
    {
        if (EsElMismo(Hijo) && !Textos.Nombre.empty())
            return Texto(Textos.Nombre, Nombre);
        return Propio->get_accName(Hijo, Nombre);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Hijo, BSTR* Descripcion) override
    {
        if (EsElMismo(Hijo))
            return Texto(Textos.Descripcion, Descripcion);
        return Propio->get_accDescription(Hijo, Descripcion);
    }

    // ---- the rest, as the system answers it
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return Propio->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override { return Propio->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT v, IDispatch** d) override { return Propio->get_accChild(v, d); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT v, BSTR* b) override { return Propio->get_accValue(v, b); }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT v, VARIANT* r) override { return Propio->get_accRole(v, r); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT v, VARIANT* s) override { return Propio->get_accState(v, s); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT v, BSTR* b) override { return Propio->get_accHelp(v, b); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* b, VARIANT v, long* t) override
    {
        return Propio->get_accHelpTopic(b, v, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT v, BSTR* b) override
    {
        return Propio->get_accKeyboardShortcut(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* v) override { return Propio->get_accFocus(v); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* v) override { return Propio->get_accSelection(v); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT v, BSTR* b) override
    {
        return Propio->get_accDefaultAction(v, b);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT v) override { return Propio->accSelect(f, v); }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT v) override
    {
        return Propio->accLocation(x, y, w, h, v);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long d, VARIANT v, VARIANT* r) override { return Propio->accNavigate(d, v, r); }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* r) override { return Propio->accHitTest(x, y, r); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT v) override { return Propio->accDoDefaultAction(v); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT v, BSTR b) override { return Propio->put_accName(v, b); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT v, BSTR b) override { return Propio->put_accValue(v, b); }

private:
    virtual ~TObjetoAccesible() = default;

    static bool EsElMismo(const VARIANT& Hijo) { return Hijo.vt == VT_I4 && Hijo.lVal == CHILDID_SELF; }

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

LRESULT RespondeAlLector(HWND Hwnd, WPARAM w, LPARAM l, const TLeidoPorLector& Textos)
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
    auto* Objeto = new TObjetoAccesible(Propio, Textos);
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
