# SPDX-License-Identifier: GPL-3.0-or-later
# The program's title, version and release date are written once, in game/AppInfo.h; the
# build, the desktop files and the package read them from there.

# Sets VELMORA_TITLE, VELMORA_VERSION and VELMORA_RELEASE_DATE in the caller's scope.
function(velmora_read_app_info header)
    file(READ "${header}" text)
    macro(velmora_find name pattern)
        if(NOT text MATCHES "[ \t]k${name}[ \t]*=[ \t]*${pattern}[ \t]*;")
            message(FATAL_ERROR "${header}: no constant ${name}")
        endif()
        set(found "${CMAKE_MATCH_1}")
    endmacro()
    velmora_find(Title "\"([^\"]+)\"")
    set(VELMORA_TITLE "${found}" PARENT_SCOPE)
    set(version "")
    foreach(part Major Minor Revision)
        velmora_find(${part} "([0-9]+)")
        list(APPEND version "${found}")
    endforeach()
    list(JOIN version "." version)
    set(VELMORA_VERSION "${version}" PARENT_SCOPE)
    velmora_find(ReleaseDate "\"([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\"")
    set(VELMORA_RELEASE_DATE "${found}" PARENT_SCOPE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
endfunction()
