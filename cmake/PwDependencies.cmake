# Finding the system libraries: a missing one stops the configuration with the
# Debian package that provides it (scripts/setup installs them all).

# pw_require_module(PREFIX MODULE PACKAGE): a pkg-config module as the imported
# target PkgConfig::PREFIX.
macro(pw_require_module prefix module package)
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET GLOBAL ${module})
  if(NOT ${prefix}_FOUND)
    message(FATAL_ERROR "${module} was not found: install the Debian package ${package} "
                        "(scripts/setup installs every package the build needs)")
  endif()
endmacro()

# pw_require_package(NAME PACKAGE...): a CMake package found with find_package(NAME).
macro(pw_require_package name)
  find_package(${name} QUIET)
  if(NOT ${name}_FOUND)
    set(pw_packages ${ARGN})
    list(LENGTH pw_packages pw_count)
    string(REPLACE ";" " " pw_packages "${pw_packages}")
    if(pw_count GREATER 1)
      set(pw_packages "packages ${pw_packages}")
    else()
      set(pw_packages "package ${pw_packages}")
    endif()
    message(FATAL_ERROR "${name} was not found: install the Debian ${pw_packages} "
                        "(scripts/setup installs every package the build needs)")
  endif()
endmacro()
