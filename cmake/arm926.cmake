# The processor of both handhelds: ARMv5TE with no FPU, which is Debian's armel. tools/make-sysroot lays the sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)
set(CMAKE_CXX_FLAGS_INIT -mcpu=arm926ej-s)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabi)

get_filename_component(CMAKE_SYSROOT ../build/sysroot ABSOLUTE BASE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(libraries ${CMAKE_SYSROOT}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${libraries}/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig)
# The linker must find what the shared libraries need in their turn.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    -Wl,-rpath-link=${libraries}:${libraries}/pulseaudio:${CMAKE_SYSROOT}/lib/${CMAKE_LIBRARY_ARCHITECTURE})

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -cpu arm926 -L ${CMAKE_SYSROOT})
