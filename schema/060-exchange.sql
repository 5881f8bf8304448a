-- What certified data files carry about themselves: the exported form groups
-- and the contact of each certified LEA.

-- One row per exported form group and LEA. Rows are inserted by position, so
-- the 15 columns stand in exactly this order. CERTIFIED_DATE is the export
-- run's start, recorded by the program.
CREATE TABLE EXPORT_FILE_INFO (
    FORM_GROUP_NAME             TEXT(50) COLLATE NOCASE NOT NULL,
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    SCHOOL_NAME                 TEXT(100) COLLATE NOCASE,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    CERTIFICATE                 INTEGER,
    CERTIFIED_DATE              DATETIME,
    CONTACT                     TEXT(50) COLLATE NOCASE,
    PHONE                       TEXT(30) COLLATE NOCASE,
    FAX                         TEXT(30) COLLATE NOCASE,
    EMAIL                       TEXT(100) COLLATE NOCASE,
    IMPORTED                    TEXT(1) COLLATE NOCASE,
    PRIMARY KEY (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- A certified export whose sealed file (in the Export folder's private
-- working folder) may not have its final name yet: written with the export's
-- dates and file information, before the rename, and removed once the file
-- is in place. The next start or export finishes what a row still names.
CREATE TABLE EXPORT_PENDING (
    SEALED_FILE                 TEXT(255) COLLATE NOCASE NOT NULL PRIMARY KEY,
    FINAL_FILE                  TEXT(255) COLLATE NOCASE NOT NULL
);

-- The contact that an LEA's certified data file carried, one row per LEA,
-- fiscal year and period.
CREATE TABLE ImportContactInfo (
    county_id                   INTEGER NOT NULL,
    school_district_id          INTEGER NOT NULL,
    school_id                   INTEGER NOT NULL,
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    SCHOOL_NAME                 TEXT(100) COLLATE NOCASE,
    CONTACT                     TEXT(50) COLLATE NOCASE,
    PHONE                       TEXT(30) COLLATE NOCASE,
    FAX                         TEXT(30) COLLATE NOCASE,
    EMAIL                       TEXT(100) COLLATE NOCASE,
    CERTIFIED_DATE              DATETIME,
    PRIMARY KEY (county_id, school_district_id, school_id, FISCAL_YEAR, PERIOD_ID)
);

-- The layout cells of each entry screen (a reference table the program only
-- reads): the text export takes its header labels from it.
CREATE TABLE TABLE_INFO (
    PAGE_NO                     INTEGER NOT NULL,
    LINE_ORDER                  INTEGER NOT NULL,
    COLUMN_NO                   TEXT(1) COLLATE NOCASE NOT NULL,
    LINE_NAME                   TEXT(255) COLLATE NOCASE,
    FIELD_NAME                  TEXT(64) COLLATE NOCASE NOT NULL,
    table_name                  TEXT(64) COLLATE NOCASE,
    ct_fields                   TEXT(255) COLLATE NOCASE,
    PRIMARY KEY (PAGE_NO, LINE_ORDER, COLUMN_NO)
);
