-- The schema's version, kept in each database as its user_version. Raise it by
-- one with every change to schema/ that installed databases must receive: at
-- start the program brings a database of an earlier version up to this schema
-- (missing tables, columns, indexes, views and triggers, and the shipped rows
-- of new and reference tables); other changes need a step of their own there
-- (app/SchemaUpgrade.cpp).
PRAGMA user_version = 18;
