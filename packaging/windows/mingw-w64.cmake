# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads, so std::thread
# exists). Used to build Qt for Windows and then this project against it.
#
# Set RESISTOR_WINDOWS_QT to the Qt for Windows install prefix (scripts/windows-qt prints it) when
# building the project; Qt's own build leaves it unset.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Headers, libraries and packages come from the mingw root and the Windows Qt only; programs
# (moc, uic, rcc) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${RESISTOR_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's tools run on this machine: they are the Debian ones of the same version.
set(QT_HOST_PATH /usr)
set(Qt6HostInfo_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo)

# Remember the Qt prefix across try_compile projects and reconfigures.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RESISTOR_WINDOWS_QT)
