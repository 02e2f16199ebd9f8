# The browser build's part of scripts/lib (common.sh sources it): the
# page's build in build-web/, its packages, and its stage of the test run.

WEB=${CONVERSOR_BUILD_WEB:-$ROOT/build-web}

# The browser build (GoogleTest is built from its sources for its tests),
# and the three engines its tests run in: Chromium, with the accessibility
# bus that a screen reader hears the page on; Firefox ESR (over its own
# WebDriver BiDi); WebKitGTK's MiniBrowser through WebKitWebDriver, on a
# virtual X server whose focus xdotool gives it.
PAQUETES_WEB=(emscripten python3 python3-fonttools python3-brotli googletest)
PAQUETES_NAVEGADOR=(chromium dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 firefox-esr webkit2gtk-driver
                    xvfb xdotool)

# compila_web [TARGET…]: the browser build in build-web/, with the pictures
# drawn by the native build's generator; configured with its tests (each a
# page, run by CTest in headless Chromium), and built whole or the targets
# named. Two faults of Debian's emscripten 3.1.6 are worked round: its
# optimiser finds its JavaScript modules only on NODE_PATH, and its HTML
# output fails when optimised, so the page is made by
# platform/web/hace_pagina.py, with Debian's Python and its modules.
compila_web() {
    compila "$BUILD" iconos
    # A folder configured before without its tests gets them.
    if grep -q '^BUILD_TESTING:BOOL=OFF$' "$WEB/CMakeCache.txt" 2>/dev/null; then
        NODE_PATH=/usr/share/nodejs cmake -S "$ROOT" -B "$WEB" -DBUILD_TESTING=ON
    fi
    NODE_PATH=/usr/share/nodejs compila "$WEB" -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DCONVERSOR_NATIVO="$BUILD" \
        -DPython3_EXECUTABLE=/usr/bin/python3 "$@"
}

# The shared tests, each a page run in each engine the page is tested in
# (tests/apoyo/web/navegador.py); the page itself, opened from file:// and
# driven from outside in each, its screenshots held to the native window's
# (build/); and the screen-reader scenes played against it, heard over
# AT-SPI.
prueba_web() {
    compila_web
    compila "$BUILD" capturas pantalla
    ctest --test-dir "$WEB" --output-on-failure -j "$JOBS"
}
etapa_de_prueba 30 "Navegador (build-web/)" \
    "Navegador (build-web/): la página, con las mismas pruebas en cada motor \
de navegador que se prueba, la lección manejada desde fuera y comparada con \
la ventana de Linux, y las escenas del lector de pantalla oídas por AT-SPI." \
    prueba_web
paquetes_de_etapa 30 "${PAQUETES_WEB[@]}" "${PAQUETES_NAVEGADOR[@]}"
