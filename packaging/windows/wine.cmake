# Runs this build's Windows programs under Wine: the icon tool while building, the tests under
# CTest. The DLLs they load come from the Windows Qt and the compiler's runtime folders.
find_program(WINE wine REQUIRED)
set(MINGW_RUNTIME_PATH)
foreach(dll IN LISTS MINGW_RUNTIME_DLLS)
    get_filename_component(folder ${dll} DIRECTORY)
    list(APPEND MINGW_RUNTIME_PATH ${folder})
endforeach()
list(REMOVE_DUPLICATES MINGW_RUNTIME_PATH)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
