# Sourced by the measuring scripts: starts Xvfb on a display it picks itself (-displayfd, so never
# one already taken), exports DISPLAY and stops the server when the script exits. The server's own
# messages stay on standard error.
#   start_display WIDTH HEIGHT
start_display() {
  local fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp 3>"$fifo" &
  display_server=$!
  trap 'kill "$display_server" 2>/dev/null' EXIT
  if ! read -r -t 20 number <"$fifo"; then
    rm -f "$fifo"
    echo "$(basename "$0"): Xvfb did not start (its messages are above)" >&2
    exit 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$number"
}
