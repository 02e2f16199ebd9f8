# The real program, driven by the keyboard alone, heard as a screen reader
# hears it over AT-SPI. Run by lector.sh inside a private session bus and a
# virtual X server.
#
# What is heard follows the rule screen readers go by: the name of the
# object that gets the keyboard focus, then its description; every later
# change of the name or the description of that object, as the text that
# the change event carries (Orca speaks that text, so an event without it
# is not heard, and an event with the text just heard is heard again); and
# each dialog as it opens, its title and its text. Each scene starts the program afresh and checks the whole sequence
# of what is heard.
#
# lector.py PROGRAM ICON_FOLDER
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

PROGRAMA, ICONOS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
TITULO = "Conversión Decimal a Binaria"
PLAZO = 15  # seconds allowed for anything awaited
# Seconds left after each step, for a real screen reader listening too
# (scripts/orca); none for the test.
PAUSA = float(os.environ.get("CONVERSOR_PAUSA", "0"))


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
            "window:activate",
            "window:deactivate",
        )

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
            if Objeto.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                self.Dialogo = Objeto
                self.Di("[%s] %s: %s" % (Objeto.getRoleName(), Objeto.name, " ".join(TextosDe(Objeto))))
        elif e.type.startswith("object:state-changed:focused"):
            if e.detail1 and Objeto != self.Foco:
                self.Foco = Objeto
                # Read when the event is handled, as a screen reader does.
                self.Di(Objeto.name)
                self.Di(Objeto.description)
        elif Objeto == self.Foco and isinstance(e.any_data, str):
            # Each change is heard, even one to the text just heard.
            self.Di(e.any_data)


def TextosDe(Objeto):
    """The texts of the labels inside a dialog, in order."""
    for Hijo in Objeto:
        if Hijo.getRole() == pyatspi.ROLE_LABEL and Hijo.name:
            yield Hijo.name
        yield from TextosDe(Hijo)


def Espera(Condicion, Que):
    """Runs the event loop until Condicion() holds; fails after PLAZO seconds."""
    Limite = time.monotonic() + PLAZO
    Contexto = GLib.MainContext.default()
    while not Condicion():
        if time.monotonic() > Limite:
            raise AssertionError("no llegó: " + Que)
        GLib.timeout_add(20, lambda: False)
        Contexto.iteration(True)


def Xdotool(*Argumentos):
    return subprocess.run(["xdotool", *Argumentos], check=True, capture_output=True, text=True,
                          timeout=PLAZO).stdout


def DaElFoco(Ventana):
    """What a window manager does when a window is to take the keyboard."""
    Xdotool("windowfocus", "--sync", Ventana)


class Escena:
    """One run of the program in Carpeta; Pasos is a list of (keys, what is then heard)."""

    def __init__(self, Nombre, Carpeta, Pasos):
        self.Nombre, self.Carpeta, self.Pasos = Nombre, Carpeta, Pasos

    def Corre(self, Oido):
        Oido.Dicho.clear()
        Oido.Cerrados = 0
        Oido.Foco = None
        Entorno = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        Programa = subprocess.Popen([PROGRAMA], cwd=self.Carpeta, env=Entorno)
        Esperado = []
        try:
            Espera(lambda: Programa.poll() is not None or EnElEscritorio(Programa.pid),
                   "el programa en el bus de accesibilidad")
            assert Programa.poll() is None, "el programa terminó al empezar"
            Ventana = Xdotool("search", "--sync", "--onlyvisible", "--pid", str(Programa.pid),
                              "--name", "^" + TITULO + "$").split()[0]
            DaElFoco(Ventana)
            for Teclas, Oye in self.Pasos:
                for Tecla in Teclas:
                    if Tecla == "ventana":
                        # The dialog is closed: the window takes the keyboard back.
                        Espera(lambda: Oido.Cerrados >= Dialogos(Esperado), "el cierre del cuadro")
                        DaElFoco(Ventana)
                    elif callable(Tecla):
                        Tecla()
                    elif Tecla.startswith("'"):
                        if Tecla[1:]:
                            Xdotool("type", "--delay", "20", "--", Tecla[1:])
                    else:
                        Xdotool("key", Tecla)
                Esperado += Oye
                Espera(lambda: len(Oido.Dicho) >= len(Esperado), "%r tras %r" % (Oye, Teclas))
                if PAUSA:
                    Limite = time.monotonic() + PAUSA
                    Espera(lambda: time.monotonic() > Limite, "la pausa")
            assert Oido.Dicho == Esperado, "distinto"
        except (AssertionError, subprocess.SubprocessError) as Error:
            Todo = [Dicho for _, Oye in self.Pasos for Dicho in Oye]
            raise AssertionError("%s\nse oyó:\n  %s\nen vez de:\n  %s" % (
                Error, "\n  ".join(Oido.Dicho), "\n  ".join(Todo))) from None
        finally:
            Programa.terminate()
            Programa.wait(PLAZO)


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


def Leccion(Entrada, Pasos):
    """From the first focus to the start of the conversion of Entrada."""
    return [([], ["Convierte a Binario"]),
            (["Tab"], ["Número a convertir"]),
            (["'" + Entrada, "shift+Tab"], ["Convierte a Binario"])] + Pasos


def Rechazo(Entrada, Titulo, Texto):
    """Entrada refused: the box is heard, closed with Enter, and the focus comes back."""
    return [(["Tab"], ["Número a convertir"]),
            (["'" + Entrada, "shift+Tab"], ["Convierte a Binario"]),
            (["Return"], ["[alert] %s: %s" % (Titulo, Texto), "OK"]),
            (["Return", "ventana"], ["Convierte a Binario"])]


def Escenas(Carpeta):
    Falta = os.path.join(Carpeta, "Num0_On.ico")
    Aparte = os.path.join(Carpeta, "..", "Num0_On.ico")
    yield Escena("13, por teclado, y su hexadecimal", ICONOS, Leccion("13", [
        (["Return"], ["Siguiente Etapa", "13 entre 2: cociente 6, residuo 1. Posición 0: 1."]),
        (["Return"], ["Continúa...", "6 entre 2: cociente 3, residuo 0. Posición 1: 0."]),
        (["space"], ["3 entre 2: cociente 1, residuo 1. Posición 2: 1."]),
        (["Return"], ["1 entre 2: cociente 0, residuo 1. Posición 3: 1."]),
        (["Return"], ["¡Se Terminó!", "Terminado: 0, 0, 0, 0; 0, 0, 0, 0; 0, 0, 0, 0; 1, 1, 0, 1."]),
        (["Tab"], ["BORRA"]),
        (["Tab"], ["Convierte a Hexadecimal"]),
        (["Return"], ["Hexadecimal: 0, 0, 0, D."]),
        (["Tab"], ["Convierte a Binario"]),
    ]))
    yield Escena("0, su hexadecimal y BORRA", ICONOS, Leccion("0", [
        (["Return"], ["Siguiente Etapa", "0 entre 2: cociente 0, residuo 0. Posición 0: 0."]),
        (["Return"], ["¡Se Terminó!", "Terminado: 0, 0, 0, 0; 0, 0, 0, 0; 0, 0, 0, 0; 0, 0, 0, 0."]),
        (["Tab", "Tab", "Return"], ["BORRA", "Convierte a Hexadecimal", "Hexadecimal: 0, 0, 0, 0."]),
        (["shift+Tab", "Return"], ["BORRA", "Ventana borrada."]),
        (["Tab"], ["Convierte a Hexadecimal"]),
    ]))
    yield Escena("entradas rechazadas", ICONOS, [([], ["Convierte a Binario"])]
                 + Rechazo("", "Valor de Entrada", "Por favor introduzca un Número Decimal")
                 + Rechazo("65536", "Valor de Entrada", "Un número menor a 65536")
                 + Rechazo("-5", "Valor de Entrada", "Un número mayor o igual a 0")
                 + Rechazo("abc", "conversor", "'abc' is not a valid integer value."))
    yield Escena("un dibujo que falta a media lección", Carpeta, Leccion("13", [
        (["Return"], ["Siguiente Etapa", "13 entre 2: cociente 6, residuo 1. Posición 0: 1."]),
        # The step on 6 cannot show its digit: it tells its division only.
        ([lambda: shutil.move(Falta, Aparte), "Return"],
         ["Continúa...", "6 entre 2: cociente 3, residuo 0.",
          '[alert] conversor: Cannot open file "%s". No such file or directory.' % Falta, "OK"]),
        (["Return", "ventana"], ["Continúa...", "6 entre 2: cociente 3, residuo 0."]),
        # With the picture back, the same step is done again, in full.
        ([lambda: shutil.move(Aparte, Falta), "Return"], ["6 entre 2: cociente 3, residuo 0. Posición 1: 0."]),
        (["Tab"], ["BORRA"]),
    ]))


def main():
    Oido = Lector()
    Fallos = 0
    with tempfile.TemporaryDirectory() as Temporal:
        Carpeta = os.path.realpath(os.path.join(Temporal, "iconos"))
        os.mkdir(Carpeta)
        for Archivo in os.listdir(ICONOS):
            if Archivo.endswith(".ico"):
                shutil.copy(os.path.join(ICONOS, Archivo), Carpeta)
        for Una in Escenas(Carpeta):
            try:
                Una.Corre(Oido)
                print("bien:", Una.Nombre, flush=True)
            except (AssertionError, subprocess.SubprocessError) as Error:
                Fallos += 1
                print("MAL: %s: %s" % (Una.Nombre, Error), flush=True)
    return 1 if Fallos else 0


if __name__ == "__main__":
    sys.exit(main())
