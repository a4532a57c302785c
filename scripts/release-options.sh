# Sourced by the package scripts and the test suites: how the Windows build that reaches players
# is configured. The Windows suite configures the same way with its tests on, so that what it tests
# is what the zip and the installer carry. (The Debian package's flags are debian/rules', and the
# Linux suite is that package's own build.) The caller sets root.
windows_release=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" -DCMAKE_BUILD_TYPE=Release)
