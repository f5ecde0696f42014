# Builds for 64-bit ARM with Debian's cross compiler and its arm64 libraries, and runs the tests under emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# The rasteriser's generated code needs the emulated program's addresses kept low.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -R 0x1000000000)
# How many times more processor time the tests' watchdogs allow. 60 drawn frames took up to 42 s alone (20 s is
# the allowance here), and more beside other tests; a hang still shows within minutes.
set(EMULATOR_SLOWDOWN 10)
