// The program's start: the embedded faces loaded, the program's code
// inflated and compiled, the runtime handed the module, and the program
// started once both are ready; a browser that cannot run it has the page
// say so.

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
  // The browser's own decoding where it has it: a byte at a time in the
  // script is some 4 ms of the main thread before the compile can start.
  var b;
  if (typeof Uint8Array.fromBase64 === "function") {
    b = Uint8Array.fromBase64(base64);
  } else {
    var s = atob(base64);
    b = new Uint8Array(s.length);
    for (var i = 0; i < s.length; i++) b[i] = s.charCodeAt(i);
  }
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
