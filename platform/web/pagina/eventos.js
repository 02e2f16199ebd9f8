// The page's numbering of what the program holds (windows, controls,
// pictures) and its events: the clicks passed on to the program in order,
// the program's wait for the next, and what it drops. It decides that
// news of a change of density outlives the clicks dropped while a box was
// open. Every part of the page's script (platform/web/pagina/, joined by
// hace_pagina.py into one scope, CV the object the program's bridge calls:
// Puente.cpp) shares what is here.

var elementos = new Map();  // number → element
var siguiente = 1;
var eventos = [];           // clicks not yet taken by the program
var esperando = null;       // the program's wait for the next click
var cuadros = 0;

function registra(el) {
  var n = siguiente++;
  el.dataset.cv = String(n);
  elementos.set(n, el);
  return n;
}

// What the page is doing, told to whoever watches it from outside (a test,
// a benchmark) as events of its window, which change nothing here:
// "conversor:estado" each time its work may have changed (a click passed on
// or taken, a text told, a box opened or closed), with where it stands;
// "conversor:clic" as it passes a click on to the program;
// "conversor:espera" as the program waits for the user, its window drawn;
// "conversor:cargada" once the page counts as loaded (anuncios.js).
function avisa(que, como) {
  window.dispatchEvent(new CustomEvent("conversor:" + que, { detail: como }));
}
function estado() {
  avisa("estado", {
    cuadros: cuadros, esperando: !!esperando, eventos: eventos.slice(), anuncio: !!anuncio,
    describiendo: !!describiendo, por_decir: por_decir.length, tras_el_anuncio: tras_el_anuncio.length,
    aparte: aparte
  });
}

function clic(n) {
  avisa("clic");
  pasa(n);
}
// An event for the program: a click on an element, or DENSIDAD_CAMBIADA.
var DENSIDAD_CAMBIADA = -1;
function pasa(n) {
  eventos.push(n);
  if (esperando) {
    var e = esperando;
    esperando = null;
    e(eventos.shift());
  }
  estado();
}

var api = {};
Object.assign(api, {
  // The next click not yet taken, 0 when there is none.
  pendiente: function () {
    var n = eventos.length ? eventos.shift() : 0;
    estado();
    return n;
  },
  // What was clicked while a box was open, or about to open, is not
  // delivered after it (the program asks as its last box closes); news
  // of a change of density stays, for the pictures to be chosen again
  // once the box has closed.
  descarta_clics: function () {
    var densidad_cambiada = eventos.indexOf(DENSIDAD_CAMBIADA) >= 0;
    eventos.length = 0;
    if (densidad_cambiada) eventos.push(DENSIDAD_CAMBIADA);
    estado();
  },
  espera_evento: function () {
    // The window is drawn as the program waits for the user.
    avisa("espera");
    if (!preparadas) {
      preparadas = true;
      prepara(0);
    }
    if (eventos.length) {
      var n = eventos.shift();
      estado();
      return Promise.resolve(n);
    }
    return new Promise(function (r) {
      esperando = function (n) { esperando = null; r(n); };
      estado();
    });
  }
});
