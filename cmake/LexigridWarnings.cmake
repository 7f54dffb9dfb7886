# Warning flags, set target by target: every target that compiles a source calls
# lexigrid_set_warnings(target), and lexigrid_check_warnings() at the end of the top-level
# CMakeLists.txt refuses a configuration where one was left out.

option(LEXIGRID_WERROR "Treat compiler warnings as errors" OFF)

function(lexigrid_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(LEXIGRID_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    set_property(TARGET ${target} PROPERTY LEXIGRID_WARNINGS TRUE)
endfunction()

function(lexigrid_check_warnings)
    set(directories ${CMAKE_CURRENT_SOURCE_DIR})
    while(directories)
        list(POP_FRONT directories directory)
        get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
                continue()
            endif()
            get_target_property(warnings ${target} LEXIGRID_WARNINGS)
            if(NOT warnings)
                message(FATAL_ERROR "${target} has no warning flags: call lexigrid_set_warnings(${target})")
            endif()
        endforeach()
        get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${subdirectories})
    endwhile()
endfunction()
