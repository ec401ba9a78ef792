"""The application shell: logo, menus, frames and dialogs."""
