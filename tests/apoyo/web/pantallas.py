#!/usr/bin/env python3
"""The page conversor.html wherever a classroom opens it, in a browser
engine driven from outside (navegador.py: CONVERSOR_MOTOR, chromium when
unset, or firefox or webkit): the browser's zoom or another screen's
density in the middle of a lesson, a box open too, against a fresh load at
that density; the teacher's fill of the screen; a phone held upright and
sideways; forced colours (Windows' high contrast); the page in a school
platform's frame, with the Content-Security-Policy the README gives, and
refused its faces or WebAssembly by others; a box that keeps Tab;
printing; and a number carried by the link.

What each engine's protocol can do beyond navegador.py's (another
density, another screen, forced colours, printing, a script in every
page before its own) is in its Pantalla, one place; what one cannot do is
not asked of it, and the test says so.

pantallas.py PAGE.html"""
import base64
import contextlib
import http.server
import json
import os
import re
import struct
import sys
import tempfile
import threading
import time
import zlib

import navegador

PAGINA = os.path.abspath(sys.argv[1])

# What the page needs of a Content-Security-Policy, as the README gives it.
POLITICA = ("default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'unsafe-inline'; "
            "font-src data:; connect-src data:")
# The same without WebAssembly, and without the embedded faces.
SIN_WASM = POLITICA.replace(" 'wasm-unsafe-eval'", "")
SIN_LETRAS = POLITICA.replace("; font-src data:", "")


class Pantalla:
    """Chromium's DevTools calls these tests make, beyond Navegador's."""
    # What the engine cannot be asked, and why; the narrowest viewport it
    # has; how it gives the boxes inside an element of CSS zoom.
    NO_PUEDE = {}
    ANCHO_MINIMO = 0
    ZOOM = "1"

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

    # The same browser with forced colours, and its Pantalla, while it lasts.
    @contextlib.contextmanager
    def colores_forzados(self):
        self.n.orden("Emulation.setEmulatedMedia", features=[{"name": "forced-colors", "value": "active"}])
        try:
            yield self.n, self
        finally:
            self.n.orden("Emulation.setEmulatedMedia", features=[{"name": "forced-colors", "value": "none"}])

    # A capture of the box (CSS pixels) at the screen's density, as PNG.
    def captura(self, l, t, w, h):
        r = self.n.orden("Page.captureScreenshot", format="png", clip=dict(x=l, y=t, width=w, height=h, scale=1))
        return base64.b64decode(r["data"])

    # The same once the browser has done drawing: after a change of the
    # screen it may show parts drawn for the old one a frame or two longer.
    def captura_quieta(self, l, t, w, h):
        antes = self.captura(l, t, w, h)
        for _ in range(20):
            ahora = self.captura(l, t, w, h)
            if ahora == antes:
                break
            antes = ahora
        return ahora

    # The page printed, as PDF.
    def imprime(self):
        return base64.b64decode(self.n.orden("Page.printToPDF", plazo=60)["data"])

    def raton_a(self, x, y):
        self.n.orden("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)

    # A script run in every page and frame opened from now on, before its
    # own; and no longer.
    def guion_al_abrir(self, fuente):
        return self.n.orden("Page.addScriptToEvaluateOnNewDocument", source=fuente)["identifier"]

    def quita_guion(self, guion):
        self.n.orden("Page.removeScriptToEvaluateOnNewDocument", identifier=guion)


class PantallaFirefox(Pantalla):
    """Firefox's WebDriver BiDi: its viewport has a density of its own.
    Forced colours are a preference given at start: another Firefox."""

    @contextlib.contextmanager
    def colores_forzados(self):
        with navegador.Firefox(preferencias={"browser.display.document_color_use": 2}) as m:
            yield m, PantallaFirefox(m)

    def es(self, ancho, alto, densidad=1, movil=False):
        self.n.orden("browsingContext.setViewport", context=self.n.contexto,
                     viewport={"width": ancho, "height": alto}, devicePixelRatio=densidad)

    def pinta(self):
        pass

    def captura(self, l, t, w, h):
        return base64.b64decode(self.n.orden("browsingContext.captureScreenshot", context=self.n.contexto,
                                             clip={"type": "box", "x": l, "y": t, "width": w, "height": h})["data"])

    def imprime(self):
        return base64.b64decode(self.n.orden("browsingContext.print", context=self.n.contexto, plazo=60)["data"])

    def raton_a(self, x, y):
        self.n._acciones([{"type": "pointer", "id": "raton", "parameters": {"pointerType": "mouse"},
                           "actions": [{"type": "pointerMove", "x": x, "y": y, "duration": 0}]}])

    def guion_al_abrir(self, fuente):
        return self.n.orden("script.addPreloadScript", functionDeclaration="() => { " + fuente + " }")["script"]

    def quita_guion(self, guion):
        self.n.orden("script.removePreloadScript", script=guion)


class PantallaWebKit(Pantalla):
    """WebKitWebDriver's classic WebDriver: the window's size alone; the
    density is GDK_SCALE's, given at start."""
    NO_PUEDE = {
        "zoom_a_media_leccion": "WebKitGTK toma la densidad de GDK_SCALE al empezar, y no cambia",
        "llena_la_pantalla": "WebKitGTK toma la densidad de GDK_SCALE al empezar, y no cambia",
        "colores_forzados": "WebDriver no emula los colores forzados",
        "imprime": "WebKitWebDriver no imprime",
    }
    # MiniBrowser's window, its toolbar, is never narrower.
    ANCHO_MINIMO = 447
    ZOOM = "0"

    # (A phone's screen at the density the engine started with.)
    def es(self, ancho, alto, densidad=1, movil=False):
        self.n.ventana(ancho, alto)

    def pinta(self):
        pass

    def raton_a(self, x, y):
        self.n._acciones([{"type": "pointer", "id": "raton", "parameters": {"pointerType": "mouse"},
                           "actions": [{"type": "pointerMove", "x": x, "y": y, "duration": 0}]}])

    # Classic WebDriver runs no script before a page's own: what a policy
    # refuses is not seen.
    def guion_al_abrir(self, fuente):
        return None

    def quita_guion(self, guion):
        pass


PANTALLAS = {"chromium": Pantalla, "firefox": PantallaFirefox, "webkit": PantallaWebKit}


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
    """None when the two captures (PNG) are the same, else what differs;
    both are kept in a folder of their own, which it names."""
    if a == b:
        return None
    carpeta = tempfile.mkdtemp(prefix="conversor-pantallas-")
    for nombre, datos in (("a.png", a), ("b.png", b)):
        with open(os.path.join(carpeta, nombre), "wb") as f:
            f.write(datos)
    a, b = png(a), png(b)
    if a[:2] != b[:2]:
        return f"{a[0]}×{a[1]} frente a {b[0]}×{b[1]} píxeles"
    n, primero = 0, None
    for y, (fa, fb) in enumerate(zip(a[3], b[3])):
        if fa != fb:
            for x in range(a[0]):
                if fa[x * a[2]:x * a[2] + 3] != fb[x * b[2]:x * b[2] + 3]:
                    n += 1
                    primero = primero or (x, y)
    return f"{n} píxeles distintos, el primero en {primero} ({carpeta})" if n else None


fallos = []


def falla(que):
    fallos.append(que)


B, S = "button:nth-of-type(1)", "button:nth-of-type(2)"
ESPERA = "document.body.dataset.estado === 'espera'"
ANCHO, ALTO = 788, 296  # the window, in CSS pixels at 100 %


def abre(n, url):
    n.navega(url)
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
        vistas.append((densidad, pasos, p.captura_quieta(0, 0, 800, 340)))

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
        d = diferencia(cambiada, p.captura_quieta(0, 0, 800, 340))
        if d:
            falla(f"densidad {densidad} tras {pasos}: no se ve como la página abierta a {densidad}: {d}")
    p.es(800, 340, 1)


# The window and the lines under it, as the page lays them out. WebKit
# gives the boxes inside an element of CSS zoom in that element's own
# pixels (ZOOM: 1 when the engine gives them in the page's, as the others).
DISPOSICION = """(() => {
  const z = ZOOM || Number(document.getElementById('lugar').style.zoom || 1);
  const caja = (e, f) => { const r = e.getBoundingClientRect(); return [r.left * f, r.top * f, r.right * f, r.bottom * f]; };
  const c = document.querySelector('.ventana canvas'), d = document.documentElement;
  return {
    ventana: caja(document.querySelector('.ventana'), z),
    lineas: [...document.querySelectorAll('.pie p')].filter(p => !p.hidden).map(p => caja(p, 1)),
    gira: !document.getElementById('gira').hidden,
    ancho: d.clientWidth, alto: innerHeight, desborda: d.scrollWidth > d.clientWidth,
    nitido: c.width === Math.round(c.getBoundingClientRect().width * z * devicePixelRatio),
    teclado: document.querySelector('.ventana input').inputMode,
  };
})()"""


def se_tocan(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def telefonos(n, p):
    """A phone held upright is told to turn; held sideways, or on a small
    tablet, the whole window shows, sharp, without scrolling; the lines
    under it never overlap it or each other; the entry asks for digits."""
    casos = [  # width, height, density, the page says to turn it
        (390, 844, 3, True), (844, 390, 3, False), (667, 375, 2, False), (320, 568, 2, True),
        (600, 960, 2, False), (1024, 768, 1, False)]
    for ancho, alto, densidad, gira in casos:
        if ancho < p.ANCHO_MINIMO:
            print(f"telefonos: {ancho}×{alto} no se mira en {n.nombre}: su ventana no es más estrecha que "
                  f"{p.ANCHO_MINIMO} píxeles")
            continue
        p.es(ancho, alto, densidad, movil=True)
        abre(n, "file://" + PAGINA)
        p.pinta()
        d = n.evalua(DISPOSICION.replace("ZOOM", p.ZOOM))
        caso = f"{ancho}×{alto}"
        if d["gira"] != gira:
            falla(f"{caso}: la página {'no ' if gira else ''}dice que se gire el teléfono")
        v = d["ventana"]
        # (WebKit's boxes, scaled back by the zoom, a hundredth off.)
        if v[0] < 0 or v[2] > d["ancho"] + 0.01 or d["desborda"]:
            falla(f"{caso}: la ventana no cabe a lo ancho: {v}, pantalla de {d['ancho']}")
        if not gira and v[3] > d["alto"] + 0.01:
            falla(f"{caso}: la ventana no cabe a lo alto: {v}, pantalla de {d['alto']}")
        if not d["nitido"]:
            falla(f"{caso}: el lienzo no tiene un píxel por cada uno de la pantalla")
        cajas = [v] + d["lineas"]
        for i in range(len(cajas)):
            for j in range(i + 1, len(cajas)):
                if se_tocan(cajas[i], cajas[j]):
                    falla(f"{caso}: se montan {cajas[i]} y {cajas[j]}")
        if d["teclado"] != "numeric":
            falla(f"{caso}: la entrada pide el teclado {d['teclado']!r}")
    p.es(800, 340, 1)


def llena_la_pantalla(n, p):
    """The teacher's fill: the window as large as the screen (the
    viewport in Chromium, headless Firefox's own screen), its canvas
    painted as on a screen that dense (the page's controls the browser
    draws sharp at any scale)."""
    lienzo = "document.querySelector('.ventana canvas').toDataURL()"
    p.es(1576, 640, 1)
    abre(n, "file://" + PAGINA)
    n.clic("#llenar", boton=False)
    # The browser may fill the page before it has given it the whole
    # screen: the fill is judged once it stands, a second at the most.
    d = densidad = None
    for _ in range(50):
        n.espera("document.documentElement.classList.contains('llena')")
        densidad = n.evalua(f"document.querySelector('.ventana canvas').width / {ANCHO}")
        quieta(n, densidad)
        d = n.evalua(DISPOSICION.replace("ZOOM", p.ZOOM))
        util = d["alto"] - n.evalua("document.getElementById('pie').offsetHeight") - 16
        v = d["ventana"]
        llena = densidad > 1 and v[2] <= d["ancho"] + 0.5 and v[3] <= util + 0.5 and \
            (v[2] >= d["ancho"] - 1 or v[3] >= util - 1) and d["nitido"]
        if llena:
            break
        time.sleep(0.02)
    else:
        falla(f"llena la pantalla de {d['ancho']}×{d['alto']}: la ventana va de {d['ventana']}, con un lienzo "
              f"{'nítido' if d['nitido'] else 'borroso'}")
    llena = n.evalua(lienzo)
    n.evalua("document.fullscreenElement ? document.exitFullscreen() : null")
    p.es(800, 340, densidad)
    abre(n, "file://" + PAGINA)
    if n.evalua(lienzo) != llena:
        falla(f"llena la pantalla: el lienzo no se pinta como a densidad {densidad}")
    p.es(800, 340, 1)


def colores_forzados(n, p):
    """Forced colours (Windows' high contrast) show the window as designed:
    nothing of the see-through blocks appears."""
    p.es(800, 340, 1)
    leccion(n, ["13", B])
    p.raton_a(1, 1)
    antes = p.captura_quieta(0, 0, ANCHO, ALTO)
    with p.colores_forzados() as (m, q):
        if m is not n:
            leccion(m, ["13", B])
            q.raton_a(1, 1)
        q.pinta()
        d = diferencia(antes, q.captura_quieta(0, 0, ANCHO, ALTO))
    if d:
        falla(f"con colores forzados la ventana cambia: {d}")


class Servidor:
    """Pages served from loopback, each with its headers."""

    def __init__(self, paginas):
        class Manejador(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                cuerpo, cabeceras = paginas.get(self.path.split("#")[0], (None, {}))
                if cuerpo is None:
                    self.send_error(404)
                    return
                self.send_response(200)
                for k, v in cabeceras.items():
                    self.send_header(k, v)
                self.send_header("Content-Length", str(len(cuerpo)))
                self.end_headers()
                self.wfile.write(cuerpo)

            def log_message(self, *a):
                pass

        self.http = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Manejador)
        self.hilo = threading.Thread(target=self.http.serve_forever, daemon=True)
        self.hilo.start()

    def url(self, ruta):
        return f"http://127.0.0.1:{self.http.server_address[1]}{ruta}"

    def cierra(self):
        self.http.shutdown()
        self.http.server_close()


HTML = "text/html; charset=utf-8"
# Where the keyboard is, in the host page or in the frame's.
DONDE = """(() => {
  const a = document.activeElement;
  if (a.tagName !== 'IFRAME') return a.id || a.tagName;
  const b = a.contentDocument.activeElement;
  return b.tagName === 'INPUT' ? 'entrada' : b.tagName === 'BODY' ? 'marco' : b.textContent;
})()"""
MARCO = "document.querySelector('iframe').contentWindow"


def recorre(n, hasta, atras):
    """Where Tab (Shift+Tab when atras) takes the keyboard, key after key,
    until it reaches the host page's link hasta (ten keys at most). From a
    frame to the page around it the focus moves after the key's answer:
    each key is awaited until the focus has left where it was."""
    visto, donde = [], n.evalua(DONDE)
    for _ in range(10):
        n.pulsa("Tab", mayusculas=atras)
        try:
            n.espera(f"{DONDE} !== {json.dumps(donde)}", 5)
        except TimeoutError:
            visto.append(f"(sigue en {donde})")
            break
        donde = n.evalua(DONDE)
        visto.append(donde)
        if donde == hasta:
            break
    return visto


def en_un_marco(n, p):
    """In a school platform's frame, served with the policy the README
    gives: the lesson runs with nothing refused, takes no focus until the
    user enters it, and Tab goes through it and on out of it (Shift+Tab
    back); a policy without the embedded faces still has the lesson start,
    and one without WebAssembly has the page say so."""
    with open(PAGINA, "rb") as f:
        pagina = n.pagina_servida(f.read())
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "marco.html"), "rb") as f:
        marco = f.read()
    servidor = Servidor({
        "/marco.html": (marco, {"Content-Type": HTML}),
        "/conversor.html": (pagina, {"Content-Type": HTML, "Content-Security-Policy": POLITICA}),
        "/sin_wasm.html": (pagina, {"Content-Type": HTML, "Content-Security-Policy": SIN_WASM}),
        "/sin_letras.html": (pagina, {"Content-Type": HTML, "Content-Security-Policy": SIN_LETRAS}),
    })
    # What a policy refuses, in every frame (DevTools' script is not refused).
    guion = p.guion_al_abrir(
        "window.rechazos = []; addEventListener('securitypolicyviolation',"
        " e => rechazos.push(e.effectiveDirective + ' ' + e.blockedURI), true);")
    try:
        n.navega(servidor.url("/marco.html"))
        n.espera("(() => { const f = document.querySelector('iframe'), b = f && f.contentDocument &&"
                 " f.contentDocument.body; return !!b && b.dataset.listo === '1' && b.dataset.estado === 'espera'; })()")
        r = n.evalua(f"[{MARCO}.rechazos || [], [...{MARCO}.document.fonts].map(f => f.status)]")
        if guion is None:
            print(f"en_un_marco: {n.nombre} no pasa un guion antes de los de la página; lo rechazado no se mira")
        if r[0] or not r[1] or any(e != "loaded" for e in r[1]):
            falla(f"con la política del README: rechazado {r[0]}, letras {r[1]}")
        if n.evalua(DONDE) != "BODY":
            falla(f"en un marco, al abrirse la lección toma el teclado: {n.evalua(DONDE)!r}")
        n.evalua("document.getElementById('antes').focus()")
        visto = recorre(n, "despues", False)
        esperado = ["Convierte a Binario", "entrada", "BORRA", "Convierte a Hexadecimal", "www.winehq.org",
                    "Pantalla completa", "despues"]
        if visto != esperado:
            falla(f"en un marco, Tab va por {visto}, se esperaba {esperado}")
        visto = recorre(n, "antes", True)
        if visto != esperado[-2::-1] + ["antes"]:
            falla(f"en un marco, Mayúsculas+Tab va por {visto}, se esperaba {esperado[-2::-1] + ['antes']}")
        # Refused its faces, the lesson starts with the browser's own. What
        # the policies refuse there fails in the browser's words (Firefox's
        # name no page), and that is no fault of the page's.
        rechazadas = len(n.consola)
        abre(n, servidor.url("/sin_letras.html"))
        n.navega(servidor.url("/sin_wasm.html"))
        n.espera("document.getElementById('sin_programa') && !document.getElementById('sin_programa').hidden")
        # The refused program's last lines may come after the notice: they
        # have all come once the page is gone.
        n.navega("about:blank")
        n.espera("location.href === 'about:blank'")
        if len(n.consola) > rechazadas:
            del n.consola[rechazadas:]
    finally:
        if guion is not None:
            p.quita_guion(guion)
        servidor.cierra()


def cuadro_con_tab(n, p):
    """A box open keeps the keyboard: Tab and Shift+Tab stay on its OK, as
    on the desktop, and a click on its text too; Enter there closes it and
    gives the focus back."""
    p.es(800, 340, 1)
    abre(n, "file://" + PAGINA)
    n.clic(B)
    donde = "document.activeElement.closest('dialog[open]') ? 'caja: ' + document.activeElement.textContent :" \
            " document.activeElement.textContent || document.activeElement.tagName"
    for mayusculas in (False, True, False):
        n.pulsa("Tab", mayusculas=mayusculas)
        visto = n.evalua(donde)
        if visto != "caja: OK":
            falla(f"con la caja abierta, {'Mayúsculas+' if mayusculas else ''}Tab lleva el teclado a {visto!r}")
            break
    # A click on its text leaves the keyboard on OK.
    n._clic_en(*n.centro("dialog[open] .mensaje"), 1)
    visto = n.evalua(donde)
    if visto != "caja: OK":
        falla(f"con un clic en el texto de la caja, el teclado va a {visto!r}")
    n.tecla("Enter", que="cuadro")
    if n.evalua(donde) != "Convierte a Binario":
        falla(f"tras la caja el teclado está en {n.evalua(donde)!r}")


def imprime(n, p):
    """Printed, the window's canvas holds 4 pixels for each of its CSS
    pixels, as sharp as the printed text; the screen's afterwards."""
    leccion(n, ["13", B])
    # Read as the page has readied itself to print, and after.
    n.evalua("window.impresa = []; for (const e of ['beforeprint', 'afterprint']) addEventListener(e, () =>"
             " impresa.push(document.querySelector('.ventana canvas').width))")
    p.imprime()
    r = n.evalua("impresa")
    if r != [4 * ANCHO, ANCHO]:
        falla(f"al imprimir el lienzo tiene {r} píxeles de ancho (antes y después), se esperaba {[4 * ANCHO, ANCHO]}")
    quieta(n, 1)


# The link's fragment and what the entry shows then.
ENLACES = [("13", "13"), ("0", "0"), ("65535", "65535"), ("00013", "00013"), ("65536", ""), ("123456", ""),
           ("-5", ""), ("1e3", ""), ("abc", ""), ("", ""), ("%31%33", ""), ("%2013", ""), ("13a", "")]


def enlace_con_numero(n, p):
    """conversor.html#13 opens with 13 in the entry, and nothing else
    changes: the keyboard is where it always is, nothing converted. Only
    a number of the lesson's (0 to 65535, five digits at most) is taken."""
    for fragmento, entrada in ENLACES:
        n.navega("about:blank")
        abre(n, "file://" + PAGINA + "#" + fragmento)
        r = n.evalua("[document.querySelector('.ventana input').value, document.activeElement.textContent,"
                     " document.querySelector('.ventana button:nth-of-type(2)').disabled]")
        if r != [entrada, "Convierte a Binario", True]:
            falla(f"#{fragmento}: entrada {r[0]!r} (se esperaba {entrada!r}), foco en {r[1]!r}, "
                  f"Siguiente {'deshabilitado' if r[2] else 'habilitado'}")


def sin_protocolo(n, p):
    """The page a classroom gets carries none of what the tests read of it
    (protocolo.js): no marks on its body, no account of where it stands."""
    with open(PAGINA, encoding="utf-8") as f:
        html = f.read()
    hallado = sorted(set(re.findall(r"dataset\.(?:estado|clics|listo|pintada)\b|data-(?:estado|clics|listo|pintada)\b"
                                    r"|situacion_de_la_pagina|situacion\s*:", html)))
    if hallado:
        falla(f"la página lleva lo que leen las pruebas: {hallado}")


def main():
    with navegador.motor() as n:
        p = PANTALLAS[n.nombre](n)
        for prueba in (sin_protocolo, zoom_a_media_leccion, llena_la_pantalla, telefonos, colores_forzados, en_un_marco,
                       cuadro_con_tab, imprime, enlace_con_numero):
            if prueba.__name__ in p.NO_PUEDE:
                print(f"{prueba.__name__}: no se mira en {n.nombre}: {p.NO_PUEDE[prueba.__name__]}")
                continue
            try:
                prueba(n, p)
            except Exception as e:
                falla(f"{prueba.__name__}: {e!r}")
        # The browser asks for the site's icon, which the policy refuses;
        # the refused pages' lines that came later name the page (and
        # Firefox's words of a policy's refusal, and of the program it
        # stopped, name none: what the README's policy refuses, the
        # frame's page has seen itself).
        if any("EXCEPCIÓN" in c and "/favicon.ico" not in c and "/sin_wasm.html" not in c and
               "/sin_letras.html" not in c and not c.startswith("EXCEPCIÓN: Content-Security-Policy: ") and
               "blocked by CSP" not in c for c in n.consola):
            falla("errores en la página: " + "\n".join(n.consola))
    for f in fallos:
        print(f)
    print("bien" if not fallos else f"{len(fallos)} fallos")
    sys.exit(1 if fallos else 0)


if __name__ == "__main__":
    main()
