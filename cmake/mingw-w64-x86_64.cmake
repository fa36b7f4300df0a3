# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers (posix threads, for
# std::thread and the C++20 library). Used both for the Qt that the Windows package
# carries, for its libxlsxwriter and for Quorvel itself; QUORVEL_WINDOWS_QT and
# QUORVEL_WINDOWS_XLSXWRITER name the install prefixes of that Qt and that libxlsxwriter.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(QUORVEL_WINDOWS_QT "" CACHE PATH "Install prefix of the Qt built for Windows")
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
if(QUORVEL_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${QUORVEL_WINDOWS_QT})
  list(APPEND CMAKE_PREFIX_PATH ${QUORVEL_WINDOWS_QT})
endif()
set(QUORVEL_WINDOWS_XLSXWRITER "" CACHE PATH "Install prefix of the libxlsxwriter built for Windows")
if(QUORVEL_WINDOWS_XLSXWRITER)
  list(APPEND CMAKE_FIND_ROOT_PATH ${QUORVEL_WINDOWS_XLSXWRITER})
  # pkg-config reads the description of the library built for Windows, never the system's.
  set(ENV{PKG_CONFIG_LIBDIR} ${QUORVEL_WINDOWS_XLSXWRITER}/lib/pkgconfig)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
