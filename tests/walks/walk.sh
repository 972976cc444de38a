#!/usr/bin/env bash
# Walks the real client through a play script against the dev server, headless, with shots.
#   walk.sh CLIENT DEVSERVER CONTENT MASTER KEY SCRIPT OUT [--player STATE] [--inject FAULT]...
#           [--maintenance TEXT] [--server-time TIME] [--rehearsal-outcomes LIST] [--no-server]
# OUT gets shots/ (the script's shots and a failure's last screen), the client's and the
# server's logs, and the data roots. The script's signal steps reach this driver:
#   start-server  starts the dev server (on the port the client was given)
#   stop-server   stops it
#   next-day      restarts it (players kept) with its --server-time a day later
# Exit status: the client's (1 when a step failed, naming the script line).
set -euo pipefail
client=$1 server=$2 content=$3 master=$4 key=$5 script=$6 out=$7
shift 7
server_args=(--root "$content" --api-key "$key" --master "$master")
start_server=1
client_args=()
server_time=""
while [ $# -gt 0 ]; do
  case $1 in
    --player | --inject | --maintenance | --twitter-pin | --rehearsal-outcomes) server_args+=("$1" "$2"); shift 2 ;;
    --twitter-consumer) server_args+=("$1" "$2"); client_args+=("$1" "$2"); shift 2 ;;
    --server-time) server_time=$2; shift 2 ;;
    --no-server) start_server=0; shift ;;
    *) echo "walk: unknown option $1" >&2; exit 2 ;;
  esac
done

rm -rf "$out"
mkdir -p "$out/shots" "$out/sync"
server_args+=(--state "$out/devserver-state.json")
server_pid=""
port=""

# Starts the server on $port (0: a free one, which becomes $port).
launch() {
  local portfile="$out/port"
  rm -f "$portfile"
  local clock=()
  [ -n "$server_time" ] && clock=(--server-time "$server_time")
  "$server" "${server_args[@]}" "${clock[@]}" --port "${port:-0}" --port-file "$portfile" >>"$out/devserver.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 1 400); do
    [ -s "$portfile" ] && break
    kill -0 "$server_pid" 2>/dev/null || { echo "walk: the dev server did not start" >&2; cat "$out/devserver.log" >&2; exit 1; }
    sleep 0.025
  done
  [ -s "$portfile" ] || { echo "walk: the dev server did not report its port" >&2; exit 1; }
  port=$(cat "$portfile")
}
halt() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
  fi
}
client_pid=""
cleanup() {
  [ -n "$client_pid" ] && kill "$client_pid" 2>/dev/null || true
  halt
}
trap cleanup EXIT

# Without a server at start the client still needs the port the server will take later.
launch
[ "$start_server" = 0 ] && halt

host="http://127.0.0.1:${port}"
CLIENT_CONTENT_HOST="$host" "$client" --headless --play "$script" --play-sync "$out/sync" \
  --screenshot-dir "$out/shots" --data-root "$out/data" --content-host "$host" \
  --package "$content/package" --sdk-sandbox "$out/sdk-sandbox" --sdk-content "$content/platform" \
  ${client_args[@]+"${client_args[@]}"} \
  >"$out/client.log" 2>&1 &
client_pid=$!

while kill -0 "$client_pid" 2>/dev/null; do
  for mark in "$out"/sync/*; do
    [ -f "$mark" ] || continue
    name=$(basename "$mark")
    case $name in *.done) continue ;; esac
    [ -e "$mark.done" ] && continue
    case $name in
      start-server) launch ;;
      stop-server) halt ;;
      next-day)
        halt
        server_time=$(date -u -d "$server_time UTC + 1 day" "+%Y-%m-%d %H:%M:%S")
        launch ;;
      *) echo "walk: unknown signal $name" >&2 ;;
    esac
    rm -f "$mark"
    touch "$mark.done"
  done
  sleep 0.02
done
status=0
wait "$client_pid" || status=$?
client_pid=""
if [ "$status" != 0 ]; then
  echo "walk: $(basename "$script") failed (status $status); the client's log ends:" >&2
  tail -n 40 "$out/client.log" >&2
else
  echo "walk: $(basename "$script") passed; shots in $out/shots"
fi
exit "$status"
