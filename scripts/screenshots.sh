#!/usr/bin/env bash
# Every screen of the game at the phone and window shapes we support, as PNG files to look at:
#   scripts/screenshots.sh [--sizes "540x960 1080x2340 1920x1080 360x640"] [--only "NAME ..."] [OUT_DIR] [BUILD_DIR]
# OUT_DIR defaults to build/screenshots; the files are SIZE-NAME.png. Each shot is a headless run
# of its own with a fresh settings folder, scripted by a scenario (README: Scenario files).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sizes="540x960 1080x2340 1920x1080 360x640" only="" out="$root/build/screenshots" build="$root/build/release"
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    *) positional+=("$1"); shift ;;
  esac
done
[ ${#positional[@]} -ge 1 ] && out=${positional[0]}
[ ${#positional[@]} -ge 2 ] && build=${positional[1]}
game="$build/reefrun"
[ -x "$game" ] || { echo "no $game: build the game first (scripts/build.sh)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# shot NAME FRAMES STORED [GAME_ARGS...] < scenario lines: STORED is "Key=value ..." already in the
# settings before the launch ("-" for none).
shot() {
  local name=$1 frames=$2 stored=$3; shift 3
  [ -z "$only" ] || [[ " $only " == *" $name "* ]] || { cat >/dev/null; return; }
  cat >"$work/$name.jsonl"
  # An empty scenario still plays: one quiet line at frame 1.
  [ -s "$work/$name.jsonl" ] || echo '{"frame": 1, "text": ""}' >"$work/$name.jsonl"
  local size
  for size in $sizes; do
    local settings="$work/$name-$size"
    mkdir -p "$settings"
    if [ "$stored" != - ]; then
      { echo "reefrun-settings 1"; tr ' ' '\n' <<<"$stored"; echo end; } >"$settings/settings.txt"
    fi
    "$game" --headless --window "$size" --seed 3 --settings "$settings" --scenario "$work/$name.jsonl" \
      --frames "$frames" --screenshot "$out/$size-$name.png" "$@" >/dev/null
  done
  echo "$name"
}

# The taps of a seed-3 run that scores 3 and then dies (tests/app/scenario/scenarios/whole_sitting.jsonl).
run_to_three='{"frame": 120, "click": "Title/TapSurface"}
{"frame": 183, "tap": [10, 10]}
{"frame": 230, "tap": [10, 10]}
{"frame": 281, "tap": [10, 10]}
{"frame": 327, "tap": [10, 10]}
{"frame": 379, "tap": [10, 10]}
{"frame": 425, "tap": [10, 10]}
{"frame": 448, "tap": [10, 10]}
{"frame": 500, "tap": [10, 10]}'

# A run begun once the disclaimer has gone, held in flight until the pause.
run_started='{"frame": 300, "click": "Title/TapSurface"}
{"frame": 365, "tap": [10, 10]}'

shot disclaimer 60 - </dev/null
shot title 300 HighScore=12 </dev/null
shot fan-out 340 - <<<'{"frame": 300, "click": "Title/SettingsButton"}'
shot rating 380 - <<<'{"frame": 300, "click": "Title/SettingsButton"}
{"frame": 340, "click": "Title/Fan/Options/Rate"}'
shot rated 340 HasRated=1 <<<'{"frame": 300, "click": "Title/SettingsButton"}'
shot privacy 400 - <<<'{"frame": 300, "click": "Title/SettingsButton"}
{"frame": 340, "click": "Title/Fan/Options/Privacy"}'
shot quit-question 330 - <<<'{"frame": 300, "key": "Escape"}'
shot flight 1500 - --autoplay perfect </dev/null
shot game-over 680 HighScore=12 <<<"$run_to_three"
shot new-best 660 HighScore=2 <<<"$run_to_three"
shot game-over-no-revive 680 HighScore=12 <<<"{\"frame\": 5, \"ads\": {\"fill\": 0}}
$run_to_three"
shot daily-flight 260 - <<<'{"frame": 120, "click": "Title/Daily"}
{"frame": 183, "tap": [10, 10]}
{"frame": 230, "tap": [10, 10]}'
shot daily-game-over 420 HighScore=27 <<<'{"frame": 120, "click": "Title/Daily"}'
shot title-after-quit 430 HighScore=12 <<<"$run_started
{\"frame\": 370, \"key\": \"Escape\"}
{\"frame\": 380, \"click\": \"Pause/Menu/Card/Quit\"}"
shot rewarded-loading 700 HighScore=12 <<<"$run_to_three
{\"frame\": 640, \"click\": \"GameOver/Card/Revive\"}"
shot rewarded 800 HighScore=12 <<<"$run_to_three
{\"frame\": 640, \"click\": \"GameOver/Card/Revive\"}"
shot ad-break-notice 480 DeathCount=4 <<<'{"frame": 300, "click": "Title/TapSurface"}'
shot interstitial 600 DeathCount=4 <<<'{"frame": 300, "click": "Title/TapSurface"}'
shot pause-menu 400 - <<<"$run_started
{\"frame\": 370, \"key\": \"Escape\"}"
shot app-open 420 - <<<"$run_started
{\"frame\": 370, \"app\": \"background\"}
{\"frame\": 400, \"app\": \"foreground\"}"
shot resume-prompt 460 - <<<"$run_started
{\"frame\": 369, \"ads\": {\"fill\": 1}}
{\"frame\": 370, \"app\": \"background\"}
{\"frame\": 400, \"app\": \"foreground\"}"
shot resume-count 480 - <<<"$run_started
{\"frame\": 369, \"ads\": {\"fill\": 1}}
{\"frame\": 370, \"app\": \"background\"}
{\"frame\": 400, \"app\": \"foreground\"}
{\"frame\": 460, \"click\": \"Pause/Prompt\"}"
shot dev-overlay 320 - <<<'{"frame": 300, "key": "F2"}'
for panel in InfoPanel FieldPanel GraphicPanel ProgressNotification LoadingScreen; do
  shot "panel-$panel" 360 - <<<"{\"frame\": 300, \"key\": \"F2\"}
{\"frame\": 310, \"click\": \"Developer/TestPanel/Card/Show$panel\"}"
done
shot banner-response 360 - <<<'{"frame": 300, "key": "F2"}
{"frame": 310, "click": "Developer/TestPanel/Card/ResponseSlideNotification"}'
echo "in $out"
