#!/usr/bin/env python3
"""The page's two measures, in one headless Chromium (tests/apoyo/web/navegador.py):

Start-up: conversor.html against a bare page of the same window written by
hand (bench/pagina_base.html, made here with the same fonts and pictures),
opened one after the other from file://, each in a new tab, in interleaved
pairs. Both are timed alike, from the start of the navigation (the page's
time origin) to its first paint: the page has said it is ready (its body's
data-listo, set once the window is drawn on its canvas), a frame has begun
after that (requestAnimationFrame) and the task that follows that frame has
run, so the frame holding the canvas has been made.

Clicks: each handler, from the button's click to the program waiting for
the next one (the page's CV.espera_evento called again), over whole lessons
of 65535; beside its floor, the browser decoding afresh each of the very
pictures the program loaded during that click (recorded as it ran), one
after the other as the program waits for each.

pagina.py PAGE.html ICON_FOLDER PAIRS LESSONS"""
import json
import os
import statistics
import sys
import tempfile
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(AQUI, "..", "tests", "apoyo", "web"))
sys.path.insert(0, os.path.join(AQUI, "..", "platform", "web"))
import navegador  # noqa: E402
import hace_pagina  # noqa: E402

ICONOS = ["Blanco", "Num0_On", "Num1_On", "Num0", "Num1"] + [str(i) for i in range(10)] + list("ABCDEF")
TAHOMA = ("/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf")
LIMITE_TIEMPO = 1.10
LIMITE_TAMANO = 1_000_000

# Run in every document before its own scripts: the moment of its first paint.
PRIMERA_PINTURA = """
window.__pintado = new Promise(function (listo) {
  function despues_del_cuadro() {
    requestAnimationFrame(function () {
      var c = new MessageChannel();
      c.port1.onmessage = function () { listo(performance.now()); };
      c.port2.postMessage(0);
    });
  }
  new MutationObserver(function (m, o) {
    if (document.body && document.body.dataset.listo === "1") { o.disconnect(); despues_del_cuadro(); }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-listo"] });
});
"""


def pagina_base(carpeta_iconos, destino):
    import base64
    with open(os.path.join(AQUI, "pagina_base.html"), encoding="utf-8") as f:
        html = f.read()
    dibujos = {}
    for n in ICONOS:
        with open(os.path.join(carpeta_iconos, n + ".ico"), "rb") as f:
            dibujos[n + ".ico"] = base64.b64encode(f.read()).decode("ascii")
    metricas = {"Tahoma": hace_pagina.metricas_de(TAHOMA[0])}
    for marca, valor in (("@TAHOMA@", hace_pagina.fuente(TAHOMA[0])), ("@TAHOMA_NEGRITA@", hace_pagina.fuente(TAHOMA[1])),
                         ("@DIBUJOS@", json.dumps(dibujos)), ("@METRICAS@", json.dumps(metricas))):
        html = html.replace(marca, valor, 1)
    with open(destino, "w", encoding="utf-8") as f:
        f.write(html)


class Pestana:
    """A new tab of the browser, with the same viewport as the tests."""

    def __init__(self, nav):
        self.nav = nav
        nav.sesion = None
        self.objetivo = nav.orden("Target.createTarget", url="about:blank")["targetId"]
        nav.sesion = nav.orden("Target.attachToTarget", targetId=self.objetivo, flatten=True)["sessionId"]
        nav.orden("Page.enable")
        nav.orden("Runtime.enable")
        nav.orden("Emulation.setDeviceMetricsOverride", width=800, height=340, deviceScaleFactor=1, mobile=False)
        nav.orden("Page.addScriptToEvaluateOnNewDocument", source=PRIMERA_PINTURA)

    def cierra(self):
        self.nav.sesion = None
        self.nav.orden("Target.closeTarget", targetId=self.objetivo)


def primera_pintura(nav, ruta):
    """Milliseconds from the start of the navigation to the first paint."""
    p = Pestana(nav)
    try:
        nav.orden("Page.navigate", url="file://" + os.path.abspath(ruta))
        fin = time.monotonic() + 30
        while time.monotonic() < fin:
            try:
                r = nav.evalua("location.protocol === 'file:' && window.__pintado ? window.__pintado : null")
            except RuntimeError:
                r = None  # the document was replaced meanwhile
            if r is not None:
                return r
            time.sleep(0.005)
        raise TimeoutError(f"{ruta}: no se pintó\n" + "\n".join(nav.consola[-10:]))
    finally:
        p.cierra()


# In the page, once it is ready: the program's waits for a click and the
# pictures it hands the browser, watched; a click timed to the next wait.
MIRA = """(() => {
  const espera = CV.espera_evento, ya_decodificada = CV.ya_decodificada;
  window.__cargas = [];
  window.__al_esperar = null;
  CV.espera_evento = function () {
    const t = performance.now(), f = window.__al_esperar;
    window.__al_esperar = null;
    if (f) f(t);
    return espera.apply(this, arguments);
  };
  // Every load asks first whether its bytes were decoded before.
  CV.ya_decodificada = function (bytes) {
    window.__cargas.push(bytes.slice());
    return ya_decodificada.apply(this, arguments);
  };
  window.__quieto = () => new Promise(function (listo) {
    (function mira() { document.body.dataset.estado === "espera" ? listo() : setTimeout(mira, 5); })();
  });
  window.__clic = function (k) {
    const b = document.querySelectorAll(".ventana button")[k];
    window.__cargas = [];
    return new Promise(function (listo) {
      window.__al_esperar = listo;
      const t0 = performance.now();
      b.click();
      window.__t0 = t0;
    }).then(function (t1) {
      const ms = t1 - window.__t0;
      return window.__quieto().then(() => ms);
    });
  };
  // The floor: the same pictures, each decoded by the browser as the page
  // decodes a new one (createImageBitmap of its bytes), one after another.
  window.__suelo = async function () {
    const cargas = window.__cargas;
    const t0 = performance.now();
    for (const b of cargas) {
      const i = await createImageBitmap(new Blob([b], { type: "image/x-icon" }));
      i.close();
    }
    return [performance.now() - t0, cargas.length];
  };
  return true;
})()"""

CONVIERTE, SIGUIENTE, BORRA, HEXADECIMAL = 0, 1, 2, 3


def clics(nav, ruta, lecciones):
    """Each case's times in ms: [(handler, floor, pictures)…]."""
    casos = {c: [] for c in ("Convierte a Binario", "Siguiente Etapa (un paso)", "el clic que termina",
                             "Convierte a Hexadecimal", "BORRA", "lección de 65535")}
    p = Pestana(nav)
    try:
        nav.orden("Page.navigate", url="file://" + os.path.abspath(ruta))
        nav.espera("location.protocol === 'file:' && document.body && document.body.dataset.listo === '1' && "
                   "document.body.dataset.estado === 'espera'")
        nav.evalua(MIRA)
        nav.evalua("document.querySelector('.ventana input').value = '65535'")

        def uno(boton):
            t = nav.evalua(f"window.__clic({boton})")
            s, n = nav.evalua("window.__suelo()")
            return t, s, n

        for _ in range(lecciones + 1):  # the first lesson warms up, unmeasured
            leccion = [uno(CONVIERTE)]
            pasos = [uno(SIGUIENTE) for _ in range(16)]
            leccion += pasos
            leccion.append(uno(HEXADECIMAL))
            borra = uno(BORRA)
            if nav.evalua("document.querySelector('dialog[open]') !== null"):
                raise RuntimeError("se abrió un cuadro durante la lección")
            casos["Convierte a Binario"].append(leccion[0])
            casos["Siguiente Etapa (un paso)"].extend(pasos[:15])
            casos["el clic que termina"].append(pasos[15])
            casos["Convierte a Hexadecimal"].append(leccion[-1])
            casos["BORRA"].append(borra)
            casos["lección de 65535"].append(tuple(sum(x[i] for x in leccion) for i in range(3)))
        for c in casos:  # drop the warm-up lesson
            casos[c] = casos[c][15:] if c == "Siguiente Etapa (un paso)" else casos[c][1:]
    finally:
        p.cierra()
    return casos


def cuartos(v):
    v = sorted(v)
    n = len(v)
    return v[(n - 1) // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2, v[(n + 3) // 4 - 1], v[(3 * n + 3) // 4 - 1], \
        v[0], v[-1]


def main():
    pagina, iconos, pares, lecciones = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    with tempfile.TemporaryDirectory(prefix="conversor-bench-") as trabajo:
        base = os.path.join(trabajo, "base.html")
        pagina_base(iconos, base)
        tamano, tamano_base = os.path.getsize(pagina), os.path.getsize(base)
        with navegador.Navegador() as nav:
            # One of each first, unmeasured, to warm the caches alike.
            primera_pintura(nav, pagina)
            primera_pintura(nav, base)
            prog, suelo = [], []
            for _ in range(pares):
                prog.append(primera_pintura(nav, pagina))
                suelo.append(primera_pintura(nav, base))
            casos = clics(nav, pagina, lecciones) if lecciones else {}

    print(f"pairs: {pares}, interleaved, each page in a new tab of one headless Chromium, on {os.cpu_count()} cores "
          f"(affinity: {len(os.sched_getaffinity(0))})")
    print(f"{'':14} {'open to first paint (ms)':>34}   size (bytes)")
    for nombre, v, t in (("conversor", prog, tamano), ("bare page", suelo, tamano_base)):
        m, q1, q3, lo, hi = cuartos(v)
        print(f"{nombre:14} {m:8.1f} (middle half {q1:.1f}–{q3:.1f}, all {lo:.1f}–{hi:.1f})   {t}")
    m, q1, q3, lo, hi = cuartos([a / b for a, b in zip(prog, suelo)])
    print(f"ratio, median of the {pares} pairs: {m:.2f} (middle half {q1:.2f}–{q3:.2f}, all {lo:.2f}–{hi:.2f}); "
          f"budget {LIMITE_TIEMPO:.2f}: {'within' if m <= LIMITE_TIEMPO else 'OVER'}")
    print(f"page size: {tamano} bytes; budget {LIMITE_TAMANO}: {'within' if tamano < LIMITE_TAMANO else 'OVER'}")
    if casos:
        print(f"\nclicks: {lecciones} lessons of 65535, after one unmeasured; ms from the click to the program waiting again")
        print(f"{'case':28} {'n':>4} {'median (middle half)':>24} {'floor':>8} {'pictures':>8} {'ratio':>6}")
        for c, v in casos.items():
            m, q1, q3, _, _ = cuartos([x[0] for x in v])
            s = statistics.median(x[1] for x in v)
            n = statistics.median(x[2] for x in v)
            r = f"{m / s:6.2f}" if n else "     -"
            print(f"{c:28} {len(v):4} {m:8.2f} ({q1:.2f}–{q3:.2f}) {s:8.2f} {n:8.0f} {r}")


if __name__ == "__main__":
    main()
