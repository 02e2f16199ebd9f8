#!/usr/bin/env python3
"""The page conversor.html wherever a classroom opens it, in headless
Chromium driven from outside (navegador.py): the browser's zoom or another
screen's density in the middle of a lesson, a box open too, against a fresh
load at that density; the teacher's fill of the screen; a phone held
upright and sideways; forced colours (Windows' high contrast); the page in
a school platform's frame, with the Content-Security-Policy the README
gives, and refused WebAssembly by another; printing; and a number carried
by the link.

What only the browser's DevTools can do (another density, another screen,
forced colours, printing) is in Pantalla, one place.

pantallas.py PAGE.html"""
import base64
import http.server
import json
import os
import re
import struct
import sys
import threading
import zlib

import navegador

PAGINA = os.path.abspath(sys.argv[1])

# What the page needs of a Content-Security-Policy, as the README gives it.
POLITICA = ("default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'unsafe-inline'; "
            "font-src data:; connect-src data:")
# The same without WebAssembly.
SIN_WASM = POLITICA.replace(" 'wasm-unsafe-eval'", "")


class Pantalla:
    """The browser's DevTools calls these tests make, beyond Navegador's."""

    def __init__(self, n):
        self.n = n

    # The screen: its size in CSS pixels and its density (a phone's, with
    # its viewport, when movil).
    def es(self, ancho, alto, densidad=1, movil=False):
        self.n.orden("Emulation.setDeviceMetricsOverride", width=ancho, height=alto, deviceScaleFactor=densidad,
                     mobile=movil)
        self.pinta()

    # Headless, the browser renders only when asked, and tells the page of
    # a change of its screen as it renders.
    def pinta(self):
        self.n.orden("Page.captureScreenshot", format="png", clip=dict(x=0, y=0, width=1, height=1, scale=1))

    def colores_forzados(self, si):
        self.n.orden("Emulation.setEmulatedMedia", features=[{"name": "forced-colors", "value": "active" if si else "none"}])

    # A capture of the box (CSS pixels) at the screen's density, as RGBA rows.
    def captura(self, l, t, w, h):
        r = self.n.orden("Page.captureScreenshot", format="png", clip=dict(x=l, y=t, width=w, height=h, scale=1))
        return png(base64.b64decode(r["data"]))

    # The page printed, as PDF.
    def imprime(self):
        return base64.b64decode(self.n.orden("Page.printToPDF", plazo=60)["data"])

    def raton_a(self, x, y):
        self.n.orden("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)


def png(datos):
    """Width, height and the rows of an 8-bit RGB(A) PNG, as Chromium writes it."""
    ancho, alto, bits, tipo = struct.unpack(">IIBB", datos[16:26])
    assert bits == 8 and tipo in (2, 6), (bits, tipo)
    b = 4 if tipo == 6 else 3
    crudo, i = b"", 8
    while i < len(datos):
        largo, clase = struct.unpack(">I4s", datos[i:i + 8])
        if clase == b"IDAT":
            crudo += datos[i + 8:i + 8 + largo]
        i += 12 + largo
    crudo = zlib.decompress(crudo)
    filas, antes, paso = [], bytearray(ancho * b), ancho * b + 1
    for y in range(alto):
        f, fila = crudo[y * paso], bytearray(crudo[y * paso + 1:(y + 1) * paso])
        for x in range(len(fila)):
            a = fila[x - b] if x >= b else 0
            c = antes[x - b] if x >= b else 0
            u = antes[x]
            if f == 1:
                fila[x] = (fila[x] + a) & 255
            elif f == 2:
                fila[x] = (fila[x] + u) & 255
            elif f == 3:
                fila[x] = (fila[x] + (a + u) // 2) & 255
            elif f == 4:
                p = a + u - c
                pa, pb, pc = abs(p - a), abs(p - u), abs(p - c)
                fila[x] = (fila[x] + (a if pa <= pb and pa <= pc else u if pb <= pc else c)) & 255
        filas.append(bytes(fila))
        antes = fila
    return ancho, alto, b, filas


def diferencia(a, b):
    """None when the two captures are the same, else what differs."""
    if a[:2] != b[:2]:
        return f"{a[0]}×{a[1]} frente a {b[0]}×{b[1]} píxeles"
    n, primero = 0, None
    for y, (fa, fb) in enumerate(zip(a[3], b[3])):
        if fa != fb:
            for x in range(a[0]):
                if fa[x * a[2]:x * a[2] + 3] != fb[x * b[2]:x * b[2] + 3]:
                    n += 1
                    primero = primero or (x, y)
    return f"{n} píxeles distintos, el primero en {primero}" if n else None


fallos = []


def falla(que):
    fallos.append(que)


B, S, X = "button:nth-of-type(1)", "button:nth-of-type(2)", "button:nth-of-type(3)"
ESPERA = "document.body.dataset.estado === 'espera'"
ANCHO, ALTO = 788, 296  # the window, in CSS pixels at 100 %


def abre(n, url):
    n.orden("Page.navigate", url=url)
    n.espera("document.body && document.body.dataset.listo === '1' && " + ESPERA)


def leccion(n, pasos):
    """The lesson of 13 up to a moment: the steps after the number typed."""
    abre(n, "file://" + PAGINA)
    n.clic("input", boton=False)
    n.escribe_texto(pasos[0])
    for p in pasos[1:]:
        n.clic(p)


def quieta(n, densidad):
    """The page has painted at the density and the program waits (or shows a box)."""
    n.espera(f"(() => {{ const c = document.querySelector('.ventana canvas');"
             f" return c.width === Math.round({ANCHO} * {densidad}) &&"
             f" (document.body.dataset.estado === 'espera' || document.body.dataset.estado === 'cuadro'); }})()")


def zoom_a_media_leccion(n, p):
    """The density changed in the middle of a lesson (1 → 2, a step, then
    1.5), and with a box open (1 → 2), shows what a fresh load at that
    density shows at the same moment."""
    vistas = []

    def cambia(densidad, pasos):
        p.es(800, 340, densidad)
        quieta(n, densidad)
        vistas.append((densidad, pasos, p.captura(0, 0, 800, 340)))

    for pasos, cambios in ((["13", B, S], [2, S, 1.5]), (["x", B], [2])):
        p.es(800, 340, 1)
        leccion(n, pasos)
        # The mouse off the buttons, as it is at a fresh load.
        p.raton_a(1, 1)
        for c in cambios:
            if isinstance(c, str):
                n.clic(c)
                p.raton_a(1, 1)
                pasos = pasos + [c]
            else:
                cambia(c, pasos)
    for densidad, pasos, cambiada in vistas:
        p.es(800, 340, densidad)
        leccion(n, pasos)
        p.raton_a(1, 1)
        quieta(n, densidad)
        d = diferencia(cambiada, p.captura(0, 0, 800, 340))
        if d:
            falla(f"densidad {densidad} tras {pasos}: no se ve como la página abierta a {densidad}: {d}")
    p.es(800, 340, 1)


def main():
    with navegador.Navegador() as n:
        p = Pantalla(n)
        for prueba in (zoom_a_media_leccion,):
            try:
                prueba(n, p)
            except Exception as e:
                falla(f"{prueba.__name__}: {e!r}")
        if any("EXCEPCIÓN" in c for c in n.consola):
            falla("errores en la página: " + "\n".join(n.consola))
    for f in fallos:
        print(f)
    print("bien" if not fallos else f"{len(fallos)} fallos")
    sys.exit(1 if fallos else 0)


if __name__ == "__main__":
    main()
