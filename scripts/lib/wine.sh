source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

# con_wine COMMAND…: runs the command under a fresh Wine prefix in
# build-windows/wine, on a virtual X server of its own (a free display), then
# stops Wine and the server. Windows are left to Wine to frame (no window
# manager runs), and nothing asks to install Mono or Gecko.
con_wine() {
    local escritor rc=0
    arranca_xvfb -screen 0 1280x1024x24 || return 1
    export WINEPREFIX="$WINDOWS/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    rm -rf "$WINEPREFIX"
    # Wine finds its fonts through fontconfig, and with the machine's own
    # configuration the window's text would change with whatever fonts are
    # installed: that configuration leaves out Wine's own folder, so Wine drew
    # the program's Tahoma in the first sans-serif it found. The prefix sees
    # two folders, the same on every machine: Wine's own fonts (Tahoma among
    # them, from fonts-wine) and DejaVu (fonts-dejavu-core).
    mkdir -p "$WINDOWS"
    {
        echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
        echo "<dir>/usr/share/wine/fonts</dir><dir>/usr/share/fonts/truetype/dejavu</dir>"
        echo "<cachedir>$WINDOWS/fontconfig-cache</cachedir></fontconfig>"
    } >"$WINDOWS/fonts.conf"
    export FONTCONFIG_FILE="$WINDOWS/fonts.conf"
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
    para_xvfb
    return $rc
}
