#!/usr/bin/env bash
# The built metainfo is valid AppStream (when appstreamcli is there), names a release with notes,
# and shows only screenshots that ship in packaging/screenshots.
#   metainfo.sh METAINFO SOURCE_DIR SCREENSHOT_URL
set -euo pipefail
metainfo=$1 source=$2 url=$3
fail() { echo "FAILED: $*" >&2; exit 1; }
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli: $(appstreamcli validate --no-net "$metainfo")"
fi
grep -q '<release version="[0-9.]*" date="[0-9-]*">' "$metainfo" || fail "no dated release"
grep -q '<li>' "$metainfo" || fail "no release notes"
images=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
[ "$(wc -l <<<"$images")" -ge 3 ] || fail "fewer than three screenshots"
while read -r image; do
  [ "${image#"$url"}" != "$image" ] || fail "$image is not under $url"
  [ -f "$source/packaging/screenshots/${image#"$url"}" ] || fail "no packaging/screenshots/${image#"$url"}"
done <<<"$images"
echo "metainfo: $(wc -l <<<"$images") screenshots, all shipped"
