# What the scripts share. Everything here talks on standard error only.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing PACKAGE...
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# quietly COMMAND...: shows the command's output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=$root/build
    shift
    [[ $preset == default ]] || folder+=-$preset

    install_missing g++ cmake ninja-build qtbase5-dev qttools5-dev-tools fonts-wqy-microhei
    mkdir -p "$folder"
    (
        # Two scripts started side by side take turns.
        flock 9
        cd "$root"
        [[ -f $folder/build.ninja ]] || echo "Building in $folder; the first time takes a minute or two" >&2
        # CI always configures, since that is what turns warnings into errors.
        if [[ ! -f $folder/build.ninja || -n ${CI:-} ]]; then
            quietly cmake --preset "$preset"
        fi
        quietly cmake --build --preset "$preset" --target "${@:-all}"
    ) 9>"$folder/.lock"
}
