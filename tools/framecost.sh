#!/bin/bash
# Frame cost of the game in a window under Xvfb with Mesa's software OpenGL (as a desktop without a
# graphics card has), in one run:
#  - CPU of all the game's threads (utime + stime of /proc/PID/stat, threads from /proc/PID/task) over
#    10 s after 10 s of settling, on the title (a first run, with its intro dialogue, and a later run),
#    the title of a later run without its falling cards (--no-falling-cards), the level screen of a
#    later run (--no-title) with its ambient scenery, and the board of --level 60 and --level 200 at
#    rest; a later run is a data folder the game has run in once before;
#  - CPU per presented frame on the board of --level 60 from the game's own per-second --frame-stats
#    lines: seconds 2 to 6 after start (the board sliding in, the deal, the level's tip) and seconds 3
#    to 5 (the cards flying to their places), drawn normally, with --plain-drawing (every item drawn
#    each frame) and as before the frame work (every item, with SDL's OpenGL shaders): the ratios;
#  - the time to the first presented frame (the game's --frame-stats log line, counted from the
#    process's start), median of RUNS starts; peak memory (VmHWM) of each run;
#  - if aisleriot's `sol` is installed, its first painted frame in a paired run on the same display,
#    timed as ours from outside: the first moment the screen shows more than a flat fill.
# Usage: tools/framecost.sh [path/to/quillarbo] [RUNS]   (default build/app/quillarbo, 5)
set -u
export PATH="$PATH:/usr/games"
APP=$(readlink -f "${1:-build/app/quillarbo}")
RUNS=${2:-5}
[ -x "$APP" ] || { echo "no game binary at $APP (build it first)" >&2; exit 2; }
WORK=$(mktemp -d /tmp/framecost.XXXXXX)
DISPLAY_NUM=$((70 + RANDOM % 100))
Xvfb :$DISPLAY_NUM -screen 0 720x1280x24 -fbdir "$WORK" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
export DISPLAY=:$DISPLAY_NUM
for _ in $(seq 50); do [ -e "$WORK/Xvfb_screen0" ] && break; sleep 0.1; done
TICK=$(getconf CLK_TCK)

cpu_ms() {  # all threads of a process, from /proc/PID/stat (fields 14 and 15 after the name)
    awk -v t="$TICK" '{sub(/^.*\) /, ""); print ($12 + $13) * 1000 / t}' "/proc/$1/stat"
}
threads() { ls "/proc/$1/task" | wc -l; }
hwm() { awk '/VmHWM/{printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
median() { sort -n | awk '{a[NR]=$1} END {if (NR) print (NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2)}'; }

start_game() {  # name, options...; sets PID; LATER=1: in a data folder the game has run in once
    local name=$1; shift
    rm -rf "$WORK/data-$name"
    [ "${LATER:-0}" = 1 ] && "$APP" --data-dir "$WORK/data-$name" --frames 5 >/dev/null 2>&1
    "$APP" --data-dir "$WORK/data-$name" --frame-stats "$@" >"$WORK/$name.log" 2>&1 &
    PID=$!
}

rest() {  # label, options...
    local label=$1; shift
    start_game rest "$@"
    sleep 10
    local c0 c1 t0 t1
    c0=$(cpu_ms $PID); t0=$(date +%s.%N)
    sleep 10
    c1=$(cpu_ms $PID); t1=$(date +%s.%N)
    local n; n=$(threads $PID)
    local peak; peak=$(hwm $PID)
    kill $PID; wait $PID 2>/dev/null
    awk -v l="$label" -v a="$c0" -v b="$c1" -v s="$t0" -v e="$t1" -v n="$n" -v m="$peak" \
        'BEGIN {printf "%-34s %6.2f %% of a core over %.1f s (%d threads), VmHWM %s MiB\n", l, (b - a) / ((e - s) * 10), e - s, n, m}'
}

deal() {  # options...; ms of CPU per presented frame over seconds 2..6 and 3..5 of --level 60
    start_game deal --level 60 "$@"
    sleep 8
    kill $PID; wait $PID 2>/dev/null
    grep "FrameStats: at" "$WORK/deal.log" |
        awk 'NR >= 2 && NR <= 6 {f += $7; c += $16} NR >= 3 && NR <= 5 {g += $7; d += $16}
             END {if (f && g) printf "%.2f %.2f\n", c / f, d / g}'
}

first_frame() {  # ms from the process's start to its first presented frame, by its own log line
    start_game first "$@"
    for _ in $(seq 100); do grep -q "first frame presented" "$WORK/first.log" && break; sleep 0.1; done
    local peak; peak=$(hwm $PID)
    kill $PID; wait $PID 2>/dev/null
    echo "$(grep -o 'presented [0-9]* ms' "$WORK/first.log" | awk '{print $2}') $peak"
}

# The first moment the screen shows more than a flat fill, in ms after the command was started,
# watched on Xvfb's frame buffer file; the same for any program.
painted_ms() {
    python3 - "$WORK/Xvfb_screen0" "$@" <<'PY'
import mmap, struct, subprocess, sys, time
path, cmd = sys.argv[1], sys.argv[2:]
f = open(path, 'rb'); m = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
header_size, = struct.unpack('>I', m[0:4])
width, height = struct.unpack('>II', m[16:24])
ncolors, = struct.unpack('>I', m[76:80])
bpl, = struct.unpack('>I', m[48:52])
base = header_size + ncolors * 12
def colours():
    seen = set()
    for y in range(0, height, 16):
        row = base + y * bpl
        for x in range(0, width, 16):
            seen.add(m[row + x * 4:row + x * 4 + 3])
    return len(seen)
start = time.monotonic()
p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
ms = -1
while time.monotonic() - start < 20:
    if colours() > 8:
        ms = (time.monotonic() - start) * 1000
        break
    time.sleep(0.002)
p.terminate(); p.wait()
print('%.0f' % ms)
PY
}

echo "framecost: $APP on Xvfb :$DISPLAY_NUM, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== at rest (10 s after 10 s of settling)"
rest "title, first run" 
LATER=1 rest "title, later run"
LATER=1 rest "title, later run, no falling cards" --no-falling-cards
LATER=1 rest "level screen, later run" --no-title
rest "board of --level 60" --level 60
rest "board of --level 200" --level 200
rest "title, --plain-drawing" --plain-drawing

echo "== CPU per presented frame (ms, all threads) on the board of --level 60, $RUNS runs of each"
# "Before" is the drawing of the game before this frame work: SDL's OpenGL shaders and every item
# drawn each frame; the environment variable outranks the game's own hint for the fixed pipeline.
: >"$WORK/deal-new"; : >"$WORK/deal-plain"; : >"$WORK/deal-before"
for i in $(seq "$RUNS"); do
    deal >>"$WORK/deal-new"
    deal --plain-drawing >>"$WORK/deal-plain"
    SDL_RENDER_OPENGL_SHADERS=1 deal --plain-drawing >>"$WORK/deal-before"
done
for col in 1 2; do
    [ $col = 1 ] && what="seconds 2-6 (slide-in, deal, tip)" || what="seconds 3-5 (cards flying)"
    NEW=$(cut -d' ' -f$col "$WORK/deal-new" | median); PLAIN=$(cut -d' ' -f$col "$WORK/deal-plain" | median)
    BEFORE=$(cut -d' ' -f$col "$WORK/deal-before" | median)
    echo "$what:"
    echo "  drawing what changed $(cut -d' ' -f$col "$WORK/deal-new" | tr '\n' ' ')-> median $NEW"
    echo "  drawing everything $(cut -d' ' -f$col "$WORK/deal-plain" | tr '\n' ' ')-> median $PLAIN"
    echo "  before (shaders, everything) $(cut -d' ' -f$col "$WORK/deal-before" | tr '\n' ' ')-> median $BEFORE"
    awk -v a="$NEW" -v b="$BEFORE" -v c="$PLAIN" \
        'BEGIN {printf "  ratio to before %.2f (goal at most 0.5); what changed / everything %.2f\n", a / b, a / c}'
done

echo "== first presented frame (the game's log), $RUNS starts"
: >"$WORK/first"; : >"$WORK/hwm"
for i in $(seq "$RUNS"); do
    read -r ms peak <<<"$(first_frame)"
    echo "$ms" >>"$WORK/first"; echo "$peak" >>"$WORK/hwm"
done
echo "first frame: $(tr '\n' ' ' <"$WORK/first")-> median $(median <"$WORK/first") ms (goal at most 300)"
echo "VmHWM at the first frame: median $(median <"$WORK/hwm") MiB"

echo "== first painted frame seen on the display, paired with aisleriot"
if command -v sol >/dev/null; then
    : >"$WORK/ours"; : >"$WORK/sol"
    for i in $(seq "$RUNS"); do
        rm -rf "$WORK/data-paint"
        painted_ms "$APP" --data-dir "$WORK/data-paint" >>"$WORK/ours"
        painted_ms sol --variation triple-peaks >>"$WORK/sol"
    done
    O=$(median <"$WORK/ours"); S=$(median <"$WORK/sol")
    echo "quillarbo: $(tr '\n' ' ' <"$WORK/ours")-> median $O ms"
    echo "sol --variation triple-peaks: $(tr '\n' ' ' <"$WORK/sol")-> median $S ms"
    awk -v a="$O" -v b="$S" 'BEGIN {printf "ratio %.2f (goal at most 1.3)\n", a / b}'
else
    echo "aisleriot's sol is not installed (apt-get install aisleriot): no paired run"
fi
