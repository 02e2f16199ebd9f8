// While one is alive, what is written through the C library's stderr stream
// is dropped. libpng, inside Qt's PNG reader, writes each fatal error of a
// broken image ("libpng error: IHDR: CRC error") that way itself: Qt gives it
// no error function of its own, so the text bypasses Qt's messages. A broken
// picture is told in its error box and nowhere else. What is written
// straight to descriptor 2 (a sanitizer's report) still goes out.
#pragma once

#include <cstdio>

#include <sys/types.h>

class SinSalidaDeErrores {
public:
    SinSalidaDeErrores()
    {
#ifdef __GLIBC__
        // The C library of GNU lets stderr be set like any variable; a stream
        // of its own that takes every write and keeps nothing stands in.
        static FILE* const Nada =
            fopencookie(nullptr, "w", {nullptr, [](void*, const char*, size_t n) { return ssize_t(n); }, nullptr,
                                       nullptr});
        if (Nada) {
            Antes = stderr;
            stderr = Nada;
        }
#endif
    }
    ~SinSalidaDeErrores()
    {
        if (Antes) {
            std::fflush(stderr);
            stderr = Antes;
        }
    }
    SinSalidaDeErrores(const SinSalidaDeErrores&) = delete;
    SinSalidaDeErrores& operator=(const SinSalidaDeErrores&) = delete;

private:
    FILE* Antes = nullptr;
};
