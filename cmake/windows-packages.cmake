# What a Windows build installs: the programs side by side in one folder.
install(TARGETS korvelin-mass RUNTIME DESTINATION .)
