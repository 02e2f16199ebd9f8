// The program's Start-menu shortcut, read as the shell reads it when it is
// clicked (IShellLink): for each Start-menu folder it is in, all users' and
// the user's, one line on standard output, in UTF-8:
//
//   FOLDER<TAB>TARGET<TAB>START IN
//
// FOLDER is "comun" or "usuario". No line when there is no shortcut. The
// shortcut's name is looked up here, in UTF-16 as Windows keeps it, so no
// accented name passes through a command line or the Unix side's locale.
#include <windows.h>

#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>

namespace {

const wchar_t* const NombreAcceso = L"Conversión Decimal a Binaria.lnk";

std::string Utf8(const wchar_t* t)
{
    const int Largo = WideCharToMultiByte(CP_UTF8, 0, t, -1, nullptr, 0, nullptr, nullptr);
    std::string s(std::size_t(Largo > 0 ? Largo : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, t, -1, s.data(), Largo, nullptr, nullptr);
    while (!s.empty() && s.back() == '\0')
        s.pop_back();
    return s;
}

// Writes the shortcut's line, if the folder holds it; false when it is
// there but cannot be read.
bool Lee(int Carpeta, const char* Nombre)
{
    wchar_t Ruta[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, Carpeta, nullptr, SHGFP_TYPE_CURRENT, Ruta)))
        return true;
    std::wstring Archivo = std::wstring(Ruta) + L"\\" + NombreAcceso;
    if (GetFileAttributesW(Archivo.c_str()) == INVALID_FILE_ATTRIBUTES)
        return true;

    IShellLinkW* Acceso = nullptr;
    IPersistFile* Persistente = nullptr;
    wchar_t Destino[MAX_PATH] = L"", Inicio[MAX_PATH] = L"";
    bool Bien = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                    reinterpret_cast<void**>(&Acceso))) &&
        SUCCEEDED(Acceso->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&Persistente))) &&
        SUCCEEDED(Persistente->Load(Archivo.c_str(), STGM_READ)) &&
        SUCCEEDED(Acceso->GetPath(Destino, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
        SUCCEEDED(Acceso->GetWorkingDirectory(Inicio, MAX_PATH));
    if (Persistente)
        Persistente->Release();
    if (Acceso)
        Acceso->Release();
    if (!Bien) {
        std::fprintf(stderr, "the shortcut in %s cannot be read\n", Utf8(Ruta).c_str());
        return false;
    }
    std::printf("%s\t%s\t%s\n", Nombre, Utf8(Destino).c_str(), Utf8(Inicio).c_str());
    return true;
}

}

int main()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    const bool Bien = Lee(CSIDL_COMMON_PROGRAMS, "comun") & Lee(CSIDL_PROGRAMS, "usuario");
    CoUninitialize();
    return Bien ? 0 : 1;
}
