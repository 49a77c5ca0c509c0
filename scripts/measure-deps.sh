#!/usr/bin/env bash
# What each group of install-deps.sh costs a new machine: apt's download and
# installed sizes for installing the group onto just the packages that
# machine comes with. Installs nothing: apt answers "no" to its question.
#
#   bash scripts/measure-deps.sh BASELINE
#
# BASELINE lists the new machine's packages, one a line: a name, or a line
# "apt<TAB>name<TAB>version" (further lines are ignored). Packages it names
# that this machine lacks are taken at apt's candidate version.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
baseline="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# apt reads the installed packages from a dpkg status file: one that holds
# only the baseline's, from this machine's status or else from apt's lists.
awk -F'\t' 'NF == 1 && $1 !~ /^#/ { print $1 } $1 == "apt" { print $2 }' "$baseline" \
  | sed 's/:.*//' | sort -u >"$work/names"
python3 - "$work/names" "$work/status" <<'EOF'
import subprocess, sys
names = set(open(sys.argv[1]).read().split())
stanzas = []
for stanza in open('/var/lib/dpkg/status').read().split('\n\n'):
    fields = dict(line.split(':', 1) for line in stanza.splitlines()
                  if line and not line[0].isspace() and ':' in line)
    name = fields.get('Package', '').strip()
    if name in names and 'install ok installed' in fields.get('Status', ''):
        stanzas.append(stanza.strip())
        names.discard(name)
for name in sorted(names):
    shown = subprocess.run(['apt-cache', 'show', name], capture_output=True, text=True).stdout
    lines = [line for line in shown.split('\n\n')[0].splitlines() if line]
    if lines:
        stanzas.append('\n'.join(lines[:1] + ['Status: install ok installed'] + lines[1:]))
    else:
        print(f'measure-deps: {name} is unknown to apt, left out', file=sys.stderr)
open(sys.argv[2], 'w').write('\n\n'.join(stanzas) + '\n\n')
EOF
# An empty archive folder: nothing counts as downloaded already.
mkdir -p "$work/archives/partial"

for group in "" "--tests" "--tests --pictures"; do
  # shellcheck disable=SC2086
  mapfile -t packages < <(bash "$root/scripts/install-deps.sh" $group --list)
  echo "install-deps.sh ${group:-(default)}:"
  apt-get -o Debug::NoLocking=1 -o Dir::State::status="$work/status" \
    -o Dir::Cache::archives="$work/archives/" --assume-no --no-install-recommends \
    install "${packages[@]}" 2>/dev/null \
    | grep -E 'newly installed|^Need to get|^After this operation' | sed 's/^/  /' || true
done
