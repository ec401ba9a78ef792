"""The fifteen stories of the story shelf."""
