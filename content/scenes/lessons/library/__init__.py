"""The word library and its word cards."""
