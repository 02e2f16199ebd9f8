#!/usr/bin/env python3
"""A test page that crashes, aborts or hangs fails at once, with a line that
says so, and a sound one passes: each case of choque.cpp run alone through
the runner (ejecuta.py), which must end in the time given with a failing
status and its line.

choque.py CHOQUE.js"""
import os
import subprocess
import sys
import time

EJECUTA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ejecuta.py")
SILENCIO = 5
# How each engine names a trap of the machine for an access out of memory.
FUERA = {"chromium": "memory access out of bounds", "firefox": "index out of bounds",
         "webkit": "Out of bounds memory access"}[os.environ.get("CONVERSOR_MOTOR") or "chromium"]
# Test, the status expected, a line it must write, the seconds it may take:
# its line tells a crash from a silence; the time only keeps a runner that
# never ends from being taken for one that does, and leaves room for a
# browser's start on a loaded machine (Firefox's, with a new profile, took
# 22 s of the 60 with the machine's load at 70 on 15 cores).
CASOS = [
    ("Sano", 0, "[  PASSED  ] 1 test.", 60),
    ("Choca", 1, "el programa abortó: RuntimeError: " + FUERA, 60),
    ("Aborta", 1, "el programa abortó", 60),
    ("SeCuelga", 1, f"la página no dijo nada en {SILENCIO} s", 60 + SILENCIO),
]

fallos = 0
for prueba, estado, linea, segundos in CASOS:
    inicio = time.monotonic()
    # A runner that does not end in time is told to, and closes its browser.
    p = subprocess.Popen([sys.executable, EJECUTA, sys.argv[1], "--gtest_filter=Choque." + prueba],
                         env=dict(os.environ, CONVERSOR_SILENCIO=str(SILENCIO)), stdin=subprocess.DEVNULL,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        salida, errores = p.communicate(timeout=segundos)
    except subprocess.TimeoutExpired:
        p.terminate()
        try:
            salida, errores = p.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            p.kill()
            salida, errores = p.communicate()
        print(f"{prueba}: no terminó en {segundos} s; escribió:\n{salida}{errores}")
        fallos += 1
        continue
    r = subprocess.CompletedProcess(p.args, p.returncode, salida, errores)
    tardo = time.monotonic() - inicio
    if r.returncode != estado or linea not in r.stdout:
        print(f"{prueba}: estado {r.returncode} (se esperaba {estado}) en {tardo:.1f} s, sin la línea «{linea}»;"
              f" escribió:\n{r.stdout}{r.stderr}")
        fallos += 1
    else:
        print(f"{prueba}: bien, estado {r.returncode} en {tardo:.1f} s")
sys.exit(1 if fallos else 0)
