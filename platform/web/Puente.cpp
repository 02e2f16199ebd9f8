// The calls into the page's script, one line each: the page's CV object does
// the work. Those that wait for the browser suspend the program meanwhile
// (Asyncify), and are reached through a function of their own, as other
// files cannot name an import's own symbol.
#include "Puente.h"

#include <emscripten.h>

#include <cstdlib>

// Carries calls and data between the program's memory and the page. Texts go out as addresses that
// the script decodes from UTF-8. Numbers and arrays are read from or written to the heap views,
// and texts that come back are malloc'ed copies, which Texto turns into a std::string and frees,
// so each such pointer may be passed to it once. The calls that wait run as async imports behind
// plain functions, and the program goes on only when the page's promise settles.
std::string Texto(char* DelScript)
{
    // A null pointer gives an empty string. Otherwise the bytes are copied up to the terminator,
    // which must happen before the buffer is freed below.
    std::string t = DelScript ? DelScript : "";
    std::free(DelScript);
    return t;
}

// Pointers reach the script as byte addresses, so they are shifted to index a typed view: address
// 1024 is HEAP32[256] or HEAPU16[512]. cv_unidades writes no terminator, so its length is only
// what it leaves in Cuantas; "año" gives 3 units in a block of 8 bytes, and an empty text still
// gets a block of 2. cv_lectura copies its ids with Array.from, so the page gets an array of its
// own, not a view of program memory. cv_figuras_de_la_cara leaves Figuras untouched when it
// returns 0.
EM_JS(int, cv_ventana, (), { return CV.ventana(); })
EM_JS(void, cv_quita, (int Elemento), { CV.quita(Elemento); })
EM_JS(void, cv_titulo, (const char* Texto), { CV.titulo(UTF8ToString(Texto)); })
EM_JS(void, cv_tamano, (int Ventana, int Ancho, int Alto), { CV.tamano(Ventana, Ancho, Alto); })
EM_JS(void, cv_fuente, (int Elemento, const char* Familia, int Alto, int Negrita, int Cursiva), { CV.fuente(Elemento, UTF8ToString(Familia), Alto, Negrita, Cursiva); })
EM_JS(void, cv_alinea, (int Elemento, int Derecha), { CV.alinea(Elemento, Derecha); })
EM_JS(int, cv_boton, (int Ventana, const char* Texto), { return CV.boton(Ventana, UTF8ToString(Texto)); })
EM_JS(int, cv_entrada, (int Ventana, int Maximo), { return CV.entrada(Ventana, Maximo); })
EM_JS(int, cv_pintado, (int Ventana, const char* Papel), { return CV.pintado(Ventana, UTF8ToString(Papel)); })
EM_JS(void, cv_caja, (int Elemento, int Left, int Top, int Width, int Height, int Visible), { CV.caja(Elemento, Left, Top, Width, Height, Visible); })
EM_JS(char16_t*, cv_unidades, (int Elemento, int* Cuantas), {
    var t = CV.texto(Elemento), p = _malloc(2 * t.length + 2);
    for (var i = 0; i < t.length; i++) HEAPU16[(p >> 1) + i] = t.charCodeAt(i);
    HEAP32[Cuantas >> 2] = t.length;
    return p;
})
EM_JS(void, cv_pon_texto, (int Elemento, const char* Texto), { CV.pon_texto(Elemento, UTF8ToString(Texto)); })
EM_JS(int, cv_habilitado, (int Elemento), { return CV.habilitado(Elemento); })
EM_JS(void, cv_habilita, (int Elemento, int Si), { CV.habilita(Elemento, Si); })
EM_JS(void, cv_enfoca, (int Elemento), { CV.enfoca(Elemento); })
EM_JS(int, cv_enfocado, (), { return CV.enfocado(); })
EM_JS(void, cv_orden, (int Elemento, int Lugar), { CV.orden(Elemento, Lugar); })
EM_JS(void, cv_nombre, (int Elemento, const char* Texto), { CV.nombre(Elemento, UTF8ToString(Texto)); })
EM_JS(void, cv_descripcion, (int Elemento, const char* Texto), { CV.descripcion(Elemento, UTF8ToString(Texto)); })
EM_JS(void, cv_nombrado_por, (int Control, int Etiqueta), { CV.nombrado_por(Control, Etiqueta); })
EM_JS(void, cv_lectura, (int Ventana, const int* Elementos, int Cuantos), { CV.lectura(Ventana, Array.from(HEAP32.subarray(Elementos >> 2, (Elementos >> 2) + Cuantos))); })
EM_JS(void, cv_anuncia, (const char* Texto), { CV.anuncia(UTF8ToString(Texto)); })
EM_JS(void, cv_lleva_anuncio, (int Elemento, const char* Texto), { CV.lleva_anuncio(Elemento, UTF8ToString(Texto)); })
EM_JS(int, cv_ancho_texto, (const char* Familia, int Alto, int Negrita, int Cursiva, const char* Texto), { return CV.ancho_texto(UTF8ToString(Familia), Alto, Negrita, Cursiva, UTF8ToString(Texto)); })
EM_JS(int, cv_figuras_de_la_cara, (const char* Familia, int* Figuras), {
    var m = CV.figuras(UTF8ToString(Familia));
    if (!m) return 0;
    for (var i = 0; i < 3; i++) HEAP32[(Figuras >> 2) + i] = m[i];
    return 1;
})
EM_JS(void, cv_celda_del_navegador, (const char* Familia, int Alto, int Negrita, int Cursiva, int* Base, int* AltoDeLinea), {
    var c = CV.celda(UTF8ToString(Familia), Alto, Negrita, Cursiva);
    HEAP32[Base >> 2] = c.base;
    HEAP32[AltoDeLinea >> 2] = c.alto;
})
EM_ASYNC_JS(void, cv_espera_letras_js, (), { await CV.letras(); })
void cv_espera_letras()
{
    static bool Listas = false;
    if (!Listas)
        cv_espera_letras_js();
    // Set only after the wait has returned, so the flag never says ready while the faces are still
    // loading. Later calls skip the import and do not suspend.
    Listas = true;
}
// cv_pagina's text comes from allocateUTF8 and must go to Texto or be freed. cv_empieza reads four
// ints for each zone, so 2 zones take 8 ints and a count of 0 gives the page an empty array.
// cv_decodifica passes a slice, a copy of the bytes, because the program is suspended while the
// page works on them and a view could be detached if the memory grew meanwhile.
EM_JS(double, cv_densidad, (), { return CV.densidad(); })
EM_JS(char*, cv_pagina, (), { return allocateUTF8(CV.pagina()); })
EM_JS(int, cv_empieza, (int Ventana, const char* Fondo, const int* Zonas, int Cuantas), { return CV.empieza(Ventana, UTF8ToString(Fondo), Array.from(HEAP32.subarray(Zonas >> 2, (Zonas >> 2) + 4 * Cuantas))) ? 1 : 0; })
EM_JS(void, cv_rectangulo, (int Left, int Top, int Width, int Height, const char* Color), { CV.rectangulo(Left, Top, Width, Height, UTF8ToString(Color)); })
EM_JS(void, cv_recorta, (int Left, int Top, int Width, int Height), { CV.recorta(Left, Top, Width, Height); })
EM_JS(void, cv_suelta, (), { CV.suelta(); })
EM_JS(void, cv_letrero, (int Left, int Base, const char* Familia, int Alto, int Negrita, int Cursiva, const char* Color, int Derecha, double Ensanche, const char* Texto), { CV.letrero(Left, Base, UTF8ToString(Familia), Alto, Negrita, Cursiva, UTF8ToString(Color), Derecha, Ensanche, UTF8ToString(Texto)); })
EM_JS(void, cv_figura, (int Left, int Top, int Width, int Height, int Diametro, const char* Pluma, int Trazo, const char* Brocha, int Rayada), { CV.figura(Left, Top, Width, Height, Diametro, UTF8ToString(Pluma), Trazo, UTF8ToString(Brocha), Rayada); })
EM_JS(void, cv_dibujo, (int Left, int Top, int Width, int Height, int Imagen), { CV.dibujo(Left, Top, Width, Height, Imagen); })
EM_JS(void, cv_termina, (), { CV.termina(); })
EM_ASYNC_JS(int, cv_decodifica_js, (const void* Datos, int Bytes), { return await CV.decodifica(HEAPU8.slice(Datos, Datos + Bytes)); })
int cv_decodifica(const void* Datos, int Bytes) { return cv_decodifica_js(Datos, Bytes); }
// A subarray is enough here because the answer comes before the call returns; it is a view of
// program memory, good only during the call. cv_prepara_imagen hands over a slice instead, as its
// checks go on after it returns, and the caller may then release Datos. cv_comprobadas is the call
// that waits for them.
EM_JS(int, cv_ya_decodificada, (const void* Datos, int Bytes), { return CV.ya_decodificada(HEAPU8.subarray(Datos, Datos + Bytes)); })
EM_JS(void, cv_suelta_imagen, (int Imagen), { CV.suelta_imagen(Imagen); })
EM_JS(void, cv_prepara_imagen, (const void* Datos, int Bytes), { CV.prepara_imagen(HEAPU8.slice(Datos, Datos + Bytes)); })
EM_ASYNC_JS(void, cv_comprobadas_js, (), { await CV.comprobadas(); })
void cv_comprobadas() { cv_comprobadas_js(); }
// Suspends the program until the page resolves the promise with an event, and hands that number
// back unchanged, including the negative DensidadCambiada.
EM_ASYNC_JS(int, cv_espera_evento_js, (), { return await CV.espera_evento(); })
int cv_espera_evento() { return cv_espera_evento_js(); }
// Returns at once, unlike cv_espera_evento, so it can be asked in the middle of other work without
// suspending.
EM_JS(int, cv_pendiente, (), { return CV.pendiente(); })
EM_JS(void, cv_descarta_clics, (), { CV.descarta_clics(); })
EM_ASYNC_JS(void, cv_muestra_cuadro_js, (int Error, const char* Titulo, const char* Texto), { await CV.muestra_cuadro(Error, UTF8ToString(Titulo), UTF8ToString(Texto)); })
void cv_muestra_cuadro(int Error, const char* Titulo, const char* Texto) { cv_muestra_cuadro_js(Error, Titulo, Texto); }
// cv_archivo keeps an absent file apart from an empty one: absent gives -1 and a null pointer,
// empty gives 0 and a block of one byte that still has to be freed. The names are joined by line
// breaks with none after the last, so two names hold one break and no names give an empty text,
// itself malloc'ed.
EM_JS(int, cv_archivos_propios, (), { return CV.archivos_propios() ? 1 : 0; })
EM_JS(unsigned char*, cv_archivo, (const char* Nombre, int* Bytes), {
    var b = CV.archivo(UTF8ToString(Nombre));
    HEAP32[Bytes >> 2] = b ? b.length : -1;
    if (!b) return 0;
    var p = _malloc(b.length || 1);
    HEAPU8.set(b, p);
    return p;
})
EM_JS(int, cv_tamano_de_archivo, (const char* Nombre), { return CV.tamano_de_archivo(UTF8ToString(Nombre)); })
EM_JS(char*, cv_nombres_de_archivos, (), { return allocateUTF8(CV.nombres_de_archivos().join("\n")); })
