# Run by `cmake --install`: writes resources/velkin.desktop with its Exec key
# naming VELKIN_PROGRAM into VELKIN_STAGING_DIR, and installs it into
# VELKIN_APPLICATIONS_DIR.
set(program "${VELKIN_PROGRAM}")
# A path with characters the Exec key reserves is quoted, as the desktop
# entry rules ask; a plain one is written as it is.
if(program MATCHES "[^A-Za-z0-9/._+-]")
  string(REPLACE "\\" "\\\\" program "${program}")
  string(REPLACE "\"" "\\\"" program "${program}")
  string(REPLACE "`" "\\`" program "${program}")
  string(REPLACE "$" "\\$" program "${program}")
  set(program "\"${program}\"")
  # The key's value is a string too: its own backslashes are doubled.
  string(REPLACE "\\" "\\\\" program "${program}")
endif()
string(REPLACE "%" "%%" program "${program}")

file(READ "${VELKIN_DESKTOP_ENTRY}" entry)
string(REPLACE "\nExec=velkin " "\nExec=${program} " entry "${entry}")
# Staged in a folder of this destination's own: installs into other
# prefixes may run at the same time.
string(MD5 destination "$ENV{DESTDIR}${VELKIN_APPLICATIONS_DIR}")
set(written "${VELKIN_STAGING_DIR}/${destination}/velkin.desktop")
file(WRITE "${written}" "${entry}")
file(INSTALL DESTINATION "${VELKIN_APPLICATIONS_DIR}" TYPE FILE FILES "${written}")
file(REMOVE_RECURSE "${VELKIN_STAGING_DIR}/${destination}")
