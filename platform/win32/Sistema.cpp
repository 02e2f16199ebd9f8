// Texts between the program and the Windows system.
#include "win32/Sistema.h"

// Converts between UTF-8 and UTF-16 and words system errors. Each conversion measures first, then
// fills a string of that exact length; TextoDelSistema passes its result through Utf8.
std::wstring Utf16(const std::string& s)
{
    // The conversion call rejects a length of zero, so empty text returns early.
    if (s.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), int(s.size()), nullptr, 0);
    std::wstring r(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), int(s.size()), r.data(), n);
    return r;
}

std::string Utf8(const std::wstring& s)
{
    if (s.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), int(s.size()), nullptr, 0, nullptr, nullptr);
    std::string r(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), int(s.size()), r.data(), n, nullptr, nullptr);
    return r;
}

std::string TextoDelSistema(DWORD Codigo)
{
    wchar_t* Texto = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, Codigo, 0, reinterpret_cast<wchar_t*>(&Texto), 0, nullptr);
    // Without a system message, code 5 reads "Error 5". The text is copied before LocalFree
    // releases the system's buffer.
    std::wstring t = n && Texto ? std::wstring(Texto, n) : L"Error " + std::to_wstring(Codigo);
    LocalFree(Texto);
    while (!t.empty() && (t.back() == L'\n' || t.back() == L'\r' || t.back() == L' '))
        t.pop_back();
    return Utf8(t);
}
