# Sourced by the scripts that load the page in a browser: serve_folder DIR
# LOG serves DIR from a plain static server (no compression, as a ground's
# laptop might) on a free port of the loopback, sets $port, stops the server
# when the script exits, and returns once the server answers. LOG takes what
# the server writes.
serve_folder() {
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 -m http.server "$port" --bind 127.0.0.1 --directory "$1" >"$2" 2>&1 </dev/null &
  server=$!
  trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
    sleep 0.2
  done
}
