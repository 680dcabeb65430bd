# The browser build of a program: the page around it, its assets packed into
# one preloaded file, and the link settings Debian's emscripten needs.
#
#   include(tools/web/Web.cmake)
#   brainlab_web_app(TARGET [APP NAME SPRITES sprites_dir] [ASSETS host_dir@page_path ...])
#
# The program is written as index.html, index.js, index.wasm and index.data in
# its build folder. Each ASSETS entry packs a host folder at a path of the
# page's file system; giving the same path on both sides keeps the paths the
# native build compiles in. After each link postbuild.mjs writes gzip and
# brotli twins of the files; with APP it also makes the page installable and
# playable offline (manifest, icons drawn from SPRITES, service worker).
set(BRAINLAB_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(brainlab_web_app target)
  cmake_parse_arguments(WEB "" "APP;SPRITES" "ASSETS" ${ARGN})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    # Debian's emcc breaks on minifying the page at -O1 and above.
    -sMINIFY_HTML=0
    -lidbfs.js
    "SHELL:-sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency"
    "SHELL:--shell-file ${BRAINLAB_WEB_DIR}/shell.html")
  set(depends "${BRAINLAB_WEB_DIR}/shell.html" "${BRAINLAB_WEB_DIR}/sw.js" "${BRAINLAB_WEB_DIR}/postbuild.mjs")
  foreach(entry ${WEB_ASSETS})
    string(REPLACE "@" ";" parts "${entry}")
    list(GET parts 0 host_dir)
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${entry}")
    # Relink when an asset changes: emcc packs them at link time.
    if(IS_DIRECTORY "${host_dir}")
      file(GLOB_RECURSE files CONFIGURE_DEPENDS "${host_dir}/*")
      list(APPEND depends ${files})
    elseif(EXISTS "${host_dir}")
      list(APPEND depends "${host_dir}")
    endif()
    # A folder made during the build (generated sounds) is not known yet; the
    # program's dependency on the target that makes it orders the link.
  endforeach()
  set(app_args)
  if(WEB_APP)
    set(app_args --app "${WEB_APP}" "${WEB_SPRITES}")
    file(GLOB sprites CONFIGURE_DEPENDS "${WEB_SPRITES}/*.svg")
    list(APPEND depends ${sprites})
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${depends}")
  find_program(BRAINLAB_NODE node REQUIRED)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${BRAINLAB_NODE}" "${BRAINLAB_WEB_DIR}/postbuild.mjs" "$<TARGET_FILE_DIR:${target}>" ${app_args}
    COMMENT "Finishing the page (compressed twins, offline files)"
    VERBATIM)
endfunction()
