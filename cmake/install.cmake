# `cmake --install build --prefix ~/.local/opt/quorvel` (scripts/install.sh) installs the
# program for the user who runs it, and puts it into that user's desktop menu. It leaves
# install_manifest.txt beside the program: the files it wrote and the folders it made, which
# scripts/uninstall.sh removes.

# The menu entry and its icons go to the data folder of the user who installs, found when
# installing. A desktop entry names its program by an absolute path: it expands no ~.
install(CODE "set(quorvel_assets [[${PROJECT_SOURCE_DIR}/assets]])
set(quorvel_icon_sizes ${quorvel_icon_sizes})")
install(CODE [[
  if(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
    set(data_home "$ENV{XDG_DATA_HOME}")
  elseif(IS_ABSOLUTE "$ENV{HOME}")
    set(data_home "$ENV{HOME}/.local/share")
  else()
    message(FATAL_ERROR "Neither XDG_DATA_HOME nor HOME names a folder to put the menu entry in.")
  endif()
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE program_folder)
  cmake_path(APPEND program_folder quorvel OUTPUT_VARIABLE program)
  set(applications "${data_home}/applications")
  set(icon_theme "${data_home}/icons/hicolor")
  set(manifest "$ENV{DESTDIR}${program_folder}/install_manifest.txt")

  # The folders this install makes, each listed with a slash at its end, and those that an
  # earlier install made: the uninstall removes the ones that nothing else has come to fill.
  # The program's folder is always its own.
  set(made_folders "$ENV{DESTDIR}${program_folder}/")
  if(EXISTS "${manifest}")
    file(STRINGS "${manifest}" earlier REGEX "/$")
    list(APPEND made_folders ${earlier})
  endif()
  set(folders "${program_folder}" "${applications}")
  foreach(size IN LISTS quorvel_icon_sizes)
    list(APPEND folders "${icon_theme}/${size}x${size}/apps")
  endforeach()
  foreach(folder IN LISTS folders)
    set(folder "$ENV{DESTDIR}${folder}")
    while(folder AND NOT EXISTS "${folder}")
      list(APPEND made_folders "${folder}/")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES made_folders)
]])

# The program goes straight into the prefix, not into bin/: its register lq.vx and the files
# beside it live in the program's own folder, so that folder has to be the user's.
install(TARGETS quorvel RUNTIME DESTINATION .)
# Debian's Qt lies in the system's library folders: the program needs no search path of its own.
set_target_properties(quorvel PROPERTIES INSTALL_RPATH "")

install(CODE [[
  if(program MATCHES "[\r\n]")
    message(FATAL_ERROR "A desktop entry cannot name a program whose path has a line break: ${program}")
  endif()

  # Exec holds the path as one quoted argument: a backslash, a double quote, a backquote and a
  # dollar sign are escaped for the quotes; then every backslash is escaped once more, as in
  # any value of a desktop entry; a percent sign is doubled so as not to be a field code.
  string(REPLACE "\\" "\\\\" exec "${program}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "%" "%%" exec "${exec}")
  set(exec "\"${exec}\"")

  set(entry "$ENV{DESTDIR}${applications}/quorvel.desktop")
  message(STATUS "Installing: ${entry}")
  configure_file("${quorvel_assets}/quorvel.desktop.in" "${entry}" @ONLY NO_SOURCE_PERMISSIONS)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")

  foreach(size IN LISTS quorvel_icon_sizes)
    file(INSTALL "${quorvel_assets}/quorvel-${size}.png"
      DESTINATION "${icon_theme}/${size}x${size}/apps" RENAME quorvel.png)
  endforeach()

  # The desktop's caches, where their tools are installed; a menu without them finds the entry
  # and the icons all the same. An icon cache is only brought up to date, never created: a
  # cache that nobody refreshes would hide the icons that other programs add later.
  find_program(update_desktop_database update-desktop-database)
  if(update_desktop_database)
    execute_process(COMMAND "${update_desktop_database}" -q "$ENV{DESTDIR}${applications}")
  endif()
  find_program(gtk_update_icon_cache gtk-update-icon-cache)
  if(gtk_update_icon_cache AND EXISTS "$ENV{DESTDIR}${icon_theme}/icon-theme.cache")
    execute_process(COMMAND "${gtk_update_icon_cache}" -q -t "$ENV{DESTDIR}${icon_theme}")
  endif()

  message(STATUS "Installing: ${manifest}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${manifest}")
  # Each file by its plain path: the program is installed as <prefix>/./quorvel.
  set(files)
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    cmake_path(NORMAL_PATH file)
    list(APPEND files "${file}")
  endforeach()
  list(JOIN files "\n" files)
  list(JOIN made_folders "\n" folders)
  file(WRITE "${manifest}" "${files}\n${folders}\n")
]])
