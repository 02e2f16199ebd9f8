// The program's message boxes: a modal dialog inside the window with the
// focus, its title, text, the error's mark and OK. It decides their look
// (pagina.html's styles), that a box opens only after a text told before
// it has been heard and takes the keyboard to OK once a reader knows the
// rest is out of reach, that Tab and clicks in it keep the keyboard on OK,
// that the windows take no input meanwhile, and that the program goes on
// as the box closes or is taken away.

// While a box waits for its turn (after a text told), the windows take no
// input, as they take none once it is open: a click, a key or a paste
// meant for them meanwhile, from a person or a script, does nothing, then
// or later. They keep the focus and what a screen reader finds in them
// (an inert window would lose both).
var aparte = false;
function aparta(si) { aparte = si; }
["keydown", "keypress", "keyup", "beforeinput", "paste", "cut", "drop", "mousedown", "pointerdown", "click",
 "dblclick", "auxclick", "contextmenu"].forEach(function (tipo) {
  document.addEventListener(tipo, function (e) {
    if (!aparte || !e.target.closest || !e.target.closest(".ventana")) return;
    e.preventDefault();
    e.stopImmediatePropagation();
  }, true);
});

// A box taken off the page by anyone but the user (a script, an
// extension) gets no close event: it ends as if its OK was pressed.
function si_lo_quitan(d, cierra) {
  var vigia = new MutationObserver(function () {
    if (d.isConnected) return;
    vigia.disconnect();
    cierra();
  });
  vigia.observe(document.body, { childList: true, subtree: true });
}

Object.assign(api, {
  muestra_cuadro: function (error, titulo, texto) {
    // A box the program opens while a text is on its way to the live
    // region waits until a screen reader has been told the text, so that
    // it hears them in that order.
    if (anuncio) {
      aparta(true);
      return new Promise(function (r) { tras_el_anuncio.push(r); }).then(function () {
        aparta(false);
        return api.muestra_cuadro(error, titulo, texto);
      });
    }
    return new Promise(function (listo) {
      var d = document.createElement("dialog");
      d.className = "cuadro" + (error ? " error" : "");
      var n = siguiente++;
      d.setAttribute("aria-labelledby", "cuadro" + n + "t");
      // Its text is not its description too: a screen reader would read
      // it twice as the box takes the focus. And an error box is a dialog
      // as the others are: as an alert, a screen reader reads it as it
      // opens, as it takes the focus and as OK does, three times.
      var barra = document.createElement("div");
      barra.className = "barra";
      barra.id = "cuadro" + n + "t";
      barra.textContent = titulo;
      var cuerpo = document.createElement("div");
      cuerpo.className = "cuerpo";
      if (error) {
        var ns = "http://www.w3.org/2000/svg";
        var s = document.createElementNS(ns, "svg");
        s.setAttribute("class", "icono");
        s.setAttribute("width", "32");
        s.setAttribute("height", "32");
        s.setAttribute("viewBox", "0 0 32 32");
        s.setAttribute("aria-hidden", "true");
        s.innerHTML = '<circle cx="16" cy="16" r="15" fill="#D32F2F"/>' +
          '<path d="M10 10L22 22M22 10L10 22" stroke="#FFFFFF" stroke-width="3.2" stroke-linecap="round"/>';
        cuerpo.appendChild(s);
      }
      var p = document.createElement("p");
      p.className = "mensaje";
      p.id = "cuadro" + n + "m";
      p.textContent = texto;
      cuerpo.appendChild(p);
      var botones = document.createElement("div");
      botones.className = "botones";
      var ok = document.createElement("button");
      ok.type = "button";
      rotula(ok, "OK");
      // The program goes on, giving the focus back, once a screen reader
      // has been told that the box has gone and the window is in reach
      // again, or before the next key is handled, whichever comes first:
      // the dialog's own close event comes a task later, after keys that
      // may have moved the focus, which the program would then take back
      // to where it was before the box.
      var cerrado = false, sigue = null;
      // A click in the box off its OK, or on the page around it, leaves
      // the keyboard where it is, on OK once the box is open, as a
      // desktop's box keeps it: the box itself would take it (it can
      // have the focus), or the page's body, and Enter would press
      // nothing.
      function sin_foco(e) {
        if (!ok.contains(e.target)) e.preventDefault();
      }
      document.addEventListener("mousedown", sin_foco, true);
      function cierra() {
        if (cerrado) return;
        cerrado = true;
        document.removeEventListener("mousedown", sin_foco, true);
        d.remove();
        if (d.dataset.abierto) cuadros--;
        estado();
        sigue = setTimeout(continua, ANTES_DEL_ANUNCIO);
        document.addEventListener("keydown", continua, true);
      }
      function continua() {
        clearTimeout(sigue);
        document.removeEventListener("keydown", continua, true);
        listo();
      }
      ok.addEventListener("click", function () {
        d.close();
        cierra();
      });
      botones.appendChild(ok);
      // Inside, the box is a window's part as its window is (ventana):
      // the window itself is out of reach while the box is open.
      var dentro = document.createElement("div");
      dentro.setAttribute("role", "application");
      dentro.appendChild(barra);
      dentro.appendChild(cuerpo);
      dentro.appendChild(botones);
      d.appendChild(dentro);
      d.addEventListener("close", cierra);
      si_lo_quitan(d, cierra);
      // Tab and Shift+Tab stay in the box, as in a desktop's: OK is its
      // only control.
      d.addEventListener("keydown", function (e) {
        if (e.key !== "Tab") return;
        e.preventDefault();
        e.stopPropagation();
        ok.focus();
      });
      // What was told has been heard: the region, out of reach while the
      // box is open, would tell it again as the box closes.
      document.getElementById("anuncios").textContent = "";
      document.getElementById("anuncios_antes").textContent = "";
      // The box opens inside the window that has the focus, so that a
      // screen reader presents the control that gets the focus back as
      // it closes as the window's. The box takes the focus itself as it
      // opens, and a screen reader hears its title and text; OK takes it
      // once the reader has been told that the rest of the page is out
      // of reach: at once, the reader, its focus gone with the rest,
      // passes over the box in silence.
      var a = document.activeElement;
      var ventana = (a && a.closest && a.closest(".ventana")) || document.querySelector(".ventana") || document.body;
      d.tabIndex = -1;
      // The document's selection leaves the entry: as the window comes
      // back in reach, Firefox tells of a caret where the selection is,
      // and a screen reader would take it for the focus, and then say
      // nothing as the entry gets the focus.
      window.getSelection().removeAllRanges();
      ventana.appendChild(d);
      d.showModal();
      d.focus();
      setTimeout(function () {
        if (cerrado) return;
        ok.focus();
        d.dataset.abierto = "1";
        cuadros++;
        estado();
      }, TRAS_EL_ANUNCIO);
    });
  }
});
