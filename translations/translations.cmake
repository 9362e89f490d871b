# The program's translations: lrelease compiles the Qt Linguist sources
# translations/kxdesigner_<language>.ts into .qm files, which rcc embeds under
# ":/translations/" in the library (start-up loads them from there).
# scripts/update-translations brings the sources up to date with the code.

find_package(Qt5LinguistTools 5.15 REQUIRED)

set(KX_TRANSLATION_LANGUAGES de_DE fr_FR it_IT es_ES pt_PT)
set(KX_TS_FILES)
foreach(lang ${KX_TRANSLATION_LANGUAGES})
  list(APPEND KX_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/kxdesigner_${lang}.ts)
endforeach()
set(KX_QM_DIR ${CMAKE_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${KX_QM_DIR})
set_source_files_properties(${KX_TS_FILES} PROPERTIES OUTPUT_LOCATION ${KX_QM_DIR})
qt5_add_translation(KX_QM_FILES ${KX_TS_FILES})

set(KX_TR_QRC_ENTRIES "")
foreach(qm ${KX_QM_FILES})
  get_filename_component(name ${qm} NAME)
  string(APPEND KX_TR_QRC_ENTRIES "    <file alias=\"translations/${name}\">${qm}</file>\n")
endforeach()
set(KX_TR_QRC ${KX_QM_DIR}/kxtranslations.qrc)
file(CONFIGURE OUTPUT ${KX_TR_QRC}
  CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${KX_TR_QRC_ENTRIES}  </qresource>\n</RCC>\n"
  @ONLY)

get_target_property(KX_TR_RCC Qt5::rcc IMPORTED_LOCATION)
set(KX_TR_QRC_CPP ${KX_QM_DIR}/qrc_kxtranslations.cpp)
add_custom_command(
  OUTPUT ${KX_TR_QRC_CPP}
  COMMAND ${KX_TR_RCC} --name kxtranslations --output ${KX_TR_QRC_CPP} ${KX_TR_QRC}
  DEPENDS ${KX_TR_QRC} ${KX_QM_FILES}
  COMMENT "Embedding the translations"
  VERBATIM)
set_source_files_properties(${KX_TR_QRC_CPP} PROPERTIES GENERATED TRUE SKIP_AUTOMOC ON)
add_custom_target(kxtranslations DEPENDS ${KX_TR_QRC_CPP})
list(APPEND KX_EDITOR_GENERATED_SOURCES ${KX_TR_QRC_CPP})
list(APPEND KX_GENERATED_TARGETS kxtranslations)
