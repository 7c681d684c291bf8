# The modes of everything an install or a package puts down: programs 755, data 644, folders
# 755, set by the build. The source tree's own modes are never carried over, since they are
# whatever the checkout's umask or the archive gave (0664 and 0775 in an archive unpacked as
# root), and neither is the umask of the build. install(TARGETS) and install(FILES) give these
# by default; folders, configure_file and copies made by hand need them said.
set(KORVELIN_PROGRAM_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                 WORLD_READ WORLD_EXECUTE)
set(KORVELIN_DATA_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${KORVELIN_PROGRAM_PERMISSIONS})
