#!/usr/bin/env python3
"""Makes the one-file page: the template with the page's script, the
program's compiled code (base64), its runtime's script and the Tahoma faces
written into it.

hace_pagina.py PAGE PROGRAM.js TEMPLATE.html SCRIPTS/ TAHOMA.ttf TAHOMA-BOLD.ttf [MORE.js] [--archivos FILE…]

The page's script is the files of SCRIPTS/ (platform/web/pagina/) joined
in the order of PARTES, all but the start-up in one scope whose object CV
is what the program's bridge calls (Puente.cpp); what the page's head
starts (CABEZA) is a script of its own, before the others. MORE.js, when
given, follows the page's script (a test page's own part). The FILEs are
the files the page carries in its folder (the program's pictures), written
in before the page's script as ARCHIVOS, each file's name to its bytes in
base64 (pagina/imagenes.js).
"""
import base64
import io
import json
import os
import sys
import zlib

from fontTools.ttLib import TTFont  # Debian: python3-fonttools, python3-brotli


# Where the system of the desktop builds puts a line's baseline and how tall
# it makes it: the face's own figures for Windows (usWinAscent and
# usWinDescent), in units of its em. Browsers take others.
def metricas_de(ruta):
    cara = TTFont(ruta)
    return [cara["head"].unitsPerEm, cara["OS/2"].usWinAscent, cara["OS/2"].usWinDescent]


# A face as WOFF2, which holds the same font in half the bytes, in a data URL.
# The face keeps its own date, so the same sources make the same page.
def fuente(ruta):
    cara = TTFont(ruta, recalcTimestamp=False)
    cara.flavor = "woff2"
    datos = io.BytesIO()
    cara.save(datos)
    return "data:font/woff2;base64," + base64.b64encode(datos.getvalue()).decode("ascii")


# The program's compiled code, which the runtime's script holds as a data
# URL: taken out of it and written in compressed (zlib's deflate, in half
# the bytes), for the page to inflate and compile on its own as soon as its
# bytes are in (pagina/cabeza.js); the runtime takes the compiled module.
WASM = 'wasmBinaryFile="data:application/octet-stream;base64,'


def separa_wasm(js, ruta):
    desde = js.find(WASM)
    if desde < 0 or js.find(WASM, desde + 1) >= 0:
        sys.exit(f"hace_pagina.py: {ruta} does not hold its program once as a data URL")
    hasta = js.index('"', desde + len(WASM))
    wasm = base64.b64decode(js[desde + len(WASM):hasta])
    return js[:desde] + 'wasmBinaryFile=""' + js[hasta + 1:], base64.b64encode(zlib.compress(wasm, 9)).decode("ascii")


# The page's script by its jobs, in the order they are joined: each of the
# first shares the scope of the others; the start-up (arranque.js) follows
# them, outside it.
PARTES = ["eventos.js", "dibujo.js", "imagenes.js", "disposicion.js", "controles.js", "anuncios.js",
          "cuadros.js"]
ARRANQUE = "arranque.js"
# What the page's head starts, the program's code compiled and the faces
# asked for: scripts of their own, before the others.
CABEZA = "cabeza.js"


def guion(carpeta, texto, archivos):
    sobran = sorted(set(n for n in os.listdir(carpeta) if n.endswith(".js")) - set(PARTES) - {ARRANQUE, CABEZA})
    if sobran:
        sys.exit(f"hace_pagina.py: {carpeta} holds {', '.join(sobran)}, not in PARTES")
    partes = "\n".join(texto(os.path.join(carpeta, n)) for n in PARTES)
    propios = "var ARCHIVOS = " + json.dumps(archivos, indent=0) + ";\n\n" if archivos is not None else ""
    return ('"use strict";\n\n' + propios + 'var CV = (function () {\n' + partes + "\nreturn api;\n})();\n\n"
            + texto(os.path.join(carpeta, ARRANQUE)))


def main():
    argumentos = sys.argv[1:]
    archivos = None
    if "--archivos" in argumentos:
        desde = argumentos.index("--archivos")
        archivos = {}
        for ruta in sorted(argumentos[desde + 1:], key=os.path.basename):
            with open(ruta, "rb") as f:
                archivos[os.path.basename(ruta)] = base64.b64encode(f.read()).decode("ascii")
        argumentos = argumentos[:desde]
    pagina, programa, plantilla, carpeta, normal, negrita = argumentos[:6]
    mas = argumentos[6:7]

    metricas = {"Tahoma": metricas_de(normal)}

    def texto(ruta):
        with open(ruta, encoding="utf-8") as f:
            return f.read()

    # Nothing of the scripts may end the script element early.
    def en_script(t):
        return t.replace("</script", "<\\/script")

    html = texto(plantilla)
    runtime, wasm = separa_wasm(texto(programa), programa)
    for marca, valor in (
        ("@TAHOMA@", fuente(normal)),
        ("@TAHOMA_NEGRITA@", fuente(negrita)),
        ("@CABEZA_JS@", en_script(texto(os.path.join(carpeta, CABEZA)))),
        ("@PAGINA_JS@", en_script("\n".join([guion(carpeta, texto, archivos)] + [texto(s) for s in mas]))),
        ("@PROGRAMA_WASM@", wasm),
        ("@PROGRAMA_JS@", en_script(runtime)),
        ("@METRICAS@", json.dumps(metricas)),
    ):
        if marca not in html:
            sys.exit(f"hace_pagina.py: {plantilla} has no {marca}")
        html = html.replace(marca, valor, 1)
    with open(pagina + ".tmp", "w", encoding="utf-8") as f:
        f.write(html)
    os.replace(pagina + ".tmp", pagina)


if __name__ == "__main__":
    main()
