"""Where the book's controls stand. The help points at the same places."""

BAR_WIDTH, BAR_BOTTOM = 992, 752
PREVIOUS, NEXT = (56, 496), (968, 496)
HELP, CHOOSER = (872, 56), (966, 56)
