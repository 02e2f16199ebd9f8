// What a screen reader is told beside the focus, and when: the live
// regions, the text told carried as the description of the control the
// program names, and the moment the page counts as loaded. It decides the
// timings: a text told written into its region a while after what changed
// before it (ANTES_DEL_ANUNCIO), a second region for a text with another
// after it, the wait for a reader to be told (TRAS_EL_ANUNCIO), and that
// the focus given before the load waits for it.

var anuncio = null;          // the wait before the next text told is written into the live region
var por_decir = [];          // the texts told, not yet written into the live region
var anunciante = null;       // the control that carries the last text told (the program names it)
var dicho = "";              // that text
var tras_el_anuncio = [];    // boxes to open once the text told is in the region
// How long after a change a screen reader surely knows of it: Chromium
// sends what changed in a page at most every 150 ms. A change sent with
// the opening of a modal box is lost when it lies outside the box.
var TRAS_EL_ANUNCIO = 250;
// A text told goes into the live region once what the handler changed
// before it (a button's caption, the focus) has been sent on by itself:
// sent together, a screen reader may hear the text first.
var ANTES_DEL_ANUNCIO = 200;

var cargada = false, al_cargar = null;
function carga() {
  cargada = true;
  if (al_cargar) al_cargar();
  al_cargar = null;
  avisa("cargada");
}
// The browser tells a screen reader of the load as it next renders the
// page (Firefox's accessibility sends its news then), which on a busy
// machine may come well after the load event: the page counts as loaded
// two renderings after it, and the time a reader needs after that; a page
// not rendered meanwhile (hidden) counts so a second after the load.
function tras_el_cargar() {
  var hecho = false;
  function listo() {
    if (hecho) return;
    hecho = true;
    clearTimeout(sin_pintar);
    setTimeout(carga, ANTES_DEL_ANUNCIO);
  }
  var sin_pintar = setTimeout(listo, 1000);
  requestAnimationFrame(function () { requestAnimationFrame(listo); });
}
if (document.readyState === "complete") tras_el_cargar();
else window.addEventListener("load", tras_el_cargar, { once: true });
// The carrier takes its description once it has lost the focus and a
// screen reader has been told so: set as it gets the focus back, the
// description would be heard with the control and again as a change.
// Back before that, it takes it then.
var describiendo = null;
function describe() {
  if (anunciante && anunciante.getAttribute("aria-description") !== dicho)
    anunciante.setAttribute("aria-description", dicho);
}
document.addEventListener("focusout", function (e) {
  if (e.target !== anunciante) return;
  var el = anunciante;
  clearTimeout(describiendo);
  // Busy (estado) until a screen reader has surely been told.
  describiendo = setTimeout(function () {
    if (el === anunciante && el !== document.activeElement) describe();
    describiendo = setTimeout(function () {
      describiendo = null;
      estado();
    }, TRAS_EL_ANUNCIO);
  }, ANTES_DEL_ANUNCIO);
  estado();
});
document.addEventListener("focusin", function (e) {
  if (e.target === anunciante) describe();
});

Object.assign(api, {
  // The live region: each text told is written into it in turn, each
  // once what was changed before it (a button's caption, the focus) has
  // been sent on by itself: sent together, a screen reader may hear the
  // text first. A text with another after it goes into a region of its
  // own (#anuncios_antes): a busy browser may send both writes together,
  // and of one region's two texts only the last would be heard. A text
  // equal to the last is told again, as it is written afresh after the
  // regions were emptied. An empty text withdraws the texts not yet
  // written.
  anuncia: function (t) {
    var r = document.getElementById("anuncios"), antes = document.getElementById("anuncios_antes");
    if (!t) {
      clearTimeout(anuncio);
      anuncio = null;
      por_decir = [];
      r.textContent = antes.textContent = "";
      return;
    }
    por_decir.push(t);
    if (anuncio) return;
    r.textContent = antes.textContent = "";
    (function siguiente() {
      anuncio = setTimeout(function () {
        var texto = por_decir.shift();
        if (por_decir.length) {
          antes.textContent = texto;
          return siguiente();
        }
        r.textContent = texto;
        anuncio = null;
        estado();
        var cuadro = tras_el_anuncio;
        tras_el_anuncio = [];
        if (cuadro.length) setTimeout(function () { cuadro.forEach(function (f) { f(); }); }, TRAS_EL_ANUNCIO);
      }, ANTES_DEL_ANUNCIO);
    })();
  },
  // The control the program names carries a text told as its description
  // from when it next gets the focus (not at once: the live region tells
  // it now, and it would be told twice); an empty text takes away the one
  // it carries.
  lleva_anuncio: function (n, t) {
    var el = n ? elementos.get(n) : null;
    if (t) {
      clearTimeout(describiendo);
      describiendo = null;
      anunciante = el;
      dicho = t;
      if (el && el !== document.activeElement) describe();
    } else if (el && el === anunciante) {
      el.removeAttribute("aria-description");
      anunciante = null;
      dicho = "";
    }
  }
});
