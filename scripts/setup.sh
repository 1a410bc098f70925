# Shared by ./run, ./test and scripts/lint. Expects the project's root as the working folder.

say() { echo "velmora: $*" >&2; }

# install_packages [EXTRA...]
# Says in one line what it installs and keeps the package tools' progress out of sight; on failure it names the
# packages still missing and prints the tools' own reasons.
install_packages() {
    local missing=() package as_root=() log
    for package in $(grep -v '^#' scripts/packages.txt) "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    log=$(mktemp)
    if "${as_root[@]}" apt-get update -qq &>"$log" &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            -o Dpkg::Use-Pty=0 "${missing[@]}" &>>"$log"; then
        rm -f "$log"
        return 0
    fi
    local still=()
    for package in "${missing[@]}"; do is_installed "$package" || still+=("$package"); done
    say "could not install ${still[*]:-the packages}:"
    grep -E '^(E|W|dpkg): ' "$log" >&2 || tail -n 20 "$log" >&2
    rm -f "$log"
    return 1
}

is_installed() {
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    say "building in $folder (the first time takes some minutes)"
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "$folder" "$@"
}
