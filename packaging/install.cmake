# What `cmake --install` and the Debian packages hold:
#   games/                    the game, where Debian puts games
#   bin/                      rallymoor-save, rallymoor-sim
#   share/applications/       the launcher, named by the game's id
#   share/metainfo/           the AppStream metainfo, for software centres
#   share/icons/hicolor/      the icon at the theme's sizes and scalable
#   share/rallymoor/help/     the help page in Japanese (index.html) and English (index.en.html) and
#                             their pictures (the game finds them from games/../share)
#   share/man/man6, man1      the manual pages
#   share/doc/<package>/      copyright and changelog
# Two packages: rallymoor, the game, which depends only on what the game
# uses, and rallymoor-tools, the save tool and the simulator (whose picture
# needs Qt Charts and OpenGL).
include(GNUInstallDirs)

# The project's address, in one place: the maintainer, the home page and the
# game's reverse-DNS id (its launcher, its metainfo, the windows' desktop entry).
set(RALLYMOOR_DOMAIN rallymoor.example)
set(RALLYMOOR_APP_ID example.rallymoor.Rallymoor)
set(RALLYMOOR_HOME_PAGE https://${RALLYMOOR_DOMAIN}/)
set(RALLYMOOR_MAINTAINER "The Rallymoor team <team@${RALLYMOOR_DOMAIN}>")
# This version's date, for the changelog, the metainfo and the manual pages.
set(RALLYMOOR_RELEASE_DATE 2026-12-13)
set(RALLYMOOR_GAMES_DIR games)

if(TARGET rallymoor)
  target_compile_definitions(rallymoor PRIVATE RALLYMOOR_APP_ID="${RALLYMOOR_APP_ID}")
endif()

# The manual pages and the changelog go in compressed, as Debian has them;
# the metainfo names this version and its date.
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
string(SUBSTRING "${RALLYMOOR_RELEASE_DATE}" 0 4 RALLYMOOR_RELEASE_YEAR)
execute_process(COMMAND date -u -d "${RALLYMOOR_RELEASE_DATE}" "+%a, %d %b %Y %H:%M:%S +0000"
                OUTPUT_VARIABLE RALLYMOOR_RELEASE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
set(gzipped)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${packaging_out}/changelog @ONLY)
# The manual pages are written by help2man from each program's own --help and
# --version (in English), with the prose of packaging/man/<page>.h2m, so that
# what a page lists and what the program takes cannot drift apart.
find_program(HELP2MAN help2man)
execute_process(COMMAND date -u -d "${RALLYMOOR_RELEASE_DATE}" +%s
                OUTPUT_VARIABLE RALLYMOOR_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
set(manual_pages)
foreach(page rallymoor.6:rallymoor:Games rallymoor-save.1:rallymoor-save:User\ Commands
             rallymoor-sim.1:rallymoor-sim:User\ Commands)
  string(REPLACE ":" ";" parts "${page}")
  list(GET parts 0 name)
  list(GET parts 1 program)
  list(GET parts 2 manual)
  if(NOT TARGET ${program})
    continue()
  endif()
  if(NOT HELP2MAN)
    message(FATAL_ERROR "help2man writes the manual pages: apt-get install help2man (scripts/deps.sh)")
  endif()
  string(REGEX REPLACE "^.*\\." "" section "${name}")
  add_custom_command(OUTPUT ${packaging_out}/${name}
                     COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 LANG= LC_MESSAGES= SOURCE_DATE_EPOCH=${RALLYMOOR_RELEASE_EPOCH}
                             ${HELP2MAN} --no-info --section=${section} "--manual=${manual}"
                             "--source=Rallymoor ${PROJECT_VERSION}"
                             --include=${CMAKE_SOURCE_DIR}/packaging/man/${name}.h2m
                             --output=${packaging_out}/${name} $<TARGET_FILE:${program}>
                     DEPENDS ${program} ${CMAKE_SOURCE_DIR}/packaging/man/${name}.h2m VERBATIM)
  list(APPEND manual_pages ${name})
endforeach()
foreach(name ${manual_pages} changelog)
  add_custom_command(OUTPUT ${packaging_out}/${name}.gz
                     COMMAND sh -c "gzip -9n < '${packaging_out}/${name}' > '${packaging_out}/${name}.gz'"
                     DEPENDS ${packaging_out}/${name} VERBATIM)
  list(APPEND gzipped ${packaging_out}/${name}.gz)
endforeach()
add_custom_target(rallymoor-package-files ALL DEPENDS ${gzipped})
configure_file(${CMAKE_SOURCE_DIR}/packaging/rallymoor.metainfo.xml.in
               ${packaging_out}/${RALLYMOOR_APP_ID}.metainfo.xml @ONLY)

if(TARGET rallymoor)
  install(TARGETS rallymoor RUNTIME DESTINATION ${RALLYMOOR_GAMES_DIR} COMPONENT game)
  # The launcher names the game and its help page by their installed paths,
  # so it is written when the prefix is known: at install time.
  install(CODE "
    set(GAME_PATH \"\${CMAKE_INSTALL_PREFIX}/${RALLYMOOR_GAMES_DIR}/rallymoor\")
    set(HELP_PATH \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/rallymoor/help/index.html\")
    set(HELP_PATH_EN \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/rallymoor/help/index.en.html\")
    configure_file(\"${CMAKE_SOURCE_DIR}/packaging/rallymoor.desktop.in\"
                   \"${packaging_out}/installed/${RALLYMOOR_APP_ID}.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
         FILES \"${packaging_out}/installed/${RALLYMOOR_APP_ID}.desktop\")
  " COMPONENT game)
  install(FILES ${packaging_out}/${RALLYMOOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          COMPONENT game)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT game)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/rallymoor/help COMPONENT game)
  install(FILES ${packaging_out}/rallymoor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${packaging_out}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rallymoor COMPONENT game)
endif()
foreach(tool rallymoor-save rallymoor-sim)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
    install(FILES ${packaging_out}/${tool}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools)
  endif()
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${packaging_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rallymoor-tools COMPONENT tools)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rallymoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Rallymoor team")
set(CPACK_PACKAGE_CONTACT "${RALLYMOOR_MAINTAINER}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY rallymoor)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game tools)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE rallymoor)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${RALLYMOOR_HOME_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME rallymoor)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# The Japanese texts (and names typed in Japanese) need a CJK face, without
# which they show as boxes. Qt finds its display (xcb, wayland) through the
# platform plugins; on a Wayland session the game runs on Wayland itself
# when qt6-wayland is there, else through XWayland.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-qpa-plugins")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, xdg-utils")
set(CPACK_DEBIAN_GAME_DESCRIPTION "tennis team management game in Japanese and English
You are the manager of a tennis team and run it season after season: choose
each player's practice menu, hire a coach, rest tired players, scout and sign
new players, pick the five regulars, book practice matches, enter the four
official tournaments and watch every match played point by point.

Money, the team level (Lv.1 to Lv.5) and the players' abilities measure your
progress; land, courts, tenants, sponsors and items are yours to manage. The
game clock runs by itself, and a game lasts up to 99 seasons.

The game speaks Japanese and English: it follows the system's language at
its first start, and its settings switch between the two.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME rallymoor-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "save tool and headless simulator for the Rallymoor game
rallymoor-save shows the saved games and settings of the Rallymoor tennis
team management game as JSON, writes them back from JSON, and checks a saved
game for values the game never stores.

rallymoor-sim plays whole games without windows through the game's own rules,
for balance work: one game season by season, many seeds on several threads
with a CSV file and a picture of money and level, or the statistics of many
matches of one line-up.")
include(CPack)
