#!/usr/bin/env python3
"""The page conversor.html opened from file:// in a browser engine
(navegador.py: CONVERSOR_MOTOR, chromium when unset, or firefox or webkit)
and driven from outside as a person would: the entry typed into, the buttons
clicked with the mouse and pressed from the keyboard, the boxes closed with
their OK. After each step the window is read back as a person sees it and
hears it: the numbers of the division, the digit each image box shows, the
buttons' captions and which can be clicked, where the focus is, and what
the live region says.

With a native build's folder, each moment of the lessons is also
screenshot and compared with the Linux window's own picture of it
(tests/apoyo/qt/capturas.cpp), by tests/apoyo/qt/pantalla.cpp as for the Windows program:
pixel for pixel below the buttons, but for text and dotted outlines, and the
labels' ink; where a picture's soft edge lets a hatch show through, the
canvas mixes the two one level of colour away from Qt at most, and that
alone is let pass (pantalla.cpp says how).

With a DENSITY of 2 the page is opened as on a screen of double density
(192 dots per inch), and compared with the Linux window at device pixel
ratio 2: the canvas paints every device pixel, and the image boxes show the
pictures' 32-pixel images.

leccion.py PAGE.html [NATIVE_BUILD [DENSITY]]"""
import json
import os
import subprocess
import sys
import tempfile
import time
import traceback

import navegador

# What the window shows: every named control, by its name without the value
# it carries ("Posición 3" of "Posición 3: 1, el nuevo"), with what it shows,
# that value ("-" when hidden), the live region, the buttons and the focused
# control.
LEE = """(() => {
  const v = {};
  for (const e of document.querySelectorAll(".ventana [aria-label]")) {
    const [nombre, ...valor] = e.getAttribute("aria-label").split(": ");
    v[nombre] = e.style.display === "none" ? "-" : valor.length ? valor.join(": ") : e.textContent;
  }
  const b = [...document.querySelectorAll(".ventana button")];
  const a = document.activeElement;
  const d = document.querySelector("dialog[open]");
  return {
    v, anuncio: document.getElementById("anuncios").textContent,
    botones: Object.fromEntries(b.map(x => [x.textContent, !x.disabled])),
    foco: a.tagName === "BUTTON" ? a.textContent : a.tagName === "INPUT" ? "entrada" : "-",
    cuadro: d ? [d.querySelector(".barra").textContent, d.querySelector(".mensaje").textContent,
                 !!d.querySelector("svg")] : null,
  };
})()"""

CIFRA = {"en blanco": "_"}


def binario(v):
    """The sixteen positions, high to low, as the boxes show them."""
    return "".join(CIFRA.get(v[f"Posición {k}"], v[f"Posición {k}"][0]) for k in range(15, -1, -1))


def hexa(v):
    return "".join(CIFRA.get(v[f"Dígito hexadecimal {g}"], v[f"Dígito hexadecimal {g}"][0]) for g in range(3, -1, -1))


fallos = []


def comprueba(paso, visto, esperado):
    for clave, valor in esperado.items():
        real = {"binario": lambda: binario(visto["v"]), "hexa": lambda: hexa(visto["v"]),
                "division": lambda: [visto["v"][n] for n in ("Dividendo", "Cociente", "Residuo")]}.get(
            clave, lambda: visto[clave])()
        if real != valor:
            fallos.append(f"{paso}: {clave} es {real!r}, se esperaba {valor!r}")


B, S, X, H = "Convierte a Binario", "Siguiente Etapa", "BORRA", "Convierte a Hexadecimal"
# The window's buttons in the page's order, which is the order they are
# read in, left to right.
BOTON = {B: "button:nth-of-type(1)", S: "button:nth-of-type(2)", H: "button:nth-of-type(3)",
         X: "button:nth-of-type(4)"}
SIN_DIGITOS = "_" * 16

# What each engine's canvas may differ from Qt by (tests/apoyo/qt/pantalla.cpp):
# how many levels of colour a picture's partly transparent pixel may be off,
# and the tolerance of a label's ink, in percent.
# - Chromium's Skia blends a picture's soft edge over the hatch rounding
#   otherwise than Qt: one level (the README says how).
# - Firefox keeps a decoded picture with its colours multiplied by their
#   alpha, rounded to a level, before it blends it: that level's rounding
#   and the blend's add up to two levels at the pictures' soft edges over a
#   hatch (42 pixels of the hexadecimal moment of 13), nowhere else.
# - WebKitGTK draws the same glyphs of Tahoma at the same places with less
#   ink (FreeType's light hinting fits each outline's stems to the pixel
#   rows): the division's figures carry 87 % to 91 % of Qt's ink (Qt's,
#   up to 114 % of theirs), where Chromium's and Firefox's differ by 10 %
#   at the most.
DIFERENCIAS = {"chromium": (1, 10), "firefox": (2, 10), "webkit": (1, 16)}
NATIVO = sys.argv[2] if len(sys.argv) > 2 else None
DENSIDAD = int(sys.argv[3]) if len(sys.argv) > 3 else 1
TRABAJO = None  # the lessons' screenshots and the Linux window's pictures


def referencias():
    entorno = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_SCALE_FACTOR=str(DENSIDAD))
    for numero in ("13", "65535"):
        subprocess.run([os.path.join(NATIVO, "tests", "capturas"), os.path.join(NATIVO, "icons"),
                        os.path.join(TRABAJO, numero), numero, "--dibujos"], check=True, env=entorno,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def como_en_linux(n, etapa, numero="13"):
    """Screenshots until the page looks as the Linux window did at that moment."""
    if not NATIVO:
        return
    fin = time.monotonic() + 10
    while True:
        captura = os.path.join(TRABAJO, "pagina.png")
        with open(captura, "wb") as f:
            f.write(n.captura())
        referencia = os.path.join(TRABAJO, numero, etapa)
        niveles, tinta = DIFERENCIAS[n.nombre]
        r = subprocess.run([os.path.join(NATIVO, "tests", "pantalla"), captura, "0", "0", referencia + ".png", str(DENSIDAD),
                            referencia + ".dibujos.png", str(niveles), str(tinta)], capture_output=True, text=True)
        if r.returncode == 0:
            return
        if time.monotonic() > fin:
            fallos.append(f"{numero} {etapa}: la página no se ve como la ventana de Linux:\n{r.stdout}{r.stderr}")
            return
        time.sleep(0.1)


def leccion_de_13(n):
    n.abre(sys.argv[1])
    comprueba("al abrir", n.evalua(LEE), {
        "foco": B, "binario": SIN_DIGITOS, "hexa": "____", "anuncio": "",
        "botones": {B: True, S: False, X: True, H: True}})
    como_en_linux(n, "0-inicio")
    n.clic("input", boton=False)
    n.escribe_texto("13")
    # Each step: the button, then what the window shows after it.
    pasos = [
        (B, {"anuncio": "13 entre 2: cociente 6, residuo 1. Posición 0: 1.", "division": ["13", "6", "1"],
             "binario": "_" * 15 + "1", "foco": "Siguiente Etapa",
             "botones": {B: False, "Siguiente Etapa": True, X: True, H: True}}),
        ("Siguiente Etapa", {"anuncio": "6 entre 2: cociente 3, residuo 0. Posición 1: 0.",
                             "division": ["6", "3", "0"], "binario": "_" * 14 + "01",
                             "botones": {B: False, "Continúa...": True, X: True, H: True}}),
        ("Continúa...", {"anuncio": "3 entre 2: cociente 1, residuo 1. Posición 2: 1.",
                         "division": ["3", "1", "1"], "binario": "_" * 13 + "101"}),
        ("Continúa...", {"anuncio": "1 entre 2: cociente 0, residuo 1. Posición 3: 1.",
                         "division": ["1", "0", "1"], "binario": "_" * 12 + "1101"}),
        ("Continúa...", {"anuncio": "Terminado: 0, 0, 0, 0; 0, 0, 0, 0; 0, 0, 0, 0; 1, 1, 0, 1.", "binario": "0000000000001101",
                         "hexa": "____"}),
        (H, {"anuncio": "Hexadecimal: 0, 0, 0, D.", "binario": "0000000000001101", "hexa": "000D"}),
        (X, {"anuncio": "Ventana borrada.", "binario": SIN_DIGITOS, "hexa": "____"}),
    ]
    momentos = {0: "1-convierte", 2: "2-etapa", 4: "3-terminado", 5: "4-hexadecimal", 6: "0-inicio"}
    for i, (boton, esperado) in enumerate(pasos):
        selector = BOTON.get(boton) or BOTON[S]
        n.clic(selector)
        comprueba(f"tras {boton}", n.evalua(LEE), esperado)
        if i in momentos:
            como_en_linux(n, momentos[i])


def arbol(n):
    """What the page tells a screen reader (Chromium's accessibility tree):
    (role, name) of each control, with its description or the text inside
    that a reader reads; and which regions are live."""
    nodos = {x["nodeId"]: x for x in n.orden("Accessibility.getFullAXTree")["nodes"]}

    # The text a reader reads: every text node not ignored, through the
    # blocks Chromium ignores as mere layout (a button's caption's).
    def texto(x):
        if x.get("role", {}).get("value") == "StaticText":
            return "" if x.get("ignored") else x.get("name", {}).get("value", "")
        return "".join(texto(nodos[h]) for h in x.get("childIds", []) if h in nodos)

    r = {}
    for x in nodos.values():
        if x.get("ignored"):
            continue
        rol = x.get("role", {}).get("value")
        vivo = {p["name"]: p["value"].get("value") for p in x.get("properties", [])}.get("live")
        if vivo and vivo != "off":
            rol = "vivo"
        if rol in ("button", "textbox", "image", "vivo", "canvas"):
            r[(rol, x.get("name", {}).get("value", ""))] = (x.get("description", {}).get("value") or texto(x), vivo)
    return r


def lector(n):
    """The lesson's first step as a screen reader hears it. Only Chromium
    gives the page's accessibility tree to its driver (DevTools'
    Accessibility domain): WebDriver BiDi and classic WebDriver have none,
    and there this part is not asked (the run says so)."""
    if n.nombre != "chromium":
        print(f"lector: {n.nombre} no da el árbol de accesibilidad a quien lo maneja; no se mira")
        return
    n.abre(sys.argv[1])
    n.orden("Accessibility.enable")
    n.clic("input", boton=False)
    n.escribe_texto("13")
    n.clic(BOTON[B])
    a = arbol(n)
    # Each part says what it shows once, in its name; a painted label is
    # read as the picture of its text, which it does not read besides.
    esperado = {
        ("vivo", ""): ("13 entre 2: cociente 6, residuo 1. Posición 0: 1.", "polite"),
        ("textbox", "Número a convertir"): ("13", None),
        ("image", "Posición 0: 1, el nuevo"): ("", None),
        ("image", "Posición 1: en blanco"): ("", None),
        ("image", "Dividendo: 13"): ("", None),
        ("image", "Cociente: 6"): ("", None),
        ("image", "Residuo: 1"): ("", None),
        ("button", "Siguiente Etapa"): ("", None),
    }
    for clave, valor in esperado.items():
        if a.get(clave) != valor:
            fallos.append(f"lector: {clave} dice {a.get(clave)!r}, se esperaba {valor!r}")
    # Neither the canvas nor a shape, nor a value twice.
    for clave in a:
        if clave[0] == "canvas" or clave[0] == "image" and not clave[1].startswith(
                ("Posición ", "Dígito hexadecimal ", "Dividendo", "Divisor", "Cociente", "Residuo")):
            fallos.append(f"lector: se lee {clave}")


def cuadros(n):
    """The refusal box: modal, in the page, with the keyboard; closed with
    Enter on its OK, it gives the focus back."""
    n.abre(sys.argv[1])
    n.clic(BOTON[B])
    visto = n.evalua(LEE)
    comprueba("entrada vacía", visto, {"cuadro": ["Valor de Entrada", "Por favor introduzca un Número Decimal", False],
                                       "foco": "OK"})
    n.tecla("Enter", que="cuadro")
    comprueba("tras OK", n.evalua(LEE), {"cuadro": None, "foco": B})
    # A picture missing from the page's folder: the error box, titled with
    # the program's title, and the step is not done.
    n.evalua("delete ARCHIVOS['Num1_On.ico']")
    n.clic("input", boton=False)
    n.escribe_texto("13")
    n.clic(BOTON[B])
    visto = n.evalua(LEE)
    if not visto["cuadro"] or visto["cuadro"][0] != "conversor" or not visto["cuadro"][2] or \
            "Num1_On.ico" not in visto["cuadro"][1]:
        fallos.append(f"imagen que falta: {visto['cuadro']!r}")
    n.tecla("Enter", que="cuadro")
    comprueba("tras el error", n.evalua(LEE), {"cuadro": None, "binario": SIN_DIGITOS, "foco": "Siguiente Etapa"})


def a_destiempo(n):
    """Input at the moments a desktop window takes none: while an error box
    waits for the text told before it, and while it is open. Neither the
    clicks nor the typing of those moments reach the window, then or after
    the box; a box a script takes off the page ends as if OK was pressed."""
    n.abre(sys.argv[1])
    n.clic("input", boton=False)
    n.escribe_texto("13")
    n.clic(BOTON[B])
    # The step on 6 needs the picture of a 0: its error box follows the
    # step's text told.
    n.evalua("window.cero = ARCHIVOS['Num0_On.ico']; delete ARCHIVOS['Num0_On.ico']")

    def clic_sin_esperar(selector):
        n._clic_en(*n.centro(selector), 1)

    clic_sin_esperar(BOTON[S])
    clic_sin_esperar("input")
    n.escribe_texto("99")
    for _ in range(5):
        clic_sin_esperar(BOTON[S])
    n.espera("document.body.dataset.estado === 'cuadro'")
    # A click on the box off its OK (a late one of those, a student's on
    # its text): the keyboard stays on OK, as in a desktop's box.
    clic_sin_esperar("dialog[open] .mensaje")
    # A script's click behind the open box.
    n.evalua(f"document.querySelector('.ventana {BOTON[X]}').click()")
    n.tecla("Enter", que="cuadro")
    tras_el_error = {"cuadro": None, "division": ["6", "3", "0"], "binario": "_" * 15 + "1",
                     "botones": {B: False, "Continúa...": True, X: True, H: True}, "foco": "Continúa..."}
    comprueba("a destiempo", n.evalua(LEE), tras_el_error)
    entrada = n.evalua("document.querySelector('.ventana input').value")
    if entrada != "13":
        fallos.append(f"a destiempo: la entrada tiene {entrada!r}, se esperaba '13'")
    # The same box again, taken off the page: the lesson goes on.
    n.clic(BOTON[S])
    n.evalua("document.querySelector('dialog[open]').remove()")
    n.quieto(cuadro=True)
    comprueba("cuadro quitado", n.evalua(LEE), tras_el_error)
    n.evalua("ARCHIVOS['Num0_On.ico'] = window.cero")
    n.clic(BOTON[S])
    comprueba("tras el cuadro quitado", n.evalua(LEE), {"cuadro": None, "division": ["6", "3", "0"],
                                                         "binario": "_" * 14 + "01"})


# The faces the page embeds (CONVERSOR_FUENTES, platform/web/backend.cmake).
TAHOMA = {False: "/usr/share/wine/fonts/tahoma.ttf", True: "/usr/share/wine/fonts/tahomabd.ttf"}


def anchos(n):
    """The page measures the window's texts with Tahoma's own advances, as
    the desktop lays them out, to the next whole pixel, give or take one,
    in every engine (WebKitGTK fits each advance to whole pixels at the
    size it is asked for, pagina/dibujo.js says how the page keeps to the font's);
    and the buttons' captions, text of the page, are drawn as wide."""
    from fontTools.ttLib import TTFont  # Debian: python3-fonttools

    def propio(texto, negrita, px):
        cara = TTFont(TAHOMA[negrita])
        cmap, avances = cara.getBestCmap(), cara["hmtx"]
        return sum(avances[cmap[ord(c)]][0] for c in texto) * px / cara["head"].unitsPerEm

    n.abre(sys.argv[1])
    for cursiva, negrita, px, texto in [(False, False, 11, "Convierte a Hexadecimal"),
                                        (False, False, 11, "Siguiente Etapa"),
                                        (True, True, 16, "Número a convertir:"),
                                        (False, True, 16, "32767")]:
        medido = n.evalua(f"CV.ancho_texto('Tahoma', {px}, {int(negrita)}, {int(cursiva)}, {json.dumps(texto)})")
        if abs(medido - propio(texto, negrita, px)) > 1.5:
            letra = f"{'cursiva ' if cursiva else ''}{'negrita ' if negrita else ''}{px} px"
            fallos.append(f"«{texto}» ({letra}) mide {medido} píxeles en la página; "
                          f"en Tahoma, {propio(texto, negrita, px):.1f}")
    dibujados = n.evalua("[...document.querySelectorAll('.ventana button')].map(b => {"
                         " const r = document.createRange(); r.selectNodeContents(b);"
                         " return [b.textContent, r.getBoundingClientRect().width]; })")
    # (In the page's reading order, which is not the tab order.)
    if sorted(t for t, _ in dibujados) != sorted([B, S, X, H]):
        fallos.append(f"los botones dicen {[t for t, _ in dibujados]}")
    for texto, ancho in dibujados:
        if abs(ancho - propio(texto, False, 11)) > 1.5:
            fallos.append(f"el botón «{texto}» se dibuja de {ancho:.1f} píxeles; en Tahoma, "
                          f"{propio(texto, False, 11):.1f}")


def con_el_teclado(n):
    """The lesson for 65535 with the keyboard alone, in the tab order."""
    n.abre(sys.argv[1])
    n.tecla("Tab")
    comprueba("Tab", n.evalua(LEE), {"foco": "entrada"})
    n.escribe_texto("65535")
    n.tecla("Tab", mayusculas=True)
    comprueba("Mayúsculas+Tab", n.evalua(LEE), {"foco": B})
    n.tecla(" ", que="clic")
    comprueba("Espacio", n.evalua(LEE), {"division": ["65535", "32767", "1"], "foco": S})
    como_en_linux(n, "1-convierte", "65535")
    n.tecla("Enter", que="clic")
    n.tecla("Enter", que="clic")
    como_en_linux(n, "2-etapa", "65535")
    for k in range(3, 16):
        n.tecla("Enter", que="clic")
    comprueba("Intro 15 veces", n.evalua(LEE), {"anuncio": "1 entre 2: cociente 0, residuo 1. Posición 15: 1.",
                                               "binario": "1" * 16, "foco": "Continúa..."})
    n.tecla("Enter", que="clic")
    comprueba("terminado", n.evalua(LEE), {"anuncio": "Terminado: 1, 1, 1, 1; 1, 1, 1, 1; 1, 1, 1, 1; 1, 1, 1, 1."})
    como_en_linux(n, "3-terminado", "65535")
    n.tecla("Tab")
    n.tecla("Tab")
    comprueba("Tab Tab", n.evalua(LEE), {"foco": H})
    n.tecla("Enter", que="clic")
    comprueba("hexadecimal", n.evalua(LEE), {"anuncio": "Hexadecimal: F, F, F, F.", "hexa": "FFFF"})
    como_en_linux(n, "4-hexadecimal", "65535")


with tempfile.TemporaryDirectory(prefix="conversor-web-") as TRABAJO:
    if NATIVO:
        referencias()
    with navegador.motor(densidad=DENSIDAD) as nav:
        for prueba in (leccion_de_13, lector, cuadros, a_destiempo, anchos, con_el_teclado):
            try:
                prueba(nav)
            except Exception as e:
                # The scene's line that was under way.
                linea = [f.lineno for f in traceback.extract_tb(e.__traceback__) if f.name == prueba.__name__]
                fallos.append(f"{prueba.__name__} (línea {linea[-1] if linea else '?'}): {e}")
        if any("EXCEPCIÓN" in c for c in nav.consola):
            fallos.append("errores en la página: " + "\n".join(nav.consola))
for f in fallos:
    print(f)
print("bien" if not fallos else f"{len(fallos)} fallos")
sys.exit(1 if fallos else 0)
