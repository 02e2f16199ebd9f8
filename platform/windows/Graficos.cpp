// Pictures on Windows: the system's own icon reader decodes the image the
// shared load chose (platform/CargaDeImagen.cpp).
#include "Graficos.h"

#include "Interno.h"
#include "Nativo.h"

#include <cstring>

namespace {

// The format version CreateIconFromResourceEx reads: that of icons since
// Windows 3.0, the only one there is.
constexpr DWORD VersionDeIcono = 0x00030000;

// The program reads its pictures afresh at every load, and most are the
// same (BORRA loads the blank picture into twenty boxes): bytes decoded
// before, while a box still shows them, give the same icon, with one more
// use. Never freed itself, the table outlasts every picture; beyond its
// places, an icon is a box's own.
struct TIconoEnUso {
    int Ancho = 0, Alto = 0;
    std::string Bytes;
    HICON Icono = nullptr;
    int Usos = 0;
};
constexpr int IconosCompartidos = 64;
TIconoEnUso* EnUso()
{
    static auto* Iconos = new TIconoEnUso[IconosCompartidos];
    return Iconos;
}

} // namespace

void TDestruyeIcono::operator()(HICON h) const
{
    TIconoEnUso* Iconos = EnUso();
    for (int i = 0; i < IconosCompartidos; ++i)
        if (Iconos[i].Icono == h) {
            if (--Iconos[i].Usos > 0)
                return;
            Iconos[i].Icono = nullptr;
            Iconos[i].Bytes = std::string();
            break;
        }
    DestroyIcon(h);
}

bool TApplication::Toolkit::DecodificaImagen(const std::string& Datos, const TEntradaIcono& e, TGrafico& Destino)
{
    // Unscaled, from the bytes the directory gives (which lie inside the file).
    const char* Bytes = Datos.data() + e.Desde;
    TIconoEnUso* Iconos = EnUso();
    TIconoEnUso* Libre = nullptr;
    HICON Icono = nullptr;
    for (int i = 0; i < IconosCompartidos && !Icono; ++i) {
        TIconoEnUso& u = Iconos[i];
        if (!u.Icono) {
            Libre = Libre ? Libre : &u;
        } else if (u.Ancho == e.Ancho && u.Alto == e.Alto && u.Bytes.size() == e.Bytes &&
                   std::memcmp(u.Bytes.data(), Bytes, e.Bytes) == 0) {
            ++u.Usos;
            Icono = u.Icono;
        }
    }
    if (!Icono) {
        Icono = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(const_cast<char*>(Bytes)), DWORD(e.Bytes), TRUE,
                                         VersionDeIcono, e.Ancho, e.Alto, LR_DEFAULTCOLOR);
        if (!Icono)
            return false;
        if (Libre) {
            Libre->Ancho = e.Ancho;
            Libre->Alto = e.Alto;
            Libre->Bytes.assign(Bytes, e.Bytes);
            Libre->Icono = Icono;
            Libre->Usos = 1;
        }
    }
    Destino.Icono = TIconoGdi(Icono);
    Destino.Ancho = e.Ancho;
    Destino.Alto = e.Alto;
    return true;
}
