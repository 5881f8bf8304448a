// Placeholder source until the validation component lands.
