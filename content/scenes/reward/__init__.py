"""The reward room."""
