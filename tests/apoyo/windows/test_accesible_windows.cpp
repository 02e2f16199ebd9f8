// The painted controls as MSAA gives them to a Windows screen reader: simple
// children of the form's object, after its windows, each with its role, its
// state, its place on the screen, and reached by hit test, by navigation and
// by the enumeration readers use (AccessibleChildren). What they are called
// and what they show every build tests in test_partes.cpp.
#include "ApoyoWindows.h"
#include "VentanaDePrueba.h"
#include "Conversion.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <oleacc.h>

namespace {

VARIANT Id(long i)
{
    VARIANT v;
    v.vt = VT_I4, v.lVal = i;
    return v;
}

class AccesibleWindows : public VentanaDePrueba {
protected:
    void SetUp() override
    {
        VentanaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        v->TeEntrada->SetText("13");
        Pulsa(v->BtnConvierte);
        ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(v->Nativa().Hwnd, DWORD(OBJID_CLIENT),
                                                         __uuidof(IAccessible), reinterpret_cast<void**>(&a))) && a);
        a->get_accChildCount(&Hijos);
    }
    void TearDown() override
    {
        if (a)
            a->Release();
        VentanaDePrueba::TearDown();
    }

    std::string Nombre(long i) const
    {
        BSTR b = nullptr;
        std::string s = a->get_accName(Id(i), &b) == S_OK && b ? Utf8(std::wstring(b, SysStringLen(b))) : "";
        SysFreeString(b);
        return s;
    }
    // The child id of the child named so, 0 if none.
    long IdDe(const std::string& n) const
    {
        for (long i = 1; i <= Hijos; ++i)
            if (Nombre(i) == n)
                return i;
        return 0;
    }

    RegistroDeCuadros Cuadros;
    IAccessible* a = nullptr;
    long Hijos = 0;
};

TEST_F(AccesibleWindows, EachPaintedControlIsASimpleChildWithItsRoleStateAndPlace)
{
    EXPECT_EQ(Hijos, 40);
    const struct {
        const char* Nombre;
        const TControl* Control;
        long Papel;
        const char* Valor;
        bool Encima;  // nothing painted over it
    } Casos[] = {
        {"Posición 0: 1, el nuevo", v->Image0, ROLE_SYSTEM_GRAPHIC, "1, el nuevo", true},
        {"Dígito hexadecimal 3: en blanco", v->Image19, ROLE_SYSTEM_GRAPHIC, "en blanco", true},
        {"Dividendo: 13", v->Lbl01, ROLE_SYSTEM_STATICTEXT, "13", false},
        {"Galera de la división", v->Shape1, ROLE_SYSTEM_GRAPHIC, "", false},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Nombre);
        const long i = IdDe(c.Nombre);
        ASSERT_GT(i, 0);
        IDispatch* d = reinterpret_cast<IDispatch*>(1);
        EXPECT_EQ(a->get_accChild(Id(i), &d), S_FALSE);
        EXPECT_EQ(d, nullptr);
        VARIANT r;
        VariantInit(&r);
        ASSERT_EQ(a->get_accRole(Id(i), &r), S_OK);
        EXPECT_EQ(r.lVal, c.Papel);
        ASSERT_EQ(a->get_accState(Id(i), &r), S_OK);
        EXPECT_EQ(r.lVal & STATE_SYSTEM_INVISIBLE, 0);
        BSTR b = nullptr;
        a->get_accValue(Id(i), &b);
        EXPECT_EQ(b ? Utf8(std::wstring(b, SysStringLen(b))) : "", c.Valor);
        SysFreeString(b);

        POINT Esquina{c.Control->Left(), c.Control->Top()};
        ClientToScreen(v->Nativa().Hwnd, &Esquina);
        long x = 0, y = 0, w = 0, h = 0;
        ASSERT_EQ(a->accLocation(&x, &y, &w, &h, Id(i)), S_OK);
        EXPECT_EQ(x, Esquina.x);
        EXPECT_EQ(y, Esquina.y);
        EXPECT_EQ(w, c.Control->Width());
        EXPECT_EQ(h, c.Control->Height());
        if (!c.Encima)
            continue;
        // Anywhere in its box, to its last pixel, and not past it.
        const struct {
            long x, y;
            bool Dentro;
        } Puntos[] = {{x + w / 2, y + h / 2, true}, {x, y, true}, {x + w - 1, y + h - 1, true}, {x + w, y + h, false}};
        for (const auto& p : Puntos) {
            VariantInit(&r);
            ASSERT_EQ(a->accHitTest(p.x, p.y, &r), S_OK) << p.x - x << ", " << p.y - y;
            EXPECT_EQ(r.vt == VT_I4 && r.lVal == i, p.Dentro) << p.x - x << ", " << p.y - y;
            VariantClear(&r);
        }
    }
    // A hidden one says so.
    VARIANT r;
    VariantInit(&r);
    ASSERT_EQ(a->get_accState(Id(IdDe("Grupo del dígito hexadecimal 0 (posiciones 0 a 3)")), &r), S_OK);
    EXPECT_NE(r.lVal & STATE_SYSTEM_INVISIBLE, 0);
}

TEST_F(AccesibleWindows, ReadersReachThePaintedControlsByNavigationAndEnumeration)
{
    VARIANT r;
    VariantInit(&r);
    ASSERT_EQ(a->accNavigate(NAVDIR_LASTCHILD, Id(CHILDID_SELF), &r), S_OK);
    EXPECT_EQ(r.lVal, Hijos);
    const long Cero = IdDe("Posición 0: 1, el nuevo");
    ASSERT_EQ(a->accNavigate(NAVDIR_NEXT, Id(Cero), &r), S_OK);
    EXPECT_EQ(Nombre(r.lVal), "Posición 1: en blanco");
    ASSERT_EQ(a->accNavigate(NAVDIR_PREVIOUS, Id(r.lVal), &r), S_OK);
    EXPECT_EQ(r.lVal, Cero);
    EXPECT_EQ(a->accNavigate(NAVDIR_NEXT, Id(Hijos), &r), S_FALSE);
    // Before the first painted control, the last of the window's own: the
    // four buttons and the entry field (its own object where the system's
    // gives it, as Windows does; Wine 8 gives none, only its child id).
    ASSERT_EQ(a->accNavigate(NAVDIR_PREVIOUS, Id(6), &r), S_OK);
    EXPECT_TRUE(r.vt == VT_DISPATCH || (r.vt == VT_I4 && r.lVal == 5)) << r.vt;
    VariantClear(&r);
    ASSERT_EQ(a->accNavigate(NAVDIR_NEXT, Id(5), &r), S_OK);
    EXPECT_EQ(r.lVal, 6);

    std::vector<VARIANT> Todos(static_cast<std::size_t>(Hijos));
    long Dados = 0;
    ASSERT_TRUE(SUCCEEDED(AccessibleChildren(a, 0, Hijos, Todos.data(), &Dados)));
    EXPECT_EQ(Dados, Hijos);
    EXPECT_EQ(Todos.back().vt, VT_I4);
    EXPECT_EQ(Todos.back().lVal, Hijos);
    for (VARIANT& t : Todos)
        VariantClear(&t);
}

} // namespace
