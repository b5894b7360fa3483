# The DLLs that every program built by mingw-w64 loads: the GCC runtime (libgcc_s_seh-1,
# libstdc++-6) and winpthreads. Qt's DLLs need them too, so they ship beside the exe. The compiler
# knows where its own are.
set(MINGW_RUNTIME_DLLS)
foreach(dll IN ITEMS libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler has no ${dll}")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND MINGW_RUNTIME_DLLS ${path})
endforeach()
