// The pictures as the browser decodes them: each image decoded once for
// the bytes it came from, kept while the program shows it, and the
// program's pictures decoded ahead in idle moments after the first paint.
// It decides that a PNG image whose chunks are broken or whose data does
// not inflate to its end shows nothing (as on the desktop), not what an
// engine could decode of it.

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
    var todos = new Uint8Array(datos.reduce(function (s, d) { return s + d.length; }, 0)), en = 0;
    datos.forEach(function (d) { todos.set(d, en); en += d.length; });
    pruebas.push(inflado_entero(todos));
  }
  return Promise.all(pruebas).then(function (r) { return r.every(Boolean); });
}
// Whether the bytes inflate to their end, with nothing after: inflated in
// the page's microtasks alone (cabeza.js), where a Response of the bytes
// reads them in tasks of its own, and a Blob's go through the browser's
// own process and back.
function inflado_entero(bytes) {
  return inflando(bytes, function () {}).then(function () { return true; }, function () { return false; });
}
// The image of an icon's bytes, or null when it cannot be shown.
var preparando = new Map();  // bytes → the image being decoded ahead of its load
// The checks of the images decoded ahead that the program has not waited
// for yet (comprobadas).
var comprobando = [];
function decodifica(bytes, clave, comprobacion) {
  return (comprobacion || png_sano(bytes)).then(function (sano) {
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

Object.assign(api, {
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
      var comprobacion = png_sano(bytes);
      comprobando.push(comprobacion);
      preparando.set(clave, decodifica(bytes, clave, comprobacion).then(function (d) {
        preparando.delete(clave);
        if (d) guarda(d);
        return d;
      }));
    }
  },
  // The checks of the images decoded ahead, done: they take the page's
  // microtasks alone (the inflating), which run only once the program
  // waits, and the browser decodes each image after its check, on a
  // thread of its own. Waited for as soon as the pictures are handed over,
  // the images are decoding while the program goes on.
  comprobadas: function () {
    var c = comprobando;
    comprobando = [];
    return Promise.all(c);
  }
});

// The page's own files: the pictures the page carries, which the program
// reads from its folder (platform/web/Archivos.cpp). hace_pagina.py writes
// them in before this script as ARCHIVOS, each name to its bytes in
// base64; a page without it (a test's own) leaves the program emscripten's
// file system. What the page no longer holds is not there.
function archivos() { return typeof ARCHIVOS === "object" && ARCHIVOS !== null ? ARCHIVOS : null; }
function en_base64(nombre) {
  var a = archivos();
  return a && Object.prototype.hasOwnProperty.call(a, nombre) && typeof a[nombre] === "string" ? a[nombre] : null;
}
// The bytes of each file read, kept with the text they came from: the
// program reads its pictures again at every load.
var leidos = new Map();  // name → [its base64, its bytes]
Object.assign(api, {
  archivos_propios: function () { return archivos() !== null; },
  archivo: function (nombre) {
    var b = en_base64(nombre), l = leidos.get(nombre);
    if (b === null) return null;
    if (l && l[0] === b) return l[1];
    var bytes = bytes_de_base64(b);
    leidos.set(nombre, [b, bytes]);
    return bytes;
  },
  // Without decoding: three bytes for every four characters, less the padding.
  tamano_de_archivo: function (nombre) {
    var b = en_base64(nombre);
    if (b === null) return -1;
    return b.length / 4 * 3 - (b.endsWith("==") ? 2 : b.endsWith("=") ? 1 : 0);
  },
  nombres_de_archivos: function () { return Object.keys(archivos() || {}); }
});
