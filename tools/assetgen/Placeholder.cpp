// Asset generator library.
