#!/usr/bin/env python3
"""Runs a test program of the browser build as CTest runs a program: its page
(NAME.html beside NAME.js) opened from file:// in a browser engine
(navegador.py: CONVERSOR_MOTOR, chromium when unset, or firefox or webkit),
with the arguments given here and the environment's GTEST_* and
CONVERSOR_* variables; what the program writes comes out on stdout as it
writes it, and this ends with the program's exit status. CONVERSOR_DPI (96
when unset) sets the page's device pixels per CSS pixel, as a dense screen
has them.

The page (tests/apoyo/web/prueba.js) keeps what it writes until it is collected
from here, and asks here for the input a script cannot make as a person
does, and it is given as real input of the engine: keys (Tab moves the
focus, Enter and Space press the focused button) and double clicks.

A page that throws, aborts or crashes fails at once with a line saying so;
one that says nothing for CONVERSOR_SILENCIO seconds (60 when unset) fails
as hung.

ejecuta.py NAME.js|NAME.html [ARGUMENTS…]"""
import json
import os
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navegador  # noqa: E402

MARCA = "@@cv-prueba "
SILENCIO = int(os.environ.get("CONVERSOR_SILENCIO") or 60)


class Fallo(Exception):
    pass


def pedido(n, p):
    if "tecla" in p:
        n.pulsa(p["tecla"])
    elif "dobleclic" in p:
        n.doble_clic(*p["dobleclic"])
    else:
        raise Fallo(f"la página pidió algo que no se entiende: {p}")
    n.evalua(f"CVPrueba.hecho({int(p['n'])})")


# What the page has written after its first TOMADAS lines, waiting a second
# at the most for a line.
RECOGE = ("typeof CVPrueba === 'object' ? CVPrueba.recoge(TOMADAS, 1000) :"
          " new Promise(r => setTimeout(() => r([]), 50))")
# WebKitWebDriver now and then loses a script's answer while the page is
# busy ("Could not parse script result", or an "unknown error" that says
# nothing); the same question is asked again, a few times at the most.
PERDIDAS = ("Could not parse script result", '"error":"unknown error"')


def recoge(n, tomadas):
    for vez in range(5):
        try:
            return n.evalua(RECOGE.replace("TOMADAS", str(tomadas)), plazo=SILENCIO)
        except RuntimeError as e:
            if not any(p in str(e) for p in PERDIDAS) or vez == 4:
                raise


def corre(n, pagina, argumentos, entorno):
    n.para_pruebas()
    prueba = json.dumps({"argumentos": argumentos, "entorno": entorno})
    n.navega(navegador.url_de(pagina) + "?prueba=" + urllib.parse.quote(prueba))
    dicho = time.monotonic()
    tomadas = 0
    while True:
        try:
            lineas = recoge(n, tomadas)
        except TimeoutError:
            raise Fallo(f"la página no dijo nada en {SILENCIO} s; su programa no devuelve el turno al navegador")
        tomadas += len(lineas)
        for linea in lineas:
            dicho = time.monotonic()
            if not linea.startswith(MARCA):
                print(linea, flush=True)
                continue
            p = json.loads(linea[len(MARCA):])
            if "fin" in p:
                return int(p["fin"])
            if "aborta" in p:
                raise Fallo("el programa abortó: " + p["aborta"])
            if "excepcion" in p:
                raise Fallo("la página lanzó una excepción: " + p["excepcion"])
            pedido(n, p)
        if time.monotonic() - dicho > SILENCIO:
            raise Fallo(f"la página no dijo nada en {SILENCIO} s; " + que_hace(n))


def que_hace(n):
    """What a silent page is doing, asked for a few seconds at the most."""
    try:
        abierto = n.evalua("(() => { const d = document.querySelector('dialog[open]'); return d ? d.textContent : ''; })()",
                           plazo=3)
    except TimeoutError:
        return "su programa no devuelve el turno al navegador"
    return f"tiene una caja abierta: «{abierto}»" if abierto else "su programa espera algo que no llega"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    pagina = sys.argv[1]
    if pagina.endswith(".js"):
        pagina = pagina[:-3] + ".html"
    entorno = {k: v for k, v in os.environ.items() if k.startswith(("GTEST_", "CONVERSOR_"))}
    dpi = int(os.environ.get("CONVERSOR_DPI") or 96)
    try:
        # A browser's window that holds the tests' largest windows as
        # designed: a narrower one would have the page scale them down.
        with navegador.motor(ancho=1280, alto=800, densidad=dpi / 96, protocolo=False) as n:
            estado = corre(n, pagina, sys.argv[2:], entorno)
    except (Fallo, RuntimeError, TimeoutError) as e:
        print(f"ejecuta.py: {os.path.basename(pagina)}: {e}", flush=True)
        sys.exit(1)
    sys.exit(estado)


if __name__ == "__main__":
    main()
