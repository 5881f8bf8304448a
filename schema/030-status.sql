-- Status rows of the entry screens and the prior-year correction reasons.

-- One row per entry screen, LEA, fiscal year and period. A row without a
-- certificate number is a placeholder (or a reset row) and is removed at the
-- next save of any screen.
CREATE TABLE LEA_FORMS_STATUS (
    FORM_NO                     INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    FISCAL_YEAR                 INTEGER NOT NULL,
    NUM_RECORD                  INTEGER,
    NUM_ERROR                   INTEGER,
    NUM_WARNING                 INTEGER,
    CERTIFICATE_NUMBER          INTEGER,
    LAST_MODIFIED_DATE          DATETIME,
    LAST_EDIT_CHECK_DATE        DATETIME,
    LAST_EXPORT_DATE            DATETIME,
    LAST_IMPORT_DATE            DATETIME,
    PY_FORMS_CORRECTED          TEXT(3) COLLATE NOCASE DEFAULT 'No',
    PY_REASON_CODE              INTEGER DEFAULT 0,
    PY_CORRECTION_NOTE          TEXT(1000) COLLATE NOCASE,
    IMPORTED                    TEXT(1) COLLATE NOCASE,
    PRIMARY KEY (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR)
);

-- Reasons for prior-year corrections. Code 0 ("no reason") is in every
-- installation: the screen list joins each status row to its reason, and new
-- status rows carry 0. The other codes run 1, 2, 3 ... without gaps.
CREATE TABLE PY_CORRECTION_REASON (
    PY_REASON_CODE              INTEGER NOT NULL PRIMARY KEY,
    PY_REASON_DESC              TEXT(100) COLLATE NOCASE
);
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('PY_CORRECTION_REASON');
