# The Qt build's part of scripts/lib (common.sh sources it): the native
# build in build/, which draws the icons every other build takes; its
# packages; and its stages of the test run: the Linux build, the same tests
# with the sanitizers, and the fuzzers.

# What building the program and its pictures needs on Debian 12 (the icon
# generator draws the digits in Tahoma, or DejaVu where Tahoma is missing;
# Qt's CMake files look for xkbcommon's), and what building its tests and
# benchmarks needs besides: any build folder is configured with its tests.
PAQUETES_PROGRAMA=(g++ make cmake qt6-base-dev libxkbcommon-dev fonts-wine fonts-dejavu-core)
PAQUETES_BASE=("${PAQUETES_PROGRAMA[@]}" libgtest-dev libbenchmark-dev)
# The Orca screen reader, heard in the screen-reader scenes: it speaks
# through speech-dispatcher, with espeak-ng's voice into a null audio output.
PAQUETES_ORCA=(orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins xvfb xdotool)

# A folder configured before Qt was there, or the benchmarks' library, is
# configured again.
configurada_qt() {
    ! grep -q '^Qt6_DIR:PATH=.*NOTFOUND$\|^benchmark_DIR:PATH=.*NOTFOUND$' "$1/CMakeCache.txt"
}

etapa_de_prueba 10 "Linux (build/)" \
    "Linux (build/): las pruebas del núcleo y la ventana en la plataforma sin pantalla de Qt; la \
instalación y el paquete de Debian (que lintian debe aceptar); el programa \
en servidores X virtuales, oído por AT-SPI y por Orca." \
    prueba "$BUILD"
paquetes_de_etapa 10 "${PAQUETES_BASE[@]}" desktop-file-utils appstream lintian dpkg-dev file xvfb xdotool x11-apps \
    qt6-gtk-platformtheme dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-x11 espeak-ng \
    "${PAQUETES_ORCA[@]}"
etapa_de_prueba 40 "Sanitizers (build-asan/)" \
    "Sanitizers (build-asan/): las mismas pruebas de Linux con \
AddressSanitizer, LeakSanitizer y UndefinedBehaviorSanitizer." \
    prueba "$ROOT/build-asan" -DCONVERSOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
etapa_de_prueba 50 "Fuzzers (build-fuzz/)" \
    "Fuzzers (build-fuzz/): cada fuzzer, un minuto." \
    prueba "$ROOT/build-fuzz" -DCMAKE_CXX_COMPILER=clang++-14 -DCONVERSOR_FUZZ=ON
paquetes_de_etapa 50 clang-14 libclang-rt-14-dev
