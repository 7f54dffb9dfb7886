// Replaced as the stores are built.
