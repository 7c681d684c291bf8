# The about box, a library of its own so that tests can open it without the main window.
