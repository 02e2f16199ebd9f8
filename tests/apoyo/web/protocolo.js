// What a test or a benchmark reads of the lesson's page (conversor.html)
// from outside, made of the events the page dispatches on its window
// (platform/web/pagina/eventos.js): run in the page before its own scripts
// (navegador.py gives it to each engine). On the page's body:
// - data-estado: "espera" once every click has been taken and told and the
//   program waits for the next, "cuadro" while a box is open, "ocupado"
//   otherwise;
// - data-clics: how many clicks the page has passed on to the program;
// - data-pintada: "1" once the program has drawn its window and waits;
// - data-listo: "1" once, besides, the page counts as loaded.
// situacion_de_la_pagina() says where the page stood, for a test that
// waited in vain for it to come to rest.
// A frame's first document, empty, hands its window on to the page it
// loads: the protocol, run in both, listens once, on the window.
(function () {
  if (window.situacion_de_la_pagina) return;
  var hechos = null, espero = false, cargada = false, primer_foco = null;
  // When the page first gave a control the focus, against its load.
  document.addEventListener("focusin", function () {
    if (primer_foco === null) primer_foco = performance.now();
  }, true);
  function cuerpo() { return document.body.dataset; }
  window.addEventListener("conversor:estado", function (e) {
    var h = hechos = e.detail;
    cuerpo().estado = h.cuadros ? "cuadro" :
      h.esperando && !h.eventos.length && !h.anuncio && !h.describiendo ? "espera" : "ocupado";
  });
  window.addEventListener("conversor:clic", function () {
    cuerpo().clics = String(Number(cuerpo().clics || 0) + 1);
  });
  window.addEventListener("conversor:espera", function () {
    cuerpo().pintada = "1";
    espero = true;
    if (cargada) cuerpo().listo = "1";
  });
  window.addEventListener("conversor:cargada", function () {
    cargada = true;
    if (espero) cuerpo().listo = "1";
  });
  window.situacion_de_la_pagina = function () {
    var a = document.activeElement;
    return Object.assign({}, hechos, {
      estado: document.body && document.body.dataset.estado,
      cuadros_en_la_pagina: document.querySelectorAll("dialog").length,
      clics: (document.body && document.body.dataset.clics) || "0", cargada: cargada,
      primer_foco: primer_foco, fin_de_la_carga: performance.getEntriesByType("navigation")[0].loadEventEnd,
      foco: a ? a.tagName + (a.textContent ? " " + a.textContent.slice(0, 30) : "") : null
    });
  };
})();
