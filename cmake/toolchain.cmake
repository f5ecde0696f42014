set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Without fused multiply-adds the simulation gives the same numbers on x86 and ARM.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -pipe)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # When it optimises, GCC 12 raises these falsely inside the standard library's strings and optionals.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# Thin archives: relinking after a change does not copy every object again.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let precompiled headers be cached, and checkouts in different folders share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-fpch-preprocess -fpch-deps)
  endif()
endif()

# The quickest linker, where the compiler can use it (a cross compiler looks for its own).
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# In the optimised builds, code and data that nothing reaches are left out of the programs: fewer of their
# pages are mapped while the game runs.
add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
add_link_options($<$<CONFIG:Release>:-Wl,--gc-sections>)

# The optimised programs lay out their functions in the order of cmake/code_order.txt (scripts/code-order): first
# those that a launch runs, then those of play. The system maps 64 KiB of a program around each page that it runs,
# so code that runs together keeps fewer pages resident. lld 15 reads such an order and also packs the relative
# relocations (one for each pointer in the programs' data, which the loader reads once and which then stay
# resident) into a few KiB; the C library reads them from version 2.36 on. Where it is missing, gold reads the
# order; mold does not. Both keep the read-only data out of the executable pages.
set(CODE_ORDER ${CMAKE_SOURCE_DIR}/cmake/code_order.txt)
if(EXISTS ${CODE_ORDER} AND CMAKE_BUILD_TYPE STREQUAL Release)
  find_program(LLD_15 ld.lld-15)
  if(LLD_15)
    # The compiler runs the `ld.lld` that it finds first in the folders given by -B.
    file(REAL_PATH ${LLD_15} lld)
    cmake_path(GET lld PARENT_PATH lld_folder)
    set(LLD_OPTIONS -B${lld_folder} -fuse-ld=lld -Wl,-z,pack-relative-relocs)
    # An older lld only warns about the packing that it cannot do.
    check_linker_flag(CXX "${LLD_OPTIONS};-Wl,--fatal-warnings" HAVE_LLD)
  endif()
  if(NOT HAVE_LLD)
    check_linker_flag(CXX -fuse-ld=gold HAVE_GOLD)
  endif()
endif()
if(HAVE_LLD)
  # The file names input sections, as gold takes them: `.text.` and a function's symbol, with `unlikely.` or
  # `startup.` between them for the code that the compiler set apart. lld takes the symbols; a function's cold part
  # is its symbol with `.cold` after it.
  file(STRINGS ${CODE_ORDER} sections)
  list(FILTER sections EXCLUDE REGEX "^\\.text(\\.startup)?$")
  list(TRANSFORM sections REPLACE "^\\.text\\.unlikely\\.(.+)$" "\\1.cold;\\1")
  list(TRANSFORM sections REPLACE "^\\.text\\.(startup\\.)?" "")
  list(JOIN sections "\n" symbols)
  set(CODE_ORDER_FILE ${CMAKE_BINARY_DIR}/code_order_symbols.txt)
  file(CONFIGURE OUTPUT ${CODE_ORDER_FILE} CONTENT "${symbols}\n" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CODE_ORDER})
  # A symbol that a program lacks (the order serves all of them) is passed over without a word. The start-up code
  # and the cold parts lie apart from the rest, so that neither shares pages with the code of play.
  set(CODE_ORDER_OPTIONS ${LLD_OPTIONS} -Wl,--symbol-ordering-file,${CODE_ORDER_FILE} -Wl,--no-warn-symbol-ordering
      -Wl,-z,keep-text-section-prefix)
elseif(HAVE_GOLD)
  set(CODE_ORDER_FILE ${CODE_ORDER})
  set(CODE_ORDER_OPTIONS -fuse-ld=gold -Wl,--section-ordering-file,${CODE_ORDER} -Wl,--rosegment)
endif()
