-- The charter status screen: one row per charter school, fiscal year and
-- period. The charter attendance screens open only once the school's row of
-- the period exists. The three Yes/No answers are stored as -1 (Yes) and 0
-- (No).
CREATE TABLE CharterStatus (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    CeaseOperationYN            BOOLEAN,
    FirstYearOfOperationYN      BOOLEAN,
    -- The text of the masked date box: "MM/DD/YYYY", "__/__/____" when empty.
    InstructionCommenceDate     TEXT(10) COLLATE NOCASE,
    IsMulti                     BOOLEAN,
    NumberOfSchDayST            DOUBLE,
    SiteType                    TEXT(20) COLLATE NOCASE,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);
