# Run by CPack on the staged install before it is packed: Debian keeps
# games in /usr/games (the game finds its data from there just the same),
# stripped of the sections that only the build needed. The menu entry names
# the game by its whole path, as not every session puts /usr/games in PATH.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/gelbound" "${root}/games/gelbound")
file(REMOVE_RECURSE "${root}/bin")
execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${root}/games/gelbound"
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB entries "${root}/share/applications/*.desktop")
foreach(entry ${entries})
  file(READ "${entry}" text)
  string(REGEX REPLACE "\nExec=gelbound" "\nExec=/usr/games/gelbound" text "${text}")
  file(WRITE "${entry}" "${text}")
endforeach()
