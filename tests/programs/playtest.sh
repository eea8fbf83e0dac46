#!/bin/sh
# A script that does not hold must fail, and say where and why.
. "$(dirname "$0")/common.sh"

play() {
  script=$1
  shift
  printf '%b\n' "$script" | "$program" "$@" -
}

check 0 '' play 'coins 5\nexpect coins 5\nrestart\nexpect coins 5\nprint'
grep -q '^{"screen": "IntroCompanies", "coins": 5, "texts": \[' "$scratch/output" || fail "print gave no JSON"

check 1 'line 3 .*expected the coins to be "6", found "5"' play 'coins 5\n# comment\nexpect coins 6'
check 1 'line 1 .*"MainMenu", found "IntroCompanies"' play 'expect screen MainMenu'
check 1 'line 1 .*MainMenu within 0.1 s, found IntroCompanies' play 'until MainMenu 0.1'
check 1 'line 1 .*id:nothing' play 'click id:nothing'
check 1 'line 1 .*expected a command, found "dance"' play 'repeat 2 dance'
check 1 'line 1 .*expected a number' play 'wait soon'
play 'dance' 2>&1 >/dev/null | tail -n 1 | grep -q 'line 1 ' || fail "the log does not end with the verdict"
check 0 '' play 'monkey 5' --seed 4000000000
check 1 'line 2 .*a dead end at FacebookTest' play 'open FacebookTest\nwayout'

mkdir -p "$scratch/data/Menu" "$scratch/data/Misc/English"
echo '<group><image image="Nowhere.RVT"/><text text="no_such_key"/></group>' >"$scratch/data/Menu/Loading.rvMenu"
check 1 'line 1 .*missing: .*Nowhere' play 'until IntroMenu' --data "$scratch/data"
