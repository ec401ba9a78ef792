"""The places that all screens share."""

WIDTH, HEIGHT = 1024, 768
CENTRE = (WIDTH / 2, HEIGHT / 2)
STAGE = (0, 0, WIDTH, HEIGHT)
VIEW = (-170, 0, 1364, HEIGHT)  # the stage with the bands beside it
GROUND = 600  # feet at this height, or lower, stand on the ground of every backdrop
