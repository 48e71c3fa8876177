# Sums up careers as two Markdown tables: the floor against the time played, and the milestones of each seed.
# Input rows: seed, seconds, floor of the run, best floor, resets, first coins, first soldier, first reset (seconds or
# null), longest stretch with nothing to buy (seconds), the longest stretch without a new floor of the run or a new
# dungeon (seconds), whether the top-floor sign shows (true or false), the longest stretch in windows (seconds), the
# kinds that were ever the best buy (comma-separated, -1 the hero), the items that ever gained a level (comma-separated).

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
    coins[s] = $6; soldier[s] = $7; kinds[s] = $13; items[s] = $14
    if ($10 > still[s]) { still[s] = $10; stillAt[s] = t }
    if ($11 == "true" && !((s, "sign") in mark)) mark[s, "sign"] = t
    windows[s] = $12
    rows[s]++; T[s, rows[s]] = t; B[s, rows[s]] = $4

    run = $5
    if (run != lastRun[s]) { runStart[s, run] = t; runs[s] = run }
    lastRun[s] = run
    if ($3 > runBest[s, run]) runBest[s, run] = $3
    # The time that the run took to regain the best floor of the run before.
    if (run > 0 && !((s, run) in regained) && $3 >= runBest[s, run - 1]) regained[s, run] = t - runStart[s, run]
    if (run > 0 && !((s, run) in resetTime)) resetTime[s, run] = t
}

BEGIN {
    SAMPLES = split("60 240 600 1800 2700 3600 5400 7200 10800 14400 18000 21600 28800 36000 43200 86400 172800 " \
                    "259200 432000 604800 864000 1209600", SAMPLE)
    split("8 24 72 168 336", AT_HOURS)
    # The climb is judged over stretches of twelve hours, and a stretch that gains less than this share is a stall.
    STRETCH = 43200; SLOW = 0.05
    # "seed:count ...", the lines of each seed's clamp log.
    n = split(clamped, pairs, " ")
    for (i = 1; i <= n; i++) { split(pairs[i], pair, ":"); CLAMPED[pair[1]] = pair[2] }
}

# The smallest gain of the best floor over twelve hours before the top-floor sign, where that stretch began, and the
# longest time covered by stretches that each gained less than SLOW, of the seed `s`.
function stretches(s,    i, j, gain, end, slowFrom, slowTo, longest) {
    smallest[s] = ""; slowest[s] = 0; j = 1
    for (i = 1; i <= rows[s]; i++) {
        end = T[s, i] + STRETCH
        if ((s, "sign") in mark && end > mark[s, "sign"]) break
        while (j < rows[s] && T[s, j] < end) j++
        if (T[s, j] < end - 1 || B[s, i] <= 0) break
        gain = B[s, j] / B[s, i] - 1
        if (smallest[s] == "" || gain < smallest[s]) { smallest[s] = gain; smallestAt[s] = T[s, i] }
        if (gain < SLOW) {
            if (slowTo < T[s, i]) slowFrom = T[s, i]
            slowTo = end
            if (slowTo - slowFrom > slowest[s]) slowest[s] = slowTo - slowFrom
        }
    }
}

function bestAt(s, hours,    i) {
    for (i = rows[s]; i >= 1; i--) if (T[s, i] <= hours * 3600 + 1) return T[s, rows[s]] >= hours * 3600 - 1 ? B[s, i] : "-"
    return "-"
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
    line("new dungeons"); line("best floor at 8, 24, 72, 168, 336 h"); line("top-floor sign")
    line("longest without a new floor or a new dungeon, at"); line("smallest 12-hour gain, from")
    line("longest time in 12-hour stretches that gained less than 5 %"); line("longest stretch in windows")
    line("runs before the top-floor sign that took more than 70 % of the run before to regain its best")
    line("values clamped")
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
        else if (what == "new dungeons") cell = runs[s] + 0
        else if (what ~ /best floor at/) {
            cell = ""
            for (r = 1; r <= 5; r++) cell = cell (r > 1 ? ", " : "") bestAt(s, AT_HOURS[r])
        }
        else if (what == "top-floor sign") cell = (s, "sign") in mark ? clock(mark[s, "sign"]) : "no"
        else if (what ~ /longest without/) cell = clock(still[s]) ", " clock(stillAt[s] - still[s])
        else if (what ~ /smallest 12-hour/) {
            stretches(s)
            cell = smallest[s] == "" ? "-" : sprintf("%.1f %%, %s", 100 * smallest[s], clock(smallestAt[s]))
        }
        else if (what ~ /less than 5/) cell = slowest[s] ? clock(slowest[s]) : "none"
        else if (what ~ /in windows/) cell = clock(windows[s])
        else if (what ~ /more than 70/) {
            slow = 0; ended = 0
            # Once the top is reached every run ends there, and takes most of its time to climb back.
            for (r = 1; r < runs[s] && !((s, "sign") in mark && runStart[s, r] >= mark[s, "sign"]); r++) {
                ended++
                if (!((s, r) in regained) || regained[s, r] > 0.7 * (runStart[s, r] - runStart[s, r - 1])) slow++
            }
            cell = slow " of " ended
        }
        else if (what == "values clamped") cell = s in CLAMPED ? CLAMPED[s] : "-"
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
