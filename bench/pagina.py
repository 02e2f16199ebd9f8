#!/usr/bin/env python3
"""The page's measures, in headless Chromium and in headless Firefox
(tests/apoyo/web/navegador.py; Firefox over WebDriver BiDi), one browser after the
other:

Start-up: conversor.html against a bare page of the same window written by
hand (bench/pagina_base.html, made here with the same fonts and pictures),
opened one after the other from file://, each in a new tab, in interleaved
pairs. Both are timed alike, from the start of the navigation (the page's
time origin) to its first paint: the window is drawn on its canvas (the
page's body gets data-pintada, as the program first waits for the user), a
frame has begun after that (requestAnimationFrame) and the task that follows
that frame has run, so the frame holding the canvas has been made. Then, in
the page, "ready": its first button clicked at once, with a number in the
entry (conversor.html#65535, which alone has it clicked), until that click is answered the same way (the
program waits for the next one and a frame holding it has been made).

Clicks: each handler, from the button's click to the program waiting for
the next one (the page's CV.espera_evento called again), over whole lessons
of 65535; beside its floor, the browser decoding afresh each of the very
pictures the program loaded during that click (recorded as it ran), one
after the other as the program waits for each.

pagina.py PAGE.html ICON_FOLDER PAIRS LESSONS [BROWSER…]"""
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
LIMITE_TIEMPO = 1.00
LIMITE_CLIC = 1.00
LIMITE_TAMANO = 512 * 1024

# Run in every document before its own scripts: the moments of its first
# paint and, in the page, of its first click answered.
PRIMERA_PINTURA = """
(function () {
  function tras_un_cuadro(listo) {
    requestAnimationFrame(function () {
      var c = new MessageChannel();
      c.port1.onmessage = function () { listo(performance.now()); };
      c.port2.postMessage(0);
    });
  }
  var al_pintar, al_responder;
  window.__pintado = new Promise(function (r) { al_pintar = r; });
  window.__listo = new Promise(function (r) { al_responder = r; });
  new MutationObserver(function (m, o) {
    if (!document.body || document.body.dataset.pintada !== "1") return;
    o.disconnect();
    tras_un_cuadro(al_pintar);
    // Only where the number is given (the start-up's measures).
    if (typeof CV === "undefined" || location.hash !== "#65535") return al_responder(null);
    var espera = CV.espera_evento, clicado = false;
    CV.espera_evento = function () {
      if (clicado) {
        CV.espera_evento = espera;
        tras_un_cuadro(al_responder);
      }
      return espera.apply(this, arguments);
    };
    clicado = true;
    document.querySelector(".ventana button").click();
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-pintada"] });
})();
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


class PestanaChromium:
    """A new tab of Chromium, with the same viewport as the tests."""

    def __init__(self, nav):
        self.nav = nav
        nav.sesion = None
        self.objetivo = nav.orden("Target.createTarget", url="about:blank")["targetId"]
        nav.sesion = nav.orden("Target.attachToTarget", targetId=self.objetivo, flatten=True)["sessionId"]
        nav.orden("Page.enable")
        nav.orden("Runtime.enable")
        nav.orden("Emulation.setDeviceMetricsOverride", width=800, height=340, deviceScaleFactor=1, mobile=False)
        nav.orden("Page.addScriptToEvaluateOnNewDocument", source=navegador.PROTOCOLO)
        nav.orden("Page.addScriptToEvaluateOnNewDocument", source=PRIMERA_PINTURA)

    def cierra(self):
        self.nav.sesion = None
        self.nav.orden("Target.closeTarget", targetId=self.objetivo)


class PestanaFirefox:
    """A new tab of Firefox, with the same viewport as the tests; the
    script before the documents' own is the browser's (prepara_firefox)."""

    def __init__(self, nav):
        self.nav = nav
        self.antes = nav.contexto
        nav.contexto = nav.orden("browsingContext.create", type="tab")["context"]
        nav.orden("browsingContext.setViewport", context=nav.contexto, viewport={"width": 800, "height": 340},
                  devicePixelRatio=1)

    def cierra(self):
        self.nav.orden("browsingContext.close", context=self.nav.contexto)
        self.nav.contexto = self.antes


def prepara_firefox(nav):
    nav.orden("script.addPreloadScript", functionDeclaration="() => {" + PRIMERA_PINTURA + "}")


# Firefox's clock to the microsecond, as Chromium's (it rounds the page's
# performance.now() to the millisecond otherwise).
navegador.PREFERENCIAS_FIREFOX = dict(navegador.PREFERENCIAS_FIREFOX, **{"privacy.reduceTimerPrecision": False})

NAVEGADORES = {
    "chromium": (navegador.Navegador, PestanaChromium, lambda nav: None),
    "firefox": (navegador.Firefox, PestanaFirefox, prepara_firefox),
}


def arranque(nav, pestana, ruta, con_numero=False):
    """Milliseconds from the start of the navigation to the first paint, and
    to the first click answered (None for the bare page)."""
    p = pestana(nav)
    try:
        nav.navega(navegador.url_de(ruta) + ("#65535" if con_numero else ""))
        fin = time.monotonic() + 30
        while time.monotonic() < fin:
            try:
                r = nav.evalua("location.protocol === 'file:' && window.__pintado ? "
                               "Promise.all([window.__pintado, window.__listo]) : null")
            except RuntimeError:
                r = None  # the document was replaced meanwhile
            if r is not None:
                return r
            time.sleep(0.005)
        raise TimeoutError(f"{ruta}: no se pintó\n" + "\n".join(list(nav.consola)[-10:]))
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


def clics(nav, pestana, ruta, lecciones):
    """Each case's times in ms: [(handler, floor, pictures)…]."""
    casos = {c: [] for c in ("Convierte a Binario", "Siguiente Etapa (un paso)", "el clic que termina",
                             "Convierte a Hexadecimal", "BORRA", "lección de 65535")}
    p = pestana(nav)
    try:
        nav.navega(navegador.url_de(ruta))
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


def mide(nombre, pagina, base, pares, lecciones):
    abre, pestana, prepara = NAVEGADORES[nombre]
    with abre() as nav:
        prepara(nav)
        # One of each first, unmeasured, to warm the caches alike.
        arranque(nav, pestana, pagina, True)
        arranque(nav, pestana, base)
        prog, listo, suelo = [], [], []
        for _ in range(pares):
            p, l = arranque(nav, pestana, pagina, True)
            prog.append(p)
            listo.append(l)
            suelo.append(arranque(nav, pestana, base)[0])
        casos = clics(nav, pestana, pagina, lecciones) if lecciones else {}
    return prog, listo, suelo, casos


def informa(nombre, pares, lecciones, tamano, tamano_base, prog, listo, suelo, casos):
    bien = True
    print(f"\n{nombre}: {pares} pairs, interleaved, each page in a new tab of one headless {nombre}")
    print(f"{'':14} {'open to first paint (ms)':>34}   size (bytes)")
    for n, v, t in (("conversor", prog, tamano), ("bare page", suelo, tamano_base)):
        m, q1, q3, lo, hi = cuartos(v)
        print(f"{n:14} {m:8.1f} (middle half {q1:.1f}–{q3:.1f}, all {lo:.1f}–{hi:.1f})   {t}")
    m, q1, q3, lo, hi = cuartos([a / b for a, b in zip(prog, suelo)])
    bien = bien and m <= LIMITE_TIEMPO
    print(f"ratio, median of the {pares} pairs: {m:.2f} (middle half {q1:.2f}–{q3:.2f}, all {lo:.2f}–{hi:.2f}); "
          f"budget {LIMITE_TIEMPO:.2f}: {'within' if m <= LIMITE_TIEMPO else 'OVER'}")
    m, q1, q3, lo, hi = cuartos(listo)
    d = statistics.median(b - a for a, b in zip(prog, listo))
    print(f"ready (first click answered): {m:.1f} ms (middle half {q1:.1f}–{q3:.1f}), {d:.1f} after the first paint")
    if casos:
        print(f"clicks: {lecciones} lessons of 65535, after one unmeasured; ms from the click to the program waiting again")
        print(f"{'case':28} {'n':>4} {'median (middle half)':>24} {'floor':>8} {'pictures':>8} {'ratio':>6}")
        for c, v in casos.items():
            m, q1, q3, _, _ = cuartos([x[0] for x in v])
            s = statistics.median(x[1] for x in v)
            n = statistics.median(x[2] for x in v)
            r = f"{m / s:6.2f}" if n and s else "     -"
            if n and s and c != "lección de 65535":
                bien = bien and m / s <= LIMITE_CLIC
            print(f"{c:28} {len(v):4} {m:8.2f} ({q1:.2f}–{q3:.2f}) {s:8.2f} {n:8.0f} {r}")
        print(f"every click's ratio against its floor: budget {LIMITE_CLIC:.2f}")
    return bien


def main():
    pagina, iconos, pares, lecciones = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    nombres = sys.argv[5:] or list(NAVEGADORES)
    with tempfile.TemporaryDirectory(prefix="conversor-bench-") as trabajo:
        base = os.path.join(trabajo, "base.html")
        pagina_base(iconos, base)
        tamano, tamano_base = os.path.getsize(pagina), os.path.getsize(base)
        medidas = {n: mide(n, pagina, base, pares, lecciones) for n in nombres}
    print(f"on {len(os.sched_getaffinity(0))} cores (of the machine's {os.cpu_count()}), load average "
          f"{os.getloadavg()[0]:.1f} at the end")
    bien = all([informa(n, pares, lecciones, tamano, tamano_base, *medidas[n]) for n in nombres])
    bien_tamano = tamano < LIMITE_TAMANO
    print(f"\npage size: {tamano} bytes; budget {LIMITE_TAMANO}: {'within' if bien_tamano else 'OVER'}")
    print("all within budget" if bien and bien_tamano else "OVER budget")


if __name__ == "__main__":
    main()
