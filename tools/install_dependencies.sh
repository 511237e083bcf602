#!/bin/sh
# Installs what the tests need beyond a compiler and CMake, on Debian or
# Ubuntu: GoogleTest, zlib and libzip (the calibration tool), Google Benchmark,
# nlohmann-json (karvo-case), and for
# the browser tests emscripten, chromium, node and npm, then playwright-core
# in web/ (npm ci, at the version web/package-lock.json locks). Only what is
# missing is installed, and the script says what it installs: as root
# directly, otherwise with sudo when there is one.
#
#   tools/install_dependencies.sh [more Debian packages]
#   tools/install_dependencies.sh --only <Debian packages>
#
# Further Debian packages may be named, installed with the rest when missing.
# With --only, just the packages named are installed, and nothing from npm
# (making the Debian package needs dpkg-dev and file:
# tools/install_dependencies.sh --only dpkg-dev file).
set -eu
cd "$(dirname "$0")/.."

if [ "${1:-}" = --only ]; then
  shift
  only=yes
  packages="$*"
else
  only=no
  packages="libgtest-dev libgmock-dev zlib1g-dev libzip-dev libbenchmark-dev nlohmann-json3-dev pkg-config python3 python3-jsonschema emscripten chromium ca-certificates $*"
  # Node and npm may come from elsewhere than Debian (a newer Node brings its
  # own npm and conflicts with Debian's): only when the commands are missing
  # are Debian's packages installed.
  command -v node >/dev/null 2>&1 || packages="$packages nodejs"
  command -v npm >/dev/null 2>&1 || packages="$packages npm"
fi

if ! command -v dpkg >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "install_dependencies: not a Debian or Ubuntu system; install these (or your system's" \
       "equivalents) yourself: $packages" >&2
  exit 1
fi

missing=""
for package in $packages; do
  # A package counts as there only when fully installed.
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing="$missing $package"
done

if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    as_root=""
  elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
  else
    echo "install_dependencies: these Debian packages are missing:$missing" >&2
    echo "install_dependencies: run this script as root, or install them as root: apt-get install$missing" >&2
    exit 1
  fi
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # A package this system's sources do not offer (Ubuntu has no `chromium`,
  # only a snap) is named and passed over: the configure line then says what
  # is left out for want of it.
  available=""
  for package in $missing; do
    if apt-cache show --no-all-versions "$package" >/dev/null 2>&1; then
      available="$available $package"
    else
      echo "install_dependencies: $package is not offered by this system's package sources; passed over" >&2
    fi
  done
  if [ -n "$available" ]; then
    echo "install_dependencies: installing the missing Debian packages:$available"
    # shellcheck disable=SC2086  # one word a package
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $available </dev/null
  fi
else
  echo "install_dependencies: the Debian packages asked for are installed"
fi
[ "$only" = no ] || exit 0

# playwright-core and axe-core for the browser tests, from the npm registry at the version
# locked in web/package-lock.json; installed again only when the lock changes.
stamp=web/node_modules/.installed-package-lock.json
if [ -f "$stamp" ] && cmp -s web/package-lock.json "$stamp"; then
  echo "install_dependencies: web/node_modules is up to date"
else
  echo "install_dependencies: installing the browser tests' npm packages in web/ (npm ci)"
  (cd web && npm ci --no-audit --no-fund </dev/null)
  cp web/package-lock.json "$stamp"
fi
