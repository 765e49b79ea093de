# What the scripts share. Source it; it moves to the top of the repository.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the named Debian or Ubuntu packages that are missing.
need() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

need_for_building() {
    need g++ cmake ninja-build pkg-config nlohmann-json3-dev \
        libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev xdg-utils \
        librsvg2-dev libwebp-dev libpugixml-dev libfontconfig-dev fonts-noto-core fonts-linuxlibertine \
        abcmidi fluidsynth timgm6mb-soundfont sox vorbis-tools \
        libgtest-dev libgmock-dev libbenchmark-dev libxtst-dev xvfb xauth
}

# configure FOLDER [OPTION...]; a folder that is configured already keeps its generator.
configure() {
    local folder=$1
    shift
    [[ -f $folder/CMakeCache.txt ]] || set -- -G Ninja "$@"
    cmake -S . -B "$folder" --log-level=WARNING "$@"
}
