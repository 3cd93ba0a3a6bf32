# Sourced by the scripts: shared build settings.
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
# ccache hits across fresh clones only with these two.
export CCACHE_BASEDIR="$repo_root"
export CCACHE_NOHASHDIR=1
