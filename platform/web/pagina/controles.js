// The windows and their controls as page elements: buttons, the entry,
// the painted parts a screen reader reads, their names, descriptions and
// reading order, the focus. It decides the Tab ring (Tab and Shift+Tab go
// round a window's controls, and on out of it when the page is embedded in
// a frame, where it takes no focus until the user enters it), a button's
// caption laid out at 16 times its font, a focused control disabled losing
// the focus at once, the number a link to the page carries put in the
// entry, and which of the page's own lines a screen reader and Tab pass.

// Embedded in another page (a school's platform shows it in a frame),
// the page leaves the keyboard to the page around it: it takes no focus
// until the user enters it, and Tab goes on out of it.
var en_marco = (function () {
  try { return window.self !== window.top; } catch (e) { return true; }
})();
var foco_pendiente = null;  // the control the program gave the focus before the user entered

// A button's caption is laid out the same way: at GRANDE times the
// button's font, scaled down about the button's centre. The button is
// named by its caption, and the block only draws it: Firefox would give a
// block so placed a part of its own inside the button, which a reader
// reading the page through would read after the button's name.
function rotula(b, t) {
  var r = document.createElement("span");
  r.className = "rotulo";
  r.setAttribute("aria-hidden", "true");
  b.setAttribute("aria-label", t);
  r.style.fontSize = GRANDE * 100 + "%";
  r.style.transform = "scale(" + 1 / GRANDE + ") translate(-50%, -50%)";
  r.textContent = t;
  b.replaceChildren(r);
}

// A link to the page may carry the number to convert: conversor.html#13
// opens with 13 in the entry. Only a number the lesson converts is taken
// (one to five digits, 0 to 65535); any other fragment is ignored.
var enlace = (function () {
  var m = /^#([0-9]{1,5})$/.exec(location.hash);
  return m && Number(m[1]) <= 65535 ? m[1] : null;
})();

// A painted label's text, in a block of its own inside the label's: hidden
// from a screen reader once the label's name says it.
function texto_de_etiqueta(el) {
  return el.firstChild || el.appendChild(document.createElement("span"));
}

Object.assign(api, {
  // The page's own parts outside the windows, once it has loaded.
  prepara: function () {
    document.getElementById("llenar").addEventListener("click", llenar);
    // The faces' credit and the teacher's fill are for whoever looks at
    // the page. A screen reader reading the page through as it loads
    // (Orca does, from the window on, when the program has not yet filled
    // it) would read the link alone, "www.winehq.org", and the button to a
    // student who came for the lesson, and Orca gives the button the
    // focus as it reads it. On its own the page keeps both out of the
    // reader's way and of the keys' (Tab goes round the window's
    // controls); embedded, where Tab goes on out of the window through the
    // page's, they are stops of Tab as the others are. A click on the fill
    // leaves the focus where it was.
    if (!en_marco)
      [document.querySelector(".creditos a"), document.getElementById("llenar")].forEach(function (el) {
        if (!el) return;
        el.tabIndex = -1;
        el.setAttribute("aria-hidden", "true");
      });
    document.getElementById("llenar").addEventListener("mousedown", function (e) {
      if (!en_marco) e.preventDefault();
    });
    if (en_marco)
      document.getElementById("teclas").textContent =
        "Tab y Mayúsculas+Tab recorren los controles de la ventana y, tras el último o antes del primero, siguen por la página de alrededor.";
  },
  // The program could not start: the browser has no WebAssembly, or the
  // page's policy forbids it.
  no_arranca: function () { document.getElementById("sin_programa").hidden = false; },

  // The first window takes the block the page holds for it from the
  // start (pagina.html), so that a screen reader told of the load finds it
  // there however late the program starts; each other window, a new one.
  ventana: function () {
    var v = document.getElementById("primera_ventana");
    if (v) {
      v.removeAttribute("id");
      v.textContent = "";
    } else {
      v = document.createElement("div");
    }
    v.className = "ventana";
    // One region with the window's title, as a desktop window is one
    // object: a screen reader finds it among the page's, presents each
    // control that gets the focus in it as a desktop window's, and
    // reads its painted parts as they are (pintado) in browse mode. It
    // has no description: a reader that finds the window first as the
    // page loads says it with it, and the keys' line is as long as all
    // the rest a student hears then.
    v.setAttribute("role", "application");
    v.setAttribute("aria-label", document.title);
    // The canvas is the picture the parts are read from, not read itself.
    var c = document.createElement("canvas");
    c.setAttribute("aria-hidden", "true");
    v.appendChild(c);
    // Tab and Shift+Tab go round the window's controls, as in a desktop
    // window: from the last in the tab order to the first, and back.
    v.addEventListener("keydown", function (e) {
      if (en_marco || e.key !== "Tab" || e.altKey || e.ctrlKey || e.metaKey) return;
      var orden = Array.prototype.filter.call(v.querySelectorAll("button, input"), function (c) {
        return c.tabIndex > 0 && !c.disabled && c.style.display !== "none";
      }).sort(function (a, b) { return a.tabIndex - b.tabIndex; });
      var i = orden.indexOf(document.activeElement);
      if (i < 0 || i !== (e.shiftKey ? 0 : orden.length - 1)) return;
      e.preventDefault();
      var destino = orden[e.shiftKey ? orden.length - 1 : 0];
      destino.focus();
      if (destino.tagName === "INPUT") destino.select();
    });
    if (v.parentNode !== document.getElementById("lugar")) document.getElementById("lugar").appendChild(v);
    ventanas.add(v);
    return registra(v);
  },
  quita: function (n) {
    var el = elementos.get(n);
    if (el) el.remove();
    elementos.delete(n);
    ventanas.delete(el);
  },
  titulo: function (t) {
    document.title = t;
    ventanas.forEach(function (v) { v.setAttribute("aria-label", t); });
  },
  fuente: function (n, familia, alto, negrita, cursiva) {
    elementos.get(n).style.font = css_de_letra(familia, alto, negrita, cursiva, 1);
  },
  // A label's block keeps its text where the canvas has it: the same
  // font, and the right edge when the label keeps to it.
  alinea: function (n, derecha) { elementos.get(n).style.textAlign = derecha ? "right" : "left"; },
  boton: function (v, texto) {
    var b = document.createElement("button");
    b.type = "button";
    rotula(b, texto);
    b.tabIndex = -1;
    b.style.font = "inherit";
    var n = registra(b);
    b.addEventListener("click", function () { if (!b.disabled) clic(n); });
    elementos.get(v).appendChild(b);
    return n;
  },
  entrada: function (v, maximo) {
    var e = document.createElement("input");
    e.type = "text";
    e.maxLength = maximo;
    e.tabIndex = -1;
    e.spellcheck = false;
    e.autocomplete = "off";
    e.inputMode = "numeric";  // a touch screen's keyboard of digits
    if (enlace !== null) {
      e.value = enlace;
      enlace = null;
    }
    e.addEventListener("input", function () { e.puesto = undefined; });
    e.style.font = "inherit";
    var n = registra(e);
    elementos.get(v).appendChild(e);
    return n;
  },
  // A painted control's block: what a screen reader reads of it.
  pintado: function (v, clase) {
    var p = document.createElement("div");
    p.className = "pintado " + clase;
    if (clase === "imagen" || clase === "figura") {
      p.setAttribute("role", "img");
      p.setAttribute("aria-hidden", "true");  // until it has a name
    }
    var n = registra(p);
    p.id = "cv" + n;
    elementos.get(v).appendChild(p);
    return n;
  },
  caja: function (n, l, t, w, h, visible) {
    var s = elementos.get(n).style;
    s.left = l + "px";
    s.top = t + "px";
    s.width = w + "px";
    s.height = h + "px";
    s.display = visible ? "" : "none";
  },
  texto: function (n) {
    var el = elementos.get(n);
    if (el.tagName !== "INPUT") return el.textContent;
    return el.puesto !== undefined ? el.puesto : el.value;
  },
  pon_texto: function (n, t) {
    var el = elementos.get(n);
    if (el.tagName === "INPUT") {
      // (The program cuts a text at the bound before it comes here.)
      // The field shows a text set with line breaks without them, but
      // keeps it as it was set until the user edits it, as the desktop's do.
      el.value = t;
      el.puesto = el.value === t ? undefined : t;
    } else if (el.classList.contains("etiqueta")) {
      texto_de_etiqueta(el).textContent = t;
    } else if (el.tagName === "BUTTON") {
      rotula(el, t);
    } else {
      el.textContent = t;
    }
  },
  habilitado: function (n) { return elementos.get(n).disabled ? 0 : 1; },
  // A focused control disabled loses the focus at once, as on the
  // desktop: the browser would take it away only at its next rendering,
  // or not at all if it is enabled again before.
  habilita: function (n, si) {
    var el = elementos.get(n);
    if (!si && document.activeElement === el) el.blur();
    el.disabled = !si;
  },
  // In a frame the page takes no focus until the user enters it. Before
  // the page has loaded and a screen reader has been told so (carga),
  // the control takes the focus once it has: a reader that reads a page
  // through as it loads starts at the focus it finds then, and would read
  // the whole window from its first control; told of the load first, it
  // finds the window, which it does not read through, and then hears the
  // focus.
  enfoca: function (n) {
    var el = elementos.get(n);
    if (en_marco && !document.hasFocus()) {
      foco_pendiente = el;
      return;
    }
    foco_pendiente = null;
    if (cargada) return el.focus();
    al_cargar = function () { el.focus(); };
  },
  // Whether the page counts as loaded: a control takes the focus at once.
  cargada: function () { return cargada; },
  enfocado: function () {
    var a = document.activeElement;
    return a && a.dataset && a.dataset.cv && elementos.get(Number(a.dataset.cv)) === a ? Number(a.dataset.cv) : 0;
  },
  orden: function (n, lugar) { elementos.get(n).tabIndex = lugar; },
  // A painted label named is read by its name, which carries its text:
  // as a picture of it, whose text is not read besides.
  nombre: function (n, t) {
    var el = elementos.get(n);
    if (el.classList.contains("etiqueta")) {
      el.setAttribute("role", "img");
      texto_de_etiqueta(el).setAttribute("aria-hidden", "true");
    }
    el.setAttribute("aria-label", t);
    if (!el.sin_leer) el.removeAttribute("aria-hidden");
    else if (el.nombra) el.nombra.setAttribute("aria-label", t);
  },
  descripcion: function (n, t) { elementos.get(n).setAttribute("aria-description", t); },
  // The window's parts in the order a reader reads them as a document
  // (browse mode), after the canvas; the painted parts the program leaves
  // out of it are hidden from the reader, named or not. What a sighted
  // user sees does not change: each part keeps its place.
  lectura: function (v, lista) {
    var ventana = elementos.get(v), leidos = new Set();
    lista.forEach(function (n) {
      var el = elementos.get(n);
      leidos.add(el);
      ventana.appendChild(el);
    });
    Array.prototype.forEach.call(ventana.querySelectorAll(".pintado"), function (el) {
      if (leidos.has(el)) return;
      el.sin_leer = true;
      el.setAttribute("aria-hidden", "true");
      // A label left out names its control still: by its name, given to
      // the control itself (Firefox names a control labelled by a hidden
      // element from that element's text, not its name).
      if (el.nombra) {
        el.nombra.removeAttribute("aria-labelledby");
        if (el.hasAttribute("aria-label")) el.nombra.setAttribute("aria-label", el.getAttribute("aria-label"));
      }
    });
  },
  nombrado_por: function (control, etiqueta) {
    elementos.get(etiqueta).nombra = elementos.get(control);
    elementos.get(control).setAttribute("aria-labelledby", "cv" + etiqueta);
  },
  pagina: function () { return decodeURIComponent(location.pathname); }
});

// The user enters the embedded page other than onto a control (a click
// on the window's face): the focus goes where the program put it.
window.addEventListener("focus", function () {
  var p = foco_pendiente;
  foco_pendiente = null;
  if (p) setTimeout(function () {
    if (document.activeElement === document.body && p.isConnected && !p.disabled) p.focus();
  }, 0);
});
