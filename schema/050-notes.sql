-- Screen notes and certification answers.

-- One free-text note per entry screen, LEA, fiscal year and period.
-- form_name is the form code as the forms catalogue spells it.
CREATE TABLE MULV_FORM_NOTES (
    county_id                   INTEGER NOT NULL,
    school_district_id          INTEGER NOT NULL,
    school_id                   INTEGER NOT NULL,
    fiscal_year                 INTEGER NOT NULL,
    period_id                   INTEGER NOT NULL,
    form_name                   TEXT(50) COLLATE NOCASE NOT NULL,
    form_note                   TEXT(65535) COLLATE NOCASE,
    PRIMARY KEY (county_id, school_district_id, school_id, fiscal_year, period_id, form_name)
);

-- Certification answers, one row per LEA, fiscal year, period and note type
-- ('COUNTY', 'DISTRICT', 'CHARTER', 'SELPA', 'TAX'). An answer is 1 for Yes,
-- 0 for No, empty where the note type has no such question.
CREATE TABLE MulvLeaNotes (
    County_id                   INTEGER NOT NULL,
    School_District_id          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    Fiscal_Year                 INTEGER NOT NULL,
    period_id                   INTEGER NOT NULL,
    TYPE                        TEXT(8) COLLATE NOCASE NOT NULL,
    Qn1                         INTEGER,
    Qn2                         INTEGER,
    Qn3                         INTEGER,
    Qn4                         INTEGER,
    Qn1Comments                 TEXT(65535) COLLATE NOCASE,
    Qn2Comments                 TEXT(65535) COLLATE NOCASE,
    Qn3Comments                 TEXT(65535) COLLATE NOCASE,
    Qn4Comments                 TEXT(65535) COLLATE NOCASE,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    SCHOOL_NAME                 TEXT(100) COLLATE NOCASE,
    PRIMARY KEY (County_id, School_District_id, SCHOOL_ID, Fiscal_Year, period_id, TYPE)
);
