// Replaced as the rules are built.
