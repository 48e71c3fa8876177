#!/bin/bash
# Renders an ABC score as a 44.1 kHz, 16-bit stereo WAV file.
# Usage: bake_sound.sh SOUNDFONT SCORE.abc OUT.wav
#
# Comments in the score say how:
#   % bake: peak DB       the level of its loudest sample
#   % bake: loop          it repeats from the end of its last beat, or else
#   % bake: seconds S     it plays once and has faded out after this long
set -euo pipefail
export LC_ALL=C

soundfont=$1 score=$2 out=$3
rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$score: $1" >&2
    exit 1
}

setting() {
    grep -m1 -oP "^% bake: $1 \K\S+" "$score" || fail "no line \"% bake: $1 ...\""
}

# The samples up to the end of the beat in which the last note stops.
loop_length() {
    local tempo
    tempo=$(grep -m1 -oP '^Q:1/4=\K\d+' "$score") || fail "a loop needs a tempo, as in Q:1/4=120"
    mftext "$work/score.mid" | awk -F'[= ]+' -v tempo="$tempo" -v rate=$rate '
        /^Header/ { ticks = $NF }
        /Note off/ && $2 > last { last = $2 }
        END { printf "%.0f\n", int((last + ticks - 2) / ticks) * 60 * rate / tempo }'
}

# abc2midi succeeds even when a bar has the wrong length, which would put the voices out of step.
log=$(abc2midi "$score" -o "$work/score.mid") || fail "$log"
if grep -E 'Error|Warning' <<<"$log" >&2; then fail "abc2midi found faults"; fi

# Quiet and in floating point, so that nothing clips before the level is set.
fluidsynth -niq -r $rate -g 0.3 -O float -T raw -F "$work/take.f32" \
    -o synth.chorus.active=0 -o synth.reverb.room-size=0.6 -o synth.reverb.level=0.7 "$soundfont" "$work/score.mid"
take=(-r "$rate" -c 2 "$work/take.f32")

peak=$(setting peak)
if grep -qx '% bake: loop' "$score"; then
    # What still rings after the last beat is mixed into the start, where the next round would hear it.
    length=$(loop_length)
    sox "${take[@]}" "$work/tail.wav" trim "${length}s"
    sox -D -m "${take[@]}" "$work/tail.wav" -b 16 "$work/done.wav" trim 0 "${length}s" gain -n "$peak"
else
    seconds=$(setting seconds)
    fade=$(awk "BEGIN { print $seconds / 2 }")
    sox -D "${take[@]}" -b 16 "$work/done.wav" fade h 0 "$seconds" "$fade" gain -n "$peak"
fi

mkdir -p "$(dirname "$out")"
mv "$work/done.wav" "$out"
