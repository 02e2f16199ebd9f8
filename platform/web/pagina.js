// The page's side of the program: the windows, their controls, the canvas
// they are painted on, the boxes and the live region, each step as the
// program's platform layer asks for it (platform/web/Puente.cpp). Nothing
// here decides what the user sees: texts, pictures and places come from the
// program.
"use strict";

var CV = (function () {
  var elementos = new Map();  // number → element
  var siguiente = 1;
  var ctx = null;             // the context of the canvas being painted
  var tramas = new Map();     // colour → the hatch pattern's canvas
  var imagenes = new Map();     // number → a decoded picture in use
  // The pictures decoded, by the bytes they were decoded from: the program
  // reads its pictures again at each click, and they are mostly the same.
  var decodificadas = new Map();
  var bytes_en_texto = new TextDecoder("windows-1252");  // one character a byte
  function clave_de(bytes) { return bytes_en_texto.decode(bytes); }

  // The CRC-32 a PNG chunk ends with, of its type and data.
  var CRC = (function () {
    var t = [];
    for (var byte = 0; byte < 256; byte++) {
      var r = byte;
      for (var bit = 0; bit < 8; bit++) r = r & 1 ? 0xEDB88320 ^ (r >>> 1) : r >>> 1;
      t.push(r >>> 0);
    }
    return t;
  })();
  function crc(b) {
    var c = 0xFFFFFFFF;
    for (var i = 0; i < b.length; i++) c = CRC[(c ^ b[i]) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }

  // Whether each PNG image of an icon's bytes has its chunks whole and
  // inflates to its end: a PNG that does not is refused here, as on the
  // desktop, since Firefox shows what it could decode of it and WebKitGTK's
  // page crashes on it.
  function png_sano(bytes) {
    if (typeof DecompressionStream !== "function" || bytes.length < 6) return Promise.resolve(true);
    var v = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength), pruebas = [];
    var n = v.getUint16(4, true);
    for (var k = 0; k < n && 6 + 16 * k + 16 <= bytes.length; k++) {
      var largo = v.getUint32(6 + 16 * k + 8, true), desde = v.getUint32(6 + 16 * k + 12, true);
      if (desde + 8 > bytes.length || v.getUint32(desde) !== 0x89504E47) continue;
      var datos = [], p = desde + 8, fin = Math.min(bytes.length, desde + largo);
      while (p + 8 <= fin) {
        var l = v.getUint32(p), tipo = v.getUint32(p + 4);
        if (p + 12 + l > fin || crc(bytes.subarray(p + 4, p + 8 + l)) !== v.getUint32(p + 8 + l))
          return Promise.resolve(false);
        if (tipo === 0x49444154) datos.push(bytes.subarray(p + 8, p + 8 + l));
        p += 12 + l;
      }
      // Inflated from a Response of the bytes, which stay in the page (a
      // Blob's go through the browser's own process and back).
      var todos = new Uint8Array(datos.reduce(function (s, d) { return s + d.length; }, 0)), en = 0;
      datos.forEach(function (d) { todos.set(d, en); en += d.length; });
      pruebas.push(new Response(new Response(todos).body.pipeThrough(new DecompressionStream("deflate")))
                   .arrayBuffer().then(function () { return true; }, function () { return false; }));
    }
    return Promise.all(pruebas).then(function (r) { return r.every(Boolean); });
  }
  // The image of an icon's bytes, or null when it cannot be shown.
  var preparando = new Map();  // bytes → the image being decoded ahead of its load
  function decodifica(bytes, clave) {
    return png_sano(bytes).then(function (sano) {
      if (!sano) return null;
      return createImageBitmap(new Blob([bytes], { type: "image/x-icon" })).then(function (i) {
        if (!i.width || !i.height) return null;
        var d = { imagen: i, usos: 0, clave: clave };
        decodificadas.set(clave, d);
        return d;
      }, function () { return null; });
    });
  }
  function guarda(d) {
    if (d.guardada) return;
    d.guardada = true;
    d.usos++;
  }
  // In the idle moments after the first paint, one icon file's images in each.
  var en_reposo = typeof requestIdleCallback === "function" ?
    function (f) { requestIdleCallback(f, { timeout: 1000 }); } : function (f) { setTimeout(f, 50); };
  var preparadas = false;
  function prepara(k) {
    en_reposo(function () {
      if (typeof Module === "undefined" || !Module._cv_prepara_imagenes || (typeof ABORT !== "undefined" && ABORT))
        return;
      if (Module._cv_prepara_imagenes(k)) prepara(k + 1);
    });
  }
  function usa(d) {
    d.usos++;
    var n = siguiente++;
    imagenes.set(n, d);
    return n;
  }
  var eventos = [];           // clicks not yet taken by the program
  var esperando = null;       // the program's wait for the next click
  var cuadros = 0;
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

  // Embedded in another page (a school's platform shows it in a frame),
  // the page leaves the keyboard to the page around it: it takes no focus
  // until the user enters it, and Tab goes on out of it.
  var en_marco = (function () {
    try { return window.self !== window.top; } catch (e) { return true; }
  })();
  var foco_pendiente = null;  // the control the program gave the focus before the user entered

  function registra(el) {
    var n = siguiente++;
    el.dataset.cv = String(n);
    elementos.set(n, el);
    return n;
  }

  function estado() {
    // "espera": every click taken and told, the program waiting for the next.
    document.body.dataset.estado = cuadros ? "cuadro" :
      esperando && !eventos.length && !anuncio && !describiendo ? "espera" : "ocupado";
  }

  // The page counts the clicks it passes on, so that whoever drives it from
  // outside knows when one has arrived.
  function clic(n) {
    document.body.dataset.clics = String(Number(document.body.dataset.clics || 0) + 1);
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

  // The hatch of a diagonal cross, a pixel wide every 8 pixels: device
  // pixels, as the desktop systems draw a hatch brush, so that a denser
  // screen shows a finer hatch, not a coarser one.
  function trama(color) {
    if (!tramas.has(color)) {
      var c = document.createElement("canvas");
      c.width = c.height = 8;
      var x = c.getContext("2d");
      x.fillStyle = color;
      for (var i = 0; i < 8; i++) {
        x.fillRect(i, i, 1, 1);
        x.fillRect(7 - i, i, 1, 1);
      }
      tramas.set(color, c);
    }
    // A pattern made once for the canvas and the colour, set to the
    // density at every shape.
    var d = densidad(), t = tramas.get(color);
    if (t.lienzo !== ctx.canvas) {
      t.patron = ctx.createPattern(t, "repeat");
      t.lienzo = ctx.canvas;
    }
    t.patron.setTransform(new DOMMatrix([1 / d, 0, 0, 1 / d, 0, 0]));
    return t.patron;
  }

  // Text is measured and drawn from the font at GRANDE times its size,
  // scaled down: WebKitGTK fits each glyph's advance to whole pixels at the
  // size it is asked for (FreeType's hinted advances: an "e" of Tahoma at
  // 11 pixels takes 7, not 5.78, and a line is some 10 % wider), whatever
  // the font holds, while Chromium and Firefox keep the font's own
  // advances. At 16 times the size a pixel more or less is a sixteenth.
  var GRANDE = 16;
  function en_grande(css) {
    return css.replace(/([0-9.]+)px/, function (m, n) { return parseFloat(n) * GRANDE + "px"; });
  }
  // One context measures every text, the font set for each.
  var medidor = null;
  function medida(css) {
    medidor = medidor || document.createElement("canvas").getContext("2d");
    medidor.font = css;
    return medidor;
  }
  function mide(css, t) { return medida(en_grande(css)).measureText(t).width / GRANDE; }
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

  // The embedded faces' own figures, written in by the page's maker: units
  // per em, usWinAscent and usWinDescent, from which the program places a
  // line of text where the desktop's system puts it (platform/Letras.h).
  var METRICAS = @METRICAS@;
  // A line of text in a font without them: from its top to the baseline,
  // and its height, as the browser puts them.
  function celda(css) {
    var t = medida(css).measureText("Hg");
    return { base: Math.round(t.fontBoundingBoxAscent),
             alto: Math.round(t.fontBoundingBoxAscent) + Math.round(t.fontBoundingBoxDescent) };
  }

  // The pen's pattern of pixels on and off: dots, or dash and dot.
  var TRAZOS = [null, [1, 2], [4, 2, 1, 2]];

  // An outline is one device pixel wide, as the desktop's thin pen draws
  // it: on a denser screen, a finer line, its dots and dashes in device
  // pixels too. Its pixels go round the box from the top left corner, in
  // device pixels from the box's own: the right side d × (w − 1) pixels
  // from the left one, and the bottom as far from the top.
  function contorno_recto(w, h) {
    var r = [], x, y;
    for (x = 0; x < w; x++) r.push([x, 0]);
    for (y = 1; y < h; y++) r.push([w - 1, y]);
    for (x = w - 2; x >= 0 && h > 1; x--) r.push([x, h - 1]);
    for (y = h - 2; y > 0 && w > 1; y--) r.push([0, y]);
    return r;
  }

  // The outline of a rounded rectangle as whole pixels, going round from
  // its left side's top: each corner a quarter circle the program's
  // diameter across (in device pixels; below 0, square corners), through
  // the pixels' centres. The canvas would smooth a curve into grey; the
  // desktop draws it sharp.
  var contornos = new Map();  // "w×h" and its corners → its outline, made once
  function clave_de_contorno(w, h, diametro) { return w + "x" + h + (diametro >= 0 ? "r" + diametro : ""); }
  function contorno(w, h, diametro) {
    var clave = clave_de_contorno(w, h, diametro);
    if (!contornos.has(clave)) contornos.set(clave, diametro >= 0 ? haz_contorno_redondeado(w, h, diametro) : contorno_recto(w, h));
    return contornos.get(clave);
  }
  // A rounded outline's rows, each from its leftmost pixel to its rightmost.
  var interiores = new Map();
  function dentro(clave, linea) {
    if (!interiores.has(clave)) {
      var filas = new Map();
      linea.forEach(function (p) {
        var f = filas.get(p[1]);
        if (!f) filas.set(p[1], [p[0], p[0]]);
        else filas.set(p[1], [Math.min(f[0], p[0]), Math.max(f[1], p[0])]);
      });
      interiores.set(clave, filas);
    }
    return interiores.get(clave);
  }
  function haz_contorno_redondeado(w, h, diametro) {
    var r = diametro / 2;
    var puntos = [], vistos = new Set();
    function pon(x, y) {
      x = Math.round(x);
      y = Math.round(y);
      var k = x + "," + y;
      if (!vistos.has(k)) {
        vistos.add(k);
        puntos.push([x, y]);
      }
    }
    function arco(cx, cy, desde) {
      var pasos = Math.max(4, Math.ceil(r * 8));
      for (var i = 0; i <= pasos; i++) {
        var a = (desde + i / pasos) * Math.PI / 2;
        pon(cx + r * Math.cos(a), cy + r * Math.sin(a));
      }
    }
    var izq = r, der = w - 1 - r, arr = r, aba = h - 1 - r, x, y;
    arco(izq, arr, 2);
    for (x = Math.ceil(izq); x <= der; x++) pon(x, 0);
    arco(der, arr, 3);
    for (y = Math.ceil(arr); y <= aba; y++) pon(w - 1, y);
    arco(der, aba, 0);
    for (x = Math.floor(der); x >= izq; x--) pon(x, h - 1);
    arco(izq, aba, 1);
    for (y = Math.floor(aba); y >= arr; y--) pon(0, y);
    return puntos;
  }

  // The pixels of an outline in order, with the pen's pattern, from the
  // device pixel (l, t): the pixels it turns on, each row's neighbours and
  // then each column's joined into one rectangle, worked out once for an
  // outline and its pattern, and filled as one path. Every rectangle covers
  // whole device pixels, so the canvas turns on the same pixels as one at a
  // time.
  var tramos_hechos = new Map();  // an outline and its pattern → its rectangles
  function tramos(lista, patron) {
    var r = [], encendidos = [], paso = 0, largo = patron ? patron[0] : 0, encendido = true, i;
    patron = patron && patron.slice();
    for (i = 0; i < lista.length; i++) {
      if (!patron || encendido) encendidos.push(lista[i]);
      if (patron && ++paso >= largo) {
        paso = 0;
        patron.push(patron.shift());
        largo = patron[0];
        encendido = !encendido;
      }
    }
    var filas = new Map(), sueltos = new Map();
    encendidos.forEach(function (p) {
      if (!filas.has(p[1])) filas.set(p[1], new Set());
      filas.get(p[1]).add(p[0]);
    });
    filas.forEach(function (xs, y) {
      var orden = Array.from(xs).sort(function (a, b) { return a - b; });
      for (var j = 0; j < orden.length;) {
        var k = j;
        while (k + 1 < orden.length && orden[k + 1] === orden[k] + 1) k++;
        if (k > j) r.push([orden[j], y, orden[k] - orden[j] + 1, 1]);
        else {
          if (!sueltos.has(orden[j])) sueltos.set(orden[j], []);
          sueltos.get(orden[j]).push(y);
        }
        j = k + 1;
      }
    });
    sueltos.forEach(function (ys, x) {
      ys.sort(function (a, b) { return a - b; });
      for (var j = 0; j < ys.length;) {
        var k = j;
        while (k + 1 < ys.length && ys[k + 1] === ys[k] + 1) k++;
        r.push([x, ys[j], 1, ys[k] - ys[j] + 1]);
        j = k + 1;
      }
    });
    return r;
  }
  function puntos(l, t, lista, patron, clave) {
    clave += "/" + patron;
    if (!tramos_hechos.has(clave)) tramos_hechos.set(clave, tramos(lista, patron));
    var d = densidad();
    ctx.beginPath();
    tramos_hechos.get(clave).forEach(function (q) {
      ctx.rect((l + q[0]) / d, (t + q[1]) / d, q[2] / d, q[3] / d);
    });
    ctx.fill();
  }

  // The canvas holds a pixel for each of the screen's (or the printer's).
  function dimensiona(v) {
    var c = v.firstChild, d = densidad();
    var w = Math.round(v.ancho * d), h = Math.round(v.alto * d);
    if (c.width !== w) c.width = w;
    if (c.height !== h) c.height = h;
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

  // A link to the page may carry the number to convert: conversor.html#13
  // opens with 13 in the entry. Only a number the lesson converts is taken
  // (one to five digits, 0 to 65535); any other fragment is ignored.
  var enlace = (function () {
    var m = /^#([0-9]{1,5})$/.exec(location.hash);
    return m && Number(m[1]) <= 65535 ? m[1] : null;
  })();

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

  // A painted label's text, in a block of its own inside the label's: hidden
  // from a screen reader once the label's name says it.
  function texto_de_etiqueta(el) {
    return el.firstChild || el.appendChild(document.createElement("span"));
  }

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

  var api = {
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
    fuente: function (n, css) { elementos.get(n).style.font = css; },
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
    },
    ancho_texto: function (css, t) { return Math.ceil(mide(css, t)); },
    figuras: function (familia) { return METRICAS[familia] || null; },
    celda: celda,
    densidad: densidad,
    pagina: function () { return decodeURIComponent(location.pathname); },

    empieza: function (v, fondo) {
      var c = elementos.get(v).firstChild, d = densidad();
      dimensiona(elementos.get(v));
      pintada = d;
      ctx = c.getContext("2d");
      ctx.setTransform(d, 0, 0, d, 0, 0);
      ctx.imageSmoothingEnabled = false;
      ctx.fillStyle = fondo;
      ctx.fillRect(0, 0, c.width, c.height);
    },
    rectangulo: function (l, t, w, h, color) {
      ctx.fillStyle = color;
      ctx.fillRect(l, t, w, h);
    },
    recorta: function (l, t, w, h) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(l, t, w, h);
      ctx.clip();
    },
    suelta: function () { ctx.restore(); },
    // y: the baseline.
    letrero: function (x, y, css, color, derecha, ensanche, texto) {
      ctx.save();
      ctx.font = en_grande(css);
      ctx.fillStyle = color;
      ctx.textBaseline = "alphabetic";
      ctx.textAlign = derecha ? "right" : "left";
      ctx.translate(x, y);
      ctx.scale(1 / GRANDE, 1 / GRANDE);
      ctx.fillText(texto, 0, 0);
      // A face without bold outlines of its own (the embedded bold Tahoma,
      // Wine's) has its strokes widened sideways, half each way.
      if (ensanche > 0) {
        var d = ensanche * GRANDE / 2;
        ctx.fillText(texto, -d, 0);
        ctx.fillText(texto, d, 0);
      }
      ctx.restore();
    },
    figura: function (l, t, w, h, diametro, pluma, trazo, brocha, rayada) {
      // The shape covers its box up to its outline's far sides.
      var d = densidad(), L = Math.round(l * d), T = Math.round(t * d);
      var W = Math.round(d * (w - 1)) + 1, H = Math.round(d * (h - 1)) + 1;
      var redonda = diametro >= 0;
      var clave = clave_de_contorno(W, H, diametro), linea = contorno(W, H, diametro);
      ctx.save();
      ctx.beginPath();
      if (redonda) {
        // Inside, row by row, from the outline's leftmost pixel to its rightmost.
        dentro(clave, linea).forEach(function (f, y) {
          ctx.rect((L + f[0]) / d, (T + y) / d, (f[1] - f[0] + 1) / d, 1 / d);
        });
      } else {
        ctx.rect(L / d, T / d, W / d, H / d);
      }
      ctx.fillStyle = rayada ? trama(brocha) : brocha;
      ctx.fill();
      ctx.fillStyle = pluma;
      puntos(L, T, linea, TRAZOS[trazo], clave);
      ctx.restore();
    },

    dibujo: function (l, t, w, h, n) {
      var i = imagenes.get(n);
      if (!i) return;
      i = i.imagen;
      ctx.save();
      ctx.imageSmoothingEnabled = true;
      ctx.imageSmoothingQuality = "high";
      // The picture covers the device pixels its box covers, as on the
      // desktop: at 150 % a box's edge may fall in the middle of a pixel,
      // which Firefox would leave half the ground's.
      var d = densidad(), L = Math.round(l * d), T = Math.round(t * d);
      ctx.drawImage(i, L / d, T / d, (Math.round((l + w) * d) - L) / d, (Math.round((t + h) * d) - T) / d);
      ctx.restore();
    },
    termina: function () { ctx = null; },

    // The program reads a picture's file afresh for every load; bytes the
    // browser has made an image of, while a box still shows it, make the
    // same image, which is not decoded again (at start the twenty boxes load
    // the same blank picture): a number for it, or 0 when those bytes are new.
    ya_decodificada: function (bytes) {
      var hecha = decodificadas.get(clave_de(bytes));
      return hecha ? usa(hecha) : 0;
    },
    // A picture as the browser decodes it: a number for it, 0 when it cannot.
    // An image whose data breaks off part way is refused, as on the desktop
    // (an <img> would show what it decoded of it).
    decodifica: function (bytes) {
      var clave = clave_de(bytes);
      var hecha = decodificadas.get(clave) ? Promise.resolve(decodificadas.get(clave)) :
        preparando.get(clave) || decodifica(bytes, clave);
      return hecha.then(function (d) { return d ? usa(d) : 0; });
    },
    suelta_imagen: function (n) {
      var d = imagenes.get(n);
      imagenes.delete(n);
      if (d && --d.usos === 0) {
        if (decodificadas.get(d.clave) === d) decodificadas.delete(d.clave);
        d.imagen.close();
      }
    },
    // The program's pictures decoded ahead (cv_prepara_imagenes): each image
    // kept, as if always shown, for every load of the same bytes.
    prepara_imagen: function (bytes) {
      var clave = clave_de(bytes), d = decodificadas.get(clave);
      if (d) {
        guarda(d);
      } else if (!preparando.has(clave)) {
        preparando.set(clave, decodifica(bytes, clave).then(function (d) {
          preparando.delete(clave);
          if (d) guarda(d);
          return d;
        }));
      }
    },

    // Where the page stands, for whoever drives it from outside and waited
    // in vain for it to come to rest.
    situacion: function () {
      var a = document.activeElement;
      return {
        estado: document.body.dataset.estado, esperando: !!esperando, eventos: eventos.slice(), cuadros: cuadros,
        cuadros_en_la_pagina: document.querySelectorAll("dialog").length, anuncio: !!anuncio,
        por_decir: por_decir.length, tras_el_anuncio: tras_el_anuncio.length, describiendo: !!describiendo,
        aparte: aparte, clics: document.body.dataset.clics || "0",
        foco: a ? a.tagName + (a.textContent ? " " + a.textContent.slice(0, 30) : "") : null
      };
    },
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
      // The window is drawn as the program first waits for the user.
      document.body.dataset.pintada = "1";
      if (!preparadas) {
        preparadas = true;
        prepara(0);
      }
      if (cargada) document.body.dataset.listo = "1";
      else listo_al_cargar = true;
      if (eventos.length) {
        var n = eventos.shift();
        estado();
        return Promise.resolve(n);
      }
      return new Promise(function (r) {
        esperando = function (n) { esperando = null; r(n); };
        estado();
      });
    },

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
  };
  // The carrier takes its description once it has lost the focus and a
  // screen reader has been told so: set as it gets the focus back, the
  // description would be heard with the control and again as a change.
  // Back before that, it takes it then.
  var cargada = false, al_cargar = null, listo_al_cargar = false;
  function carga() {
    cargada = true;
    if (al_cargar) al_cargar();
    al_cargar = null;
    if (listo_al_cargar) document.body.dataset.listo = "1";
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
  // The user enters the embedded page other than onto a control (a click
  // on the window's face): the focus goes where the program put it.
  window.addEventListener("focus", function () {
    var p = foco_pendiente;
    foco_pendiente = null;
    if (p) setTimeout(function () {
      if (document.activeElement === document.body && p.isConnected && !p.disabled) p.focus();
    }, 0);
  });
  return api;
})();

// The program starts once the embedded faces are ready to measure and draw;
// the browser readies them while it compiles the program. Faces a policy
// refuses leave the browser's own, and the lesson starts with them.
var Fuentes = Promise.all([document.fonts.load('11px "Tahoma"'), document.fonts.load('bold 16px "Tahoma"')]);
// The program's code, compressed (platform/web/hace_pagina.py), is
// inflated and compiled as soon as its bytes are in (the script after this
// one), while the browser parses the runtime's script, loads the faces and
// lays the page out; the runtime takes the compiled module. A browser
// without WebAssembly, or a policy that refuses to compile it, leaves the
// program unstarted, and the page says so.
var Programa = null;
function compila_programa(base64) {
  if (typeof WebAssembly !== "object" || typeof DecompressionStream !== "function") return;
  var s = atob(base64), b = new Uint8Array(s.length);
  for (var i = 0; i < s.length; i++) b[i] = s.charCodeAt(i);
  // From a Response of the bytes, which stay in the page (a Blob's go
  // through the browser's own process, and come back only after the load),
  // compiled as it is inflated where the browser compiles a stream (and
  // whole where it refuses that stream).
  function inflado() { return new Response(b).body.pipeThrough(new DecompressionStream("deflate")); }
  function entero() {
    return new Response(inflado()).arrayBuffer().then(function (c) { return WebAssembly.compile(c); });
  }
  Programa = typeof WebAssembly.compileStreaming !== "function" ? entero() :
    WebAssembly.compileStreaming(new Response(inflado(), { headers: { "Content-Type": "application/wasm" } }))
      .catch(entero);
  Programa.catch(function () {});
}
var Module = {
  instantiateWasm: function (importaciones, recibe) {
    (Programa || Promise.reject(new Error("sin WebAssembly"))).then(function (m) {
      return WebAssembly.instantiate(m, importaciones);
    }).then(function (instancia) { recibe(instancia); }, function (e) { Module.onAbort(e); });
    return {};
  },
  onRuntimeInitialized: function () {
    Module.empezado = true;
    function empieza() { Module.callMain([]); }
    Fuentes.then(empieza, empieza);
  },
  // Before it starts, the program stops only when it cannot run here.
  onAbort: function () { if (!Module.empezado) CV.no_arranca(); }
};
CV.prepara();
