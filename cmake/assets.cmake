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
  if(NOT font STREQUAL NotoColorEmoji.ttf)
    file(COPY_FILE ${FONT_${font}} ${asset_folder}/fonts/${font} ONLY_IF_DIFFERENT)
  endif()
endforeach()
file(REMOVE ${asset_folder}/fonts/NotoColorEmoji.ttf)

# Of the colour-emoji font, only the pictures of the emoji that the game shows (the opponents' emotes).
set(EMOJI_SHOWN 1f602 1f606 1f608 1f60e 1f60f 1f616 1f61c 1f61d 1f620 1f621 1f624 1f629 1f62d 1f631 1f632 1f635
                1f923 1f92f 1f974)

function(add_emoji_assets)
  add_executable(emoji_strikes tools/emoji/main.cpp)
  target_link_libraries(emoji_strikes PRIVATE engine)
  set(stamp ${asset_folder}/emoji/.made)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${asset_folder}/emoji
    COMMAND emoji_strikes ${FONT_NotoColorEmoji.ttf} ${asset_folder}/emoji ${EMOJI_SHOWN}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS emoji_strikes
    COMMENT "Drawing the emoji that the game shows")
  add_custom_target(emoji_assets ALL DEPENDS ${stamp})
  add_dependencies(game emoji_assets)
endfunction()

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
