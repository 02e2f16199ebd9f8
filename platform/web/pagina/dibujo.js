// The canvas's drawing for the program (LienzoPagina.cpp): rectangles,
// shapes, text and pictures where the program places them. It decides how
// they meet the device's pixels, as the desktop's systems do: a hatch in
// device pixels (finer on a denser screen), outlines one device pixel wide
// with their dots and dashes and rounded corners as whole pixels, a
// picture covering whole device pixels, a face without bold outlines
// widened sideways, and every text measured and drawn at 16 times its size
// so that each engine lays it out with the font's own advances.

var ctx = null;             // the context of the canvas being painted
var tramas = new Map();     // colour → the hatch pattern's canvas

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
// A font as the program gives it: its family, its characters' height in
// pixels (as a CSS size is), bold and italic; written as CSS here alone,
// at veces times its size.
function css_de_letra(familia, alto, negrita, cursiva, veces) {
  return (cursiva ? "italic " : "") + (negrita ? "bold " : "") + alto * veces + 'px "' + familia + '"';
}
// One context measures every text, the font set for each.
var medidor = null;
function medida(css) {
  medidor = medidor || document.createElement("canvas").getContext("2d");
  medidor.font = css;
  return medidor;
}
function mide(familia, alto, negrita, cursiva, t) {
  return medida(css_de_letra(familia, alto, negrita, cursiva, GRANDE)).measureText(t).width / GRANDE;
}

// The embedded faces' own figures, written in by the page's maker: units
// per em, usWinAscent and usWinDescent, from which the program places a
// line of text where the desktop's system puts it (platform/Letras.h).
var METRICAS = @METRICAS@;
// A line of text in a font without them: from its top to the baseline,
// and its height, as the browser puts them.
function celda(familia, alto, negrita, cursiva) {
  var t = medida(css_de_letra(familia, alto, negrita, cursiva, 1)).measureText("Hg");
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
var figuras_hechas = new Map();  // a shape, its colours and its hatch's lining up → its canvas
var MAXIMO_DE_FIGURAS = 32;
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

// A painted label's text drawn on the window's canvas has Firefox work
// out the page's styles there and then (the canvas's direction and
// language come from them), after the handler has changed the page's
// blocks: most of a click's time. A box clipped to and then filled whole
// with a solid colour, on whole device pixels, is drawn instead on a
// canvas of its own, out of the page, and copied in as it ends: the same
// pixels, as nothing under it shows through. Anything but a fill or a
// text in it copies what it has so far and goes on on the window's.
var recortada = false;         // the window's canvas clipped to the zones painted now
var recorte = null;            // the box clipped to: en, null before its first drawing, its own canvas's place, or false
var ventana_pintada = null;    // the window's context while a box is drawn on its own
var aparte_lienzos = new Map(); // "w×h" → the context of a canvas out of the page
function aparte_del_lienzo(l, t, w, h, color) {
  if (!recorte || recorte.en !== null) return recorte && recorte.en;
  var d = densidad(), L = l * d, T = t * d, W = w * d, H = h * d;
  if (l !== recorte.l || t !== recorte.t || w !== recorte.w || h !== recorte.h || !/^#[0-9A-F]{6}$/i.test(color) ||
      L !== Math.round(L) || T !== Math.round(T) || W !== Math.round(W) || H !== Math.round(H) || W <= 0 || H <= 0)
    return false;
  var clave = W + "x" + H, x = aparte_lienzos.get(clave);
  if (!x) {
    var c = document.createElement("canvas");
    c.width = W;
    c.height = H;
    x = c.getContext("2d");
    aparte_lienzos.set(clave, x);
  }
  x.setTransform(d, 0, 0, d, -L, -T);
  x.imageSmoothingEnabled = false;
  ventana_pintada = ctx;
  ctx = x;
  recorte.en = { L: L, T: T };
  return true;
}
function vuelca() {
  var x = ctx, en = recorte.en;
  ctx = ventana_pintada;
  ventana_pintada = null;
  copia(x.canvas, en.L, en.T);
  recorte.en = null;
}
// A context's fill colour, font and alignment, set only when they change:
// Firefox parses the colour and works the font out again at every setting
// (and the font again after the page has changed). A restore brings back
// the saved ones, and a canvas sized afresh its defaults: they are set
// again after either.
function relleno(color) {
  if (ctx.relleno === color) return;
  ctx.fillStyle = color;
  ctx.relleno = color;
}
function letra(css, alineacion) {
  var clave = css + "|" + alineacion;
  if (ctx.letra === clave) return;
  ctx.font = css;
  ctx.textBaseline = "alphabetic";
  ctx.textAlign = alineacion;
  ctx.letra = clave;
}
function olvida_ajustes(x) { x.relleno = x.letra = null; }
function restaura() {
  ctx.restore();
  olvida_ajustes(ctx);
}
// A canvas copied in at the device pixel (L, T), pixel for pixel.
function copia(lienzo, L, T) {
  var antes = ctx.getTransform();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.drawImage(lienzo, L, T);
  ctx.setTransform(antes);
}
// The box's clip on the window's canvas, from here on.
function recorta_ya() {
  if (!recorte || recorte.en !== null) return;
  ctx.save();
  ctx.beginPath();
  ctx.rect(recorte.l, recorte.t, recorte.w, recorte.h);
  ctx.clip();
  recorte.en = false;
}
function recorta_en_la_ventana() {
  if (recorte && recorte.en) vuelca();
  recorta_ya();
}

// The embedded faces, asked for in the page's head (cabeza.js), which the
// browser readies while it compiles the program and the program makes what
// needs no text: the program's first measure of a text waits for them.
// Faces a policy refuses leave the browser's own, and the lesson starts
// with them.
var letras = null;

Object.assign(api, {
  letras: function () {
    if (!letras) letras = (Fuentes || Promise.resolve()).then(function () {}, function () {});
    return letras;
  },
  ancho_texto: function (familia, alto, negrita, cursiva, t) {
    return Math.ceil(mide(familia, alto, negrita, cursiva, t));
  },
  figuras: function (familia) { return METRICAS[familia] || null; },
  celda: celda,

  // zonas: the boxes to paint, four numbers each, in design pixels; all
  // of the window when there are none, or when the canvas was made
  // again or the density changed since it was last painted (true then).
  empieza: function (v, fondo, zonas) {
    var c = elementos.get(v).firstChild, d = densidad(), w = c.width, h = c.height;
    dimensiona(elementos.get(v));
    var toda = !zonas || !zonas.length || d !== pintada || c.width !== w || c.height !== h;
    pintada = d;
    ctx = c.getContext("2d");
    ctx.setTransform(d, 0, 0, d, 0, 0);
    ctx.imageSmoothingEnabled = false;
    recortada = !toda;
    if (recortada) {
      // Clipped to whole device pixels: the pixels at a zone's edge are
      // painted whole, as all of the window would paint them.
      ctx.save();
      ctx.beginPath();
      for (var i = 0; i + 3 < zonas.length; i += 4) {
        var L = Math.floor(zonas[i] * d), T = Math.floor(zonas[i + 1] * d);
        var R = Math.ceil((zonas[i] + zonas[i + 2]) * d), B = Math.ceil((zonas[i + 1] + zonas[i + 3]) * d);
        ctx.rect(L / d, T / d, (R - L) / d, (B - T) / d);
      }
      ctx.clip();
    }
    relleno(fondo);
    ctx.fillRect(0, 0, c.width, c.height);
    return toda;
  },
  rectangulo: function (l, t, w, h, color) {
    if (!aparte_del_lienzo(l, t, w, h, color)) recorta_ya();
    relleno(color);
    ctx.fillRect(l, t, w, h);
  },
  recorta: function (l, t, w, h) { recorte = { l: l, t: t, w: w, h: h, en: null }; },
  suelta: function () {
    if (recorte && recorte.en) vuelca();
    else if (recorte && recorte.en === false) restaura();
    recorte = null;
  },
  // y: the baseline.
  letrero: function (x, y, familia, alto, negrita, cursiva, color, derecha, ensanche, texto) {
    recorta_ya();
    letra(css_de_letra(familia, alto, negrita, cursiva, GRANDE), derecha ? "right" : "left");
    relleno(color);
    var antes = ctx.getTransform();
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
    ctx.setTransform(antes);
  },
  figura: function (l, t, w, h, diametro, pluma, trazo, brocha, rayada) {
    recorta_en_la_ventana();
    // The shape covers its box up to its outline's far sides.
    var d = densidad(), L = Math.round(l * d), T = Math.round(t * d);
    var W = Math.round(d * (w - 1)) + 1, H = Math.round(d * (h - 1)) + 1;
    var redonda = diametro >= 0;
    var clave = clave_de_contorno(W, H, diametro), linea = contorno(W, H, diametro);
    // A rounded, hatched or dotted shape, drawn once on a canvas of its
    // own and copied in each time after: its pixels are either its own,
    // whole, or what is under it, so the copy puts the same ones. A
    // hatch is lined up across the window: the copy serves where it
    // lines up the same.
    var hecha = null, guardar = null;
    if (redonda || rayada || trazo) {
      var fase = rayada ? ((L % 8) + 8) % 8 + "," + ((T % 8) + 8) % 8 : "";
      var clave_figura = [clave, d, pluma, trazo, brocha, rayada ? 1 : 0, fase].join("|");
      hecha = figuras_hechas.get(clave_figura);
      if (!hecha) {
        var c = document.createElement("canvas");
        c.width = W;
        c.height = H;
        guardar = ctx;
        ctx = c.getContext("2d");
        ctx.setTransform(d, 0, 0, d, -L, -T);
        ctx.imageSmoothingEnabled = false;
        if (figuras_hechas.size >= MAXIMO_DE_FIGURAS) figuras_hechas.delete(figuras_hechas.keys().next().value);
        figuras_hechas.set(clave_figura, c);
      } else {
        copia(hecha, L, T);
        return;
      }
    }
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
    if (rayada) {
      ctx.fillStyle = trama(brocha);
      ctx.relleno = null;
    } else {
      relleno(brocha);
    }
    ctx.fill();
    relleno(pluma);
    puntos(L, T, linea, TRAZOS[trazo], clave);
    restaura();
    if (guardar) {
      var hecho = ctx.canvas;
      ctx = guardar;
      copia(hecho, L, T);
    }
  },

  dibujo: function (l, t, w, h, n) {
    var i = imagenes.get(n);
    if (!i) return;
    recorta_en_la_ventana();
    i = i.imagen;
    ctx.save();
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = "high";
    // The picture covers the device pixels its box covers, as on the
    // desktop: at 150 % a box's edge may fall in the middle of a pixel,
    // which Firefox would leave half the ground's.
    var d = densidad(), L = Math.round(l * d), T = Math.round(t * d);
    ctx.drawImage(i, L / d, T / d, (Math.round((l + w) * d) - L) / d, (Math.round((t + h) * d) - T) / d);
    restaura();
  },
  termina: function () {
    api.suelta();
    if (recortada) restaura();
    recortada = false;
    ctx = null;
  }
});
