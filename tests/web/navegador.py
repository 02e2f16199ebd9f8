"""Headless Chromium driven from outside over the DevTools protocol, on a
pipe (--remote-debugging-pipe), with Python's standard library alone: it
opens a page, waits for it, clicks, types and reads back what it shows."""
import base64
import json
import os
import select
import shutil
import subprocess
import tempfile
import time


def chromium():
    for n in ("chromium", "chromium-browser", "google-chrome"):
        r = shutil.which(n)
        if r:
            return r
    raise SystemExit("No hay chromium en el PATH")


class Navegador:
    # argumentos: more of Chromium's options; pagina: a page to start on
    # (opened as the browser starts, it has the keyboard focus at once).
    def __init__(self, ancho=800, alto=340, densidad=1, argumentos=(), pagina=None):
        programa = chromium()
        self.perfil = tempfile.mkdtemp(prefix="conversor-chromium-")
        a_chromium, de_nosotros = os.pipe()
        a_nosotros, de_chromium = os.pipe()
        args = [programa, "--headless=new", "--remote-debugging-pipe", "--disable-gpu", "--disable-quic",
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

    def __enter__(self):
        return self

    def __exit__(self, *a):
        self.cierra()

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
            if r.get("id") == self.numero:
                if "error" in r:
                    raise RuntimeError(f"{metodo}: {r['error']}")
                return r.get("result", {})

    def evalua(self, expresion):
        r = self.orden("Runtime.evaluate", expression=expresion, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise RuntimeError(f"{expresion}: {r['exceptionDetails']}")
        return r["result"].get("value")

    def espera(self, expresion, segundos=20):
        fin = time.monotonic() + segundos
        while time.monotonic() < fin:
            if self.evalua(expresion):
                return
            time.sleep(0.02)
        raise TimeoutError(f"no llegó: {expresion}\n" + "\n".join(self.consola[-20:]))

    def abre(self, ruta):
        self.orden("Page.navigate", url="file://" + os.path.abspath(ruta))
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
        c = self.evalua(f"(() => {{ const r = document.querySelector({json.dumps(selector)}).getBoundingClientRect();"
                        " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        return c

    # A click on the element; boton: it is one of the window's buttons.
    def clic(self, selector, boton=True):
        x, y = self.centro(selector)
        antes = self.clics() if boton else None
        for tipo in ("mousePressed", "mouseReleased"):
            self.orden("Input.dispatchMouseEvent", type=tipo, x=x, y=y, button="left", clickCount=1)
        self.quieto(antes)

    # A key pressed and let go, as a keyboard sends it: Enter, Space, Tab
    # (with Shift, backwards): the DOM's code, the Windows key code and the
    # text it types.
    TECLAS = {"Enter": ("Enter", 13, "\r"), " ": ("Space", 32, " "), "Tab": ("Tab", 9, None)}

    # The key sent, and nothing waited for: one of TECLAS, or a character,
    # which types itself.
    def pulsa(self, nombre, mayusculas=False):
        modificadores = 8 if mayusculas else 0
        if nombre in self.TECLAS:
            codigo, virtual, texto = self.TECLAS[nombre]
            comun = dict(key=nombre, code=codigo, windowsVirtualKeyCode=virtual, modifiers=modificadores)
        else:
            texto, comun = nombre, dict(key=nombre, modifiers=modificadores)
        if texto:
            self.orden("Input.dispatchKeyEvent", type="keyDown", text=texto, **comun)
        else:
            self.orden("Input.dispatchKeyEvent", type="rawKeyDown", **comun)
        self.orden("Input.dispatchKeyEvent", type="keyUp", **comun)

    # que: "clic" when the key presses one of the window's buttons, "cuadro"
    # when it closes a box.
    def tecla(self, nombre, mayusculas=False, que=None):
        antes = self.clics() if que == "clic" else None
        self.pulsa(nombre, mayusculas)
        self.quieto(antes, que == "cuadro")

    def escribe_texto(self, texto):
        self.orden("Input.insertText", text=texto)

    def captura(self):
        return base64.b64decode(self.orden("Page.captureScreenshot", format="png")["data"])
