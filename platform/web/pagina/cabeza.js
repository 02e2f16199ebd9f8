// What the page's head starts (pagina.html), each as early as it can be,
// for the browser to do on threads of its own while it reads the rest of
// the page and runs its scripts: the program's code compiled and the
// embedded faces loaded. The program starts once both are done
// (arranque.js).

// The program's code, compressed (platform/web/hace_pagina.py), inflated
// and compiled by the first of the page's scripts: the compiling takes
// longer than reading the rest in some browsers (Firefox). The runtime
// takes the compiled module. A browser without WebAssembly, or a policy
// that refuses to compile it, leaves the program unstarted, and the page
// says so.
var Programa = null;
// Bytes from base64 (the program's code, the page's files): the browser's
// own decoding where it has it; a byte at a time in the script is some 4 ms
// of the main thread for the program's code.
function bytes_de_base64(base64) {
  if (typeof Uint8Array.fromBase64 === "function") return Uint8Array.fromBase64(base64);
  var s = atob(base64), b = new Uint8Array(s.length);
  for (var i = 0; i < s.length; i++) b[i] = s.charCodeAt(i);
  return b;
}
function compila_programa(base64) {
  if (typeof WebAssembly !== "object" || typeof DecompressionStream !== "function") return;
  Programa = inflado(bytes_de_base64(base64)).then(function (codigo) { return WebAssembly.compile(codigo); });
  Programa.catch(function () {});
}
// The bytes inflated in the page's microtasks alone, written to the stream
// and read back, each piece as it comes out handed to cada: over before
// the browser reads on, so that it compiles the whole code on its own
// threads meanwhile (fed to the compiler as a stream, they would be
// inflated only as the page's reading left the browser time, and Firefox
// would compile them after it), and a picture's check is done before the
// browser runs anything else (pagina/imagenes.js).
function inflando(b, cada) {
  var d = new DecompressionStream("deflate"), escritor = d.writable.getWriter(), lector = d.readable.getReader();
  escritor.write(b).catch(function () {});
  escritor.close().catch(function () {});
  function lee() {
    return lector.read().then(function (r) {
      if (r.done) return;
      cada(r.value);
      return lee();
    });
  }
  return lee();
}
function inflado(b) {
  var trozos = [], largo = 0;
  return inflando(b, function (t) {
    trozos.push(t);
    largo += t.length;
  }).then(function () {
    var codigo = new Uint8Array(largo), en = 0;
    trozos.forEach(function (t) { codigo.set(t, en); en += t.length; });
    return codigo;
  });
}

// The embedded faces, ready to measure and draw, asked for by a script
// right after the page's style, which declares them (asked for before,
// they would not be waited for). Faces a policy refuses leave the
// browser's own, and the lesson starts with them.
var Fuentes = null;
function pide_fuentes() {
  Fuentes = Promise.all([document.fonts.load('11px "Tahoma"'), document.fonts.load('bold 16px "Tahoma"')]);
}
