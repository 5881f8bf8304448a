-- The forms catalogue: one row per entry screen. Reference data of the
-- installation; the program writes only SELECTED.
--
-- REPORTING_PERIOD holds the period texts ("P-1", "P-2", "Annual") in which
-- the screen applies, separated by ", "; a period matches when its text occurs
-- anywhere in it. program_type is the LEA type ("2" county office, "3" school
-- district, "4" charter school, "5" SELPA) whose programs the screen belongs
-- to. There is one "FY_" column per fiscal year in use.
CREATE TABLE OZR_MULV_FORMS (
    FORM_NO                     INTEGER NOT NULL PRIMARY KEY,
    FORM_NAME                   TEXT(50) COLLATE NOCASE NOT NULL,
    FORM_DISPLAY_NAME           TEXT(100) COLLATE NOCASE,
    FORM_TITLE1                 TEXT(150) COLLATE NOCASE,
    CATEGORY                    TEXT(2) COLLATE NOCASE,
    REPORTING_PERIOD            TEXT(30) COLLATE NOCASE,
    OrderNo                     INTEGER,
    program_type                TEXT(2) COLLATE NOCASE,
    COE                         TEXT(1) COLLATE NOCASE DEFAULT 'N',
    SCHD                        TEXT(1) COLLATE NOCASE DEFAULT 'N',
    CHARTER                     TEXT(1) COLLATE NOCASE DEFAULT 'N',
    SELPA                       TEXT(1) COLLATE NOCASE DEFAULT 'N',
    FY_2017                     TEXT(1) COLLATE NOCASE DEFAULT 'N',
    SELECTED                    TEXT(3) COLLATE NOCASE DEFAULT 'No'
);
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('OZR_MULV_FORMS');

-- Screens are looked up by their form code, compared without case.
CREATE UNIQUE INDEX OZR_MULV_FORMS_FORM_NAME ON OZR_MULV_FORMS (FORM_NAME);
