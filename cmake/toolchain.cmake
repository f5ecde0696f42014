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
# so code that runs together keeps fewer pages resident. Gold reads such an order, mold does not; its read-only
# data stays out of the executable pages.
set(CODE_ORDER ${CMAKE_SOURCE_DIR}/cmake/code_order.txt)
if(EXISTS ${CODE_ORDER})
  check_linker_flag(CXX -fuse-ld=gold HAVE_GOLD)
endif()
if(HAVE_GOLD AND CMAKE_BUILD_TYPE STREQUAL Release)
  set(HAVE_CODE_ORDER ON)
  set(CODE_ORDER_OPTIONS -fuse-ld=gold -Wl,--section-ordering-file,${CODE_ORDER} -Wl,--rosegment)
endif()
