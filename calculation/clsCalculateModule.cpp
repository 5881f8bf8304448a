// Placeholder source until the calculation component lands.
