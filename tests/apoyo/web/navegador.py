"""The page's three browser engines driven from outside with Python's
standard library alone: each opens a page, waits for it, clicks, types and
reads back what it shows, with the same methods, and gives real input (the
browser's own mouse and keyboard events, not events made by a script).

- Chromium (Navegador), headless, over the DevTools protocol on a pipe
  (--remote-debugging-pipe).
- Firefox (Firefox), headless, over WebDriver BiDi, which Firefox has
  inside (--remote-debugging-port), on a WebSocket of loopback.
- WebKitGTK (WebKit), WebKit's MiniBrowser through WebKitWebDriver,
  classic WebDriver over HTTP on loopback, on a virtual X server of its own
  (scripts/lib/xvfb.sh).

motor(NAME, …) opens the one named (chromium, firefox, webkit); each takes
the viewport's size in CSS pixels and the device pixels per CSS pixel.

What an engine cannot be asked:
- WebKit's device pixels per CSS pixel come from GDK_SCALE, a whole number:
  no 1.5.
- Classic WebDriver has no console events: WebKit's console lines are not
  seen (consola stays empty), and a test page tells its runner what it
  writes through its own buffer (tests/apoyo/web/prueba.js), which every engine
  reads the same way.
- Only Chromium gives its driver the page's accessibility tree (orden, the
  DevTools protocol itself).
- Headless Firefox never gives the focus to the window it opens at start;
  WebKit's window has it from the X server, given by xdotool.
- WebKit holds its driver's scripts to the page's Content-Security-Policy:
  under one without 'unsafe-eval' an expression is written into the
  script itself.

What the tests read of the lesson's page (its body's data-estado,
data-clics, data-pintada, data-listo, situacion_de_la_pagina()) is not the
page's own: it is tests/apoyo/web/protocolo.js, made of the events the page
dispatches, run in every document before the page's scripts. Chromium gets
it through Page.addScriptToEvaluateOnNewDocument, Firefox through BiDi's
script.addPreloadScript; WebKitWebDriver has no such thing, and a page of
file:// is opened there as a copy with it written in first (con_protocolo),
as is a page opened as Chromium starts. protocolo=False leaves it out (the
test pages, which tell their runner through their own part)."""
import base64
import ctypes
import glob
import hashlib
import json
import os
import select
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.request

XVFB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts", "lib", "xvfb.sh")
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "protocolo.js"), encoding="utf-8") as _f:
    PROTOCOLO = _f.read()


# A page's HTML with the protocol written in before its first script.
def con_protocolo(html):
    if isinstance(html, bytes):
        return con_protocolo(html.decode("utf-8")).encode("utf-8")
    i = html.find("<script")
    if i < 0:
        raise ValueError("la página no tiene guiones")
    return html[:i] + "<script>\n" + PROTOCOLO.replace("</script", "<\\/script") + "</script>\n" + html[i:]


# A copy of the page in carpeta, with the same name, the protocol written in.
def copia_con_protocolo(pagina, carpeta):
    with open(pagina, encoding="utf-8") as f:
        html = con_protocolo(f.read())
    copia = os.path.join(carpeta, os.path.basename(pagina))
    with open(copia, "w", encoding="utf-8") as f:
        f.write(html)
    return copia


# A browser is not left running when the program that drives it is told
# to end (CTest's time limit, a runner that gives up on it): the program
# ends as after an error, closing what it opened; and should it be killed
# outright, Firefox and WebKitWebDriver, whose ends of the connection do not
# end them as Chromium's pipe does, get SIGTERM from Linux (PR_SET_PDEATHSIG).
def _termina(senal, marco):
    raise SystemExit(128 + senal)


if signal.getsignal(signal.SIGTERM) is signal.SIG_DFL:
    signal.signal(signal.SIGTERM, _termina)


def _muere_conmigo():
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def chromium():
    for n in ("chromium", "chromium-browser", "google-chrome"):
        r = shutil.which(n)
        if r:
            return r
    raise SystemExit("No hay chromium en el PATH")


def url_de(pagina):
    return "file://" + os.path.abspath(pagina) if pagina else "about:blank"


# A value handed back as JSON in plain ASCII: what the expression gives, or
# the promise it gives once settled; undefined is null. The expression runs
# as a page script does, in the page's global scope. WebKitWebDriver cannot
# hand back some strings as they are (a program's output of every kind of
# character), and every character beyond ASCII travels escaped.
# directa: the expression written into the script itself, where a page's
# policy refuses eval: then it must be an expression, not statements.
def en_json(expresion, directa=False):
    return ("Promise.resolve(" + ("(" + expresion + ")" if directa else "(0, eval)(" + json.dumps(expresion) + ")") + ")"
            ".then(v => JSON.stringify(v === undefined ? null : v).replace(/[\\u007f-\\uffff]/g,"
            " c => '\\\\u' + c.charCodeAt(0).toString(16).padStart(4, '0')))")


class Motor:
    """What the tests, the runner and the lessons ask of any engine, built
    on each engine's own few: _evalua, navega, _clic_en (a click or a
    double click at a point of the viewport), _teclas, escribe_texto,
    captura, cierra."""
    nombre = "?"
    consola = ()

    def __enter__(self):
        return self

    def __exit__(self, *a):
        self.cierra()

    def evalua(self, expresion, plazo=None):
        return self._evalua(expresion, plazo)

    def espera(self, expresion, segundos=20):
        fin = time.monotonic() + segundos
        while time.monotonic() < fin:
            if self.evalua(expresion):
                return
            time.sleep(0.02)
        raise TimeoutError(f"no llegó: {expresion}\n{self.situacion()}\n" + "\n".join(list(self.consola)[-20:]))

    # Where the page stood: the protocol's account (protocolo.js), or its
    # body's marks.
    SITUACION = ("typeof situacion_de_la_pagina === 'function' ? situacion_de_la_pagina() :"
                 " document.body ? Object.assign({}, document.body.dataset) : null")

    def situacion(self):
        try:
            return f"la página: {json.dumps(self.evalua(self.SITUACION, plazo=10), ensure_ascii=False)}"
        except Exception as e:
            return f"la página no dice dónde estaba: {e}"

    def abre(self, ruta):
        self.navega(url_de(ruta))
        self.espera("document.body && document.body.dataset.listo === '1' && document.body.dataset.estado === 'espera'")

    def clics(self):
        return int(self.evalua("document.body.dataset.clics || '0'"))

    # The program has taken every click and waits for the next one, or a box
    # is open. Antes: the clicks the page had passed on before the step, when
    # the step clicks one of its buttons; cuadro: the step closes a box.
    def quieto(self, antes=None, cuadro=False):
        condicion = "(document.body.dataset.estado === 'espera' || document.body.dataset.estado === 'cuadro')"
        if antes is not None:
            condicion += f" && Number(document.body.dataset.clics || 0) > {antes}"
        if cuadro:
            condicion = "document.body.dataset.estado === 'espera'"
        self.espera(condicion)

    def centro(self, selector):
        return self.evalua(f"(() => {{ const r = document.querySelector({json.dumps(selector)}).getBoundingClientRect();"
                           " return [r.left + r.width / 2, r.top + r.height / 2]; })()")

    # A click on the element; boton: it is one of the window's buttons.
    def clic(self, selector, boton=True):
        x, y = self.centro(selector)
        antes = self.clics() if boton else None
        self._clic_en(x, y, 1)
        self.quieto(antes)

    def doble_clic(self, x, y):
        self._clic_en(x, y, 2)

    # The keys a test presses: Enter, Space, Tab (with Shift, backwards),
    # or a character, which types itself.
    TECLAS = ("Enter", " ", "Tab")

    # The key sent, and nothing waited for.
    def pulsa(self, nombre, mayusculas=False):
        self._teclas(nombre, mayusculas)

    # que: "clic" when the key presses one of the window's buttons, "cuadro"
    # when it closes a box.
    def tecla(self, nombre, mayusculas=False, que=None):
        antes = self.clics() if que == "clic" else None
        self.pulsa(nombre, mayusculas)
        self.quieto(antes, que == "cuadro")

    # The page as served by a test's own server (the engine gives it the
    # protocol itself).
    def pagina_servida(self, html):
        return html

    # What a test page needs of its browser before it opens: Chromium's
    # headless page has the focus only when told to pretend it.
    def para_pruebas(self):
        pass


class Navegador(Motor):
    nombre = "chromium"

    # argumentos: more of Chromium's options; pagina: a page to start on
    # (opened as the browser starts, it has the keyboard focus at once);
    # en_pantalla: in a window of the X server of DISPLAY instead of
    # headless, where the keyboard reaches it as a person's does.
    def __init__(self, ancho=800, alto=340, densidad=1, argumentos=(), pagina=None, en_pantalla=False,
                 protocolo=True):
        programa = chromium()
        self.perfil = tempfile.mkdtemp(prefix="conversor-chromium-")
        if pagina and protocolo:
            pagina = copia_con_protocolo(pagina, self.perfil)
        a_chromium, de_nosotros = os.pipe()
        a_nosotros, de_chromium = os.pipe()
        args = [programa, *(["--ozone-platform=x11"] if en_pantalla else ["--headless=new"]), "--remote-debugging-pipe", "--disable-gpu", "--disable-quic",
                "--no-first-run", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--user-data-dir=" + self.perfil, "--font-render-hinting=none",
                *argumentos, "file://" + os.path.abspath(pagina) if pagina else "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")

        def tuberias():
            os.dup2(a_chromium, 3)
            os.dup2(de_chromium, 4)

        try:
            self.proceso = subprocess.Popen(args, preexec_fn=tuberias, pass_fds=(3, 4), stdin=subprocess.DEVNULL,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except BaseException:
            for f in (a_chromium, de_nosotros, a_nosotros, de_chromium):
                os.close(f)
            shutil.rmtree(self.perfil, ignore_errors=True)
            raise
        os.close(a_chromium)
        os.close(de_chromium)
        self.escribe = os.fdopen(de_nosotros, "wb", buffering=0)
        self.lee = os.fdopen(a_nosotros, "rb", buffering=0)
        self.resto = b""
        self.numero = 0
        self.sesion = None
        self.consola = []
        # A browser that fails to start up is not left running.
        try:
            objetivos = self.orden("Target.getTargets")["targetInfos"]
            pagina = next(t for t in objetivos if t["type"] == "page")
            self.sesion = self.orden("Target.attachToTarget", targetId=pagina["targetId"], flatten=True)["sessionId"]
            self.orden("Page.enable")
            self.orden("Runtime.enable")
            self.orden("Emulation.setDeviceMetricsOverride", width=ancho, height=alto, deviceScaleFactor=densidad,
                       mobile=False)
            if protocolo:
                self.orden("Page.addScriptToEvaluateOnNewDocument", source=PROTOCOLO)
        except BaseException:
            self.cierra()
            raise

    def cierra(self):
        try:
            self.sesion = None
            self.orden("Browser.close", plazo=10)
        except Exception:
            pass
        try:
            self.proceso.wait(10)
        except subprocess.TimeoutExpired:
            self.proceso.kill()
            self.proceso.wait()
        self.escribe.close()
        self.lee.close()
        shutil.rmtree(self.perfil, ignore_errors=True)

    # segundos: how long the browser may say nothing (TimeoutError after).
    def _mensaje(self, segundos=None):
        while b"\0" not in self.resto:
            if segundos is not None and not select.select([self.lee], [], [], segundos)[0]:
                raise TimeoutError("chromium no respondió a tiempo")
            trozo = self.lee.read(1 << 16)
            if not trozo:
                raise RuntimeError("chromium terminó")
            self.resto += trozo
        m, self.resto = self.resto.split(b"\0", 1)
        return json.loads(m)

    # The browser's answer to the method; plazo: the seconds it may take to
    # answer (TimeoutError after), without end when None.
    def orden(self, metodo, plazo=None, **parametros):
        self.numero += 1
        m = {"id": self.numero, "method": metodo, "params": parametros}
        if self.sesion:
            m["sessionId"] = self.sesion
        self.escribe.write(json.dumps(m).encode() + b"\0")
        fin = None if plazo is None else time.monotonic() + plazo
        while True:
            try:
                r = self._mensaje(None if fin is None else max(0, fin - time.monotonic()))
            except TimeoutError:
                raise TimeoutError(f"{metodo}: sin respuesta en {plazo} s") from None
            if r.get("method") == "Runtime.consoleAPICalled":
                self.consola.append(" ".join(str(a.get("value", a.get("description", ""))) for a in r["params"]["args"]))
            elif r.get("method") == "Runtime.exceptionThrown":
                self.consola.append("EXCEPCIÓN: " + json.dumps(r["params"]["exceptionDetails"])[:2000])
            elif r.get("method") == "Inspector.targetCrashed":
                raise RuntimeError("la página se cayó (Inspector.targetCrashed)")
            if r.get("id") == self.numero:
                if "error" in r:
                    raise RuntimeError(f"{metodo}: {r['error']}")
                return r.get("result", {})

    def _evalua(self, expresion, plazo=None):
        r = self.orden("Runtime.evaluate", plazo=plazo, expression=expresion, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise RuntimeError(f"{expresion}: {r['exceptionDetails']}")
        return r["result"].get("value")

    def navega(self, url):
        self.orden("Page.navigate", url=url)

    def para_pruebas(self):
        self.orden("Emulation.setFocusEmulationEnabled", enabled=True)

    def _clic_en(self, x, y, veces):
        self.orden("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for n in range(1, veces + 1):
            for tipo in ("mousePressed", "mouseReleased"):
                self.orden("Input.dispatchMouseEvent", type=tipo, x=x, y=y, button="left", clickCount=n)

    # A key as a keyboard sends it: the DOM's code, the Windows key code and
    # the text it types.
    CODIGOS = {"Enter": ("Enter", 13, "\r"), " ": ("Space", 32, " "), "Tab": ("Tab", 9, None)}

    def _teclas(self, nombre, mayusculas=False):
        modificadores = 8 if mayusculas else 0
        if nombre in self.CODIGOS:
            codigo, virtual, texto = self.CODIGOS[nombre]
            comun = dict(key=nombre, code=codigo, windowsVirtualKeyCode=virtual, modifiers=modificadores)
        else:
            texto, comun = nombre, dict(key=nombre, modifiers=modificadores)
        if texto:
            self.orden("Input.dispatchKeyEvent", type="keyDown", text=texto, **comun)
        else:
            self.orden("Input.dispatchKeyEvent", type="rawKeyDown", **comun)
        self.orden("Input.dispatchKeyEvent", type="keyUp", **comun)

    def escribe_texto(self, texto):
        self.orden("Input.insertText", text=texto)

    def captura(self):
        return base64.b64decode(self.orden("Page.captureScreenshot", format="png")["data"])


class WebSocket:
    """A WebSocket client of loopback (RFC 6455), text messages only: what
    WebDriver BiDi needs."""

    def __init__(self, url, segundos=20):
        anfitrion, _, ruta = url[len("ws://"):].partition("/")
        nombre, _, puerto = anfitrion.partition(":")
        self.s = socket.create_connection((nombre, int(puerto)), timeout=segundos)
        clave = base64.b64encode(os.urandom(16)).decode()
        self.s.sendall((f"GET /{ruta} HTTP/1.1\r\nHost: {anfitrion}\r\nUpgrade: websocket\r\n"
                        f"Connection: Upgrade\r\nSec-WebSocket-Key: {clave}\r\nSec-WebSocket-Version: 13\r\n\r\n").encode())
        self.resto = b""
        while b"\r\n\r\n" not in self.resto:
            self._recibe()
        cabecera, self.resto = self.resto.split(b"\r\n\r\n", 1)
        aceptada = base64.b64encode(hashlib.sha1((clave + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11").encode()).digest())
        if not cabecera.startswith(b"HTTP/1.1 101") or aceptada not in cabecera:
            raise RuntimeError("el navegador no abrió el WebSocket: " + cabecera.decode(errors="replace"))
        self.s.settimeout(None)

    def _recibe(self):
        trozo = self.s.recv(1 << 16)
        if not trozo:
            raise RuntimeError("el navegador cerró la conexión")
        self.resto += trozo

    def _bytes(self, n):
        while len(self.resto) < n:
            self._recibe()
        b, self.resto = self.resto[:n], self.resto[n:]
        return b

    def _trama(self, codigo, datos):
        largo = len(datos)
        cabeza = bytes([0x80 | codigo])
        if largo < 126:
            cabeza += bytes([0x80 | largo])
        elif largo < 1 << 16:
            cabeza += bytes([0x80 | 126]) + struct.pack(">H", largo)
        else:
            cabeza += bytes([0x80 | 127]) + struct.pack(">Q", largo)
        mascara = os.urandom(4)
        self.s.sendall(cabeza + mascara + bytes(b ^ mascara[i % 4] for i, b in enumerate(datos)))

    def envia(self, texto):
        self._trama(1, texto.encode())

    # The next text message; TimeoutError when none has begun in segundos.
    def recibe(self, segundos=None):
        mensaje = b""
        while True:
            if not self.resto and segundos is not None and not select.select([self.s], [], [], segundos)[0]:
                raise TimeoutError("el navegador no respondió a tiempo")
            a, b = self._bytes(2)
            largo = b & 0x7F
            if largo == 126:
                largo = struct.unpack(">H", self._bytes(2))[0]
            elif largo == 127:
                largo = struct.unpack(">Q", self._bytes(8))[0]
            datos = self._bytes(largo)
            codigo = a & 0x0F
            if codigo == 8:
                raise RuntimeError("el navegador cerró la conexión")
            if codigo == 9:
                self._trama(10, datos)
                continue
            if codigo in (0, 1):
                mensaje += datos
                if a & 0x80:
                    return mensaje.decode()

    def cierra(self):
        try:
            self.s.close()
        except OSError:
            pass


# Firefox's preferences for a browser that talks to nothing but loopback
# and this harness: every address outside goes to a proxy that is not
# there, and nothing is updated, reported or fetched at start.
PREFERENCIAS_FIREFOX = {
    "network.proxy.type": 1, "network.proxy.http": "127.0.0.1", "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1", "network.proxy.ssl_port": 9, "network.proxy.socks": "127.0.0.1",
    "network.proxy.socks_port": 9, "network.proxy.no_proxies_on": "127.0.0.1,localhost",
    "network.proxy.allow_hijacking_localhost": False, "network.dns.disableIPv6": True,
    "network.proxy.socks_remote_dns": True, "network.dns.disablePrefetch": True, "network.trr.mode": 5,
    "app.update.disabledForTesting": True, "app.normandy.enabled": False, "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore", "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.enabled": False, "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False, "extensions.update.enabled": False,
    "network.captive-portal-service.enabled": False, "network.connectivity-service.enabled": False,
    "browser.newtabpage.enabled": False, "services.settings.server": "http://127.0.0.1:9/",
    "browser.aboutwelcome.enabled": False, "remote.prefs.recommended": True,
    # The page's own fonts, not the system's, for every text it draws.
    "browser.display.use_document_fonts": 1, "gfx.downloadable_fonts.enabled": True,
}


# The keys of WebDriver (classic and BiDi).
TECLAS_WEBDRIVER = {"Enter": "\ue007", " ": " ", "Tab": "\ue004"}
MAYUSCULAS_WEBDRIVER = "\ue008"


def pulsaciones(nombre, mayusculas):
    tecla = TECLAS_WEBDRIVER.get(nombre, nombre)
    a = [{"type": "keyDown", "value": MAYUSCULAS_WEBDRIVER}] if mayusculas else []
    a += [{"type": "keyDown", "value": tecla}, {"type": "keyUp", "value": tecla}]
    if mayusculas:
        a.append({"type": "keyUp", "value": MAYUSCULAS_WEBDRIVER})
    return a


def raton(x, y, veces):
    a = [{"type": "pointerMove", "x": int(round(x)), "y": int(round(y)), "duration": 0}]
    for _ in range(veces):
        a += [{"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]
    return [{"type": "pointer", "id": "raton", "parameters": {"pointerType": "mouse"}, "actions": a}]


class ConAcciones(Motor):
    """An engine whose input is WebDriver's actions (BiDi's or classic's),
    sent by its own _acciones."""

    def _clic_en(self, x, y, veces):
        self._acciones(raton(x, y, veces))

    def _teclas(self, nombre, mayusculas=False):
        self._acciones([{"type": "key", "id": "teclado", "actions": pulsaciones(nombre, mayusculas)}])

    def escribe_texto(self, texto):
        a = []
        for c in texto:
            a += [{"type": "keyDown", "value": c}, {"type": "keyUp", "value": c}]
        self._acciones([{"type": "key", "id": "teclado", "actions": a}])


class Firefox(ConAcciones):
    """Firefox ESR headless, over WebDriver BiDi (its own, no geckodriver)."""
    nombre = "firefox"

    # preferencias: more of Firefox's preferences.
    def __init__(self, ancho=800, alto=340, densidad=1, pagina=None, preferencias=None, protocolo=True):
        programa = shutil.which("firefox-esr") or shutil.which("firefox")
        if not programa:
            raise SystemExit("No hay firefox-esr en el PATH")
        self.perfil = tempfile.mkdtemp(prefix="conversor-firefox-")
        with open(os.path.join(self.perfil, "user.js"), "w") as f:
            for k, v in dict(PREFERENCIAS_FIREFOX, **(preferencias or {})).items():
                f.write(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n")
        self.numero = 0
        self.consola = []
        self.ws = None
        self.proceso = subprocess.Popen(
            [programa, "--headless", "--no-remote", "--profile", self.perfil, "--remote-debugging-port=0",
             "about:blank"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1", MOZ_HEADLESS="1"), preexec_fn=_muere_conmigo)
        try:
            self.ws = WebSocket(self._direccion() + "/session")
            self.orden("session.new", capabilities={})
            self.orden("session.subscribe", events=["log.entryAdded"])
            if protocolo:
                self.orden("script.addPreloadScript", functionDeclaration="() => {\n" + PROTOCOLO + "\n}")
            # The window Firefox opens at start never has the focus when
            # headless; a window opened and brought to the front has it.
            primera = self.orden("browsingContext.getTree")["contexts"][0]["context"]
            self.contexto = self.orden("browsingContext.create", type="window")["context"]
            self.orden("browsingContext.activate", context=self.contexto)
            self.orden("browsingContext.close", context=primera)
            self.orden("browsingContext.setViewport", context=self.contexto,
                       viewport={"width": ancho, "height": alto}, devicePixelRatio=densidad)
            if pagina:
                self.navega(url_de(pagina))
        except BaseException:
            self.cierra()
            raise

    # Firefox writes the address it listens on; what it writes after is read
    # and dropped, so that it never waits on a full pipe.
    def _direccion(self, segundos=30):
        hallada = []
        lista = threading.Event()

        def lee():
            for linea in self.proceso.stderr:
                if not hallada and b"WebDriver BiDi listening on " in linea:
                    hallada.append(linea.split(b"listening on ", 1)[1].strip().decode())
                    lista.set()
            lista.set()

        threading.Thread(target=lee, daemon=True).start()
        if not lista.wait(segundos) or not hallada:
            raise RuntimeError("firefox no abrió WebDriver BiDi")
        return hallada[0]

    def cierra(self):
        if self.ws:
            try:
                self.orden("browser.close", plazo=10)
            except Exception:
                pass
            self.ws.cierra()
            self.ws = None
        try:
            self.proceso.wait(10)
        except subprocess.TimeoutExpired:
            self.proceso.kill()
            self.proceso.wait()
        shutil.rmtree(self.perfil, ignore_errors=True)

    def orden(self, metodo, plazo=None, **parametros):
        self.numero += 1
        self.ws.envia(json.dumps({"id": self.numero, "method": metodo, "params": parametros}))
        fin = None if plazo is None else time.monotonic() + plazo
        while True:
            try:
                r = json.loads(self.ws.recibe(None if fin is None else max(0, fin - time.monotonic())))
            except TimeoutError:
                raise TimeoutError(f"{metodo}: sin respuesta en {plazo} s") from None
            if r.get("method") == "log.entryAdded":
                e = r["params"]
                if e.get("type") == "javascript":
                    # Where it was thrown, as Chromium's say.
                    donde = [f.get("url") for f in (e.get("stackTrace") or {}).get("callFrames", []) if f.get("url")]
                    self.consola.append("EXCEPCIÓN: " + str(e.get("text"))[:2000] + (f" ({donde[0]})" if donde else ""))
                else:
                    self.consola.append(e.get("text") or " ".join(str(a.get("value", "")) for a in e.get("args", [])))
            if r.get("id") == self.numero:
                if r.get("type") == "error":
                    raise RuntimeError(f"{metodo}: {r.get('error')}: {r.get('message')}")
                return r.get("result", {})

    def _evalua(self, expresion, plazo=None):
        r = self.orden("script.evaluate", plazo=plazo, expression=en_json(expresion),
                       target={"context": self.contexto}, awaitPromise=True, resultOwnership="none")
        if r.get("type") == "exception":
            raise RuntimeError(f"{expresion}: {r['exceptionDetails'].get('text')}")
        return json.loads(r["result"]["value"])

    def navega(self, url):
        self.orden("browsingContext.navigate", context=self.contexto, url=url, wait="none")

    def _acciones(self, acciones):
        self.orden("input.performActions", context=self.contexto, actions=acciones)
        self.orden("input.releaseActions", context=self.contexto)

    def captura(self):
        return base64.b64decode(self.orden("browsingContext.captureScreenshot", context=self.contexto)["data"])


def puerto_libre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebKit(ConAcciones):
    """WebKitGTK's MiniBrowser through WebKitWebDriver (classic WebDriver
    over HTTP), on a virtual X server of its own (scripts/lib/xvfb.sh). The
    device pixels per CSS pixel are GDK_SCALE's, a whole number."""
    nombre = "webkit"
    NAVEGADOR = (glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser") or ["MiniBrowser"])[0]

    def __init__(self, ancho=800, alto=340, densidad=1, pagina=None, protocolo=True):
        self.protocolo = protocolo
        if densidad != int(densidad):
            raise ValueError(f"WebKitGTK no tiene densidad {densidad}: GDK_SCALE es un número entero")
        programa = shutil.which("WebKitWebDriver")
        if not programa:
            raise SystemExit("No hay WebKitWebDriver en el PATH (paquete webkit2gtk-driver)")
        self.conductor = self.sesion = self.xvfb = None
        self.colgada = False
        self.carpeta = tempfile.mkdtemp(prefix="conversor-webkit-")
        try:
            pantalla = self._arranca_xvfb()
            entorno = dict(os.environ, DISPLAY=pantalla, GDK_SCALE=str(int(densidad)), GDK_BACKEND="x11",
                           XDG_CONFIG_HOME=os.path.join(self.carpeta, "config"),
                           XDG_CACHE_HOME=os.path.join(self.carpeta, "cache"),
                           XDG_DATA_HOME=os.path.join(self.carpeta, "datos"))
            entorno.pop("WAYLAND_DISPLAY", None)
            for _ in range(5):
                self.puerto = puerto_libre()
                with open(self._registro(), "ab") as registro:
                    self.conductor = subprocess.Popen([programa, f"--port={self.puerto}"], stdin=subprocess.DEVNULL,
                                                      stdout=registro, stderr=registro, env=entorno,
                                                      start_new_session=True, preexec_fn=_muere_conmigo)
                if self._listo():
                    break
                self._para_conductor()
            else:
                raise RuntimeError("WebKitWebDriver no empezó")
            r = self.orden("POST", "/session", {"capabilities": {"alwaysMatch": {
                "pageLoadStrategy": "none",
                "webkitgtk:browserOptions": {"binary": self.NAVEGADOR, "args": ["--automation"]}}}}, plazo=60)
            self.sesion = r["sessionId"]
            self.orden("POST", f"/session/{self.sesion}/timeouts", {"script": None})
            self.ventana(ancho, alto)
            # With no window manager, the window has the X server's focus when
            # given it (xdotool), as the one a user clicked into.
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "MiniBrowser",
                            "windowfocus", "--sync"], env=entorno, check=True, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, timeout=30)
            if pagina:
                self.navega(url_de(pagina))
        except BaseException:
            self.cierra()
            raise

    # The window sized so that the page's viewport is ancho × alto CSS
    # pixels. The page learns of a new size a while after the window has
    # it (seconds, on a busy machine): each size is awaited there, or a
    # page laid out for the old one would be measured, shrunk to fit it.
    def ventana(self, ancho, alto, segundos=30):
        antes = self.evalua("[innerWidth, innerHeight]")
        self.orden("POST", f"/session/{self.sesion}/window/rect", {"width": ancho, "height": alto + 100})
        fin = time.monotonic() + 2
        while self.evalua("[innerWidth, innerHeight]") == antes and time.monotonic() < fin:
            time.sleep(0.02)
        w, h = self._tamano_quieto()
        self.orden("POST", f"/session/{self.sesion}/window/rect",
                   {"width": 2 * ancho - w, "height": alto + 100 + alto - h})
        fin = time.monotonic() + segundos
        while (visto := self.evalua("[innerWidth, innerHeight]")) != [ancho, alto]:
            if time.monotonic() > fin:
                raise RuntimeError(f"la página de WebKit mide {visto[0]} × {visto[1]}, no {ancho} × {alto}")
            time.sleep(0.02)

    # The viewport's size once it stays the same for a tenth of a second.
    def _tamano_quieto(self):
        visto = self.evalua("[innerWidth, innerHeight]")
        while True:
            time.sleep(0.1)
            ahora = self.evalua("[innerWidth, innerHeight]")
            if ahora == visto:
                return ahora
            visto = ahora

    # The server is started and ended by scripts/lib/xvfb.sh, from a shell
    # that stays while it runs: told to end (by cierra, or by Linux when this
    # program dies), the shell ends the server, and with its display gone
    # the browser ends too.
    def _arranca_xvfb(self, segundos=60):
        fichero = os.path.join(self.carpeta, "pantalla")
        self.xvfb = subprocess.Popen(
            ["bash", "-c", 'source "$1"; arranca_xvfb -screen 0 1600x1200x24 >/dev/null 2>&1 </dev/null || exit 1;'
             ' trap "para_xvfb; exit" TERM; echo "$DISPLAY" > "$2.tmp"; mv "$2.tmp" "$2";'
             ' while kill -0 "$XVFB_PID" 2>/dev/null; do sleep 0.2; done', "xvfb", XVFB, fichero],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, preexec_fn=_muere_conmigo)
        fin = time.monotonic() + segundos
        while not os.path.exists(fichero):
            if self.xvfb.poll() is not None or time.monotonic() > fin:
                raise RuntimeError("Xvfb no dio pantalla")
            time.sleep(0.02)
        return open(fichero).read().strip()

    # What WebKitWebDriver and the browser it starts write, kept.
    def _registro(self):
        return os.path.join(self.carpeta, "conductor.log")

    def _ultimas_lineas(self, n=20):
        try:
            with open(self._registro(), "rb") as f:
                return "\n".join(f.read().decode(errors="replace").splitlines()[-n:])
        except OSError:
            return ""

    def _listo(self, segundos=20):
        fin = time.monotonic() + segundos
        while time.monotonic() < fin and self.conductor.poll() is None:
            try:
                urllib.request.urlopen(f"http://127.0.0.1:{self.puerto}/status", timeout=5).read()
                return True
            except (urllib.error.URLError, OSError):
                time.sleep(0.05)
        return False

    def _para_conductor(self):
        if not self.conductor:
            return
        # The driver and the browser it started, which is in its group.
        for senal in (15, 9):
            try:
                os.killpg(self.conductor.pid, senal)
            except ProcessLookupError:
                break
            try:
                self.conductor.wait(10)
                break
            except subprocess.TimeoutExpired:
                pass
        self.conductor.wait()
        self.conductor = None

    def cierra(self):
        if self.sesion and not self.colgada:
            try:
                self.orden("DELETE", f"/session/{self.sesion}", plazo=10)
            except Exception:
                pass
            self.sesion = None
        self._para_conductor()
        if self.xvfb:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(60)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
            self.xvfb = None
        shutil.rmtree(self.carpeta, ignore_errors=True)

    def orden(self, metodo, ruta, datos=None, plazo=None):
        cuerpo = json.dumps(datos if datos is not None else {}).encode() if metodo == "POST" else None
        pedido = urllib.request.Request(f"http://127.0.0.1:{self.puerto}{ruta}", data=cuerpo, method=metodo,
                                        headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(pedido, timeout=plazo if plazo is not None else 3600) as r:
                return json.loads(r.read())["value"]
        except urllib.error.HTTPError as e:
            dicho = e.read().decode(errors="replace")[:2000]
            # A browser gone: what the driver and the browser wrote last.
            if "page crash or hang" in dicho:
                dicho += "\n" + self._ultimas_lineas()
            raise RuntimeError(f"{metodo} {ruta}: {dicho} ({cuerpo[:300] if cuerpo else b''})") from None
        except (socket.timeout, TimeoutError):
            # A page that holds its turn holds the driver's session too: the
            # session is not asked to close, the driver is ended.
            self.colgada = True
            raise TimeoutError(f"{ruta}: sin respuesta en {plazo} s") from None

    # A page whose policy refuses eval (WebKit holds the driver's scripts
    # to it, the others do not) has an expression run as the script's own.
    def _evalua(self, expresion, plazo=None):
        try:
            return json.loads(self.orden("POST", f"/session/{self.sesion}/execute/sync",
                                         {"script": "return " + en_json(expresion), "args": []}, plazo=plazo))
        except RuntimeError as e:
            if "Refused to evaluate a string as JavaScript" not in str(e):
                raise
        return json.loads(self.orden("POST", f"/session/{self.sesion}/execute/sync",
                                     {"script": "return " + en_json(expresion, directa=True), "args": []},
                                     plazo=plazo))

    # The page asked for has begun: with no wait for its load (it may run
    # its program for long before the load ends), the old one may still be
    # there, or going (WebDriver's "no such frame"); a page that answers
    # nothing is there, its program running.
    def navega(self, url, segundos=30):
        url = self._con_protocolo(url)
        self.evalua("window.cvDejada = true")
        self.orden("POST", f"/session/{self.sesion}/url", {"url": url})
        fin = time.monotonic() + segundos
        while True:
            try:
                if self.evalua("!window.cvDejada && location.href", plazo=5) == url:
                    return
            except TimeoutError:
                return
            except RuntimeError as e:
                if "no such frame" not in str(e) or time.monotonic() > fin:
                    raise
            if time.monotonic() > fin:
                raise TimeoutError(f"no se abrió {url}")
            time.sleep(0.02)

    # A page of file:// opened as its copy with the protocol (con_protocolo),
    # made once, in the engine's own folder.
    def _con_protocolo(self, url):
        if not self.protocolo or not url.startswith("file://"):
            return url
        ruta, resto = url[len("file://"):], ""
        for m in "?#":
            if m in ruta:
                ruta, resto = ruta.split(m, 1)[0], m + ruta.split(m, 1)[1]
                break
        carpeta = os.path.join(self.carpeta, "paginas", hashlib.sha1(ruta.encode()).hexdigest()[:12])
        if not os.path.isdir(carpeta):
            os.makedirs(carpeta)
            copia_con_protocolo(ruta, carpeta)
        return "file://" + os.path.join(carpeta, os.path.basename(ruta)) + resto

    # The page as served by a test's own server: with the protocol written
    # in, as the engine runs no script before the page's.
    def pagina_servida(self, html):
        return con_protocolo(html) if self.protocolo else html

    def _acciones(self, acciones):
        self.orden("POST", f"/session/{self.sesion}/actions", {"actions": acciones})
        self.orden("DELETE", f"/session/{self.sesion}/actions")

    def captura(self):
        return base64.b64decode(self.orden("GET", f"/session/{self.sesion}/screenshot"))


MOTORES = {"chromium": Navegador, "firefox": Firefox, "webkit": WebKit}


# The engine named (CONVERSOR_MOTOR's, chromium when unset).
def motor(nombre=None, **opciones):
    nombre = nombre or os.environ.get("CONVERSOR_MOTOR") or "chromium"
    if nombre not in MOTORES:
        raise SystemExit(f"No conozco el motor «{nombre}»: {', '.join(MOTORES)}")
    return MOTORES[nombre](**opciones)
