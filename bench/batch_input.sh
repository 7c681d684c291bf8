#!/usr/bin/env bash
# Writes LINES lines of korvelin-mass batch input to standard output: pipes and bars of many
# sizes, with a refusal and a bad line among every hundred, as a spreadsheet export would hold.
#   bench/batch_input.sh LINES
set -euo pipefail
awk -v lines="${1:?number of lines}" 'BEGIN {
    for (i = 0; i < lines; i++) {
        k = i % 100
        outer = 10 + (i * 7) % 990
        if (k == 97) {
            print outer "\t" outer + 1 "\t1000\t7.85"
        } else if (k == 98) {
            print "x\t0\t1000\t7.85"
        } else if (k == 99) {
            print outer "\t3\t1000"
        } else {
            inner = (k % 4 == 0) ? 0 : (i * 3) % outer
            length_mm = 100 + (i * 37) % 11900
            printf "%d\t%d\t%d\t%d.%02d\n", outer, inner, length_mm, 2 + k % 7, (i * 13) % 100
        }
    }
}'
