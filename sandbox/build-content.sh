#!/usr/bin/env bash
# Builds the content server's tree for a local run: sandbox/content plus every resource of res/
# packed by bundletool into the version's VersionBundle folder (with the manifest and an empty
# script-patch list), and the version's list file naming every bundle. Text assets are signed
# with a development publisher key made on first use; it stays in the build folder, never in git.
#   sandbox/build-content.sh [BUILD_DIR]   ->  BUILD_DIR/sandbox-content
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
TOOL=$BUILD/tools/bundletool
[ -x "$TOOL" ] || { echo "build-content: $TOOL missing, run ./x build first" >&2; exit 1; }
OUT=$BUILD/sandbox-content
KEY=$BUILD/sandbox-publisher.key
PUB=$BUILD/sandbox-publisher.pub
[ -f "$KEY" ] || "$TOOL" --gen-key "$KEY" "$PUB" >/dev/null

rm -rf "$OUT"
mkdir -p "$OUT"
cp -r sandbox/content/. "$OUT/"
VER=$OUT/qvtDravikAndroidTap/1

RES=$(mktemp -d)
trap 'rm -rf "$RES"' EXIT
cp -r res/. "$RES/"
rm -f "$RES/settings.json" # build settings are no content
mkdir -p "$RES/luaHotFix"
: >"$RES/luaHotFix/luatable.ab.txt"
"$TOOL" --res "$RES" --out "$VER/VersionBundle" --key "$KEY" --all >/dev/null

# The newest version's list names every bundle written.
LIST=$(tail -n 1 "$VER/versiontable.txt" | tr -d '\r')
cp "$VER/VersionBundle/AssetBundle_FileList.json" "$VER/$LIST"
echo "build-content: $OUT ($(wc -l <"$VER/$LIST") bundles); publisherPublicKey $(tr -d '\n' <"$PUB")"
