# con_wine COMMAND…: runs the command under a fresh Wine prefix in
# build-windows/wine, on a virtual X server of its own (a free display), then
# stops Wine and the server. Windows are left to Wine to frame (no window
# manager runs), and nothing asks to install Mono or Gecko.
con_wine() {
    local archivo xvfb escritor rc=0
    archivo=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$archivo" 2>/dev/null &
    xvfb=$!
    while [ ! -s "$archivo" ]; do
        kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; return 1; }
        sleep 0.05
    done
    export DISPLAY=":$(cat "$archivo")"
    rm -f "$archivo"
    export WINEPREFIX="$WINDOWS/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # A command prompt kept waiting on a pipe while the command runs, so that
    # Wine's own services start once, here, and not under a test's output
    # (ctest would wait for them to close it).
    local tubo="$WINEPREFIX/espera"
    mkfifo "$tubo"
    wine cmd <"$tubo" >/dev/null 2>&1 &
    local guardia=$!
    exec {escritor}>"$tubo"
    wine cmd /c exit >/dev/null 2>&1 </dev/null
    "$@" || rc=$?
    exec {escritor}>&-
    wait "$guardia" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    return $rc
}
