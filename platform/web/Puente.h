// The calls into the page's script (platform/web/pagina/, the object CV):
// each one translates a step of the platform layer to the page. Texts go as
// UTF-8; a text that comes back is malloc'ed and freed by Texto(). A font
// goes as its family, its characters' height in pixels, bold and italic.
#pragma once

#include <string>

extern "C" {
int cv_ventana();
void cv_quita(int Elemento);
void cv_titulo(const char* Texto);
void cv_tamano(int Ventana, int Ancho, int Alto);
void cv_fuente(int Elemento, const char* Familia, int Alto, int Negrita, int Cursiva);
void cv_alinea(int Elemento, int Derecha);
int cv_boton(int Ventana, const char* Texto);
int cv_entrada(int Ventana, int Maximo);
int cv_pintado(int Ventana, const char* Papel);
void cv_caja(int Elemento, int Left, int Top, int Width, int Height, int Visible);
// The element's text as UTF-16 code units, malloc'ed, and how many.
char16_t* cv_unidades(int Elemento, int* Cuantas);
void cv_pon_texto(int Elemento, const char* Texto);
int cv_habilitado(int Elemento);
void cv_habilita(int Elemento, int Si);
void cv_enfoca(int Elemento);
int cv_enfocado();
void cv_orden(int Elemento, int Lugar);
void cv_nombre(int Elemento, const char* Texto);
void cv_descripcion(int Elemento, const char* Texto);
void cv_nombrado_por(int Control, int Etiqueta);
// The window's parts a reader reads as a document, in that order; its
// other painted parts are left unread.
void cv_lectura(int Ventana, const int* Elementos, int Cuantos);
// Texto (empty: none) into the live region.
void cv_anuncia(const char* Texto);
// Elemento (0: none) carries Texto as its description from when it next
// gets the focus; an empty text takes away the one it carries.
void cv_lleva_anuncio(int Elemento, const char* Texto);
int cv_ancho_texto(const char* Familia, int Alto, int Negrita, int Cursiva, const char* Texto);
// The embedded face's units per em, usWinAscent and usWinDescent into
// Figuras; false when the page has no figures of the face.
int cv_figuras_de_la_cara(const char* Familia, int* Figuras);
// A line of text in the font as the browser places it: baseline and height.
void cv_celda_del_navegador(const char* Familia, int Alto, int Negrita, int Cursiva, int* Base, int* AltoDeLinea);
double cv_densidad();
char* cv_pagina();

// Only in Zonas (Cuantas boxes of four ints, design pixels; none: the whole
// window), the window's colour first. True when the page paints the whole
// window even so (its canvas was made again, or the density changed).
int cv_empieza(int Ventana, const char* Fondo, const int* Zonas, int Cuantas);
// What is drawn until cv_suelta stays within the box.
void cv_recorta(int Left, int Top, int Width, int Height);
void cv_suelta();
void cv_rectangulo(int Left, int Top, int Width, int Height, const char* Color);
// One line from Left, its baseline at Base; ending at Left when Derecha; its
// strokes widened sideways by Ensanche.
void cv_letrero(int Left, int Base, const char* Familia, int Alto, int Negrita, int Cursiva, const char* Color,
                int Derecha, double Ensanche, const char* Texto);
// Diametro: the corners' diameter in device pixels, or -1 for a square-cornered shape.
void cv_figura(int Left, int Top, int Width, int Height, int Diametro, const char* Pluma, int Trazo,
               const char* Brocha, int Rayada);
void cv_dibujo(int Left, int Top, int Width, int Height, int Imagen);
void cv_termina();

int cv_decodifica(const void* Datos, int Bytes);
// The next event: the number of the element clicked, or DensidadCambiada.
int cv_ya_decodificada(const void* Datos, int Bytes);
void cv_suelta_imagen(int Imagen);
// The image of these bytes decoded now, without waiting, and kept for any
// load of the same bytes.
void cv_prepara_imagen(const void* Datos, int Bytes);
// Waits for the checks of the images cv_prepara_imagen handed over, which
// the browser decodes after them.
void cv_comprobadas();
int cv_espera_evento();
int cv_pendiente();
// Drops the clicks not yet taken.
void cv_descarta_clics();
void cv_muestra_cuadro(int Error, const char* Titulo, const char* Texto);
// Waits, the first time, until the page's embedded faces are ready (or
// refused): before any text is measured.
void cv_espera_letras();

// The files the page carries (its pictures): whether it carries any; the
// bytes a name holds there, in *Bytes, or -1 when it holds none (malloc'ed,
// freed by the caller); how many bytes that is, without them; and its
// names, a line each (freed by Texto()).
int cv_archivos_propios();
unsigned char* cv_archivo(const char* Nombre, int* Bytes);
int cv_tamano_de_archivo(const char* Nombre);
char* cv_nombres_de_archivos();
}

// The event that tells the program the page's density changed (the
// browser's zoom, another screen, the page's scale): the page has painted
// the windows again at once, and the program now chooses their pictures
// for it.
constexpr int DensidadCambiada = -1;

// A text from the page, freed.
std::string Texto(char* DelScript);
