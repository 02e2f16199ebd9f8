// The program's start: the runtime handed the module compiled from the
// page's head (cabeza.js), and the program started at once (its first
// measure of a text waits for the embedded faces asked for there:
// pagina/dibujo.js); a browser that cannot run it has the page say so.

var Module = {
  instantiateWasm: function (importaciones, recibe) {
    (Programa || Promise.reject(new Error("sin WebAssembly"))).then(function (m) {
      return WebAssembly.instantiate(m, importaciones);
    }).then(function (instancia) { recibe(instancia); }, function (e) { Module.onAbort(e); });
    return {};
  },
  onRuntimeInitialized: function () {
    Module.empezado = true;
    Module.callMain([]);
  },
  // Before it starts, the program stops only when it cannot run here.
  onAbort: function () { if (!Module.empezado) CV.no_arranca(); }
};
CV.prepara();
