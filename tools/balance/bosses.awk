# Reads the balance logs of several seeds (one file each) and tells, for each boss floor, whether it was the longest
# fight of its stretch: the floors since the last boss, but the summits (every 20th floor), which hold no fight. A
# floor that a run played twice (as the equipped party's first floor, which its script plays once before) counts with
# its last time.
#
#   awk -v bosses="10 15 19 30 35 39 50 55 59" -f tools/balance/bosses.awk LOG...
BEGIN { count = split(bosses, boss, " ") }
FNR == 1 { runs++ }
/^floor [0-9]+ took [0-9]+ s$/ { took[runs, $2 + 0] = $4 + 0; played[runs, $2 + 0] = 1 }
function median(list, n,    i, j, v) {
  for (i = 2; i <= n; i++) for (j = i; j > 1 && list[j - 1] > list[j]; j--) { v = list[j]; list[j] = list[j - 1]; list[j - 1] = v }
  return list[int((n + 1) / 2)]
}
function isFight(floor) { return floor % 20 != 0 }
END {
  printf "bosses, by floor: median boss time / the slowest stretch floor's median (floors), seeds where the boss was the longest\n"
  longest = 0
  for (i = 1; i <= count; i++) {
    b = boss[i]; first = i > 1 ? boss[i - 1] + 1 : 1
    # The medians.
    n = 0; delete list
    for (r = 1; r <= runs; r++) if (played[r, b]) list[++n] = took[r, b]
    if (n == 0) continue
    bossMedian = median(list, n)
    slowest = 0; slowestFloor = 0
    for (f = first; f < b; f++) {
      if (!isFight(f)) continue
      m = 0; delete list
      for (r = 1; r <= runs; r++) if (played[r, f]) list[++m] = took[r, f]
      if (m && median(list, m) >= slowest) { slowest = median(list, m); slowestFloor = f }
    }
    # Seed by seed.
    wins = 0; seen = 0
    for (r = 1; r <= runs; r++) {
      if (!played[r, b]) continue
      seen++; isLongest = 1
      for (f = first; f < b; f++) if (isFight(f) && played[r, f] && took[r, f] >= took[r, b]) isLongest = 0
      wins += isLongest
    }
    if (bossMedian > slowest) longest++
    printf "  %d: %d s / %d s (%d), longest in %d of %d\n", b, bossMedian, slowest, slowestFloor, wins, seen
  }
  printf "bosses whose median beats every stretch floor's: %d of %d\n", longest, count
}
