// The Windows system apart from its windows, for the Windows backend: texts
// as the system takes them, its error texts, and a holder for its handles.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <memory>
#include <string>

// UTF-8 in the program, UTF-16 for the system.
std::wstring Utf16(const std::string& Utf8);
std::string Utf8(const std::wstring& Texto);

// The system's own text for an error code, in the system's language,
// without the line end it comes with.
std::string TextoDelSistema(DWORD Codigo);

// The program file's full path, UTF-8.
std::string RutaDelEjecutable();

struct TCierraArchivo {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
using TArchivoWin = std::unique_ptr<void, TCierraArchivo>;
