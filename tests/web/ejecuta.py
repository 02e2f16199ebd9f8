#!/usr/bin/env python3
"""Runs a test program of the browser build as CTest runs a program: its page
(NAME.html beside NAME.js) opened from file:// in headless Chromium, over
the DevTools pipe (navegador.py), with the arguments given here and the
environment's GTEST_* and CONVERSOR_* variables; what the program writes
comes out on stdout as it writes it, and this ends with the program's exit
status. CONVERSOR_DPI (96 when unset) sets the page's device pixels per CSS
pixel, as a dense screen has them.

The page (tests/web/prueba.js) asks here for the input a script cannot make
as a person does, and it is given as real input over the protocol: keys
(Tab moves the focus, Enter and Space press the focused button) and double
clicks.

A page that throws, aborts or crashes fails at once with a line saying so;
one that says nothing for CONVERSOR_SILENCIO seconds (60 when unset) fails
as hung.

ejecuta.py NAME.js|NAME.html [ARGUMENTS…]"""
import json
import os
import select
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import navegador  # noqa: E402

MARCA = "@@cv-prueba "
SILENCIO = int(os.environ.get("CONVERSOR_SILENCIO") or 60)


class Fallo(Exception):
    pass


def mensaje(n, segundos):
    """The browser's next message (its console lines go to n.consola), or
    None when it says nothing for that long."""
    while b"\0" not in n.resto:
        listos, _, _ = select.select([n.lee], [], [], segundos)
        if not listos:
            return None
        trozo = os.read(n.lee.fileno(), 1 << 16)
        if not trozo:
            raise Fallo("chromium terminó sin que la prueba terminara")
        n.resto += trozo
    m, n.resto = n.resto.split(b"\0", 1)
    return json.loads(m)


def atiende(n, m):
    metodo = m.get("method")
    if metodo == "Runtime.consoleAPICalled":
        n.consola.append(" ".join(str(a.get("value", a.get("description", ""))) for a in m["params"]["args"]))
    elif metodo == "Runtime.exceptionThrown":
        d = m["params"]["exceptionDetails"]
        texto = d.get("exception", {}).get("description") or d.get("text", "")
        raise Fallo("la página lanzó una excepción: " + texto)
    elif metodo == "Inspector.targetCrashed":
        raise Fallo("la página se cayó (Inspector.targetCrashed)")
    elif metodo in ("Inspector.detached", "Target.detachedFromTarget"):
        raise Fallo("la página se cerró")


# What the page asks for, as a keyboard or a mouse gives it.
def doble_clic(n, x, y):
    n.orden("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
    for veces in (1, 2):
        for tipo in ("mousePressed", "mouseReleased"):
            n.orden("Input.dispatchMouseEvent", type=tipo, x=x, y=y, button="left", clickCount=veces)


def pedido(n, p):
    if "tecla" in p:
        n.pulsa(p["tecla"])
    elif "dobleclic" in p:
        doble_clic(n, *p["dobleclic"])
    else:
        raise Fallo(f"la página pidió algo que no se entiende: {p}")
    n.evalua(f"CVPrueba.hecho({int(p['n'])})")


def corre(n, pagina, argumentos, entorno):
    n.consola = []
    n.orden("Emulation.setFocusEmulationEnabled", enabled=True)
    n.orden("Page.addScriptToEvaluateOnNewDocument",
            source="window.CV_PRUEBA = " + json.dumps({"argumentos": argumentos, "entorno": entorno}) + ";")
    n.orden("Page.navigate", url="file://" + os.path.abspath(pagina))
    tomadas = 0
    while True:
        while tomadas < len(n.consola):
            linea = n.consola[tomadas]
            tomadas += 1
            # What navegador.py met while it waited for an answer.
            if linea.startswith("EXCEPCIÓN: "):
                raise Fallo("la página lanzó una excepción: " + linea[len("EXCEPCIÓN: "):])
            if not linea.startswith(MARCA):
                print(linea, flush=True)
                continue
            p = json.loads(linea[len(MARCA):])
            if "fin" in p:
                return int(p["fin"])
            if "aborta" in p:
                raise Fallo("el programa abortó: " + p["aborta"])
            pedido(n, p)
        m = mensaje(n, SILENCIO)
        if m is None:
            raise Fallo(f"la página no dijo nada en {SILENCIO} s; " + que_hace(n))
        atiende(n, m)


def que_hace(n):
    """What a silent page is doing, asked for a few seconds at the most: a
    program that runs on without end never lets the page answer."""
    try:
        r = n.orden("Runtime.evaluate", plazo=3, returnByValue=True, expression=(
            "(() => { const d = document.querySelector('dialog[open]'); return d ? d.textContent : ''; })()"))
    except TimeoutError:
        return "su programa no devuelve el turno al navegador"
    abierto = r.get("result", {}).get("value")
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
        with navegador.Navegador(ancho=1280, alto=800, densidad=dpi / 96) as n:
            estado = corre(n, pagina, sys.argv[2:], entorno)
    except (Fallo, RuntimeError, TimeoutError) as e:
        print(f"ejecuta.py: {os.path.basename(pagina)}: {e}", flush=True)
        sys.exit(1)
    sys.exit(estado)


if __name__ == "__main__":
    main()
