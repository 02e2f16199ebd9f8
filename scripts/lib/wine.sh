source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

# con_wine COMMAND…: runs the command under a fresh Wine prefix in
# build-windows/wine, on a virtual X server of its own (a free display), then
# stops Wine and the server. Windows are left to Wine to frame (no window
# manager runs), and nothing asks to install Mono or Gecko. A program that
# crashes there ends at once, failing, with Wine's line naming the fault and
# its address on its standard error (no debugger starts).
#
# Nothing here waits for ever: each step has a time limit (the command, a
# program, 20 minutes: the Windows tests take two on two cores, each with a
# limit of its own), and a step past its limit is ended with a line naming
# it, and con_wine fails.
con_wine() {
    local escritor guardia rc=0
    arranca_xvfb -screen 0 1920x1080x24 || return 1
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
    if ! prepara_prefijo; then
        para_wine || true
        return 1
    fi
    # A command prompt kept waiting on a pipe while the command runs, so that
    # Wine's own services start once, here, and not under a test's output
    # (ctest would wait for them to close it).
    local tubo="$WINEPREFIX/espera"
    mkfifo "$tubo"
    wine cmd <"$tubo" >/dev/null 2>&1 &
    guardia=$!
    exec {escritor}>"$tubo"
    limita -q 120 "wine cmd /c exit (los servicios de Wine)" wine cmd /c exit </dev/null || rc=$?
    [ "$rc" -ne 0 ] || limita 1200 "$*" "$@" || rc=$?
    exec {escritor}>&-
    para_wine "$guardia" || [ "$rc" -ne 0 ] || rc=1
    return "$rc"
}

# prepara_prefijo: Wine's own setup of the fresh prefix; windows framed by
# Wine; and no debugger for a crash: Wine's own (winedbg) would open its
# crash window and keep the crashed program, and its test, waiting for
# someone to close it. With an empty debugger Wine ends the program at once,
# with the exception's code for exit status (its last byte: 5 for an access
# violation, 0xC0000005).
prepara_prefijo() {
    limita -q 300 "wineboot -i (el prefijo nuevo de Wine)" wineboot -i &&
        limita -q 60 "wine reg add (ventanas sin gestor)" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f &&
        limita -q 60 "wine reg add (sin depurador)" wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
            /v Debugger /d '' /f
}

# para_wine [GUARD]: ends the prefix's command prompt kept by con_wine (its
# pipe already closed), every Wine program left and the Wine server, each
# within a time limit, then the X server; fails if one ran past its limit.
para_wine() {
    local rc=0
    [ -z "${1:-}" ] || espera_proceso "$1" 30 "el «wine cmd» que guarda los servicios de Wine" || rc=1
    limita 30 "wineserver -k" wineserver -k || [ $? -ne 124 ] || rc=1
    limita 60 "wineserver -w" wineserver -w || [ $? -ne 124 ] || rc=1
    para_xvfb || rc=1
    return "$rc"
}

# limita [-q] SECONDS WHAT PROGRAM [ARGUMENT…]: runs the program, and ends it
# (killing it 10 s later if it is still there) once it has run SECONDS
# seconds, with a line saying that WHAT did not end in time. With -q its
# output is kept aside, and shown after a line naming WHAT only when it
# fails. Returns the program's status, 124 when it ran out of time.
limita() {
    local callado='' salida rc=0
    [ "$1" != -q ] || { callado=1; shift; }
    local segundos=$1 que=$2
    shift 2
    if [ -n "$callado" ]; then
        salida=$(mktemp)
        timeout --foreground -k 10 "$segundos" "$@" >"$salida" 2>&1 || rc=$?
    else
        timeout --foreground -k 10 "$segundos" "$@" || rc=$?
    fi
    if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
        echo "$ORDEN: $que no terminó en $segundos s: se detuvo." >&2
        rc=124
    elif [ "$rc" -ne 0 ] && [ -n "$callado" ]; then
        echo "$ORDEN: $que falló (estado $rc):" >&2
    fi
    if [ -n "$callado" ]; then
        [ "$rc" -eq 0 ] || cat "$salida" >&2
        rm -f "$salida"
    fi
    return "$rc"
}

# espera_proceso PID SECONDS WHAT: waits for a process this shell started in
# the background; past SECONDS seconds it is killed, with a line naming WHAT,
# and the wait fails.
espera_proceso() {
    local hasta=$((SECONDS + $2))
    while kill -0 "$1" 2>/dev/null; do
        if [ "$SECONDS" -ge "$hasta" ]; then
            echo "$ORDEN: $3 no terminó en $2 s: se detuvo." >&2
            kill -KILL "$1" 2>/dev/null || true
            wait "$1" 2>/dev/null || true
            return 1
        fi
        sleep 0.1
    done
    wait "$1" 2>/dev/null || true
}
