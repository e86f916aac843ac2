# Shared settings of the build scripts (sourced).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ -z "${JAVA_HOME:-}" && -d /usr/lib/jvm/java-17-openjdk-amd64 ]]; then
  export JAVA_HOME=/usr/lib/jvm/java-17-openjdk-amd64
fi
jobs=$(nproc 2>/dev/null || echo 4)

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
  local dir=$1; shift
  local werror=OFF
  [[ -n "${CI:-}" ]] && werror=ON
  cmake -S "$root" -B "$dir" -G Ninja -DGAME_WERROR=$werror "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}
