"""Places. Each is placed at the stage's origin, and figures stand on `stage.GROUND` or lower."""

from .backdrop import Backdrop
from .country import farm, forest, garden, meadow, pond, riverside
from .rooms import bathroom, bedroom, classroom, concert, home, kitchen
from .sea import beach, deep_sea, underwater
from .town import playground, street
from .weather import night, rain, sky, snow, snowfield, sunset

ALL = {name: place for name, place in list(globals().items()) if isinstance(place, Backdrop)}
