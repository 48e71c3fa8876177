# Writes the floor table:  LC_ALL=C awk -f tools/floors/floors.awk > data/tables/floors.tsv
#
# Enemy HP follows a smooth trend, but climbs it in steps, so that every fifth floor is a wall and every hundredth a
# cliff. Attack and coins are falling shares of HP. The game computes the floors above the last row, and expects
# there an attack of about 0.005 x HP and coins of about 3e-19 x HP.

function log10(x) { return log(x) / log(10) }

# These three are powers of ten. Floors count from 0. Coins start at 1.6 x HP, so that the first hour pays for hero
# level 500 and the new dungeon; the share still falls to 3e-19 by the last row.
function hpTrend(f)     { return 0.5 + 0.103 * f + 1.54e-5 * f * f }
function coinShare(f)   { return 0.2 - 0.0144 * f }
function attackShare(f) { return log10(0.3) + log10(0.005 / 0.3) * f / LAST }

# 0 for a plain floor, then 1 to 4 for every 5th, 10th, 50th and 100th.
function rank(f) { return ((f + 1) % 5 == 0) + ((f + 1) % 10 == 0) + ((f + 1) % 50 == 0) + ((f + 1) % 100 == 0) }

function step(f) { return f == 0 ? 0 : log10(STEP[rank(f) + 1]) }

# What the steps of the hundred floors from `first` are scaled by, so that the last of them lands on the trend.
function stepScale(first, startHp,    f, sum) {
    for (f = first; f < first + 100; f++) sum += step(f)
    return (hpTrend(first + 99) - startHp) / sum
}

# A boss stands alone, or with one companion on the tenth floors higher up. The floors below it fill up towards it.
function enemies(f,    place) {
    if (rank(f) > 0) return f >= 100 && rank(f) == 2 ? 2 : 1
    place = f % 5
    if (f < 5) return 1 + int((place + 1) / 2)
    return (f < 50 || f % 10 < 5 ? 2 : 3) + int((place + 1) / 2)
}

function rounded(value) { return value < 1 ? 1 : value < 100 ? int(value * 10 + 0.5) / 10 : value }
function whole(value)   { return value < 1e5 ? int(value + 0.5) : value }

BEGIN {
    LAST = 1299
    split("1.2 1.9 2.7 5 10", STEP)
    # How much tougher than the curve a floor's own enemies are, by rank. It phases in with height.
    split("0.06 1.05 2.1 5.6 12", TOUGHNESS)

    print "ID\tBaseHP\tBaseATK\tBaseCoin\tEnemyTimes\tBaseHpSc\tBaseAtkSc"
    hp = hpTrend(0)
    for (f = 0; f <= LAST; f++) {
        if (f % 100 == 0) scale = stepScale(f, hp)
        hp += scale * step(f)
        height = f / LAST
        toughness = TOUGHNESS[rank(f) + 1] * (0.3 + 0.7 * height)
        printf "%d\t%.5g\t%.5g\t%.5g\t%d\t%.2f\t%.2f\n", f, rounded(10 ^ hp), rounded(10 ^ (hp + attackShare(f))),
            whole(10 ^ (hp + coinShare(f))), enemies(f), 1 + height + 0.3 * toughness, 1 + 0.13 * toughness
    }
}
