# The program's resource tree: every picture under ":/images/" and a copy of
# the field catalog as ":/Kxstrings.sqlite".
#
# The pictures are our own SVG drawings in src/resources/images/, rendered by
# svgrender into ${CMAKE_BINARY_DIR}/images/ and compiled with rcc into an
# object that every program linking kxmodel carries (src/CMakeLists.txt), so
# the resource's static initialiser registers the tree at start; nobody calls
# Q_INIT_RESOURCE.

set(KX_IMAGE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/images)
set(KX_IMAGE_DIR ${CMAKE_BINARY_DIR}/images)
file(MAKE_DIRECTORY ${KX_IMAGE_DIR})

# The tool sits in tools/ so that it stays out of the libraries, and
# has no CMakeLists.txt there so that the tools loop does not add it twice.
add_executable(svgrender ${CMAKE_SOURCE_DIR}/tools/svgrender/svgrender.cpp
                         ${CMAKE_SOURCE_DIR}/src/document/resourceimage.cpp)
target_include_directories(svgrender PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(svgrender PRIVATE Qt5::Gui Qt5::Svg)

# A sanitized build also sanitizes the tool; the toolkit's own small leaks at
# exit must not fail the build.
set(KX_SVGRENDER ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:svgrender>)

set(KX_IMAGE_FILES)
set(KX_PREDECODED_FILES)
file(MAKE_DIRECTORY ${KX_IMAGE_DIR}/predecoded)
# The sizes a command's icon is drawn in besides its own 32 x 32: the menus'
# 16, the toolbars' 24, and the toolbars' 48 on a screen scaled by two. Each
# drawn from the drawing at its size is sharper than a picture scaled there,
# and costs start-up no scaling.
set(KX_ICON_SIZES 16 24 48)
foreach(size ${KX_ICON_SIZES})
  file(MAKE_DIRECTORY ${KX_IMAGE_DIR}/${size} ${KX_IMAGE_DIR}/predecoded/${size})
endforeach()

# kx_image(<resource name> <drawing> [svgrender options...])
# A PNG picture also gets its decoded copy (document/resourceimage.h).
function(kx_image name source)
  set(out ${KX_IMAGE_DIR}/${name})
  set(outputs ${out})
  set(predecode)
  if(name MATCHES "\\.png$")
    set(decoded ${KX_IMAGE_DIR}/predecoded/${name})
    list(APPEND outputs ${decoded})
    set(predecode --predecoded ${decoded})
    set(KX_PREDECODED_FILES ${KX_PREDECODED_FILES} ${decoded} PARENT_SCOPE)
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${KX_SVGRENDER} ${ARGN} ${predecode} ${KX_IMAGE_SOURCE_DIR}/${source} ${out}
    DEPENDS svgrender ${KX_IMAGE_SOURCE_DIR}/${source}
    COMMENT "Rendering images/${name}"
    VERBATIM)
  set(KX_IMAGE_FILES ${KX_IMAGE_FILES} ${out} PARENT_SCOPE)
endfunction()

# kx_command_icon(<resource name> <drawing>): a command's icon, 32 x 32 as
# ":/images/NAME" and in every KX_ICON_SIZES as ":/images/SIZE/NAME" (the
# program knows them by these sizes: app/resourceicon.cpp).
function(kx_command_icon name source)
  kx_image(${name} ${source} --size 32x32)
  foreach(size ${KX_ICON_SIZES})
    kx_image(${size}/${name} ${source} --size ${size}x${size})
  endforeach()
  set(KX_IMAGE_FILES ${KX_IMAGE_FILES} PARENT_SCOPE)
  set(KX_PREDECODED_FILES ${KX_PREDECODED_FILES} PARENT_SCOPE)
endfunction()

# File menu and toolbar.
kx_command_icon(Page-White.png Page-White.svg)
kx_command_icon(Folder-Page-White.png Folder-Page-White.svg)
kx_command_icon(Disk.png Disk.svg)
kx_command_icon(Save-As.png Save-As.svg)
kx_command_icon(Update.png Update.svg)
# Edit menu.
kx_command_icon(Arrow-Rotate-Anticlockwise.png Arrow-Rotate-Anticlockwise.svg)
kx_command_icon(Cross.png Cross.svg)
kx_command_icon("Properties Icon.png" "Properties Icon.svg")
# Format menu: the alignment commands work on element outlines, 32 x 32.
foreach(align Top Bottom Left Right Center Middle Height Width Join JoinV)
  kx_command_icon(Shape-Align-${align}-32.png Shape-Align-${align}-32.svg)
endforeach()
foreach(align Left Center Right)
  kx_command_icon(Text-Align-${align}.png Text-Align-${align}.svg)
endforeach()
# Tools menu and the dialogs they open.
kx_command_icon(airspace.png airspace.svg)
kx_image(airspace.ico airspace.svg)
kx_command_icon(firmwareinstall.png firmwareinstall.svg)
kx_image(Icon1.ico Icon1.svg)
# The application's icon.
kx_image(main_design_iconSQ.png main_design_iconSQ.svg --size 128x128)
# Language flags of the preferences.
foreach(country United-Kingdom Germany France Italy Spain Russia Portugal)
  kx_image(${country}.png ${country}.svg)
endforeach()
# Status icons of the instrument preview, at the instrument's own pixel sizes.
foreach(icon speaker cellinfo battery sats)
  kx_image(${icon}.png ${icon}.svg --mono)
endforeach()

# The resource list, rewritten only when its content changes.
# Build paths go into XML text, so their markup characters are escaped.
function(kx_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
set(KX_QRC_ENTRIES "")
foreach(file ${KX_IMAGE_FILES})
  file(RELATIVE_PATH name ${KX_IMAGE_DIR} ${file})
  kx_xml_text(path "${file}")
  string(APPEND KX_QRC_ENTRIES "    <file alias=\"images/${name}\">${path}</file>\n")
endforeach()
foreach(file ${KX_PREDECODED_FILES})
  file(RELATIVE_PATH name ${KX_IMAGE_DIR}/predecoded ${file})
  kx_xml_text(path "${file}")
  # Stored as they are: start-up copies them out, and inflating them cost
  # more than the copy.
  string(APPEND KX_QRC_ENTRIES "    <file alias=\"predecoded/${name}\" compression-algorithm=\"none\">${path}</file>\n")
endforeach()
set(KX_QRC_DEPENDS ${KX_IMAGE_FILES} ${KX_PREDECODED_FILES})
if(KX_CATALOG_DB)
  kx_xml_text(path "${KX_CATALOG_DB}")
  string(APPEND KX_QRC_ENTRIES "    <file alias=\"Kxstrings.sqlite\">${path}</file>\n")
  list(APPEND KX_QRC_DEPENDS ${KX_CATALOG_DB})
endif()
set(KX_QRC ${CMAKE_BINARY_DIR}/resources/kxresources.qrc)
file(CONFIGURE OUTPUT ${KX_QRC}
  CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${KX_QRC_ENTRIES}  </qresource>\n</RCC>\n"
  @ONLY)

get_target_property(KX_RCC Qt5::rcc IMPORTED_LOCATION)
set(KX_QRC_CPP ${CMAKE_BINARY_DIR}/resources/qrc_kxresources.cpp)
add_custom_command(
  OUTPUT ${KX_QRC_CPP}
  COMMAND ${KX_RCC} --name kxresources --output ${KX_QRC_CPP} ${KX_QRC}
  DEPENDS ${KX_QRC} ${KX_QRC_DEPENDS}
  COMMENT "Compiling the resource tree"
  VERBATIM)
set_source_files_properties(${KX_QRC_CPP} PROPERTIES GENERATED TRUE SKIP_AUTOMOC ON)

# The catalog is made by its own target; build it before the resource tree
# reads it.
add_custom_target(kxresources DEPENDS ${KX_QRC_CPP})
if(KX_GENERATED_TARGETS)
  add_dependencies(kxresources ${KX_GENERATED_TARGETS})
endif()
list(APPEND KX_MODEL_GENERATED_SOURCES ${KX_QRC_CPP})
list(APPEND KX_GENERATED_TARGETS kxresources)
