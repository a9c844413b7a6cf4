# Run by `cmake --install` with VELMORA_TEMPLATE and VELMORA_ENTRY set: writes the desktop entry for the prefix
# being installed to, and installs it. The entry names the program by its full path, which is known only now: a
# prefix such as ~/.local is often not on the desktop's PATH.
set(exec_argument "${CMAKE_INSTALL_PREFIX}/bin/velmora")
# The path is one double-quoted argument, in which these four characters take a backslash,
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec_argument "${exec_argument}")
# a percent sign would begin a field code,
string(REPLACE "%" "%%" exec_argument "${exec_argument}")
# and the whole key is a string value, in which every backslash is written twice.
string(REPLACE "\\" "\\\\" exec_argument "${exec_argument}")
set(VELMORA_EXEC "\"${exec_argument}\"")

configure_file("${VELMORA_TEMPLATE}" "${VELMORA_ENTRY}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${VELMORA_ENTRY}")
