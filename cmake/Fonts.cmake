# The game uses the system's fonts, under names of its own in the data folder.

# pell_link_font(<name in Fonts/> <installed file> <Debian package>)
function(pell_link_font name file package)
  string(MAKE_C_IDENTIFIER PELL_FONT_${name} found)
  find_file(${found} ${file}
            PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts
            PATH_SUFFIXES truetype/nanum opentype/noto nanum noto-cjk TTF)
  if(NOT ${found})
    message(FATAL_ERROR "The font ${file} is missing: install ${package}, or set ${found}.")
  endif()
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/data/Fonts)
  file(CREATE_LINK ${${found}} ${PROJECT_BINARY_DIR}/data/Fonts/${name} SYMBOLIC)
endfunction()

pell_link_font(rounded.ttf NanumSquareRoundB.ttf fonts-nanum)
pell_link_font(cjk.ttc NotoSansCJK-Bold.ttc fonts-noto-cjk)
