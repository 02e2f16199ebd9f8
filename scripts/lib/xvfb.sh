# Sourced by every test, script and benchmark that needs a virtual X server;
# does nothing by itself.
#
# arranca_xvfb [Xvfb OPTION…]: starts Xvfb on a free display (it writes the
# display's number when it is ready to take connections), exports DISPLAY,
# and leaves the server's process in XVFB_PID. Fails, saying so, when the
# server ends or has not answered within 20 s.
#
# The server runs with -noreset. Without it, Xvfb regenerates itself each
# time its last client disconnects, and a connection that arrives during that
# reset is refused ("Can't open display"): with the program's window killed,
# or between two short xdotool calls, the next client then fails now and then.
#
# para_xvfb: ends the server started by arranca_xvfb and waits for it to
# go, 20 s at most: then it is killed, and para_xvfb says so and fails.
arranca_xvfb() {
    local numero registro espera
    numero=$(mktemp) registro=$(mktemp)
    Xvfb -displayfd 3 -noreset -nolisten tcp "$@" 3>"$numero" 2>"$registro" &
    XVFB_PID=$!
    for espera in $(seq 400); do
        [ -s "$numero" ] && break
        if ! kill -0 "$XVFB_PID" 2>/dev/null; then
            echo "Xvfb terminó sin dar pantalla:" >&2
            cat "$registro" >&2
            rm -f "$numero" "$registro"
            XVFB_PID=
            return 1
        fi
        sleep 0.05
    done
    if [ ! -s "$numero" ]; then
        echo "Xvfb no dio pantalla en $((espera / 20)) s" >&2
        rm -f "$numero" "$registro"
        para_xvfb
        return 1
    fi
    DISPLAY=:$(cat "$numero")
    export DISPLAY
    rm -f "$numero" "$registro"
}

para_xvfb() {
    [ -n "${XVFB_PID:-}" ] || return 0
    local pid=$XVFB_PID rc=0 espera
    XVFB_PID=
    kill "$pid" 2>/dev/null || true
    for espera in $(seq 400); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "Xvfb no terminó en $((espera / 20)) s: se detuvo." >&2
        kill -KILL "$pid" 2>/dev/null || true
        rc=1
    fi
    wait "$pid" 2>/dev/null || true
    return $rc
}
