# Writes the desktop entry at install time, so that it names the program where this install puts
# it: the prefix of this install (cmake --install --prefix), not the one the build was configured
# with. DESTDIR stages the entry as every other file, and the entry still names the program under
# the prefix, where the package puts it. Set before this script runs: KRQX_DESKTOP_TEMPLATE, the
# entry's template, and KRQX_DESKTOP_WORK, a folder of the build tree for the written entries.
get_filename_component(_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(_program "${_prefix}/bin/rack_qx_standalone")
# A program path with a character that the entry's Exec key reserves is quoted, and inside the
# quotes ", `, $ and \ are escaped; a backslash is written twice more, since the key's value is
# itself an escaped string.
if(_program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" _program "${_program}")
    string(REPLACE "\\" "\\\\" _program "${_program}")
    set(_program "\"${_program}\"")
endif()
set(KRQX_DESKTOP_EXEC "${_program}")
# One entry for each staging folder and prefix, so that installs running at once into different
# places do not write one file.
string(MD5 _place "$ENV{DESTDIR}|${_prefix}")
set(_entry "${KRQX_DESKTOP_WORK}/${_place}/rack_qx_standalone.desktop")
configure_file("${KRQX_DESKTOP_TEMPLATE}" "${_entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${_entry}")
