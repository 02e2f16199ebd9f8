// A test page's own part, after the page's script (platform/web/pagina/): the test
// program starts with the arguments and the environment its runner
// (tests/apoyo/web/ejecuta.py) gave it in the page's address (?prueba=JSON),
// says when it ends and with what status, and asks the runner for the
// input a script cannot make as a person does (keys whose default actions
// the browser takes, such as Tab moving the focus, and a double click).
// What the program writes and every word to the runner (a line that starts
// with MARCA) wait in the page for the runner to collect them (recoge), the
// same in every engine: classic WebDriver has no console to listen to.
"use strict";

var CVPrueba = (function () {
  var MARCA = "@@cv-prueba ";
  var pedidos = new Map();
  var numero = 0;
  var vistos = null, vigia = null;
  var salida = [], avisa = null;

  function escribe(linea) {
    salida.push(linea);
    console.log(linea);
    if (avisa) {
      var a = avisa;
      avisa = null;
      setTimeout(a, 0);
    }
  }
  function di(que) { escribe(MARCA + JSON.stringify(que)); }

  // An error as a line: its name and message, then where it was thrown
  // (Firefox's and WebKit's stacks do not start with the message, Chromium's does).
  function texto(e) {
    var t = String(e);
    if (!e || !e.stack) return t;
    return e.stack.indexOf(t) === 0 ? e.stack : t + "\n" + e.stack;
  }

  // What the page throws and nothing catches, also outside the program.
  window.addEventListener("error", function (e) {
    di({ excepcion: e.error ? texto(e.error) : String(e.message) });
  });
  window.addEventListener("unhandledrejection", function (e) {
    di({ excepcion: texto(e.reason) });
  });

  function elemento(n) { return document.querySelector('[data-cv="' + n + '"]'); }

  // The input that has reached the page, counted before anything of the
  // page's sees it. Real input asked for is done once its events are here:
  // WebKitWebDriver may answer its actions before WebKit has handed them
  // to the page, and a program that went on at that answer would look for
  // its clicks before they came. Events that never come fail the test
  // after LLEGADA milliseconds, as any lost input does.
  var llegados = { click: 0, keyup: 0 }, LLEGADA = 10000;
  Object.keys(llegados).forEach(function (tipo) {
    window.addEventListener(tipo, function (e) { if (e.isTrusted) llegados[tipo]++; }, true);
  });
  function cuantos(que) { return que.dobleclic ? { click: 2 } : que.tecla ? { keyup: 1 } : {}; }

  return {
    di: di,
    texto: texto,
    escribe: escribe,
    elemento: elemento,

    // The lines written from the one numbered desde on, as soon as there
    // are any, or none after that many milliseconds. The lines stay: an
    // answer lost on its way is asked for again.
    recoge: function (desde, milisegundos) {
      return new Promise(function (listo) {
        function da() {
          clearTimeout(plazo);
          avisa = null;
          listo(salida.slice(desde));
        }
        var plazo = setTimeout(da, salida.length > desde ? 0 : milisegundos);
        if (salida.length <= desde) avisa = da;
      });
    },

    // Asks the runner for real input; the promise holds until it is done.
    pide: function (que) {
      var n = ++numero;
      que.n = n;
      var hasta = {}, faltan = cuantos(que);
      for (var t in faltan) hasta[t] = llegados[t] + faltan[t];
      return new Promise(function (listo) {
        pedidos.set(n, { listo: listo, hasta: hasta });
        di(que);
      });
    },
    // The runner's answer. The program goes on in a task of its own, once
    // the input has reached the page, so that the runner's call returns first.
    hecho: function (n) {
      var p = pedidos.get(n);
      pedidos.delete(n);
      if (!p) return false;
      var fin = Date.now() + LLEGADA;
      setTimeout(function mira() {
        for (var t in p.hasta)
          if (llegados[t] < p.hasta[t] && Date.now() < fin) return setTimeout(mira, 5);
        p.listo();
      }, 0);
      return true;
    },

    // The page's boxes as a person meets them: each one that opens is read,
    // the elements numbered in clics are clicked by a script, then the box
    // is closed with its OK button, or (quita) taken off the page as a
    // script or an extension may. Fields are split by \x1f, boxes by \x1e.
    vigila: function (quita, clics) {
      vistos = [];
      vigia = setInterval(function () {
        var d = document.querySelector("dialog[open]");
        if (!d || d.dataset.visto) return;
        d.dataset.visto = "1";
        // On the screen: inside the page's view; the text whole: inside
        // the box and needing no more room than it has; left to right as
        // the box's own words, whatever its first letter.
        var m = d.querySelector(".mensaje"), caja = d.getBoundingClientRect(), texto = m.getBoundingClientRect();
        var dentro = function (a, b) {
          return a.left >= b.left - 0.01 && a.top >= b.top - 0.01 && a.right <= b.right + 0.01 && a.bottom <= b.bottom + 0.01;
        };
        var estilo = getComputedStyle(m);
        vistos.push([d.querySelector(".barra").textContent, m.textContent, d.querySelector(".icono") ? "1" : "0",
                     dentro(caja, { left: 0, top: 0, right: innerWidth, bottom: innerHeight }) ? "1" : "0",
                     dentro(texto, caja) && m.scrollWidth <= m.clientWidth && m.scrollHeight <= m.clientHeight ? "1" : "0",
                     estilo.direction === "ltr" && estilo.unicodeBidi !== "plaintext" ? "1" : "0"].join("\x1f"));
        (clics || []).forEach(function (n) { elemento(n).click(); });
        if (quita) d.remove();
        else d.querySelector(".botones button").click();
      }, 10);
    },
    deja: function () {
      clearInterval(vigia);
      var v = vistos || [];
      vistos = vigia = null;
      return v.join("\x1e");
    }
  };
})();

(function () {
  var dada = /[?&]prueba=([^&]*)/.exec(location.search);
  var prueba = dada ? JSON.parse(decodeURIComponent(dada[1])) : { argumentos: [], entorno: {} };
  Module.preRun = [function () {
    for (var k in prueba.entorno) ENV[k] = prueba.entorno[k];
  }];
  Module.print = CVPrueba.escribe;
  Module.printErr = CVPrueba.escribe;
  // The program ends: main returned without waiting, exit() was called, or
  // the program failed (a trap of the machine, an exception left uncaught).
  // While the program waits for the browser, main has only returned for
  // now, and its status is not yet known.
  Module.quit = function (estado, e) {
    if (e && e.name !== "ExitStatus")
      CVPrueba.di({ aborta: CVPrueba.texto(e) });
    else if (!Asyncify.currData)
      CVPrueba.di({ fin: estado });
    throw e;
  };
  Module.onAbort = function (que) { CVPrueba.di({ aborta: String(que) }); };
  Module.onRuntimeInitialized = function () {
    CV.letras().then(function () {
      var r = Module.callMain(prueba.argumentos);
      // A program that waited for the browser returns later, when its main
      // returns after the last wait.
      if (Asyncify.currData)
        Asyncify.whenDone().then(function (r) { CVPrueba.di({ fin: r }); },
                                 function (e) { CVPrueba.di({ aborta: CVPrueba.texto(e) }); });
      else
        CVPrueba.di({ fin: r });
    });
  };
})();
