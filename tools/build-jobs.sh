#!/bin/sh
# Prints how many compilers to run at once: one a core, as far as there is a gigabyte of memory for each.
set -eu

bytes=$(($(sed -n 's/^MemTotal: *\([0-9]*\) kB/\1/p' /proc/meminfo) * 1024))
limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || echo max)
if [ "$limit" != max ] && [ "$limit" -lt "$bytes" ]; then
  bytes=$limit
fi

jobs=$((bytes / 1000000000))
[ "$jobs" -le "$(nproc)" ] || jobs=$(nproc)
[ "$jobs" -ge 1 ] || jobs=1
echo "$jobs"
