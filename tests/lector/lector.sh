#!/usr/bin/env bash
# lector.sh PROGRAM ICON_FOLDER: runs lector.py on a virtual X server of its
# own and a private session bus, on which the accessibility bus starts.
# With CONVERSOR_ORCA=FILE the Orca screen reader listens too, writing its
# debug log (what it speaks among it) to FILE (scripts/orca, and the test
# run); with CONVERSOR_PAGINA=1 too, PROGRAM is the page, in the browser
# (tests/apoyo/web/lector.sh).
set -euo pipefail

for Orden in Xvfb xdotool dbus-run-session; do
    command -v "$Orden" >/dev/null || { echo "falta $Orden (paquetes xvfb, xdotool, dbus-daemon)" >&2; exit 1; }
done
# The Debian Python, whatever python3 comes first on PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "falta pyatspi (paquetes python3-pyatspi, gir1.2-atspi-2.0, at-spi2-core)" >&2; exit 1; }

if [ "${CONVERSOR_PAGINA:-}" = firefox ]; then
    command -v firefox-esr >/dev/null || { echo "falta firefox-esr (paquete firefox-esr)" >&2; exit 1; }
fi

source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
Temporal=$(mktemp -d)
trap 'para_xvfb; rm -rf "$Temporal"' EXIT
# The X server lets in only the clients that hold its cookie, kept in an
# authority file of its own: a browser or a program of another run on the
# machine, given this server's number once its own server is gone, is
# refused instead of showing here, where Orca would hear it. The entry
# holds for any display (the server's number is known once it has
# started).
export XAUTHORITY=$Temporal/Xauthority
/usr/bin/python3 -c '
import os, struct, sys
Campos = [b"", b"", b"MIT-MAGIC-COOKIE-1", os.urandom(16)]
with os.fdopen(os.open(sys.argv[1], os.O_WRONLY | os.O_CREAT, 0o600), "wb") as f:
    f.write(struct.pack(">H", 0xFFFF) + b"".join(struct.pack(">H", len(c)) + c for c in Campos))
' "$XAUTHORITY"
arranca_xvfb -auth "$XAUTHORITY" -screen 0 1024x768x24

mkdir -m 700 "$Temporal/run"
export XDG_RUNTIME_DIR=$Temporal/run
unset DBUS_SESSION_BUS_ADDRESS
Lector=$(dirname "$0")/lector.py
if [ -z "${CONVERSOR_ORCA:-}" ]; then
    dbus-run-session -- /usr/bin/python3 "$Lector" "$1" "$2"
else
    # Orca speaks through a speech-dispatcher of its own here, with a private
    # configuration: espeak-ng's voice into libao's null output, so that each
    # utterance ends at once on any machine, with or without a sound card.
    # speech-dispatcher and its voice module ignore SIGTERM: they run in a
    # process group of their own, ended with SIGKILL; so does Orca, which is
    # given five seconds to end by itself first.
    for Orden in orca speech-dispatcher; do
        command -v "$Orden" >/dev/null ||
            { echo "falta $Orden (paquetes orca, speech-dispatcher, speech-dispatcher-espeak-ng, speech-dispatcher-audio-plugins)" >&2; exit 1; }
    done
    Voz=$Temporal/voz
    mkdir -p "$Voz/conf/modules" "$Voz/casa"
    cat >"$Voz/conf/speechd.conf" <<'FIN'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "es"
FIN
    : >"$Voz/conf/modules/espeak-ng.conf"
    echo "default_driver=null" >"$Voz/casa/.libao"
    export HOME=$Voz/casa XDG_CONFIG_HOME=$Voz/casa/.config XDG_DATA_HOME=$Voz/casa/.local/share
    # Orca writes its debug log through a buffer of its own, so that what it
    # spoke may reach the file long after: here the file is opened line by
    # line, so that lector.py can follow Orca as it speaks. This Orca is
    # the test's alone: it runs under a name of its own (orca-lector, not
    # orca), so that an Orca of this user elsewhere on the machine neither
    # refuses to start for it nor ends it (--replace ends every "orca"),
    # and it does not look for another Orca itself, since it listens on a
    # bus and a display of its own; its settings are in HOME, a folder of
    # the test's.
    cat >"$Voz/lanza_orca.py" <<'FIN'
import builtins, runpy, sys
Registro = sys.argv[1]
_open = builtins.open
def open(file, mode="r", buffering=-1, *rest, **named):
    if file == Registro:
        buffering = 1
    return _open(file, mode, buffering, *rest, **named)
builtins.open = open
sys.argv = ["orca-lector", "--debug-file=" + Registro]
Orca = runpy.run_path("/usr/bin/orca", run_name="orca_del_lector")["main"].__globals__
Nombra = Orca["setProcessName"]
Orca["setProcessName"] = lambda Nombre: Nombra("orca-lector")
Orca["otherOrcas"] = lambda: []
sys.exit(Orca["main"]())
FIN
    # The log of an earlier run is not taken for this Orca's.
    : >"$CONVERSOR_ORCA"
    export SPEECHD_ADDRESS=unix_socket:$Voz/sock Lector
    dbus-run-session -- bash -c '
        setsid speech-dispatcher -s -t 0 -C "$0/conf" -S "$0/sock" -L "$0" >"$0/speechd.log" 2>&1 &
        Voz_pid=$!
        setsid /usr/bin/python3 "$0/lanza_orca.py" "$CONVERSOR_ORCA" >"$0/orca.log" 2>&1 &
        Orca=$!
        termina() {
            kill "$Orca" 2>/dev/null
            for _ in $(seq 50); do kill -0 "$Orca" 2>/dev/null || break; sleep 0.1; done
            # The voice module first, so that speech-dispatcher reaps it.
            kill -KILL -- -"$Orca" 2>/dev/null
            pkill -KILL -P "$Voz_pid" 2>/dev/null
            sleep 0.2
            kill -KILL "$Voz_pid" 2>/dev/null
            wait "$Orca" "$Voz_pid" 2>/dev/null || true
        }
        trap termina EXIT
        # Ready once its voice has said that it has started.
        for _ in $(seq 900); do grep -qs "SPEECH DISPATCHER: Speaking" "$CONVERSOR_ORCA" && break; sleep 0.1; done
        grep -qs "SPEECH DISPATCHER: Speaking" "$CONVERSOR_ORCA" ||
            { echo "Orca no habló:" >&2; cat "$0/orca.log" "$0/speechd.log" >&2; exit 1; }
        /usr/bin/python3 "$Lector" "$1" "$2"' "$Voz" "$1" "$2"
fi
