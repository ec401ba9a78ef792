"""The creatures, things and places of the stories, which the books and the games share."""
