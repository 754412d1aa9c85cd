# Sourced by the run and test commands, so that both give their builds the same
# options and neither undoes the other's in build/release.
#
# A compiler warning fails the build only under CI (the CI variable set, as the
# corpus tests read it): there a warning in the project's own code must be
# mended before it lands. A user's build goes on through warnings, since every
# newer compiler adds some that say nothing is wrong with the program.
if [[ -n "${CI:-}" ]]; then ql_werror=ON; else ql_werror=OFF; fi
# ccache keeps the compiled objects where it is installed.
ql_launcher=()
if command -v ccache >/dev/null; then ql_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
