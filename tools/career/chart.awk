# Draws the floor of each run against the hours played, one line a seed, as a small SVG. Past a day the hours are
# drawn on a log scale from the first minute, so that the climb of the first hours keeps its room beside the days after.
# Input rows: seed, seconds, floor of the run, best floor, resets, and more that the chart does not need.

function x(seconds) {
    if (!LOG) return LEFT + seconds / 3600 / HOURS * WIDTH
    return LEFT + log((seconds < 60 ? 60 : seconds) / 60) / log(HOURS * 60) * WIDTH
}
function tick(seconds, label) {
    printf "<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#ddd\"/>", x(seconds), TOP, x(seconds), TOP + HEIGHT
    printf "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">%s</text>\n", x(seconds), TOP + HEIGHT + 14, label
}
function y(floor) { return TOP + HEIGHT - floor / FLOORS * HEIGHT }

{
    if (!($1 in seen)) { seen[$1]; order[++seeds] = $1 }
    rows++; seed[rows] = $1; time[rows] = $2; floor[rows] = $3
    if ($2 > last) last = $2
    if ($3 > top) top = $3
}

BEGIN { LEFT = 48; TOP = 12; WIDTH = 560; HEIGHT = 260; split("#c0392b #2471a3 #1e8449", COLOUR) }

END {
    HOURS = int(last / 3600 + 0.95); if (HOURS < 1) HOURS = 1
    LOG = HOURS > 24
    FLOORS = 100 * int((top + 99) / 100); if (FLOORS < 100) FLOORS = 100
    for (r = 1; r <= rows; r++) line[seed[r]] = line[seed[r]] sprintf(" %.1f,%.1f", x(time[r]), y(floor[r]))

    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"sans-serif\" font-size=\"11\">\n", LEFT + WIDTH + 16, TOP + HEIGHT + 40
    printf "<rect width=\"100%%\" height=\"100%%\" fill=\"#fbf7f0\"/>\n"
    if (LOG) {
        tick(60, "1 min"); tick(600, "10 min")
        n = split("1 6 24 72 168 336", marks)
        for (i = 1; i <= n && marks[i] <= HOURS; i++) tick(marks[i] * 3600, marks[i] " h")
    } else {
        for (h = 0; h <= HOURS; h++) tick(h * 3600, h " h")
    }
    step = FLOORS <= 300 ? 50 : FLOORS <= 1000 ? 100 : 500
    for (f = 0; f <= FLOORS; f += step) {
        printf "<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" stroke=\"#ddd\"/>", LEFT, y(f), LEFT + WIDTH, y(f)
        printf "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">%d</text>\n", LEFT - 4, y(f) + 4, f
    }
    printf "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">%s; floor of the current run</text>\n", LEFT + WIDTH / 2, TOP + HEIGHT + 32, LOG ? "time played, on a log scale" : "hours played"
    for (s = 1; s <= seeds; s++) {
        printf "<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\" points=\"%s\"/>\n", COLOUR[(s - 1) % 3 + 1], substr(line[order[s]], 2)
        printf "<text x=\"%d\" y=\"%d\" fill=\"%s\">seed %s</text>\n", LEFT + 8, TOP + 12 + 13 * (s - 1), COLOUR[(s - 1) % 3 + 1], order[s]
    }
    print "</svg>"
}
