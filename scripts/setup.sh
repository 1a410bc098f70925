# Shared by ./run, ./test and scripts/lint. Expects the project's root as the working folder.

say() { echo "velmora: $*" >&2; }

# install_packages [EXTRA...]
install_packages() {
    local missing=() package as_root=()
    for package in $(grep -v '^#' scripts/packages.txt) "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    say "building in $folder (the first time takes some minutes)"
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "$folder" "$@"
}
