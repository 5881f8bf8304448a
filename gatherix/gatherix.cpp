// Anchor so the library has a source before its subsystems land.
