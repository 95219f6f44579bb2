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
  PATTERN "*.puz" PATTERN "*.dix" PATTERN "*.wav" PATTERN "tex_*.jpg" PATTERN "*.hlp")

install(FILES "${CMAKE_SOURCE_DIR}/data/desktop/piecewrangler.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(DIRECTORY "${PW_THEME_ICONS_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")

set(CPACK_PACKAGE_NAME "piecewrangler")
set(CPACK_PACKAGE_VENDOR "Piecewrangler")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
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
