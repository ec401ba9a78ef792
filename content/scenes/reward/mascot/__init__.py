"""What the mascot does in the toy room."""
