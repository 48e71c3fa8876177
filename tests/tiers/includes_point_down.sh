#!/bin/bash
# Fails when an include points up a tier, or when a game header includes a library other than fmt and glm.
#
#   app, tools  ->  scene  ->  game  ->  core  ->  platform
#                   standins  -------------------> platform
#
# A test may include what its tier may. The helpers in tests/support have no tier of their own: the check follows them
# into whatever they include.
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -co --exclude-standard '*.h' '*.cpp' | while read -r f; do [[ -f $f ]] && echo "$f"; done)
else
    mapfile -t files < <(find src tools tests bench -name '*.h' -o -name '*.cpp' | sort)
fi

for file in "${files[@]}"; do
    echo "$file"
    sed -n "s|^[[:space:]]*#[[:space:]]*include[[:space:]]*\([\"<][^\">]*[\">]\).*|$file \1|p" "$file"
done | LC_ALL=C awk '
function tier(path) {
    if (path ~ /^src\/platform\//) return "platform"
    if (path ~ /^src\/standins\//) return "standins"
    if (path ~ /^src\/(foundation|save|serverlink|progression)\//) return "core"
    if (path ~ /^src\/(play|screens|online|ads)\//) return "game"
    if (path ~ /^src\/scene\//) return "scene"
    if (path ~ /^src\/app\//) return "app"
    if (path ~ /^(tools\/playtest|bench)\//) return "tools"
    if (path ~ /^(tools|tests)\/bake\//) return "bake"
    if (path ~ /^tests\/(platform|window)\//) return "platform"
    if (path ~ /^tests\/standins\//) return "standins"
    if (path ~ /^tests\/(foundation|save|serverlink|progression)\//) return "core test"
    if (path ~ /^tests\/(play|screens|online|ads|scene)\//) return "game test"
    return ""
}
# What each tier may include besides itself. Core tests start the local server; game tests play the whole scene.
BEGIN {
    below["platform"] = ""
    below["standins"] = "platform"
    below["core"] = "platform"
    below["game"] = "core platform"
    below["scene"] = "game core platform"
    below["app"] = "scene game core platform standins"
    below["tools"] = "app scene game core platform standins"
    below["bake"] = ""
    below["core test"] = "core platform standins"
    below["game test"] = "tools app scene game core platform standins"
}
function may(from, to) {
    return from == to || index(" " below[from] " ", " " to " ") > 0
}
function resolve(from, name,    dir, candidate, n, i) {
    dir = from; sub(/[^\/]*$/, "", dir)
    n = split("src/ tools/ tests/ " dir, roots, " ")
    for (i = 1; i <= n; i++) {
        candidate = roots[i] name
        while (candidate ~ /[^\/]+\/\.\.\//) sub(/[^\/]+\/\.\.\//, "", candidate)
        if (candidate in known) return candidate
    }
    return ""
}
function library(name) {
    return name !~ /^[a-z_0-9]+$/ && name !~ /^(fmt|glm)\//
}
NF == 1 { known[$1] = 1; next }
{
    file = $1; name = substr($2, 2, length($2) - 2)
    count[file]++
    quoted[file, count[file]] = substr($2, 1, 1) == "\""
    target[file, count[file]] = name
}
# Follows the includes of `file`, on behalf of `origin`, and reports the first that its tier may not reach.
function walk(origin, file, path,    i, to, t) {
    if ((origin, file) in seen) return
    seen[origin, file] = 1
    for (i = 1; i <= count[file]; i++) {
        if (!quoted[file, i]) continue
        to = resolve(file, target[file, i])
        if (to == "") continue
        t = tier(to)
        if (t == "") { walk(origin, to, path == "" ? to : path ", " to); continue }
        if (!may(tier(origin), t)) {
            printf "%s (%s) includes %s (%s)%s\n", origin, tier(origin), to, t, path == "" ? "" : " through " path
            faults++
        }
    }
}
END {
    for (file in known) {
        if (tier(file) != "") walk(file, file, "")
        if (file !~ /^src\/.*\.h$/ || file ~ /^src\/(platform|standins)\//) continue
        for (i = 1; i <= count[file]; i++) {
            if (!quoted[file, i] && library(target[file, i])) {
                printf "%s includes <%s>: only platform and standins may use a library other than fmt and glm\n", file, target[file, i]
                faults++
            }
        }
    }
    if (faults) { printf "%d includes break the tiers\n", faults; exit 1 }
}'
