#!/usr/bin/env bash
# Fills BUILD/fuzz-seeds/<target>/ from res/, the sample world and the tests' fixtures.
# Usage: fuzz/seeds.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUT=$1/fuzz-seeds
rm -rf "$OUT"
mkdir -p "$OUT"/{bundle,deserializer,drive,evaluator,gamescript,homereadlog,manifest,messages,planewar,planewarrewards,skeleton,storefile,tables,tcpframes,templates}

copy() { # dir files...
  local dir=$1; shift
  local f
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$OUT/$dir/$(echo "${f#"$ROOT"/}" | tr '/' '_')"; done
  return 0
}

shopt -s nullglob globstar
copy drive tests/drives/*.drive tests/app/drives/*.txt
printf '[1700000000000,1700000060000]' >"$OUT/homereadlog/two"
printf 'null' >"$OUT/homereadlog/null"
copy gamescript sandbox/world/game/*.json sandbox/world/game/rules/*.json
copy skeleton res/**/*.skel.json
copy templates res/UI/**/*.json res/Scenes/*.json res/Test*.json
for f in res/Config/*.txt; do
  name=$(basename "$f" .txt)
  { printf 'Config/%s\n' "$name"; cat "$f"; } >"$OUT/tables/$name"
done
# Bundles as the sandbox serves them: the smallest few of each kind keep the runs fast.
mapfile -t bundles < <(find "$1/sandbox-content" -name '*.ab' -size -16k 2>/dev/null | sort)
for f in "${bundles[@]:0:40}"; do cp "$f" "$OUT/bundle/"; done
mapfile -t manifests < <(find "$1/sandbox-content" -name AssetBundle -type f 2>/dev/null)
for f in "${manifests[@]:0:1}"; do cp "$f" "$OUT/bundle/AssetBundle"; done

python3 - "$OUT" "$1/sandbox-content" <<'PY'
import glob, os, sys, zipfile
out, content = sys.argv[1:3]
# The manifest as the manifest bundle holds it.
for path in glob.glob(os.path.join(content, "**/AssetBundle"), recursive=True)[:1]:
    with zipfile.ZipFile(path) as z:
        for n in z.namelist(): open(os.path.join(out, "manifest", n), "wb").write(z.read(n))
PY
# Server messages as the sample world sends them (one message a line per data file, the plane
# war's season states one a file), their placeholders filled by the sandbox's own code, and the
# drain's dictionary. The tool is built with the two targets that use them, and fails, naming
# them, on a placeholder left or a routed pd without a seed.
if [ -x "$1/fuzz/messageseeds" ]; then
  "$1/fuzz/messageseeds" sandbox/world "$OUT" fuzz/messages-more.txt
else
  echo "seeds.sh: $1/fuzz/messageseeds is not built: no seeds for messages and planewar" >&2
fi
printf '{"format":1,"bundles":[{"name":"a.ab","dependencies":["b.ab"]},{"name":"b.ab"}]}' >"$OUT/manifest/small"
printf '3|0|50#1|15|2#3|0|70#19|1|5#x|1' >"$OUT/planewarrewards/mail"

# Template bytes (1..9 tags, 10/11 open and close a nested list, 0 ends), then the data.
printf '\x02\x09\x06\x00\x07\x00\x00\x00\x02\x00\x00\x00\x01\x00\x00\x00a\x02\x00\x00\x00bc' >"$OUT/deserializer/array"
printf '\x09\x0a\x01\x05\x0b\x00\x02\x00\x00\x00\xfd\xff\x01\x01\x00\x01' >"$OUT/deserializer/nested"
printf '\x03\x04\x06\x00\x01\x02\x03\x04\x05\x06\x07\x08\x00\x00\x00\x00\x00\x00\xf0\x3f\x03\x00\x00\x00abc' >"$OUT/deserializer/scalars"
printf '\x03\x0b\x00\x00\x00\x07\x00\x00\x00{"pd":1}\xff\xff\xff\xff' >"$OUT/tcpframes/two"
printf '\x00\x00\x00\x00\x00\x00\x00\x00' >"$OUT/tcpframes/empty"
printf '1+2*3' >"$OUT/evaluator/plain"
printf '(1.5+2)*(3-4)/5' >"$OUT/evaluator/brackets"
printf '12345678901234567890\n0.000001' >"$OUT/evaluator/operands"
printf '{"userName":"sandbox","lastServer":"1"}' >"$OUT/storefile/prefs"
printf '{}' >"$OUT/storefile/empty"
