"""The classroom of each course: its introduction, its lesson and its review."""
