// The windows' place and density: the device pixels a design pixel takes
// (screen, zoom, the page's scale, the printer), each canvas sized to
// them, and the windows painted again at once where that changes. It
// decides the windows' size in the page: as designed on a screen as wide,
// scaled to a narrower one in whole device pixels, filling the screen at
// the teacher's asking (Pantalla completa), and the line that asks to turn
// a phone held upright.

// The device pixels a design pixel of the windows takes: the screen's
// (its density and the browser's zoom) times the page's scale of the
// windows (escala: on a narrow screen, or filling it), or the printer's
// while the page prints.
var escala = 1;
var al_imprimir = 0;
var DENSIDAD_DE_IMPRESION = 4;  // 384 dots per inch
function densidad() { return al_imprimir || (window.devicePixelRatio || 1) * escala; }
var ventanas = new Set();  // the windows' blocks, each with its size in design pixels
var pintada = 0;           // the density the windows were last laid out at

// The canvas holds a pixel for each of the screen's (or the printer's).
function dimensiona(v) {
  var c = v.firstChild, d = densidad();
  var w = Math.round(v.ancho * d), h = Math.round(v.alto * d);
  if (c.width === w && c.height === h) return;
  c.width = w;
  c.height = h;
  olvida_ajustes(c.getContext("2d"));
}

// The windows' place in the page: at their designed size where the
// screen is as wide (whatever the browser's zoom); on a narrower one (a
// phone held sideways, a small tablet) made as wide as it, so that the
// whole window shows; filling the screen when the teacher asks. Scaled
// down or up, they take whole device pixels across, drawn at that
// density. On a phone held upright the window is too small to touch,
// and the page says to turn it.
var llena = false, PEQUENA = 0.6, MARGEN_DEL_PIE = 16;
function ajusta() {
  var ancho = 0, alto = 0;
  ventanas.forEach(function (v) {
    ancho = Math.max(ancho, v.ancho || 0);
    alto = Math.max(alto, v.alto || 0);
  });
  // Printing, the windows keep the screen's place.
  if (!ancho || !alto || al_imprimir) return;
  // Filling, the window leaves room for the lines under it.
  var W = document.documentElement.clientWidth, H = document.documentElement.clientHeight, e = 1;
  if (llena)
    e = Math.min(W / ancho, (H - document.getElementById("pie").offsetHeight - MARGEN_DEL_PIE) / alto);
  else if (W < ancho)
    e = W / ancho;
  if (e !== 1) {
    var p = window.devicePixelRatio || 1;
    e = Math.max(1, Math.floor(e * ancho * p)) / (ancho * p);
  }
  escala = e;
  var lugar = document.getElementById("lugar");
  lugar.style.width = ancho + "px";
  lugar.style.height = alto + "px";
  lugar.style.zoom = e === 1 ? "" : String(e);
  document.getElementById("gira").hidden = !(e < PEQUENA && H > W);
  document.documentElement.classList.toggle("llena", llena);
}

// The windows painted again at once where the density changed (the
// browser's zoom, a move to another screen, the page's scale, printing),
// and the program told, so that its pictures are chosen for the new
// density as a load would choose them there. The program paints at any
// moment it waits, a box open or a picture being decoded.
function repinta() {
  ventanas.forEach(dimensiona);
  if (!ventanas.size || typeof Module === "undefined" || !Module._cv_repinta ||
      (typeof ABORT !== "undefined" && ABORT)) return;
  Module._cv_repinta();
}
function redibuja() {
  ajusta();
  if (!ventanas.size || densidad() === pintada) return;
  repinta();
  if (eventos.indexOf(DENSIDAD_CAMBIADA) < 0) pasa(DENSIDAD_CAMBIADA);
}
var resolucion = null;
function vigila_resolucion() {
  if (resolucion) resolucion.removeEventListener("change", al_cambiar);
  resolucion = matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
  resolucion.addEventListener("change", al_cambiar);
}
function al_cambiar() {
  vigila_resolucion();
  redibuja();
}
vigila_resolucion();
window.addEventListener("resize", redibuja);
// Printed, the windows are as sharp as the text around them.
window.addEventListener("beforeprint", function () {
  al_imprimir = DENSIDAD_DE_IMPRESION;
  repinta();
});
window.addEventListener("afterprint", function () {
  al_imprimir = 0;
  redibuja();
});

// The teacher's fill: the windows as large as the screen, in the
// browser's full screen where the page may have it (Esc leaves it).
var a_pantalla_completa = false;
function pon_llena(si) {
  llena = si;
  document.getElementById("llenar").textContent = si ? "Tamaño normal" : "Pantalla completa";
  redibuja();
}
document.addEventListener("fullscreenchange", function () {
  if (document.fullscreenElement) a_pantalla_completa = true;
  else if (a_pantalla_completa) {
    a_pantalla_completa = false;
    if (llena) pon_llena(false);
  }
  redibuja();
});
function llenar() {
  pon_llena(!llena);
  if (llena && document.fullscreenEnabled && !document.fullscreenElement)
    document.documentElement.requestFullscreen().catch(function () {});
  else if (!llena && document.fullscreenElement)
    document.exitFullscreen();
}

Object.assign(api, {
  tamano: function (n, w, h) {
    var v = elementos.get(n), c = v.firstChild;
    v.ancho = w;
    v.alto = h;
    v.style.width = w + "px";
    v.style.height = h + "px";
    c.style.width = w + "px";
    c.style.height = h + "px";
    ajusta();
    dimensiona(v);
  },
  densidad: densidad
});
