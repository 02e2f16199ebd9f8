# The real program, driven by the keyboard alone, heard as a screen reader
# hears it over AT-SPI. Run by lector.sh inside a private session bus and a
# virtual X server.
#
# What is heard follows the rule screen readers go by: the name of the
# object that gets the keyboard focus, then its description; every later
# change of the name or the description of that object, as the text that
# the change event carries (Orca speaks that text, so an event without it
# is not heard, and an event with the text just heard is heard again); and
# each dialog as it opens, its title and its text. In a page, a box is no
# window of its own: it is heard as the focus enters it, and closed once the
# focus has left it; the page's document (or Firefox's window) taking the
# focus is its window being activated, not heard; a change of a control's name is not heard
# either (a screen reader takes it as no news in a page: the page tells a
# button's new caption in its live region); and each text written into a live region
# (polite or assertive) is heard, as the text that the change event carries.
# Chromium tells the focus as it is each time it sends what changed in the
# page, so a control the focus only passes through ("?" in escenas.txt) may
# go unheard, which is no fault.
# Each scene starts the program afresh and checks the whole sequence
# of what is heard. The scenes and what is heard in them are in escenas.txt,
# which the Windows listener reads too.
#
# With CONVERSOR_ORCA=FILE, Orca listens instead (lector.sh starts it, FILE
# is its debug log): each step waits until Orca has spoken what the step
# should make heard, and the scene fails when a line is missing, comes out
# of order or is spoken twice in a row where it is heard once. Against the
# page, the browser then runs in a window of the X server and takes the keys
# from the keyboard, and Orca reads the page in its browse mode besides.
#
# Against the page without Orca, the page is read as a document besides, as
# a screen reader's browse mode finds it over AT-SPI (DOCUMENTO).
#
# lector.py PROGRAM ICON_FOLDER
# CONVERSOR_PAGINA=1 lector.py PAGE
import html
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

# With CONVERSOR_OYENTE=LISTENER, PROGRAM is a Windows program run under
# Wine, heard by the Windows listener (tests/apoyo/windows/oyente.cpp, run under
# Wine too) over Microsoft Active Accessibility instead of AT-SPI.
OYENTE = os.environ.get("CONVERSOR_OYENTE")
if not OYENTE:
    import pyatspi
    from gi.repository import GLib

# With CONVERSOR_PAGINA=1, PROGRAM is the browser's page (conversor.html,
# with its pictures inside: no ICON_FOLDER), opened from file:// in headless
# Chromium (tests/apoyo/web/navegador.py), which tells AT-SPI what the page tells
# a screen reader; the keys go to the page over the DevTools protocol, as a
# keyboard sends them. Run by tests/apoyo/web/lector.sh.
PAGINA = bool(os.environ.get("CONVERSOR_PAGINA"))
# With CONVERSOR_PAGINA=firefox, in Firefox instead, on the X server.
FIREFOX = os.environ.get("CONVERSOR_PAGINA") == "firefox"
if PAGINA:
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "apoyo", "web"))
    import navegador

PROGRAMA = os.path.abspath(sys.argv[1])
ICONOS = None if PAGINA else os.path.abspath(sys.argv[2])
TITULO = "Conversión Decimal a Binaria"
PLAZO = 15  # seconds allowed for anything awaited
ORCA = os.environ.get("CONVERSOR_ORCA")
# Orca, and Firefox, on a busy machine: a longer bound.
if ORCA or os.environ.get("CONVERSOR_PAGINA") == "firefox":
    PLAZO *= 3
ESCENAS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "escenas.txt")


class Lector:
    """Records what a screen reader would speak, one string per utterance."""

    def __init__(self):
        self.Dicho = []
        self.Cerrados = 0  # dialogs closed so far
        self.Foco = self.Dialogo = None
        pyatspi.Registry.registerEventListener(
            self.Evento,
            "object:state-changed:focused",
            "object:property-change:accessible-name",
            "object:property-change:accessible-description",
            "object:text-changed:insert",
            "window:activate",
            "window:deactivate",
        )

    def Empieza(self):
        """From a scene's start."""
        self.Dicho.clear()
        self.Cerrados = 0
        self.Foco = self.Dialogo = None

    def Di(self, Texto):
        if Texto:
            self.Dicho.append(Texto)

    def Evento(self, e):
        try:
            self.Oye(e)
        except GLib.Error:
            pass  # an object gone by the time its event is handled

    def Oye(self, e):
        Objeto = e.source
        if e.type == "window:deactivate":
            # By now the closed dialog may be gone: it is known by its place.
            if Objeto == self.Dialogo:
                self.Cerrados += 1
                self.Dialogo = None
        elif e.type == "window:activate":
            # A box already heard as its focus came first is not heard again.
            if Objeto.getRole() in CUADROS and Objeto != self.Dialogo:
                self.Abre(Objeto)
        elif e.type.startswith("object:state-changed:focused"):
            if e.detail1 and Objeto != self.Foco and Objeto.getRole() not in (pyatspi.ROLE_DOCUMENT_WEB,
                                                                               pyatspi.ROLE_FRAME):
                Cuadro = CuadroDe(Objeto)
                if self.Dialogo and Cuadro != self.Dialogo:
                    self.Cerrados += 1
                    self.Dialogo = None
                if Cuadro and Cuadro != self.Dialogo:
                    self.Abre(Cuadro)
                self.Foco = Objeto
                # Read when the event is handled, as a screen reader does;
                # a box that takes the focus itself is heard as it opens.
                if Objeto != Cuadro:
                    self.Di(Objeto.name)
                    self.Di(Objeto.description)
        elif e.type.startswith("object:text-changed:insert"):
            if Vivo(Objeto) and isinstance(e.any_data, str):
                self.Di(e.any_data)
        elif e.type.startswith("object:property-change:accessible-name") and PAGINA:
            pass  # a page's control changing its name is no news to a reader
        elif Objeto == self.Foco and isinstance(e.any_data, str):
            # Each change is heard, even one to the text just heard.
            self.Di(e.any_data)

    def Abre(self, Cuadro):
        self.Dialogo = Cuadro
        self.Di("[cuadro] %s: %s" % (Cuadro.name, " ".join(TextosDe(Cuadro)) or Cuadro.description))


CUADROS = () if OYENTE else (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)


def CuadroDe(Objeto):
    """The dialog that Objeto is in, or None."""
    for _ in range(100):
        if Objeto is None or Objeto.getRole() in CUADROS:
            return Objeto
        Objeto = Objeto.parent
    return None


def Vivo(Objeto):
    """Whether Objeto is in a live region that a screen reader speaks."""
    Atributos = dict(a.split(":", 1) for a in Objeto.getAttributes() if ":" in a)
    return Atributos.get("container-live") in ("polite", "assertive")


def TextosDe(Objeto):
    """The texts of the labels inside a dialog, in order."""
    for Hijo in Objeto:
        if Hijo.getRole() == pyatspi.ROLE_LABEL and Hijo.name:
            yield Hijo.name
        elif Hijo.getRole() == pyatspi.ROLE_PARAGRAPH:
            # A page's box has its text in a paragraph.
            yield Hijo.queryText().getText(0, -1)
            continue
        yield from TextosDe(Hijo)


def Espera(Condicion, Que, Plazo=PLAZO):
    """Runs the event loop until Condicion() holds; fails after Plazo seconds."""
    Limite = time.monotonic() + Plazo
    Contexto = None if OYENTE else GLib.MainContext.default()
    while not Condicion():
        if time.monotonic() > Limite:
            raise AssertionError("no llegó: " + Que)
        if Contexto:
            GLib.timeout_add(20, lambda: False)
            Contexto.iteration(True)
        else:
            time.sleep(0.02)


class OyenteWindows:
    """What the Windows listener heard, one line per utterance; it is started
    afresh for each scene (Empieza), before the program."""

    def __init__(self):
        self.Dicho, self.Cerrados, self.Proceso = [], 0, None

    def Empieza(self):
        self.Termina()
        self.Dicho, self.Cerrados = [], 0
        Listo = threading.Event()
        self.Proceso = subprocess.Popen(["wine", OYENTE], stdin=subprocess.PIPE, stdout=subprocess.PIPE)

        def Lee(Salida):
            for Linea in Salida:
                Texto = Linea.decode("utf-8", "replace").rstrip("\r\n")
                if Texto == "[listo]":
                    Listo.set()
                elif Texto == "[cerrado]":
                    self.Cerrados += 1
                else:
                    self.Dicho.append(Texto)

        threading.Thread(target=Lee, args=(self.Proceso.stdout,), daemon=True).start()
        # A Wine program's start is slow on a busy machine: a longer bound.
        Espera(Listo.is_set, "el oyente de Windows", 4 * PLAZO)

    def Termina(self):
        if self.Proceso:
            self.Proceso.stdin.close()
            try:
                self.Proceso.wait(PLAZO)
            except subprocess.TimeoutExpired:
                self.Proceso.kill()
                self.Proceso.wait()
            self.Proceso = None


def Xdotool(*Argumentos):
    return subprocess.run(["xdotool", *Argumentos], check=True, capture_output=True, text=True,
                          timeout=PLAZO).stdout


def DaElFoco(Ventana):
    """What a window manager does when a window is to take the keyboard;
    nothing when it has it (a browser's window opened has it at once, and
    given it again, Orca would say the window's title again)."""
    Tiene = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True, timeout=PLAZO).stdout
    if Tiene.strip() != Ventana:
        Xdotool("windowfocus", "--sync", Ventana)


class ProgramaDeEscritorio:
    """The program started in Carpeta, its window on the X server, driven by
    xdotool: on Linux, or under Wine."""

    def __init__(self, Carpeta):
        self.Carpeta = Carpeta
        if OYENTE:
            self.Programa = subprocess.Popen(["wine", PROGRAMA], cwd=Carpeta)
        else:
            Entorno = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            self.Programa = subprocess.Popen([PROGRAMA], cwd=Carpeta, env=Entorno)

    def Empieza(self):
        if OYENTE:
            self.Ventana = Xdotool("search", "--sync", "--onlyvisible", "--name", "^" + TITULO + "$").split()[0]
        else:
            Espera(lambda: self.Programa.poll() is not None or EnElEscritorio(self.Programa.pid),
                   "el programa en el bus de accesibilidad")
            assert self.Programa.poll() is None, "el programa terminó al empezar"
            self.Ventana = Xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.Programa.pid),
                                   "--name", "^" + TITULO + "$").split()[0]
        self.DaElFoco()

    def Ruta(self, Archivo):
        # Wine shows the machine's folders on drive Z:.
        Ruta = os.path.join(self.Carpeta, Archivo)
        return "Z:" + Ruta.replace("/", "\\") if OYENTE else Ruta

    NO_EXISTE = "File not found" if OYENTE else "No such file or directory"

    def DaElFoco(self):
        DaElFoco(self.Ventana)

    def Tecla(self, Tecla):
        Xdotool("key", Tecla)

    def Escribe(self, Texto):
        Xdotool("type", "--delay", "20", "--", Texto)

    def Quita(self, Archivo):
        shutil.move(os.path.join(self.Carpeta, Archivo), os.path.join(self.Carpeta, "..", Archivo))

    def Repone(self, Archivo):
        shutil.move(os.path.join(self.Carpeta, "..", Archivo), os.path.join(self.Carpeta, Archivo))

    def Termina(self):
        self.Programa.terminate()
        self.Programa.wait(PLAZO)
        if OYENTE:
            # Until the window is gone, the next scene would find it.
            Espera(lambda: not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + TITULO + "$"],
                                              capture_output=True).stdout.strip(), "el cierre de la ventana")


class PaginaEnChromium:
    """The page opened afresh in headless Chromium, which tells AT-SPI what
    the page tells a screen reader; the keys reach the page as a keyboard
    sends them (Input.dispatchKeyEvent). The pictures are the page's own
    files, which it holds by name (ARCHIVOS)."""

    # xdotool's name of a key: the DOM's.
    TECLAS = {"Tab": "Tab", "Return": "Enter", "space": " "}

    def __init__(self, Carpeta):
        # A profile of its own, in which the browser offers no translation
        # of the page: its offer is a box of the browser's, which a screen
        # reader would read as the page loads, in the browser's language.
        self.Perfil = tempfile.mkdtemp(prefix="conversor-lector-")
        os.mkdir(os.path.join(self.Perfil, "Default"))
        with open(os.path.join(self.Perfil, "Default", "Preferences"), "w") as f:
            json.dump({"translate": {"enabled": False}}, f)
        # With Orca listening, in a window of the scenes' X server, the keys
        # given by the keyboard (xdotool): Orca hears them as a person's, as
        # it hears a person's keys, and goes by them (a Tab into the entry,
        # for one); those sent over DevTools reach the page alone.
        self.EnPantalla = bool(ORCA)
        try:
            self.Navegador = navegador.Navegador(
                argumentos=["--force-renderer-accessibility", "--user-data-dir=" + self.Perfil], pagina=PROGRAMA,
                en_pantalla=self.EnPantalla)
        except BaseException:
            shutil.rmtree(self.Perfil, ignore_errors=True)
            raise

    def Empieza(self):
        if self.EnPantalla:
            DaElFoco(Xdotool("search", "--sync", "--onlyvisible", "--name", "^" + TITULO + " - Chromium$").split()[0])
        # The page gives its first control the focus as its window shows.
        self.Navegador.espera("document.body && document.body.dataset.listo === '1'", PLAZO)
        self.Carpeta = "/"

    def Ruta(self, Archivo):
        return os.path.join(self.Carpeta, Archivo)

    # emscripten's C library has the words of Linux's.
    NO_EXISTE = "No such file or directory"

    def DaElFoco(self):
        pass  # the page gives it back itself as a box closes

    def Quieta(self):
        """As a person does, a key once the page has done what the last one
        asked: every click taken and told, or a box open."""
        Espera(lambda: self.Evalua("document.body.dataset.estado") in ("espera", "cuadro"), "la página quieta")

    def Tecla(self, Tecla):
        self.Quieta()
        if self.EnPantalla:
            return Xdotool("key", Tecla)
        *Modificadores, Nombre = Tecla.split("+")
        self.Navegador.pulsa(self.TECLAS[Nombre], mayusculas="shift" in Modificadores)

    def Escribe(self, Texto):
        self.Quieta()
        if self.EnPantalla:
            return Xdotool("type", "--delay", "20", "--", Texto)
        for Letra in Texto:
            self.Navegador.pulsa(Letra)

    def Evalua(self, Expresion):
        return self.Navegador.evalua(Expresion)

    def Quita(self, Archivo):
        self.Evalua("(n => { (globalThis.quitados ??= {})[n] = ARCHIVOS[n]; delete ARCHIVOS[n]; })(%s)"
                    % json.dumps(Archivo))

    def Repone(self, Archivo):
        self.Evalua("(n => { ARCHIVOS[n] = quitados[n]; delete quitados[n]; })(%s)" % json.dumps(Archivo))

    def Termina(self):
        self.Navegador.cierra()
        shutil.rmtree(self.Perfil, ignore_errors=True)


class Marioneta:
    """Firefox's remote protocol (Marionette) on a loopback port: here only
    to read and change the page's own files, which no key can."""

    def __init__(self, Puerto):
        self.Conexion = socket.create_connection(("127.0.0.1", Puerto), timeout=PLAZO)
        self.Resto = b""
        self.Numero = 0
        self.Lee()  # the greeting
        self.Orden("WebDriver:NewSession", capabilities={})

    def Lee(self):
        while b":" not in self.Resto:
            self.Recibe()
        Largo, self.Resto = self.Resto.split(b":", 1)
        while len(self.Resto) < int(Largo):
            self.Recibe()
        Mensaje, self.Resto = self.Resto[:int(Largo)], self.Resto[int(Largo):]
        return json.loads(Mensaje)

    def Recibe(self):
        Trozo = self.Conexion.recv(1 << 16)
        if not Trozo:
            raise RuntimeError("firefox cerró su conexión")
        self.Resto += Trozo

    def Orden(self, Metodo, **Parametros):
        self.Numero += 1
        m = json.dumps([0, self.Numero, Metodo, Parametros]).encode()
        self.Conexion.sendall(b"%d:%s" % (len(m), m))
        while True:
            _, Numero, Error, Resultado = self.Lee()
            if Numero == self.Numero:
                if Error:
                    raise RuntimeError("%s: %s" % (Metodo, Error))
                return Resultado

    def Evalua(self, Expresion):
        return self.Orden("WebDriver:ExecuteScript", script="return " + Expresion, args=[])["value"]

    def Cierra(self):
        self.Conexion.close()


class PaginaEnFirefox(PaginaEnChromium):
    """The page opened afresh in Firefox (ESR), in a profile of its own, on
    the scenes' X server: the keys reach it from the keyboard (xdotool), as
    a person gives them; the page's files through Marionette."""

    PREFERENCIAS = {
        "marionette.port": 0,  # any free port, written into the profile
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "browser.aboutwelcome.enabled": False,
        "datareporting.policy.dataSubmissionEnabled": False,
        "datareporting.policy.firstRunURL": "",
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.update.disabledForTesting": True,
        "browser.translations.enable": False,
        "browser.translations.automaticallyPopup": False,
        "network.captive-portal-service.enabled": False,
        "network.connectivity-service.enabled": False,
        "browser.safebrowsing.update.enabled": False,
        "extensions.update.enabled": False,
        "browser.sessionstore.resume_from_crash": False,
        "accessibility.force_disabled": -1,
        "browser.newtab.preload": False,
        "browser.newtabpage.enabled": False,
    }

    def __init__(self, Carpeta):
        self.Perfil = tempfile.mkdtemp(prefix="conversor-firefox-")
        self.Paginas = tempfile.mkdtemp(prefix="conversor-pagina-")
        with open(os.path.join(self.Perfil, "user.js"), "w") as f:
            for Nombre, Valor in self.PREFERENCIAS.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(Nombre), json.dumps(Valor)))
        Entorno = dict(os.environ, GNOME_ACCESSIBILITY="1", MOZ_CRASHREPORTER_DISABLE="1")
        self.Firefox = subprocess.Popen(
            ["firefox-esr", "--marionette", "--no-remote", "--new-instance", "--profile", self.Perfil,
             "--width", "800", "--height", "400",
             # The page as a copy with the tests' protocol written in: it opens as Firefox starts.
             "file://" + navegador.copia_con_protocolo(PROGRAMA, self.Paginas)],
            env=Entorno, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.Marioneta = None

    def Empieza(self):
        # The browser's window takes the keyboard as soon as it shows, as a
        # window manager gives it, before the page has loaded: given it
        # later, once the page had taken its first focus, Orca would take
        # the page for a document to browse and the keys typed for its own.
        self.Ventana = Xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.Firefox.pid)).split()[0]
        DaElFoco(self.Ventana)
        Puerto = os.path.join(self.Perfil, "MarionetteActivePort")
        Espera(lambda: self.Firefox.poll() is not None or os.path.exists(Puerto), "firefox", 4 * PLAZO)
        assert self.Firefox.poll() is None, "firefox terminó al empezar"
        Espera(lambda: open(Puerto).read().strip(), "el puerto de firefox")
        self.Marioneta = Marioneta(int(open(Puerto).read()))
        Espera(lambda: self.Marioneta.Evalua("document.body && document.body.dataset.listo === '1'"),
               "la página en firefox")
        self.Carpeta = "/"

    def Evalua(self, Expresion):
        return self.Marioneta.Evalua(Expresion)

    # Each script runs apart: the file's bytes are kept here meanwhile.
    def Quita(self, Archivo):
        self.Quitados = getattr(self, "Quitados", {})
        self.Quitados[Archivo] = self.Evalua(
            "(n => { const b = ARCHIVOS[n]; delete ARCHIVOS[n]; return b; })(%s)" % json.dumps(Archivo))

    def Repone(self, Archivo):
        self.Evalua("ARCHIVOS[%s] = %s" % (json.dumps(Archivo), json.dumps(self.Quitados.pop(Archivo))))

    def Tecla(self, Tecla):
        self.Quieta()
        Xdotool("key", Tecla)

    def Escribe(self, Texto):
        self.Quieta()
        Xdotool("type", "--delay", "20", "--", Texto)

    def Termina(self):
        if self.Marioneta:
            self.Marioneta.Cierra()
        self.Firefox.terminate()
        try:
            self.Firefox.wait(PLAZO)
        except subprocess.TimeoutExpired:
            self.Firefox.kill()
            self.Firefox.wait()
        shutil.rmtree(self.Perfil, ignore_errors=True)
        shutil.rmtree(self.Paginas, ignore_errors=True)


class Escena:
    """One run of the program in Carpeta; Pasos is a list of (keys, what is then heard)."""

    def __init__(self, Nombre, Carpeta, Pasos):
        self.Nombre, self.Carpeta, self.Pasos = Nombre, Carpeta, Pasos

    def Corre(self, Oido):
        Esperado = []
        Marcado = []  # the same, with the marks for Orca
        Orca = Hablado(ORCA) if ORCA else None
        Oido.Empieza()
        Programa = None
        Pasos = self.Pasos
        try:
            Programa = (PaginaEnFirefox if FIREFOX else PaginaEnChromium if PAGINA else ProgramaDeEscritorio)(
                self.Carpeta)
            Programa.Empieza()
            if Orca and FIREFOX:
                EnModoDeFoco(Orca, Programa)
            Pasos = [(Teclas, [Resuelve(o, Programa) for o in Oye]) for Teclas, Oye in self.Pasos]
            if Orca and PAGINA and not FIREFOX:
                Pasos = [(Teclas, [SinEntradaEnChromium(Teclas, o) for o in Oye]) for Teclas, Oye in Pasos]
            Focos = Orca.Focos("entry") if Orca else 0
            for Teclas, Oye in Pasos:
                if Orca and Teclas and Orca.AlCargar is None:
                    Orca.Lee()
                    Orca.AlCargar = len(Orca.Voz)
                for Tecla in Teclas:
                    if Tecla == "ventana":
                        # The dialog is closed: the window takes the keyboard back.
                        Espera(lambda: Oido.Cerrados >= Dialogos(Esperado), "el cierre del cuadro")
                        Programa.DaElFoco()
                    elif Tecla.startswith("quita:"):
                        Programa.Quita(Tecla[6:])
                    elif Tecla.startswith("repone:"):
                        Programa.Repone(Tecla[7:])
                    elif Tecla.startswith("'"):
                        if Tecla[1:]:
                            Programa.Escribe(Tecla[1:])
                    else:
                        Programa.Tecla(Tecla)
                Esperado += [o.lstrip("?") for o in Oye]
                Marcado += Oye
                if PAGINA:
                    Espera(lambda: Coincide(Oido.Dicho, Marcado), "%r tras %r" % (Oye, Teclas))
                else:
                    Espera(lambda: len(Oido.Dicho) >= len(Esperado), "%r tras %r" % (Oye, Teclas))
                if Orca:
                    Espera(lambda: Orca.Dijo(Marcado) is None, "Orca: %r tras %r" % (Oye, Teclas))
                    if any(o.startswith("?Número a convertir") for o in Oye):
                        Espera(lambda: Orca.TomoElFoco("entry", Focos), "Orca: el foco en la entrada")
                if Orca:
                    Focos = Orca.Focos("entry")
            # With Orca listening, what Orca speaks is checked: the events
            # are the listener's own test's, where they come at a person's
            # pace (with Orca, the desktop's keys wait for Orca's answer).
            if not Orca:
                assert Coincide(Oido.Dicho, Marcado) if PAGINA else Oido.Dicho == Esperado, "distinto"
            if Orca:
                # A field typed into is named again as its text changes; the
                # keys of one step come faster than a person gives them, and
                # a control's description may change before Orca has read
                # the control: what those steps make heard may come twice.
                Exentas = [Oye[-1].lstrip("?") for (_, Oye), (Teclas, _) in zip(Pasos, Pasos[1:])
                           if Oye and Teclas and Teclas[0].startswith("'") and Teclas[0][1:]]
                Exentas += [o.lstrip("?") for Teclas, Oye in Pasos
                            if len([t for t in Teclas if not t.startswith("'")]) > 1 for o in Oye]
                Falta = Orca.Dijo(Marcado, Final=True, Exentas=Exentas)
                assert Falta is None, "Orca no dijo %r en su orden, o lo dijo de más" % Falta
        except (AssertionError, subprocess.SubprocessError, TimeoutError, RuntimeError) as Error:
            Todo = [Dicho.lstrip("?") for _, Oye in Pasos for Dicho in Oye]
            Dijo = "\nOrca dijo:\n  " + "\n  ".join(Orca.Lineas) if Orca else ""
            raise AssertionError("%s\nse oyó:\n  %s\nen vez de:\n  %s%s" % (
                Error, "\n  ".join(Oido.Dicho), "\n  ".join(Todo), Dijo)) from None
        finally:
            if Programa:
                Programa.Termina()
            if OYENTE:
                Oido.Termina()


def SinEntradaEnChromium(Teclas, Oido):
    """Orca 43 in Chromium: the entry field a Tab reaches, marked "?" (it may
    go unheard). Chromium sends the caret's move into the field before the
    focus, and Orca, when it gets to the caret before Chromium has the field
    focused, takes the field for the focus without a word, and then passes
    over the focus as already had: the field goes unheard about once in
    four times on a busy machine, however the page gives the focus. What
    follows the field is heard as ever."""
    return "?" + Oido if Teclas[-1:] == ["Tab"] and Oido == "Número a convertir" else Oido


def Coincide(Dicho, Marcado):
    """Whether Dicho is what Marcado says is heard, with none, some or all
    of the utterances marked "?" left out."""
    if not Marcado:
        return not Dicho
    Uno, *Resto = Marcado
    if Dicho and Dicho[0] == Uno.lstrip("?") and Coincide(Dicho[1:], Resto):
        return True
    return Uno.startswith("?") and Coincide(Dicho, Resto)


def Resuelve(Texto, Programa):
    """An utterance of the table with the program's own path of a file and
    its system's words for a file that is not there."""
    return re.sub(r"\{ruta:([^}]*)\}", lambda m: Programa.Ruta(m.group(1)), Texto).replace(
        "{no_existe}", Programa.NO_EXISTE)


class Hablado:
    """What Orca speaks from now on, read from its debug log. Orca adds
    words of its own, in the machine's language (a control's role, its
    state, the page's loading): an utterance of the table is heard when its
    words are spoken, whole, among Orca's."""

    LINEA = re.compile(r" - SPEECH OUTPUT: '(.*)'\{'established")
    # All that Orca has its voice speak, what it reads through a page among
    # it (which is no SPEECH OUTPUT line), with the voice's marks.
    VOZ = re.compile(r" - SPEECH DISPATCHER: Speaking '(.*)' *$")
    # What it reads of a page as it reads it through (Say All), as the page
    # loads: of the window, what the table has it hear, no more.
    LEIDO = re.compile(r" - WEB SAY ALL: \[.*?\] '(.*)' \(\d+-\d+, current")
    # The object Orca makes speech for, by its role, and the name and the
    # role it says for it.
    PARA = re.compile(r" - SPEECH GENERATOR: Starting \w+ generation for \[([^|\]]*) \|")
    PARTE = re.compile(r"---->  (labelOrName|roleName)=\[(.+)\]$")
    # Orca's first words as it starts up, before any scene.
    PALABRAS_AL_CARGAR = 30

    def __init__(self, Registro):
        self.Registro = Registro
        self.AlCargar = None  # how many utterances came before the first key
        self.Tarde = False  # the browser told Orca of the load after the first focus (EnModoDeFoco)
        with open(Registro, "rb") as f:
            self.Desde = f.seek(0, os.SEEK_END)
        self.Lineas = []

    def Lee(self):
        with open(self.Registro, "rb") as f:
            f.seek(self.Desde)
            Texto = f.read().decode("utf-8", "replace")
        self.Lineas = [m.group(1) for m in map(self.LINEA.search, Texto.splitlines()) if m]
        self.Leido = [m.group(1) for m in map(self.LEIDO.search, Texto.splitlines()) if m]
        # What the voice speaks, but Orca's words for the browser's own
        # window (its frame: the title the browser gives it, which holds the
        # page's, and its role), said whenever the window takes the focus:
        # an utterance that is no more than the name and the role Orca made
        # last, for a frame.
        self.Voz, Marco = [], None
        for Linea in Texto.splitlines():
            m = self.VOZ.search(Linea)
            if m:
                Dicho = html.unescape(re.sub(r"<[^>]*>", "", m.group(1)))
                if not (Marco and re.fullmatch(r"\W*".join(map(re.escape, Marco.values())) + r"\W*", Dicho)):
                    self.Voz.append(Dicho)
                Marco = None
            elif m := self.PARA.search(Linea):
                Marco = {} if m.group(1) == "frame" else None
            elif Marco is not None and (m := self.PARTE.search(Linea)):
                Marco[m.group(1)] = m.group(2)

    # Orca done with an object's taking the focus, from its debug log.
    FOCO = re.compile(r"Dequeued object:state-changed:focused \[([^|\]]*) \|[^\n]*\(1,[^\n]*\n"
                      r"(?:.*\n)*?\^\^\^\^\^ PROCESS OBJECT EVENT object:state-changed:focused")

    def Focos(self, Rol):
        """How many times Orca has been done with an object of role Rol
        (its own word) taking the focus, so far."""
        with open(self.Registro, "rb") as f:
            f.seek(self.Desde)
            Texto = f.read().decode("utf-8", "replace")
        return sum(1 for m in self.FOCO.finditer(Texto) if m.group(1) == Rol)

    def TomoElFoco(self, Rol, Antes):
        """Whether Orca has been done with more than Antes such focuses."""
        return self.Focos(Rol) > Antes

    @staticmethod
    def Dichas(Oido):
        """An utterance of the table as Orca speaks it: a box as its title
        and its text; the period at its end Orca may leave out."""
        m = re.match(r"\[cuadro\] (.*?): (.*)$", Oido)
        return [t.rstrip(".") for t in (m.groups() if m else [Oido.lstrip("?")])]

    @staticmethod
    def Busca(Texto, Que, Desde=0):
        """Where Que is spoken whole in Texto from Desde on, or None."""
        m = re.compile(r"(?<!\w)" + re.escape(Que) + r"(?!\w)").search(Texto, Desde)
        return m

    def Dijo(self, Esperado, Final=False, Exentas=()):
        """None when Orca spoke all of Esperado in order; else the first line
        missing. Final: and nothing of it twice in a row where it is heard
        once, a box's title or text no more often than Esperado has it (a
        box read as it opens, as it takes the focus and as OK does), and no
        more than PALABRAS_AL_CARGAR words before the first key, nor in
        what Orca reads through as the page loads. Exentas:
        the utterances that may come twice in a row."""
        self.Lee()
        Texto = "\n".join(self.Lineas)
        # Orca passes over a focus already gone when it gets to it.
        Buscadas = [t for e in Esperado if not e.startswith("?") for t in self.Dichas(e)]
        Desde = 0
        for b in Buscadas:
            m = self.Busca(Texto, b, Desde)
            if not m:
                return b
            Desde = m.end()
        if not Final:
            return None
        Todas = [t for e in Esperado for t in self.Dichas(e)]
        Exentas = [t for e in Exentas for t in self.Dichas(e)]
        for b in dict.fromkeys(Todas):
            if b in Exentas:
                continue
            # A line with a longer utterance that holds this one is that one.
            Mas = [t for t in Todas if t != b and self.Busca(t, b)]
            Tiene = [bool(self.Busca(l, b)) and not any(self.Busca(l, t) for t in Mas) for l in self.Lineas]
            # Twice in a row is right where the table has it so, or has only
            # what may go unheard ("?") between.
            Oidas = [t for e in Esperado if not e.startswith("?") for t in self.Dichas(e)]
            if any(a and z for a, z in zip(Tiene, Tiene[1:])) and [b, b] not in [
                    Todas[k:k + 2] for k in range(len(Todas))] + [Oidas[k:k + 2] for k in range(len(Oidas))]:
                return b + " (dos veces seguidas)"
        for e in dict.fromkeys(e for e in Esperado if e.startswith("[cuadro] ")):
            for b in self.Dichas(e):
                Veces = sum(1 for l in self.Lineas if self.Busca(l, b))
                if Veces > sum(1 for o in Esperado if o.startswith("[cuadro] ") and b in self.Dichas(o)):
                    return "%s (%d veces)" % (b, Veces)
        # The first step is the window as it shows: its title, the focused
        # control, and little else, all that Orca says before the first key.
        Voz = "\n".join(self.Voz[:self.AlCargar])
        if self.Tarde:
            return None
        if len(Voz.split()) > self.PALABRAS_AL_CARGAR:
            return "al abrirse, %d palabras: %s" % (len(Voz.split()), Voz)
        Leido = " ".join(self.Leido)
        if len(Leido.split()) > self.PALABRAS_AL_CARGAR:
            return "la página leída de corrido, %d palabras: %s" % (len(Leido.split()), Leido)
        return None


def Dialogos(Dicho):
    return sum(1 for d in Dicho if d.startswith("["))


def EnElEscritorio(Pid):
    Escritorio = pyatspi.Registry.getDesktop(0)
    for App in Escritorio:
        try:
            if App is not None and App.get_process_id() == Pid and App.childCount > 0:
                return True
        except GLib.Error:
            pass
    return False


def Escenas(Carpeta):
    """The scenes of escenas.txt, run in Carpeta."""
    Una = None
    with open(ESCENAS, encoding="utf-8") as f:
        for Linea in f.read().splitlines():
            if not Linea.strip() or Linea.startswith("#"):
                continue
            if Linea.startswith("escena "):
                if Una:
                    yield Una
                Una = Escena(Linea[7:], Carpeta, [])
                continue
            Teclas, *Oye = Linea.split("\t")
            Una.Pasos.append((Teclas.split(), Oye))
    if Una:
        yield Una


# The page read as a document (a screen reader's browse mode, line by line),
# once the first step of 13 is shown: the window, by its title, then what it
# shows as the number is written, each part once, by its name: no canvas, no
# shape, no description of a part's besides (the window's is the keys' line).
BOTONES = ["Convierte a Binario", "Siguiente Etapa", "Convierte a Hexadecimal", "BORRA"]
DOCUMENTO = ["[ventana] " + TITULO, "Número a convertir"] + BOTONES + [
    "Cociente: 6", "Divisor: 2", "Dividendo: 13", "Residuo: 1"] + [
    "Posición %d: en blanco" % k for k in range(15, 0, -1)] + ["Posición 0: 1, el nuevo"] + [
    "Dígito hexadecimal %d: en blanco" % g for g in range(3, -1, -1)]


def Leido(Objeto, Lineas):
    """What a reader reading Objeto's subtree as a document finds, in order:
    each named part by its name (a description besides, and any canvas,
    as faults), each text by its text. A part that is not shown is not in
    the browser's tree."""
    Rol = Objeto.getRole()
    if Rol == pyatspi.ROLE_CANVAS:
        Lineas.append("[lienzo]")
    if Rol in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LABEL) or (
            Rol != pyatspi.ROLE_EMBEDDED and Objeto.name):
        Lineas.append(Objeto.name)
        if Objeto.description:
            Lineas.append("[descripción] " + Objeto.description)
        # A part's name says it all: a text inside would be read besides.
        for Hijo in Objeto:
            if Hijo is not None:
                Dentro = []
                Leido(Hijo, Dentro)
                Lineas += ["[dentro] " + d for d in Dentro]
        return
    try:
        Texto = Objeto.queryText().getText(0, -1).replace("\ufffc", "").strip()
    except NotImplementedError:
        Texto = ""
    if Texto and Objeto.childCount == 0:
        Lineas.append(Texto)
    for Hijo in Objeto:
        if Hijo is not None:
            Leido(Hijo, Lineas)


def Ventanas(Objeto, Halladas):
    """The page's windows under Objeto: its regions of an application's role."""
    if Objeto.getRole() == pyatspi.ROLE_EMBEDDED:
        Halladas.append(Objeto)
        return Halladas
    for Hijo in Objeto:
        if Hijo is not None:
            Ventanas(Hijo, Halladas)
    return Halladas


def ComoDocumento():
    """The page, the first step of 13 shown, read as a document; None when
    it reads as DOCUMENTO, else what it read."""
    Programa = (PaginaEnFirefox if FIREFOX else PaginaEnChromium)(None)
    Lineas = []
    try:
        Programa.Empieza()
        for Tecla in ("Tab", "'13", "shift+Tab", "Return"):
            if Tecla.startswith("'"):
                Programa.Escribe(Tecla[1:])
            else:
                Programa.Tecla(Tecla)
        Programa.Quieta()
        Escritorio = pyatspi.Registry.getDesktop(0)

        def Lee():
            Lineas.clear()
            for App in Escritorio:
                for v in Ventanas(App, []) if App is not None else []:
                    Lineas.append("[ventana] " + v.name)
                    Leido(v, Lineas)
            return Lineas == DOCUMENTO
        try:
            Espera(lambda: Lee(), "la página leída como un documento")
        except AssertionError:
            return Lineas
        return None
    finally:
        Programa.Termina()


# What a shape would be read by, were it read (window/Unidad1Diseno.cpp
# names them for the desktop's readers), and the canvas by its role.
SIN_LEER = ("Galera", "Flecha", "Grupo", "Byte", "canvas")


def EnModoDeFoco(Orca, Programa):
    """Orca in focus mode in the page, as a student makes sure of it before
    typing. Firefox tells Orca of the load as it next renders the page,
    which on a busy machine comes after the page's first focus now and then
    (the page cannot know when); Orca then starts the page in its browse
    mode, without a word, and takes the digits typed for its own keys.
    Where Orca did not say it went into focus mode as the load was told,
    Orca's own key, Orca+A, is given until it says so, as a student who
    hears no "focus mode" gives it. The page must have waited for its load
    as it does (its first focus after the load event and two renderings);
    then what Orca said at load in its browse mode (it may read the page
    through) is not the page's doing, and is not counted."""
    from orca import messages
    Cargada = (messages.PAGE_LOADING_END.rstrip("."), messages.PAGE_LOADING_END_NAMED.split("%s")[0].rstrip())

    def Desde():
        i = [n for n, l in enumerate(Orca.Lineas) if l.startswith(Cargada)]
        return i[-1] if i else None
    Espera(lambda: Orca.Lee() or Desde() is not None, "Orca: la carga de la página")
    try:
        Espera(lambda: Orca.Lee() or [l for l in Orca.Lineas[Desde():] if l.rstrip(".") == messages.MODE_FOCUS],
               "Orca en el modo de foco", PLAZO / 6)
        return
    except AssertionError:
        pass
    s = Programa.Evalua("situacion_de_la_pagina()")
    assert s["primer_foco"] is not None and s["primer_foco"] >= s["fin_de_la_carga"], \
        "la página dio el foco antes de cargarse: %r" % s
    Orca.Tarde = True
    for _ in range(4):
        Orca.Lee()
        Antes = len(Orca.Lineas)
        Programa.Tecla("Insert+a")
        try:
            Espera(lambda: Orca.Lee() or [l for l in Orca.Lineas[Antes:] if l.rstrip(".") == messages.MODE_FOCUS],
                   "Orca tras Orca+A", PLAZO / 3)
            print("Orca empezó la página en su modo de exploración: Orca+A la puso en el de foco")
            return
        except AssertionError:
            continue
    raise AssertionError("no llegó: Orca en el modo de foco")


def ExploradaConOrca(Oido):
    """The page, the first step of 13 shown, read by Orca in its browse mode
    from the top, line by line (Down), as a person reads it: None when Orca
    says DOCUMENTO's parts in order, each value once, no shape and no
    canvas; else what is wrong."""
    Programa = (PaginaEnFirefox if FIREFOX else PaginaEnChromium)(None)
    Orca = Hablado(ORCA)
    Pasos = [("Tab", "Número a convertir"), ("'13", None), ("shift+Tab", "Convierte a Binario"),
             ("Return", "13 entre 2: cociente 6, residuo 1. Posición 0: 1.")]
    try:
        Programa.Empieza()
        Dicho = ["Convierte a Binario"]
        Espera(lambda: Orca.Dijo(Dicho) is None, "Orca: %r" % Dicho)
        Focos = Orca.Focos("entry")
        for Tecla, Oye in Pasos:
            if Tecla.startswith("'"):
                Programa.Escribe(Tecla[1:])
            else:
                Programa.Tecla(Tecla)
            if Oye:
                Dicho.append(Oye if FIREFOX else SinEntradaEnChromium([Tecla], Oye))
                Espera(lambda: Orca.Dijo(Dicho) is None, "Orca: %r tras %r" % (Oye, Tecla))
                if Dicho[-1].startswith("?"):
                    Espera(lambda: Orca.TomoElFoco("entry", Focos), "Orca: el foco en la entrada")
            Focos = Orca.Focos("entry")
        # Into browse mode (a window of an application's role is read in
        # focus mode): Orca's own key, Orca+A, goes from one to the other,
        # and Orca says which it is in, in the machine's language.
        from orca import messages
        # On a busy machine Orca now and then misses its own key as it is
        # given: a key Orca did not answer is given again, and the mode it
        # says is what counts.
        EnExploracion = False
        for _ in range(4):
            Orca.Lee()
            Antes = len(Orca.Lineas)
            Programa.Tecla("Insert+a")
            try:
                Espera(lambda: Orca.Lee() or [l for l in Orca.Lineas[Antes:] if l.rstrip(".") in (
                    messages.MODE_BROWSE, messages.MODE_FOCUS)], "Orca tras Orca+A", PLAZO / 3)
            except AssertionError:
                continue
            if [l for l in Orca.Lineas[Antes:] if l.rstrip(".") == messages.MODE_BROWSE]:
                EnExploracion = True
                break
        if not EnExploracion:
            raise AssertionError("no llegó: Orca tras Orca+A")
        Orca.Lee()
        Desde = len(Orca.Lineas)
        # Control+Inicio takes it to the page's top, each Down one line
        # further. Orca gives the entry the focus as it reaches its line,
        # and says the entry alone (its text once, "13"): the buttons on
        # that line it leaves to braille.
        Partes = [p for p in DOCUMENTO[1:] if p not in BOTONES]
        Programa.Tecla("ctrl+Home")
        for _ in range(len(Partes)):
            Antes = len(Orca.Lineas)
            Programa.Tecla("Down")
            try:
                Espera(lambda: Orca.Lee() or len(Orca.Lineas) > Antes, "Orca tras Down", PLAZO / 3)
            except AssertionError:
                break  # the page's end
            Orca.Lee()
            if Orca.Busca("\n".join(Orca.Lineas[Desde:]), Partes[-1]):
                break
        Leidas = Orca.Lineas[Desde:]
        Texto = "\n".join(Leidas)
        Donde = 0
        for Parte in Partes:
            m = Orca.Busca(Texto, Parte, Donde)
            if not m:
                return "no dijo «%s» en su orden:\n  %s" % (Parte, "\n  ".join(Leidas))
            Donde = m.end()
        # From the window's first part on, each line holds parts, each said
        # once: nothing else with a value of theirs (a number, "en blanco").
        # No line names a shape or the canvas.
        Empezado = False
        for Linea in Leidas:
            Resto, Tiene = Linea, [p for p in Partes if p in Linea]
            for Parte in Tiene:
                Resto = Resto.replace(Parte, "", 1)
            if Tiene == ["Número a convertir"]:
                Resto = Resto.replace("13", "", 1)  # the entry's text
            Empezado = Empezado or bool(Tiene)
            if Empezado and re.search(r"\d|en blanco|el nuevo", Resto) or any(n in Resto for n in SIN_LEER):
                return "dijo de más: «%s»:\n  %s" % (Linea, "\n  ".join(Leidas))
        return None
    finally:
        Programa.Termina()


def main():
    Oido = OyenteWindows() if OYENTE else Lector()
    Fallos = 0
    with tempfile.TemporaryDirectory() as Temporal:
        Carpeta = os.path.realpath(os.path.join(Temporal, "iconos"))
        os.mkdir(Carpeta)
        for Archivo in os.listdir(ICONOS) if ICONOS else []:
            if Archivo.endswith(".ico"):
                shutil.copy(os.path.join(ICONOS, Archivo), Carpeta)
        for Una in list(Escenas(Carpeta)):
            try:
                Una.Corre(Oido)
                print("bien:", Una.Nombre, flush=True)
            except (AssertionError, subprocess.SubprocessError) as Error:
                Fallos += 1
                print("MAL: %s: %s" % (Una.Nombre, Error), flush=True)
        # The page in a screen reader's browse mode: over AT-SPI, and as
        # Orca reads it.
        if PAGINA and not ORCA:
            try:
                Leidas = ComoDocumento()
            except (AssertionError, subprocess.SubprocessError) as Error:
                Leidas = [str(Error)]
            if Leidas is None:
                print("bien: la página leída como un documento", flush=True)
            else:
                Fallos += 1
                print("MAL: la página leída como un documento:\n  %s\nen vez de:\n  %s" % (
                    "\n  ".join(Leidas), "\n  ".join(DOCUMENTO)), flush=True)
        # Orca's browse mode heard in Firefox; in Chromium, within a whole
        # test run, Orca now and then never answers its own key Orca+A, so
        # there the listener's reading above is what is checked.
        if PAGINA and ORCA and FIREFOX:
            try:
                Falta = ExploradaConOrca(Oido)
            except (AssertionError, subprocess.SubprocessError) as Error:
                Falta = str(Error)
            if Falta is None:
                print("bien: la página en el modo de exploración de Orca", flush=True)
            else:
                Fallos += 1
                print("MAL: la página en el modo de exploración de Orca: " + Falta, flush=True)
    return 1 if Fallos else 0


if __name__ == "__main__":
    sys.exit(main())
