# The programs read the folder `assets` beside them: a link to each of our own folders, so that an edited level
# needs no build, and copies of the system's fonts.
set(asset_folder ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${asset_folder}/fonts)

file(GLOB own_assets CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/assets/*)
foreach(path ${own_assets})
  cmake_path(GET path FILENAME name)
  file(CREATE_LINK ${path} ${asset_folder}/${name} SYMBOLIC)
endforeach()

foreach(font LeagueSpartan-Bold.otf LeagueSpartan-ExtraBold.otf LeagueSpartan-Black.otf NotoColorEmoji.ttf)
  find_file(FONT_${font} ${font} REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/league-spartan truetype/noto)
  file(COPY_FILE ${FONT_${font}} ${asset_folder}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()

# The countries' flags, named by their codes in lower case.
file(MAKE_DIRECTORY ${asset_folder}/flags)
file(GLOB flags CONFIGURE_DEPENDS /usr/share/iso-flags-png-320x240/??.png)
if(NOT flags)
  message(FATAL_ERROR "The flags are missing: install iso-flags-png-320x240")
endif()
foreach(flag ${flags})
  cmake_path(GET flag FILENAME name)
  file(COPY_FILE ${flag} ${asset_folder}/flags/${name} ONLY_IF_DIFFERENT)
endforeach()
