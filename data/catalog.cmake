# Builds the field catalog database "Kxstrings.sqlite" from its SQL sources.
# The database is written under a temporary name and renamed only when every
# statement succeeded, so a failed build never leaves a half-filled catalog.

find_program(KX_SQLITE3 sqlite3 REQUIRED)

set(KX_CATALOG_SQL
  ${CMAKE_CURRENT_LIST_DIR}/schema.sql
  ${CMAKE_CURRENT_LIST_DIR}/basestrings.sql
  ${CMAKE_CURRENT_LIST_DIR}/modelstrings.sql
  ${CMAKE_CURRENT_LIST_DIR}/languagestrings.sql)

set(KX_CATALOG_DB ${CMAKE_BINARY_DIR}/Kxstrings.sqlite)
set(KX_CATALOG_TMP ${CMAKE_BINARY_DIR}/Kxstrings.sqlite.tmp)

set(KX_CATALOG_READS)
foreach(sql ${KX_CATALOG_SQL})
  list(APPEND KX_CATALOG_READS ".read ${sql}")
endforeach()

add_custom_command(
  OUTPUT ${KX_CATALOG_DB}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${KX_CATALOG_TMP}
  COMMAND ${KX_SQLITE3} -bail ${KX_CATALOG_TMP} ${KX_CATALOG_READS}
  COMMAND ${CMAKE_COMMAND} -E rename ${KX_CATALOG_TMP} ${KX_CATALOG_DB}
  DEPENDS ${KX_CATALOG_SQL} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Building the field catalog Kxstrings.sqlite"
  VERBATIM)

add_custom_target(kxcatalog ALL DEPENDS ${KX_CATALOG_DB})
list(APPEND KX_GENERATED_TARGETS kxcatalog)
