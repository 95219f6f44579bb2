# Installation in the Debian file layout, and the Debian package:
#   bin/piecewrangler
#   share/piecewrangler/          puzzle, dictionaries, sounds, textures, help
#   share/applications/piecewrangler.desktop
#   share/icons/hicolor/<n>x<n>/apps/piecewrangler.png
# The program finds share/piecewrangler from bin/ (app/data_folder.h).
#
#   cmake --install build/release --prefix /tmp/root
#   cd build/release && cpack -G DEB
include(GNUInstallDirs)

set(PW_DATA_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/piecewrangler")

if(TARGET piecewrangler)
  # The program's file is installed exactly as built: it carries the seal of
  # its own bytes, so nothing may rewrite it (no run path, no stripping).
  set_target_properties(piecewrangler PROPERTIES SKIP_BUILD_RPATH ON INSTALL_RPATH "")
  install(TARGETS piecewrangler RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

# The data files the staged folder holds beside the program.
install(DIRECTORY "${PW_STAGE_DIR}/" DESTINATION "${PW_DATA_INSTALL_DIR}"
  FILES_MATCHING
  PATTERN "*.puz" PATTERN "*.dix" PATTERN "*.wav" PATTERN "tex_*.jpg" PATTERN "*.hlp"
  PATTERN "pwrg*.html")

install(FILES "${CMAKE_SOURCE_DIR}/data/desktop/piecewrangler.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(DIRECTORY "${PW_THEME_ICONS_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")

# The package carries the version the program tells (--version): the puzzle
# layer's program version, 330 meaning 3.3 and 325 meaning 3.25.
file(STRINGS "${CMAKE_SOURCE_DIR}/src/puzzle/puzzle_file.h" pw_version_line
  REGEX "kProgramVersion = [0-9]+")
if(NOT pw_version_line MATCHES "kProgramVersion = ([0-9]+)")
  message(FATAL_ERROR "src/puzzle/puzzle_file.h does not give kProgramVersion")
endif()
set(pw_version "${CMAKE_MATCH_1}")
math(EXPR pw_version_major "${pw_version} / 100")
math(EXPR pw_version_minor "${pw_version} % 100")
math(EXPR pw_version_tens "${pw_version_minor} % 10")
if(pw_version_tens EQUAL 0)
  math(EXPR pw_version_minor "${pw_version_minor} / 10")
endif()

set(CPACK_PACKAGE_NAME "piecewrangler")
set(CPACK_PACKAGE_VENDOR "Piecewrangler")
set(CPACK_PACKAGE_VERSION "${pw_version_major}.${pw_version_minor}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jigsaw puzzle game")
set(CPACK_PACKAGE_CONTACT "Piecewrangler developers <piecewrangler@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "jigsaw puzzle game\n A picture is cut into interlocking pieces that are scattered over the\n table; the player picks them up, turns them and joins them until the\n picture is whole again.")
# The dependencies come from the shared libraries the program links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
