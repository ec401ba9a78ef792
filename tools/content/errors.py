"""The one kind of failure that the content build reports."""


class ContentError(Exception):
    """A fault in the content's sources. The message names the place and the fault."""
