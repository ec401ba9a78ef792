"""The picture books: their covers, pages, controls and help."""
