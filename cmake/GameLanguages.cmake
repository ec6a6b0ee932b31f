# The languages the game speaks besides English: one for each catalogue in
# po/, handed to the language list (src/platform/device/Languages.cpp) by
# every build that compiles it.
function(gelbound_languages source_dir)
  file(GLOB catalogues CONFIGURE_DEPENDS ${source_dir}/po/*.po)
  set(languages)
  foreach(po ${catalogues})
    get_filename_component(language ${po} NAME_WE)
    list(APPEND languages ${language})
  endforeach()
  list(JOIN languages "," languages)
  set_source_files_properties(${source_dir}/src/platform/device/Languages.cpp PROPERTIES
    COMPILE_DEFINITIONS "GELBOUND_LANGUAGES=\"${languages}\"")
endfunction()
