#!/bin/bash
# Measures the baked sounds: format, level, length, the voices and the seam of each loop.
# Usage: sound_test.sh AUDIO_FOLDER SCORE_FOLDER
set -euo pipefail
export LC_ALL=C
scores=$(realpath "$2")
cd "$1"

loops=(title play_low play_high)
effects=(button purchase summon floor_open reset)
status=0

# expect WHAT CONDITION, the condition being arithmetic for awk.
expect() {
    awk "BEGIN { exit !($2) }" || { echo "FAILED: $1: $2"; status=1; }
}

# peak NAME [SOX_EFFECT]...: the largest sample, from 0 to 1.
peak() {
    sox "$1.wav" -n "${@:2}" stat 2>&1 |
        awk '/^(Maximum|Minimum) amplitude/ { if ($3 * $3 > top) top = $3 * $3 } END { print sqrt(top) }'
}

# rms NAME [SOX_EFFECT]...: the root mean square level, from 0 to 1.
rms() {
    sox "$1.wav" -n "${@:2}" stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}

# What the two play tracks must share to be blended: metre, tempo, key, the order of the sections and the chord of every bar.
frame() {
    grep -E '^[MQKP]:' "$scores/$1.abc"
    grep -oE '"[A-G][^"]*"' "$scores/$1.abc"
}

# The step from the last sample to the first, over the largest of the 100 steps before it.
seam_step() {
    sox "$1.wav" -t dat - remix "$2" repeat 1 trim "$(($(soxi -s "$1.wav") - 101))s" 102s | awk '
        /^;/ { next }
        count++ { if (step > usual) usual = step; step = ($2 - last) ^ 2 }
        { last = $2 + 0 }
        END { print usual ? sqrt(step / usual) : 999 }'
}

for name in "${loops[@]}" "${effects[@]}"; do
    expect "$name is 44.1 kHz, 16 bits" "$(soxi -r "$name.wav") == 44100 && $(soxi -b "$name.wav") == 16"
    level=$(peak "$name")
    expect "$name is audible and does not clip" "$level > 0.1 && $level < 0.9"
done

for name in "${loops[@]}"; do
    expect "$name sounds to its end" "$(peak "$name" trim -0.01) > 0.01"
    expect "$name starts with the ring of its end" "$(peak "$name" trim 0 32s) > 0.003"
    for channel in 1 2; do
        expect "$name has no click at its seam" "$(seam_step "$name" $channel) < 1.5"
    done
done

for name in "${loops[@]}"; do
    # The bass below 200 Hz and the melody's upper partials above 1.2 kHz each carry a fair share of the level.
    whole=$(rms "$name")
    expect "$name has a bass" "$(rms "$name" sinc 30-200) > 0.12 * $whole"
    expect "$name has a tune above it" "$(rms "$name" sinc 1200-5000) > 0.12 * $whole"
done

for name in "${effects[@]}"; do
    expect "$name is short" "$(soxi -D "$name.wav") < 4"
    expect "$name starts at once" "$(peak "$name" trim 0 0.03) > 0.01"
    expect "$name ends in silence" "$(peak "$name" trim -0.002) < 0.002"
done

cmp -s <(frame play_low) <(frame play_high) || { echo "FAILED: the play tracks differ in metre, tempo, key, form or chords"; status=1; }
expect "the play tracks are equally long" "$(soxi -s play_low.wav) == $(soxi -s play_high.wav)"
# A game left running hears them for hours.
expect "the play tracks last three minutes" "$(soxi -D play_low.wav) >= 180"
expect "the play tracks are about as loud" "$(rms play_low) / $(rms play_high) > 0.84 && $(rms play_low) / $(rms play_high) < 1.19"
expect "summon is soft" "$(peak summon) < $(peak button) / 2"
exit $status
