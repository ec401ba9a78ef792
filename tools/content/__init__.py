"""The content compiler: turns the sources under content/ into what the app loads."""
