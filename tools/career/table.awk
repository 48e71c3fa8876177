# Sums up careers as two Markdown tables: the floor against the time played, and the milestones of each seed.
# Input rows: seed, seconds, floor of the run, best floor, resets, first coins, first soldier, first reset (seconds or
# null), longest stretch with nothing to buy (seconds), the kinds that were ever the best buy (comma-separated, -1 the
# hero), the items that ever gained a level (comma-separated).

function clock(seconds) {
    if (seconds == "") return "-"
    return seconds < 600 ? sprintf("%d s", seconds + 0.5) : sprintf("%d:%02d", seconds / 3600, (seconds % 3600) / 60)
}

{
    s = $1; t = $2
    if (!(s in seen)) { seen[s]; order[++seeds] = s; runStart[s, 0] = 0 }
    for (i = 1; i <= SAMPLES; i++) if (!((s, i) in at) && t >= SAMPLE[i] - 1) at[s, i] = $3 " (" $4 ")"
    if ($4 >= 10 && !((s, "ten") in mark)) mark[s, "ten"] = t
    if ($4 >= 200 && !((s, "200") in mark)) mark[s, "200"] = t
    if (t <= 1800) broke[s] = $9
    coins[s] = $6; soldier[s] = $7; kinds[s] = $10; items[s] = $11

    run = $5
    if (run != lastRun[s]) { runStart[s, run] = t; runs[s] = run }
    lastRun[s] = run
    if ($3 > runBest[s, run]) runBest[s, run] = $3
    # The time that the run took to regain the best floor of the run before.
    if (run > 0 && !((s, run) in regained) && $3 >= runBest[s, run - 1]) regained[s, run] = t - runStart[s, run]
    if (run > 0 && !((s, run) in resetTime)) resetTime[s, run] = t
}

BEGIN {
    split("60 240 600 1800 2700 3600 5400 7200 10800 14400 18000 21600 28800 36000 43200", SAMPLE)
    SAMPLES = 15
}

END {
    header = "| played |"; rule = "|---|"
    for (k = 1; k <= seeds; k++) { header = header " seed " order[k] " |"; rule = rule "---|" }
    print "Floor of the current run (best floor of the career) against the time played:"
    print ""
    print header; print rule
    for (i = 1; i <= SAMPLES; i++) {
        row = "| " clock(SAMPLE[i]) " |"; any = 0
        for (k = 1; k <= seeds; k++) { cell = at[order[k], i]; any += cell != ""; row = row " " (cell == "" ? "-" : cell) " |" }
        if (any) print row
    }
    print ""
    print "Milestones:"
    print ""
    print header; print rule
    line("first coins"); line("first soldier"); line("floor 10"); line("most time with nothing to buy, first 30 min")
    line("first reset: time, floor"); line("best floor of each run"); line("time to regain the best of the run before")
    line("floor 200"); line("kinds that were the best buy"); line("kinds of item got")
}

function line(what,    k, s, cell, r, sep, d, got) {
    row = "| " what " |"
    for (k = 1; k <= seeds; k++) {
        s = order[k]
        if (what == "first coins") cell = clock(coins[s] == "null" ? "" : coins[s])
        else if (what == "first soldier") cell = clock(soldier[s] == "null" ? "" : soldier[s])
        else if (what == "floor 10") cell = clock(mark[s, "ten"])
        else if (what ~ /nothing to buy/) cell = clock(broke[s])
        else if (what ~ /first reset/) cell = runs[s] > 0 ? clock(resetTime[s, 1]) ", " runBest[s, 0] : "-"
        else if (what == "floor 200") cell = clock(mark[s, "200"])
        else if (what ~ /kinds that/) cell = kinds[s]
        else if (what ~ /item/) cell = items[s] == "" ? 0 : split(items[s], got, ",")
        else {
            cell = ""; sep = ""
            for (r = 0; r <= runs[s] && r <= 6; r++) {
                # The last run is still going when the career ends.
                if (what ~ /best floor/) cell = cell sep runBest[s, r] (r == runs[s] ? " so far" : "")
                else if (r > 0) {
                    d = runStart[s, r] - runStart[s, r - 1]
                    cell = cell sep ((s, r) in regained ? sprintf("%d%%", 100 * regained[s, r] / d) : r == runs[s] ? "not yet" : "no")
                }
                sep = ((what ~ /best floor/) || r > 0) ? ", " : ""
            }
        }
        row = row " " cell " |"
    }
    print row
}
