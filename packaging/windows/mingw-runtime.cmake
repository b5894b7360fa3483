# The DLLs that every program built by mingw-w64 loads: the GCC runtime (libgcc_s_seh-1,
# libstdc++-6) and winpthreads. Qt's DLLs need them too, so they ship beside the exe.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(MINGW_RUNTIME_DIR ${libstdcxx} DIRECTORY)
find_file(WINPTHREAD_DLL libwinpthread-1.dll PATH_SUFFIXES lib bin REQUIRED)
get_filename_component(WINPTHREAD_DIR ${WINPTHREAD_DLL} DIRECTORY)
set(MINGW_RUNTIME_DLLS ${MINGW_RUNTIME_DIR}/libgcc_s_seh-1.dll ${MINGW_RUNTIME_DIR}/libstdc++-6.dll
                       ${WINPTHREAD_DLL})
