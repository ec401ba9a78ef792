"""The art kit that all scenes are made from. docs/kit.md is the guide."""
