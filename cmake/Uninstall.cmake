# cmake -DMANIFEST=FILE -P Uninstall.cmake: removes every file that the install listed in its
# manifest (install_manifest.txt), under the same DESTDIR as the install. Folders stay, as others'
# files may share them.
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist; run the install first.")
endif()
file(STRINGS "${MANIFEST}" installed)
foreach(listed IN LISTS installed)
    set(file "$ENV{DESTDIR}${listed}")
    if(IS_SYMLINK "${file}" OR EXISTS "${file}")
        message(STATUS "Removing ${file}")
        file(REMOVE "${file}")
        if(IS_SYMLINK "${file}" OR EXISTS "${file}")
            message(FATAL_ERROR "Could not remove ${file}")
        endif()
    endif()
endforeach()
