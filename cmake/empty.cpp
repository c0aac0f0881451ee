// Keeps a subsystem library that has no sources yet a valid target.
