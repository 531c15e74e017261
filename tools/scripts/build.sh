# What ./play and ./test share. Sourced from the top of the checkout.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

packages() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt; }

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        say "This is not Debian. If the build fails, install your system's versions of:"
        packages | xargs >&2
        return
    fi

    local missing=() package
    for package in $(packages); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET]
build() {
    local werror=OFF
    [ -z "${CI:-}" ] || werror=ON
    say "Building into $2/"
    cmake --preset "$1" -DZARVY_WERROR=$werror --log-level=WARNING >&2
    cmake --build "$2" --target "${3:-all}" >&2
}
